// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The long game the benchmarks load and play: ten players in play on the
// benchmarks' planet list (benchcatalogue.h), then steps of play drawn from a
// seeded generator among the four kinds a long evening has most of (a planet
// handed over, space docks, an agreement made or broken, a law).

#include "benchcatalogue.h"
#include "model/gamecommands.h"
#include "model/planetview.h"
#include "model/savedgame.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <string>
#include <vector>

// The game as play begins: ten players, started.
inline GameModel benchGameStarted()
{
    GameModel game = startState(benchCatalogue());
    setPlayerCount(game, 10);
    startPlay(game);
    return game;
}

// One step of play; now and then it changes nothing (a planet handed to its
// owner), and then it is no step of the history.
inline void benchStep(QRandomGenerator &random, GameModel &game)
{
    const int player = random.bounded(1, 11);
    switch (random.bounded(4)) {
    case 0:
        handOver(game, random.bounded(game.PlanetCount), random.bounded(11));
        break;
    case 1:
        setSpaceDocks(game, player, random.bounded(11));
        break;
    case 2: {
        const int other = random.bounded(1, 11);
        if (other != player && !game.Trade.hasAgreement(player, other))
            game.Trade.makeAgreement(player, other);
        else
            game.Trade.breakAgreement(player, other);
        break;
    }
    default:
        setLabourUnion(game, !game.Law.LabourUnion);
        break;
    }
}

// The seed every benchmark plays with, so that a game played and one loaded
// hold the same steps.
inline constexpr quint32 BenchSeed = 7;

// The saved text of a game of `count` steps of play, all done, with `notes`
// as its notes.
inline QByteArray savedGameOf(int count, const std::string &notes = {})
{
    QRandomGenerator random(BenchSeed);
    GameModel game = benchGameStarted();
    std::vector<HistoryStep> steps;
    steps.reserve(std::size_t(count));
    const QDateTime clock(QDate(2026, 12, 29), QTime(18, 0), Qt::UTC);
    while (int(steps.size()) < count) {
        const GameModel before = game;
        benchStep(random, game);
        if (!sameRecordedInputs(before, game))
            steps.emplace_back("A step", clock.addSecs(qint64(steps.size())), before, game);
    }
    game.NotesText = notes;
    std::vector<const HistoryStep *> pointers;
    pointers.reserve(steps.size());
    for (const HistoryStep &step : steps)
        pointers.push_back(&step);
    return saveGame(game, pointers, steps.size());
}
