// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/turnorder.h"

#include "model/races.h"

#include <algorithm>
#include <numeric>

// Both functions read the game by player slot and change nothing. The ranking sorts slot numbers,
// not copies of the figures, so an entry of the list leads straight back to that player's setup
// and figures.
TurnOrderList rankPlayers(const GameModel &game, const Statistics &stats)
{
    TurnOrderList list {};
    std::iota(list.begin() + 1, list.end(), 1);

    const bool tavrin = game.Law.TavrinHouseRules;
    auto ranksAbove = [&game, &stats, tavrin](int a, int b) {
        if (game.inGame(a) != game.inGame(b))
            return game.inGame(a);
        const PlayerFigures &pa = stats.Player[static_cast<std::size_t>(a)];
        const PlayerFigures &pb = stats.Player[static_cast<std::size_t>(b)];
        if (pa.Influence != pb.Influence)
            return pa.Influence > pb.Influence;
        // With equal influence and resources 5 and 3, the 5 ranks first, or the 3 under the Tavrin
        // rules. Equal resources give false both ways, which the sort takes as a tie.
        return tavrin ? pa.Resources < pb.Resources : pa.Resources > pb.Resources;
    };
    // Stable: players equal in every respect keep their slot order.
    std::stable_sort(list.begin() + 1, list.end(), ranksAbove);
    return list;
}

bool showsLetnevItalics(const GameModel &game, int player)
{
    if (raceRule(game.Setup[static_cast<std::size_t>(player)].Race) != RaceRule::Letnev)
        return false;
    for (int j = 1; j <= GameModel::MaxPlayers; ++j) {
        if (game.agreementInPlay(player, j))
            return false;
    }
    return true;
}
