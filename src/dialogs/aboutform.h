// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// AboutForm, the About window: the program's title and version, a credit line,
// the licence, and the web addresses of the program, the board game and a
// players' site in boxes from which the user can select and copy them; its
// tooltip gives the full version and the licence. It opens nothing itself.
//
// Opened modally from the main window's "&About" command, centred over it:
//     AboutForm about(this);
//     about.exec();
// It takes nothing and returns nothing; OK or the close button ends it. It is
// the one auxiliary window with a taskbar entry of its own.

#include <QDialog>

class AboutForm : public QDialog
{
    Q_OBJECT

public:
    // With a parent the window opens centred over the parent's window.
    explicit AboutForm(QWidget *parent = nullptr);

    // The top-left corner of a window frame of frameSize centred over a main
    // window frame at mainFrame (screen coordinates).
    static QPoint centredOver(const QRect &mainFrame, const QSize &frameSize);
};
