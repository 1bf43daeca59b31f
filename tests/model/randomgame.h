// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game played by random actions of the table, with every game along the way:
// what the history's replays are checked against.

#include "model/gamecommands.h"
#include "model/gamedelta.h"
#include "model/planetview.h"

#include <QRandomGenerator>

#include <string>
#include <vector>

// Builds a reproducible game history from a seed: the game is set up, random commands are applied
// one at a time, and each step is stored both as a delta and as a full copy of the game after it.
// The made-up planets start with owner 0 and attributes that cycle with their index, so planet 7
// has resources 3, influence 1 and specialty 3. The delta at index n leads from game n to game n +
// 1, so there is one more game than there are deltas.
inline std::vector<PlanetRecord> catalogue()
{
    std::vector<PlanetRecord> planets;
    planets.reserve(40);
    for (int p = 0; p < 40; ++p)
        planets.push_back({"Planet " + std::to_string(p), std::uint8_t(p % 4), std::uint8_t(p % 3),
                           std::uint8_t(p % 4), 0});
    return planets;
}

// One random action of the table, as the window's commands carry it out.
inline void randomAction(GameModel &game, QRandomGenerator &random)
{
    // The upper bound is exclusive, so this draws 1 to PlayerCount.
    const int player = random.bounded(1, game.PlayerCount + 1);
    switch (random.bounded(6)) {
    case 0:
        // The new owner may be 0, the neutral owner, as well as a player in the game.
        handOver(game, random.bounded(game.PlanetCount), random.bounded(game.PlayerCount + 1));
        break;
    case 1:
        setTechBox(game, player, TechCheck::EnviroComp, random.bounded(2) == 1);
        break;
    case 2:
        setSpaceDocks(game, player, random.bounded(11));
        break;
    case 3: {
        // A drawn pair without an agreement gets one and a pair with one loses it; a player drawn
        // against himself also goes to the break branch.
        const int other = random.bounded(1, game.PlayerCount + 1);
        if (other != player && !game.Trade.hasAgreement(player, other))
            game.Trade.makeAgreement(player, other);
        else
            game.Trade.breakAgreement(player, other);
        break;
    }
    case 4:
        setLabourUnion(game, !game.Law.LabourUnion);
        break;
    default:
        setPlayerName(game, player, "Name " + std::to_string(random.bounded(100)));
        break;
    }
}

struct Played
{
    GameModel end;
    std::vector<GameDelta> steps;
    std::vector<GameModel> games; // before the first step and after each
};

inline Played play(int players, int actions, quint32 seed)
{
    QRandomGenerator random(seed);
    GameModel game = startState(catalogue());
    setPlayerCount(game, players);
    for (int i = 1; i <= players; ++i)
        chooseRace(game, i, i % 2 ? "Xxcha" : "Federation");
    startPlay(game);
    Played played {game, {}, {game}};
    for (int n = 0; n < actions; ++n) {
        // The delta needs both sides, so the game is copied before the command changes it.
        const GameModel before = game;
        randomAction(game, random);
        played.steps.emplace_back(before, game);
        played.games.push_back(game);
    }
    played.end = game;
    return played;
}

// The pointers refer to the elements of the given vector, which must outlive the list and not be
// reallocated meanwhile.
inline std::vector<const GameDelta *> pointers(const std::vector<GameDelta> &steps)
{
    std::vector<const GameDelta *> list;
    list.reserve(steps.size());
    for (const GameDelta &step : steps)
        list.push_back(&step);
    return list;
}
