// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's history as a table for a spreadsheet (csvtext.h), UTF-8: a header
// row, then one row per step, oldest first, with when the step was made, its
// name as Undo shows it, and every player's influence and resources after it:
//
//   Time,Step,Alexandra influence,Alexandra resources,Player 2 influence,Player 2 resources
//   2026-12-29T16:02:11Z,Give Jord to Alexandra,3,2,0,0
//
// A player not named (or named "") is headed by the default caption
// ("Player 2"). Influence and resources are the figures of the player's column
// after the step (ScoreHistory).

#include "model/gamemodel.h"
#include "model/scorehistory.h"

#include <span>
#include <string>

struct HistoryStepLabel
{
    std::string made; // when, ISO 8601 in UTC ("2026-12-29T16:02:11Z")
    std::string name; // as the Undo item names it
};

// `scores` holds steps.size() + 1 points, updated with `end` and these steps;
// the players are those of `end`.
std::string historyCsv(const GameModel &end, const ScoreHistory &scores,
                       std::span<const HistoryStepLabel> steps);
