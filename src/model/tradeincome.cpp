// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tradeincome.h"

#include <algorithm>

// Works out trade credits by asking agreementInPlay() about slots 1 to 10, so the neutral slot 0
// never pays. The caller must have finished counting planetsHeld first. With 3 planets and
// partners holding 5 and 2, the income is 7, or 3 + 2 = 5 under Trade Restrictions.
int TradeIncome(const GameModel &game,
                const std::array<int, GameModel::MaxPlayers + 1> &planetsHeld, int player)
{
    const int own = planetsHeld[static_cast<std::size_t>(player)];
    int income = 0;
    for (int j = 1; j <= GameModel::MaxPlayers; ++j) {
        if (!game.agreementInPlay(player, j))
            continue;
        const int partner = planetsHeld[static_cast<std::size_t>(j)];
        income += game.Law.TradeRestrictions ? std::min(own, partner) : partner;
    }
    return income;
}

int tradePartners(const GameModel &game, int player)
{
    int partners = 0;
    for (int j = 1; j <= GameModel::MaxPlayers; ++j) {
        if (game.agreementInPlay(player, j))
            ++partners;
    }
    return partners;
}

// Takes the count, so that computeStatistics, which already has it, need not walk the slots again.
int freeTradeCredits(const GameModel &game, int partners)
{
    return game.Law.FreeTrade ? 5 * partners : 0;
}

int FreeTradeBonus(const GameModel &game, int player)
{
    return freeTradeCredits(game, tradePartners(game, player));
}
