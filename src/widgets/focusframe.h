// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A frame drawn around a control while it has the keyboard focus, for the
// controls whose own look shows no focus (the scroll bars). It is gone as soon
// as the focus leaves, so the window looks as before.

class QWidget;

namespace FocusFrame {

// Draws the desktop's focus frame around `control` whenever it has the focus.
void follow(QWidget *control);

} // namespace FocusFrame
