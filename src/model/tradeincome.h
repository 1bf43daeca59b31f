// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamemodel.h"

#include <array>

// The credits a player earns from its trade agreements in play, one term per
// partner: the partner's planets held or, while Trade Restrictions is in force,
// the smaller of the two players' planets held. `planetsHeld` counts the planets
// of each owner slot 0..10. Player 1..10; at most 101 (every planet held).
int TradeIncome(const GameModel &game,
                const std::array<int, GameModel::MaxPlayers + 1> &planetsHeld, int player);

// 5 credits per trade partner while Free Trade is in force, else 0.
int FreeTradeBonus(const GameModel &game, int player);

// The players the player trades with in the game: agreements in play, 0..9.
int tradePartners(const GameModel &game, int player);
// Free Trade's credits for that many partners.
int freeTradeCredits(const GameModel &game, int partners);
