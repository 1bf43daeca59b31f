#include "model/tradeincome.h"

#include <algorithm>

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

int FreeTradeBonus(const GameModel &game, int player)
{
    if (!game.Law.FreeTrade)
        return 0;
    int bonus = 0;
    for (int j = 1; j <= GameModel::MaxPlayers; ++j) {
        if (game.agreementInPlay(player, j))
            bonus += 5;
    }
    return bonus;
}
