// SPDX-License-Identifier: GPL-3.0-or-later
// The bare Qt window the program's start-up is measured against: a QApplication
// and a 640x446 main window with an empty menu bar and the program's title. It
// reports its first paint as the program does with --report-first-paint, and
// ends after it as the program does with --quit-after-first-paint.

#include "app/firstpaintreport.h"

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
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QLatin1String("--report-first-paint"))
        || arguments.contains(QLatin1String("--quit-after-first-paint"))) {
        window.installEventFilter(new FirstPaintReport(
            arguments.contains(QLatin1String("--quit-after-first-paint")), &window));
    }
    window.show();
    return QApplication::exec();
}
