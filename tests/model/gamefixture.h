// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamemodel.h"

#include <QMetaType>

#include <functional>
#include <string>

// Adds a planet held by owner (0..10) to the end of the game's catalogue.
inline void give(GameModel &game, int owner, int resources, int influence,
                 int specialty = NoSpecialty, const std::string &name = {})
{
    PlanetRecord &planet = game.Planets[static_cast<std::size_t>(game.PlanetCount++)];
    planet.Name = name.empty() ? "Planet " + std::to_string(game.PlanetCount) : name;
    planet.Resources = static_cast<std::uint8_t>(resources);
    planet.Influence = static_cast<std::uint8_t>(influence);
    planet.Specialty = static_cast<std::uint8_t>(specialty);
    planet.Owner = static_cast<std::uint8_t>(owner);
}

// Gives owner `count` planets of resources 1 and influence 0.
inline void giveMany(GameModel &game, int owner, int count)
{
    for (int n = 0; n < count; ++n)
        give(game, owner, 1, 0);
}

inline PlayerSetup &setupOf(GameModel &game, int player)
{
    return game.Setup[static_cast<std::size_t>(player)];
}

// Names the player as the identity dialog does.
inline void nameAs(GameModel &game, int slot, const std::string &name)
{
    setupOf(game, slot).Named = true;
    game.Players[static_cast<std::size_t>(slot)].Name = name;
}

// How a test case arranges the game before the computation runs.
using Arrange = std::function<void(GameModel &)>;
Q_DECLARE_METATYPE(Arrange)
