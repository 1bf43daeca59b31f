// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one change of the game in play was, as every window that follows the
// game hears of it (GameSession::changed): enough to add what a step added,
// grey what an undo took back, or show everything anew when the game was
// replaced. `before` and `after` count the steps done since START.
//
//   a step closed             Step      before 4, after 5 (recorded)
//   a step that recorded nothing (a view, a text)   Step, before == after
//   a keystroke in a dialog whose step is still open   Edited
//   Undo                      Undone    before 5, after 4
//   Redo twice                Redone    before 3, after 5
//   a row chosen in History   Jumped    before 5, after 1
//   START                     Started   0, 0: the history begins empty
//   New Game, Load, recovery, the history cut to its bound   Replaced

#include <cstddef>

struct GameModel;

struct SessionChange
{
    enum class Kind { Step, Edited, Undone, Redone, Jumped, Started, Replaced };

    Kind kind = Kind::Step;
    std::size_t before = 0; // steps done before the change
    std::size_t after = 0; // and after it
    bool recorded = false; // Step: a step joined the history (and dropped those undone)
    // Step: the game as it was before the step, for what it changed to be told
    // (a screen reader hears "Jord given to Alexandra"), its notes left empty;
    // valid only while the change is being delivered, and null for every other kind.
    const GameModel *beforeStep = nullptr;

    // The game changed as a whole: it is shown anew, not patched.
    bool whole() const
    {
        return kind == Kind::Undone || kind == Kind::Redone || kind == Kind::Jumped
            || kind == Kind::Replaced;
    }
};
