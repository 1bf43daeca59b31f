// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's commands: every change a player's action makes to the game's
// inputs, as plain functions of the game. The window turns each user action into
// one of these and then shows the game; nothing here recomputes a figure (the
// statistics are rebuilt from the inputs, see statistics.h) or knows a window.
//
// Players are slots 1..10; a command for another slot is a fault of the caller.

#include "model/gamemodel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game as the program starts it and New Game starts it again: the catalogue
// installed with every planet neutral, six players in set-up, no race chosen,
// every cost 30, one space dock each, no law in force, no cost shifted, the
// planet panel listing all planets. The catalogue holds at most 101 planets.
GameModel startState(const std::vector<PlanetRecord> &catalogue);

// The number of players in the game, kept within 2..10.
void setPlayerCount(GameModel &game, int count);

// The basic game or the expansion: the race lists offer the expansion's races
// only with it.
void setGameType(GameModel &game, GameType type);

// A player chooses a race (a name from the race lists, or any text). In order:
// the race label shows it; the technology costs become the race's (30 each for a
// name not in the table); the planets the player held, conquests included,
// return to nobody; for a listed race, Enviro Comp. is ticked or cleared as the
// race starts (a change of it sets the other boxes' availability as a click
// does), then every planet named as one of its home planets, compared exactly,
// goes to the player; a race without home planets takes the planets without a
// name. Choosing the same race again repeats every step. The planet panel's
// position is then lowered to what its view still lists.
void chooseRace(GameModel &game, int player, std::string_view race);

// START: set-up ends for good.
void startPlay(GameModel &game);

enum class TechCheck { EnviroComp, SarweenTools, MicroTech };

// Ticks or clears a technology box. Enviro Comp. then sets which of the other two
// boxes are available (EnableTechChecks); the other two change only themselves.
void setTechBox(GameModel &game, int player, TechCheck box, bool ticked);

// A player's space docks, kept within 0..10.
void setSpaceDocks(GameModel &game, int player, int docks);

// Labour Union and the Tavrin house rules (the trade laws are the trade
// selection's): each is in force while its menu item is checked.
void setLabourUnion(GameModel &game, bool inForce);
void setTavrinHouseRules(GameModel &game, bool inForce);

enum class TechColour { Green, Blue, Red, Yellow };

// A colour's cost shift: NeutralModifier + the shift, kept within 0..30.
void setModifier(GameModel &game, TechColour colour, std::int16_t modifier);
std::int16_t modifier(const GameModel &game, TechColour colour);

// The identity dialog's three changes. A name set, even to "", replaces the
// default caption "Player n"; a colour is the name label's and the trade label's.
void setPlayerName(GameModel &game, int player, std::string name);
void setShortName(GameModel &game, int player, std::string shortName);
void setPlayerColours(GameModel &game, int player, Colour back, Colour fore);
