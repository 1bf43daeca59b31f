// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A short notice shown for a few seconds at a place in a window, in the
// tooltip's colours and font: a tooltip of its own, because Qt's closes at the
// release of the key that chose what the notice tells.
//
// It never stands between the user and a control: it is drawn over the window's
// controls, and the pointer, a drag and a drop pass through it to the control
// beneath. (A window of its own would take them: the desktop gives the pointer
// to the topmost window there, whatever Qt's attributes say.)

#include <QLabel>
#include <QTimer>

class Notice : public QLabel
{
public:
    // The notice belongs to `parent`'s window, and goes with it.
    Notice(const char *objectName, QWidget *parent);

    // Shows `text` with its top left at `globalPos` for `milliseconds`, moved in
    // as far as it needs to lie within the window; a new text replaces the one
    // shown and starts the time again.
    void tell(const QString &text, const QPoint &globalPos, int milliseconds);

private:
    QTimer m_shown;
};
