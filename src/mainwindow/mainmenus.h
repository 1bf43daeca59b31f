// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's menu bar: File, Edit (Undo and Redo of the game's history),
// View (the windows for the whole table), Options, Notes, Dice Roller, Tech,
// Laws, Trade and About, with their items, shortcuts and check marks as the
// program starts. The window connects the commands and shows the laws' check
// marks from the game.

#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

struct MainMenus
{
    QAction *newGame = nullptr; // Ctrl+N
    QAction *loadGame = nullptr; // F1, Ctrl+O
    QAction *saveGame = nullptr; // F2
    QAction *exportStandings = nullptr;
    QAction *exportHistory = nullptr;
    QAction *printStandings = nullptr;
    QAction *quit = nullptr; // Ctrl+X, Ctrl+Q
    QAction *viewStandings = nullptr; // F9
    QAction *viewHistory = nullptr; // F8
    QAction *viewCharts = nullptr;
    QAction *viewPhones = nullptr; // checked while the phones' page is served
    QAction *tavrin = nullptr; // checkable: Tavrin house rules
    QAction *keepAwake = nullptr; // checkable: Keep the Screen Awake
    QMenu *language = nullptr; // the system's language, English, Deutsch, Français
    QAction *notes = nullptr;
    QAction *dice = nullptr;
    QAction *standardChart = nullptr; // F5
    QAction *hopesEndChart = nullptr; // F6
    QAction *techModifiers = nullptr;
    QAction *labour = nullptr; // checkable: Labour Union
    QAction *economicIndependance = nullptr; // checkable
    QAction *freeTrade = nullptr; // checkable
    QAction *tradeRestrictions = nullptr; // checkable
    QAction *tradeStop = nullptr;
    QAction *about = nullptr;
    // Every key of the menu bar, for the window's other windows to share: the
    // items' shortcuts, and Alt plus each entry's letter, which brings the main
    // window to the front with that menu open (or runs that command).
    QList<QAction *> keys;
};

// Fills the menu bar; Undo and Redo act on the history and name its steps.
// Ctrl+N, Ctrl+O and Ctrl+Q work beside the keys the menus show, which stay as
// they are.
MainMenus buildMainMenus(QMenuBar *bar, QUndoStack *history);
