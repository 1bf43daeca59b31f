// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game over its history: from the game as it now is and the steps that led
// to it, the game before the first step and after each one. The history holds
// inputs only, so every figure along the way is recomputed from the game of that
// moment, exactly as the window computes it.
//
//   steps = {a, b, c}, end = the game after c
//   replayGames(end, steps, visit)   -> visit(0, before a), visit(1, after a),
//                                       visit(2, after b), visit(3, after c == end)
//   replayStatistics(end, steps)     -> 4 Statistics, in the same order
//   no steps                         -> visit(0, end) alone

#include "model/gamedelta.h"
#include "model/gamemodel.h"
#include "model/statistics.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

// Visits the game before the first step and after each step, oldest first:
// `visit(n, game)` with n steps done, 0..steps.size(). `end` is the game after
// the last step. One copy of the game is made; `game` is valid only during the
// call.
void replayGames(const GameModel &end, std::span<const GameDelta *const> steps,
                 const std::function<void(std::size_t done, const GameModel &game)> &visit);

// computeStatistics of the game before the first step and after each step:
// steps.size() + 1 entries, the last one the figures of `end`.
std::vector<Statistics> replayStatistics(const GameModel &end,
                                         std::span<const GameDelta *const> steps);
