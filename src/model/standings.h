// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standings: what the whole table reads of the game, one row per player of
// the game in turn order, every figure taken from the statistics and the turn
// order (never counted a second time).
//
//   three players, Chen ranked first, Alexandra trading with Chen, Bart barred
//   from trading with Chen:
//     rows  {rank 1, slot 3, "Chen",      TradesWith "Alexandra", NotWith "Bart"}
//           {rank 2, slot 1, "Alexandra", TradesWith "Chen",      NotWith ""}
//           {rank 3, slot 2, "Bart",      TradesWith "",          NotWith "Chen"}
//     BarredFirst 2, BarredSecond 3 (slots, as the barred pair was chosen)
//
// The laws and house rules in force, by the names the menus give them, in
// this order: "Labour Union", "Free Trade", "Trade Restrictions", "Economic
// Independance", "Tavrin house rules". Labour Union and Free Trade in force ->
// InForce {"Labour Union", "Free Trade"}. Subsidized Studies and Sound are
// never in force: the game holds nothing for them.

#include "model/colour.h"
#include "model/gamemodel.h"
#include "model/statistics.h"

#include <string>
#include <string_view>
#include <vector>

struct StandingsRow
{
    int Rank = 0; // 1..PlayerCount
    int Slot = 0; // the player, 1..10
    Colour Back; // the colours of the player's name label
    Colour Fore;
    std::string Name; // as the table reads it (tableName): never empty
    std::string Race; // empty until a race is chosen
    int Influence = 0;
    int Resources = 0;
    // The credits the player receives, as the player's column shows them
    // ("Receive Credits"): the resources with the trade income, the Free Trade
    // and the Micro Tech. credits.
    int CreditsReceived = 0;
    int Planets = 0; // planets held
    int SpaceDocks = 0;
    std::vector<int> Partners; // the slots it trades with in the game, in slot order
    int NotWith = 0; // the player it is barred from trading with, 0 for none
    std::string TradesWith; // the partners' names joined by ", "; empty for none
    std::string NotWithName; // empty for none

    bool operator==(const StandingsRow &) const = default;
};

struct Standings
{
    std::vector<StandingsRow> Rows; // PlayerCount rows, rank 1 first
    // The barred pair when both are players of the game, else 0 and 0.
    int BarredFirst = 0;
    int BarredSecond = 0;
    std::vector<std::string_view> InForce; // the laws and house rules in force

    bool operator==(const Standings &) const = default;
};

// The standings of the game from its statistics (computeStatistics(game)); the
// game is not changed.
Standings computeStandings(const GameModel &game, const Statistics &stats);

// The laws and house rules in force, as Standings::InForce lists them.
std::vector<std::string_view> lawsInForce(const Laws &laws);
