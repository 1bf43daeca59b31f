// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game along its history, as the windows that show it to the table read it:
// the game as it now is and the steps done to reach it since START, oldest
// first (steps undone and not redone are not part of it). The figures of every
// moment come from replaying these steps (model/replay.h, model/scorehistory.h).

#include "model/gamedelta.h"
#include "model/gamemodel.h"

#include <QDateTime>
#include <QString>

#include <vector>

struct GameHistory
{
    const GameModel *game = nullptr; // the game now, after the last step
    std::vector<const GameDelta *> steps; // valid until the history next changes
    std::vector<QDateTime> made; // when each step was made, UTC
    std::vector<QString> names; // each step's name, as Undo shows it; empty when
                                // the reader asked for none
};
