// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's menu bar: File, Edit (Undo and Redo of the game's history),
// View (the windows the whole table reads), Options, Notes, Dice Roller, Tech,
// Laws, Trade and About, with their items, shortcuts and check marks as the
// program starts. The window connects the
// commands and shows the laws' check marks from the game.

class QAction;
class QMenuBar;
class QUndoStack;

struct MainMenus
{
    QAction *newGame = nullptr;
    QAction *loadGame = nullptr; // F1
    QAction *saveGame = nullptr; // F2
    QAction *exportStandings = nullptr;
    QAction *quit = nullptr; // Ctrl+X
    QAction *tavrin = nullptr; // checkable: Tavrin house rules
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
    QAction *viewStandings = nullptr; // F9
};

// Fills the menu bar; Undo and Redo act on the history and name its steps.
MainMenus buildMainMenus(QMenuBar *bar, QUndoStack *history);
