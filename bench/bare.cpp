// SPDX-License-Identifier: GPL-3.0-or-later
// The bare Qt window the program's start-up is measured against: a QApplication
// and a 640x446 main window with an empty menu bar and the program's title,
// ended after its first paint as the program is with --quit-after-first-paint.

#include "app/firstpaintexit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quellar Manager II"));
    window.menuBar();
    window.resize(640, 446);
    window.installEventFilter(new FirstPaintExit(&window));
    window.show();
    return QApplication::exec();
}
