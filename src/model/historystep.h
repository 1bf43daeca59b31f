// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One step of the game's history as it is kept with the game: the name the Undo
// item shows ("Give Jord to Player 3"), when it was made, what it changed, and
// the fingerprints of the game before and after it, by which a saved history is
// checked to lead through the games the table played. It holds inputs only;
// every figure along the history is recomputed by replaying (replay.h).

#include "model/gamedelta.h"

#include <QDateTime>

#include <cstdint>
#include <string>

// A number that changes with every input a player records (sameRecordedInputs),
// the same in every run and on every machine: two games with the same
// fingerprint are, beyond a chance of one in 2^64, the same game.
std::uint64_t fingerprint(const GameModel &game);

struct HistoryStep
{
    HistoryStep(std::string name, QDateTime made, const GameModel &before, const GameModel &after)
        : Name(std::move(name))
        , Made(std::move(made))
        , Change(before, after)
        , Before(fingerprint(before))
        , After(fingerprint(after))
    {
    }

    // A step whose change and fingerprints are known already (read back).
    HistoryStep(std::string name, QDateTime made, GameDelta change, std::uint64_t before,
                std::uint64_t after)
        : Name(std::move(name))
        , Made(std::move(made))
        , Change(std::move(change))
        , Before(before)
        , After(after)
    {
    }

    std::string Name; // UTF-8, as the Undo item and the History window show it
    QDateTime Made; // UTC
    GameDelta Change;
    std::uint64_t Before; // fingerprint of the game before the step
    std::uint64_t After; // and after it
};
