// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/mainmenus.h"

#include "widgets/designfonts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <QWindow>

namespace {

// A key that opens the bar's entry from another window: Alt plus the entry's
// letter ("&File": Alt+F) brings the bar's window to the front with the menu
// open, or runs the entry when it is a command.
QAction *entryKey(QMenuBar *bar, QAction *entry)
{
    auto *key = new QAction(bar);
    key->setObjectName(entry->objectName() + QStringLiteral("Key"));
    key->setShortcut(QKeySequence::mnemonic(entry->text()));
    QObject::connect(key, &QAction::triggered, bar, [bar, entry] {
        if (!entry->menu()) {
            entry->trigger();
            return;
        }
        QWidget *window = bar->window();
        if (window->isActiveWindow()) {
            bar->setActiveAction(entry);
            return;
        }
        // Opened once the window has the keyboard, so that the menu gives it back
        // there (a window does not take the keyboard while a menu is open); the
        // menu opens all the same should the desktop not let the window have it.
        auto *waiting = new QObject(bar);
        const auto open = [bar, entry, waiting] {
            if (waiting->property("opened").toBool())
                return;
            waiting->setProperty("opened", true);
            waiting->deleteLater();
            bar->setActiveAction(entry);
        };
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, waiting,
                         [window, open](QWindow *focus) {
                             if (focus && focus == window->windowHandle())
                                 open();
                         });
        QTimer::singleShot(500, waiting, open);
        window->raise();
        window->activateWindow();
    });
    return key;
}

} // namespace

MainMenus buildMainMenus(QMenuBar *bar, QUndoStack *history)
{
    MainMenus menus;
    bar->setObjectName(QStringLiteral("MenuBar"));
    DesignFonts::apply(bar, DesignFonts::sansSerif());

    auto menu = [bar](const char *name, const QString &caption) {
        QMenu *m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    auto item = [](QMenu *m, const char *name, const QString &caption, bool enabled,
                   const QKeySequence &shortcut = {}) {
        QAction *a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(enabled);
        a->setShortcut(shortcut);
        return a;
    };
    auto checkItem = [&item](QMenu *m, const char *name, const QString &caption, bool enabled,
                             bool checked, const QKeySequence &shortcut = {}) {
        QAction *a = item(m, name, caption, enabled, shortcut);
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };
    auto separator
        = [](QMenu *m, const char *name) { m->addSeparator()->setObjectName(QLatin1String(name)); };
    auto command = [bar](const char *name, const QString &caption) {
        QAction *a = bar->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu *file = menu("File", QStringLiteral("&File"));
    menus.newGame = item(file, "new", QStringLiteral("New Game"), true);
    // Ctrl+N works, but the item shows no key, as it never has.
    menus.newGame->setShortcuts({QKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_N)});
    separator(file, "x");
    menus.loadGame
        = item(file, "LGame", QStringLiteral("Load Game"), true, QKeySequence(Qt::Key_F1));
    menus.loadGame->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_O)});
    menus.saveGame
        = item(file, "SGame", QStringLiteral("Save Game"), true, QKeySequence(Qt::Key_F2));
    separator(file, "bar1");
    menus.exportHistory = item(file, "ExportHistory", QStringLiteral("Export History..."), true);
    menus.printStandings = item(file, "PrintStandings", QStringLiteral("Print Standings..."), true);
    separator(file, "barTable");
    item(file, "LoadPlanButton", QStringLiteral("Load Planet List"), false);
    separator(file, "bar2");
    menus.quit
        = item(file, "Quit", QStringLiteral("E&xit"), true, QKeySequence(Qt::CTRL | Qt::Key_X));
    menus.quit->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    // Undo and Redo name the step they take back or bring again.
    QMenu *edit = menu("MenuEdit", QStringLiteral("&Edit"));
    QAction *undo = history->createUndoAction(edit, QObject::tr("&Undo"));
    undo->setObjectName(QStringLiteral("Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = history->createRedoAction(edit, QObject::tr("&Redo"));
    redo->setObjectName(QStringLiteral("Redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu *view = menu("MenuView", QStringLiteral("&View"));
    menus.viewCharts = item(view, "ViewCharts", QStringLiteral("Score Charts"), true);

    QMenu *options = menu("MenuOptions", QStringLiteral("&Options"));
    checkItem(options, "MenuSound", QStringLiteral("Sound"), false, true,
              QKeySequence(Qt::CTRL | Qt::Key_S));
    menus.tavrin
        = checkItem(options, "MenuTavrin", QStringLiteral("Tavrin house rules"), true, false);

    menus.notes = command("Notes", QStringLiteral("&Notes"));
    menus.dice = command("Dice", QStringLiteral("&Dice Roller"));

    QMenu *techs = menu("Techs", QStringLiteral("Tech"));
    menus.standardChart
        = item(techs, "Stech", QStringLiteral("Standard"), true, QKeySequence(Qt::Key_F5));
    menus.hopesEndChart
        = item(techs, "HTech", QStringLiteral("Hope's End"), true, QKeySequence(Qt::Key_F6));
    separator(techs, "Indent");
    menus.techModifiers = item(techs, "MenuTechMod", QStringLiteral("Tech Modifiers"), true);

    QMenu *laws = menu("MenuLaws", QStringLiteral("&Laws"));
    menus.labour = checkItem(laws, "MenuLabour", QStringLiteral("Labour Union"), true, false);
    checkItem(laws, "MenuStudies", QStringLiteral("Subsidized Studies"), false, false);

    QMenu *trade = menu("Trad", QStringLiteral("&Trade"));
    // The laws' check marks are shown from the game after each choice.
    menus.economicIndependance
        = checkItem(trade, "Tres", QStringLiteral("Economic Independance"), true, false);
    menus.freeTrade = checkItem(trade, "TFree", QStringLiteral("Free Trade"), true, false);
    menus.tradeRestrictions
        = checkItem(trade, "TRestr", QStringLiteral("Trade Restrictions"), true, false);
    menus.tradeStop = item(trade, "TStop", QStringLiteral("Trade Stop"), true);
    menus.about = command("About", QStringLiteral("&About"));

    menus.keys = {menus.newGame, menus.loadGame, menus.saveGame,      menus.quit,
                  undo,          redo,           menus.standardChart, menus.hopesEndChart};
    for (QAction *entry : bar->actions()) {
        if (!QKeySequence::mnemonic(entry->text()).isEmpty())
            menus.keys << entryKey(bar, entry);
    }
    return menus;
}
