// SPDX-License-Identifier: GPL-3.0-or-later
// A helper of tst_chartsmissing, run from a folder of its own: opens the main
// window, triggers the action named by its argument (ViewCharts,
// PrintStandings) and prints what the user is then shown: the name and text
// of a message, the name of another dialog, or the name of the window opened.

#include "mainwindow/corvane.h"
#include "testcatalogue.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Corvane window(testCatalogue(30));
    window.show();
    QString shown;
    QTimer::singleShot(0, &window, [&shown] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shown = modal->objectName();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            shown += QStringLiteral(": ") + box->text();
        modal->close();
    });
    auto *action = window.findChild<QAction *>(QString::fromLocal8Bit(argv[1]));
    if (!action)
        return 2;
    action->trigger();
    if (shown.isEmpty()) {
        for (const QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &window && top->isVisible())
                shown = top->objectName();
        }
    }
    QTextStream(stdout) << shown << '\n';
    return 0;
}
