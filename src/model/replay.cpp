// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/replay.h"

void replayGames(const GameModel &end, std::span<const GameDelta *const> steps,
                 const std::function<void(std::size_t done, const GameModel &game)> &visit)
{
    // Back to before the first step, then forth one step at a time.
    GameModel game = end;
    // Newest first, since each undo starts from the game its step left: for {a, b, c}, c is
    // undone, then b, then a.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)->undo(game);
    visit(0, game);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        steps[n]->redo(game);
        visit(n + 1, game);
    }
}

std::vector<Statistics> replayStatistics(const GameModel &end,
                                         std::span<const GameDelta *const> steps)
{
    std::vector<Statistics> figures;
    // One entry more than steps, for the game before the first.
    figures.reserve(steps.size() + 1);
    replayGames(end, steps, [&figures](std::size_t, const GameModel &game) {
        // Computed during the visit, because the next redo changes this same game.
        figures.push_back(computeStatistics(game));
    });
    return figures;
}
