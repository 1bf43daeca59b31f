// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words assistive technology reads for the players and their trade: who a
// player is, what a player's control shows, who trades with whom and who the
// ranking shows in italics. A screen reader names each control by these alone,
// so each names its player, and no two players of the game are named alike.

#include "model/gamemodel.h"

#include <string>
#include <string_view>

// Who player `slot` (1..10) is: the name once the player is named ("Alexandra"),
// "Player 3" before, or while the name is empty; a name that another player of the
// game shares too comes with the number ("Bob, player 3"). A name that reads as a
// default caption ("Player 2", "player2") says whose column it is ("Player 1 named
// Player 2"), or it would sound like the player of that number before naming.
std::string spokenPlayer(const GameModel &game, int slot);

// What a control of player `slot` shows, the start of its name: "Player 3
// resources" before the player is named, "Alexandra, resources" after.
std::string spokenMeaning(const GameModel &game, int slot, std::string_view what);

// The agreements in play, each once and in the order of the players who made them
// first, then the barred pair:
//     "Alexandra trades with Chen; Dagny trades with Emile; Femke and Bartholomew
//      may not trade"
// and "Nobody trades yet" when there is neither.
std::string tradeSummary(const GameModel &game);

// What a step changed that the table should hear, from the game before it to the
// game after it, one sentence for each change, joined by "; ":
//     "Jord given to Alexandra", "Jord given to Neutral"
//     "Alexandra trades with Chen", "Alexandra no longer trades with Chen"
//     "Femke and Bartholomew may not trade"
//     "Labour Union set", "Free Trade lifted", "Tavrin house rules set"
// empty when it changed none of these (a figure, a name, a box: what the control
// in hand shows already).
std::string spokenNews(const GameModel &before, const GameModel &after);

// Who the ranking shows in italics, and why:
//     "Chen is in italics: a Letnev player with no trade agreement yet"
// one sentence per player, joined by "; "; empty when nobody is.
std::string italicsSummary(const GameModel &game);
