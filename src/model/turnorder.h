// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The turn order: the players ranked by influence, as the ranking table shows.

#include "model/gamemodel.h"
#include "model/statistics.h"

#include <array>

// Entry r (1..10) holds the player slot in rank r; entry 0 is unused.
using TurnOrderList = std::array<int, GameModel::MaxPlayers + 1>;

// Ranks the players by the influence and resources of their figures. The players in the game take
// ranks 1..PlayerCount among themselves: more influence first; equal influence by more resources,
// or by fewer under the Tavrin house rules; equal in both by slot. The slots of players not in the
// game follow in the same order, so no player of the game can slip into a rank the table hides.
TurnOrderList rankPlayers(const GameModel &game, const Statistics &stats);

// A Letnev player is shown in italics while it has no trade agreement in play.
bool showsLetnevItalics(const GameModel &game, int player);
