// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the auxiliary windows share: their layout unit (1/1440 inch), their frames,
// the names of control arrays, and how a non-modal window is opened.

#include "widgets/designlabel.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class DrawnPanel;
class QDialog;
class QFont;

namespace WindowDesign {

// Most windows give their positions and sizes in units of 1/1440 inch, 15 to
// the pixel at 96 dots per inch.
// Rounds to the nearest pixel: 105 -> 7, 500 -> 33, -15 -> -1.
constexpr int px(int units)
{
    return units >= 0 ? (units + 7) / 15 : -((-units + 7) / 15);
}

constexpr QPoint px(int left, int top)
{
    return {px(left), px(top)};
}

constexpr QRect px(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

enum class Frame {
    // Caption bar with a close button only, not resizable. The window is a
    // transient of the main window, which keeps it out of the taskbar.
    FixedSingle,
    // The same border, but a window of its own with a taskbar entry.
    FixedSingleInTaskbar,
    // Small caption bar with a close button only, not resizable, no taskbar entry.
    ToolWindow,
};

// Names the window, gives it its caption, its frame and a client area of the
// given size. A window with a parent shows the parent's icon.
void setUp(QWidget *window, const char *objectName, const QString &caption, QSize clientArea,
           Frame frame);

// A panel named "ClientArea" covering the whole client area of a window set up
// above, for the lines and shapes of its design.
DrawnPanel *drawnClientArea(QWidget *window);

// Escape closes the window, and the window it stands beside (its parent's)
// takes the keyboard again; a window in full screen leaves full screen first. Keys the window's own
// controls use for themselves (Escape in an open list) stay theirs.
void closeOnEscape(QWidget *window);

// Runs a modal dialog until it closes, then gives the keyboard back to the
// window it was opened over, whether or not the desktop does so itself.
int runModal(QDialog &dialog);

// The control-array names and the labels every window uses (designlabel.h).
using ::arrayName;
using ::makeLabel;

// Opens a non-modal window that lives from its first opening until the user
// closes it: the first call builds it with make(), later calls bring the open
// window to the front as it is. Closing destroys it, so the next call builds a
// fresh one.
template<typename Form, typename Make> Form *showOnce(QPointer<Form> &form, Make &&make)
{
    if (!form) {
        form = make();
        form->setAttribute(Qt::WA_DeleteOnClose);
    }
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

} // namespace WindowDesign
