// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The trade panel's two-click selection and the four trade laws, on the game
// alone: no window, so every rule can be driven and checked without one.
//
// Agreements are made with Add and two player clicks, broken with Remove and two
// clicks; Economic Independance picks, with two clicks, the pair of players who
// may not trade with each other. The selection state is the game's TradeState
// (State below). There is no cancel: Add and Remove start a selection only when
// idle, and the second click always ends it, except a second click on the player
// picked first, which is ignored. Economic Independance takes over whatever
// selection is pending. The messages name the player clicked second first.
//
// Each handler changes the game (TradeState, TradeFirstPlayer, the agreements,
// the barred pair, the laws' flags, and TradeInfo, the information label's
// text, when it has a new one) and returns the new text. The windows show the
// game as it then is.

#include "model/gamemodel.h"

#include <QString>

#include <optional>
#include <string>

// What a trade handler says: the information label's new text, UTF-8, lines
// broken by "\r\n", as written into TradeInfo; no value: TradeInfo keeps what
// it holds.
using TradeResult = std::optional<std::string>;

// The selection after Undo, Redo or a jump in the history. Whoever takes back a
// step means to take it back, not to finish half of a selection made before it:
// the selection is idle, with the start-up text, except that under Economic
// Independance with no whole barred pair it waits for the pair's first player
// again ("Select First Player..."). The barred pair keeps the values the step
// left. A loaded or recovered game keeps the selection its file holds instead.
void settleTradeSelection(GameModel &game);

class TradeSelection
{
public:
    // The values of TradeState.
    enum State : int {
        Idle = 0,
        AddFirst = 1,
        AddSecond = 2,
        RemoveFirst = 3,
        RemoveSecond = 4,
        BarFirst = 5,
        BarSecond = 6,
    };

    // The game outlives the selection; nothing but the handlers writes to it here.
    explicit TradeSelection(GameModel &game)
        : m_game(game)
    {
    }

    // "Add": starts an agreement when idle.
    TradeResult pressAdd();
    // "Remove": starts breaking an agreement when idle and one is in play.
    TradeResult pressRemove();
    // A click on player i's label, 1..10.
    TradeResult pickPlayer(int i);

    // "Economic Independance": dissolves the law when in force (a barred pair
    // still being chosen is dropped too), else puts it in force and starts
    // choosing the barred pair.
    TradeResult toggleEconomicIndependance();
    // "Free Trade" and "Trade Restrictions": each click toggles the law.
    TradeResult toggleFreeTrade();
    TradeResult toggleTradeRestrictions();
    // "Trade Stop": every agreement ends; the laws, the barred pair and a pending
    // selection stay.
    TradeResult stopTrade();

private:
    // Writes the result's text into the game and returns the result.
    TradeResult told(TradeResult result);
    TradeResult pick(int i);
    // The player as the table reads it: the default caption before a name is typed.
    std::string name(int player) const;
    // The first click of a selection: player i goes into `first` and the
    // selection waits for the second player, in state `next`.
    TradeResult clickFirst(int &first, int i, State next, const QString &waitsFor);
    TradeResult clickWhileAdding(int i);
    TradeResult clickWhileRemoving(int i);
    TradeResult clickChoosingSecondBarred(int i);
    bool barred(int a, int b) const;

    GameModel &m_game;
};
