// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player statistics: every figure of the player columns, rebuilt from the
// game's inputs in one pass and never patched.
//
// Resources are the planets' resources plus one per planet with Sarween Tools;
// influence is the planets' influence plus the bonuses (space docks with Enviro
// Comp., Xxcha, Federation); the Labour Union law exchanges the two. Credits are
// the resource total plus the trade income, the Free Trade bonus and the Micro
// Tech. bonus. A technology costs its base cost less the discount from held
// planets of its specialty (at most the base cost), shifted by the colour's
// modifier; yellow has no specialty and so no discount.

#include "model/gamemodel.h"

#include <array>
#include <string>

// What one player's column shows.
struct PlayerFigures
{
    int Resources = 0;
    int Influence = 0; // ranks the turn order
    int Planets = 0;
    int Credits = 0;
    int RedTech = 0; // may be negative with a modifier below 15
    int BlueTech = 0;
    int GreenTech = 0;
    int YellowTech = 0;

    bool operator==(const PlayerFigures &) const = default;
};

// Planets held per owner slot 0..10; slot 0 counts the planets nobody holds.
using PlanetsHeldList = std::array<int, GameModel::MaxPlayers + 1>;

struct Statistics
{
    std::array<PlayerFigures, GameModel::MaxPlayers + 1> Player {}; // 1..10 are used
    PlanetsHeldList PlanetsHeld {};
    int AgreementCount = 0; // agreements in play
};

// Every figure of all ten player rows (the rows beyond PlayerCount included),
// from the game's inputs alone: the game is not changed and nothing is kept
// between two calls.
Statistics computeStatistics(const GameModel &game);

// The bonuses. Each is 0 when it does not apply; races are compared exactly.
// Influence: the Xxcha race gains one per agreement in play, anyone's.
int XxchaBonus(const GameModel &game, int player);
// Influence: the Federation race gains one per planet held other than its home planet.
int FederationBonus(const GameModel &game, int player);
// Credits: Micro Tech. earns 3 per trade partner in the game.
int MicroTechBonus(const GameModel &game, int player);
// Resources and discounts: Sarween Tools adds 1 per planet held.
int SarweenBonus(const GameModel &game, int owner);
// Influence: Enviro Comp. adds the player's space docks.
int DockBonus(const GameModel &game, int player);

// The agreements in play: each once, and only between players in the game.
int agreementsInPlay(const GameModel &game);

// The trade panel's count sentence for n agreements in play.
std::string agreementCountSentence(int agreements);
