// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/mainmenus.h"

#include "widgets/designfonts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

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
    separator(file, "x");
    menus.loadGame
        = item(file, "LGame", QStringLiteral("Load Game"), true, QKeySequence(Qt::Key_F1));
    menus.saveGame
        = item(file, "SGame", QStringLiteral("Save Game"), true, QKeySequence(Qt::Key_F2));
    separator(file, "barExport");
    menus.exportStandings
        = item(file, "ExportStandings", QStringLiteral("Export Standings..."), true);
    separator(file, "bar1");
    item(file, "LoadPlanButton", QStringLiteral("Load Planet List"), false);
    separator(file, "bar2");
    menus.quit
        = item(file, "Quit", QStringLiteral("E&xit"), true, QKeySequence(Qt::CTRL | Qt::Key_X));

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

    // The windows the whole table reads, each on its own line.
    QMenu *view = menu("MenuView", QStringLiteral("&View"));
    menus.viewStandings
        = item(view, "ViewStandings", QStringLiteral("Standings"), true, QKeySequence(Qt::Key_F9));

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
    return menus;
}
