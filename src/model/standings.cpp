// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/standings.h"

#include "model/turnorder.h"

#include <utility>

// Turns a game and its statistics into the rows the table reads, first rank to last. The figures
// are copied from `stats` and the order comes from rankPlayers, so `stats` must belong to the same
// game. The laws and the barred pair are gathered once, before the rows, because each row looks
// itself up in that pair. The law names are views of string literals, so they stay valid after the
// game is gone.
std::vector<std::string_view> lawsInForce(const Laws &laws)
{
    std::vector<std::string_view> inForce;
    const std::pair<bool, std::string_view> all[] = {
        {laws.LabourUnion, "Labour Union"},
        {laws.FreeTrade, "Free Trade"},
        {laws.TradeRestrictions, "Trade Restrictions"},
        {laws.EconomicIndependance, "Economic Independance"},
        {laws.TavrinHouseRules, "Tavrin house rules"},
    };
    for (const auto &[checked, name] : all) {
        if (checked)
            inForce.push_back(name);
    }
    return inForce;
}

Standings computeStandings(const GameModel &game, const Statistics &stats)
{
    Standings standings;
    standings.InForce = lawsInForce(game.Law);
    if (game.inGame(game.NoTradeFirst) && game.inGame(game.NoTradeSecond)) {
        standings.BarredFirst = game.NoTradeFirst;
        standings.BarredSecond = game.NoTradeSecond;
    }

    const TurnOrderList order = rankPlayers(game, stats);
    standings.Rows.reserve(static_cast<std::size_t>(game.PlayerCount));
    for (int rank = 1; rank <= game.PlayerCount; ++rank) {
        // The order is indexed by rank from 1 and yields a slot; setup and figures are indexed by
        // that slot. If order[1] is 3, the first row reads Setup[3] and Player[3].
        const int slot = order[static_cast<std::size_t>(rank)];
        const auto s = static_cast<std::size_t>(slot);
        const PlayerSetup &setup = game.Setup[s];
        const PlayerFigures &figures = stats.Player[s];

        StandingsRow row;
        row.Rank = rank;
        row.Slot = slot;
        row.Back = setup.NameBack;
        row.Fore = setup.NameFore;
        row.Name = tableName(game, slot);
        row.Race = setup.Race == NoRaceCaption ? std::string() : setup.Race;
        row.Influence = figures.Influence;
        row.Resources = figures.Resources;
        row.CreditsReceived = figures.Credits;
        row.Planets = figures.Planets;
        row.SpaceDocks = setup.SpaceDocks;
        for (int other = 1; other <= game.PlayerCount; ++other) {
            if (!game.agreementInPlay(slot, other))
                continue;
            row.Partners.push_back(other);
            row.TradesWith += (row.TradesWith.empty() ? "" : ", ") + tableName(game, other);
        }
        // Slots start at 1, so the 0 left in an unset pair matches no row and NotWith stays 0.
        if (standings.BarredFirst == slot)
            row.NotWith = standings.BarredSecond;
        else if (standings.BarredSecond == slot)
            row.NotWith = standings.BarredFirst;
        if (row.NotWith != 0)
            row.NotWithName = tableName(game, row.NotWith);
        standings.Rows.push_back(std::move(row));
    }
    return standings;
}
