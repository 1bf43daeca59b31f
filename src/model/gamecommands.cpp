// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/gamecommands.h"

#include "model/planetview.h"
#include "model/races.h"

#include <algorithm>
#include <cassert>

namespace {

// Player numbers index the game's arrays directly, so player 1 uses element 1. The range is
// checked only by an assertion, which a build with NDEBUG drops; callers must pass 1 to
// MaxPlayers.
std::size_t slotOf(int player)
{
    assert(player >= 1 && player <= GameModel::MaxPlayers);
    return static_cast<std::size_t>(player);
}

// Gives every planet of this exact name to the player, whoever held it.
void assignHomePlanet(GameModel &game, std::string_view name, int player)
{
    for (int p = 0; p < game.PlanetCount; ++p) {
        PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        if (planet.Name == name)
            planet.Owner = static_cast<std::uint8_t>(player);
    }
}

} // namespace

GameModel startState(const std::vector<PlanetRecord> &catalogue)
{
    GameModel game;
    game.installCatalogue(catalogue);
    return game;
}

void setPlayerCount(GameModel &game, int count)
{
    // A count outside the range is pulled to the nearest end rather than refused: 0 or 1 becomes
    // 2.
    game.PlayerCount = std::clamp(count, 2, GameModel::MaxPlayers);
}

void setGameType(GameModel &game, GameType type)
{
    game.Type = type;
    game.ExpansionListed = type == GameType::Expansion;
}

// Sets up a player from a race in a fixed order: technology costs, release of planets held, the
// EnviroComp box, the new home planets, and last the panel position, once ownership is final.
void chooseRace(GameModel &game, int player, std::string_view race)
{
    const std::size_t slot = slotOf(player);
    PlayerSetup &setup = game.Setup[slot];
    setup.Race = race;

    const RaceInfo *info = findRace(race);
    PlayerRecord &record = game.Players[slot];
    // A race that findRace does not know keeps its typed name in the set-up but gets BaseTechCost
    // for all four colours.
    record.RedCost = info ? info->red : BaseTechCost;
    record.BlueCost = info ? info->blue : BaseTechCost;
    record.YellowCost = info ? info->yellow : BaseTechCost;
    record.GreenCost = info ? info->green : BaseTechCost;

    // Releases everything the player holds, not just the former race's homes. This must come
    // before the new homes are assigned, or it would take them away again.
    for (int p = 0; p < game.PlanetCount; ++p) {
        PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        if (planet.Owner == player)
            planet.Owner = 0;
    }
    // An unknown race leaves the player without planets and the EnviroComp box as it was.
    if (!info) {
        settlePanelPosition(game);
        return;
    }

    // As a click on the box would: only a change of it sets the availability.
    if ((setup.Enviro != 0) != info->enviroComp)
        setTechBox(game, player, TechCheck::EnviroComp, info->enviroComp);
    // Records that the race names a home, not that a planet in the game matched it.
    bool any = false;
    for (std::string_view home : info->homePlanets) {
        if (!home.empty()) {
            assignHomePlanet(game, home, player);
            any = true;
        }
    }
    if (!any)
        assignHomePlanet(game, {}, player);
    settlePanelPosition(game);
}

void startPlay(GameModel &game)
{
    game.Started = true;
}

void setTechBox(GameModel &game, int player, TechCheck box, bool ticked)
{
    PlayerSetup &setup = game.Setup[slotOf(player)];
    const int value = ticked ? 1 : 0;
    switch (box) {
    case TechCheck::EnviroComp:
        setup.Enviro = value;
        // Runs after the new value is stored, so that it works from the updated set-up.
        EnableTechChecks(setup);
        break;
    case TechCheck::SarweenTools:
        setup.SarweenTools = value;
        break;
    case TechCheck::MicroTech:
        setup.Micro = value;
        break;
    }
}

void setSpaceDocks(GameModel &game, int player, int docks)
{
    // The docks bar shows 10 - docks, so this range keeps it within 0 to 10: 3 docks put it at 7.
    game.Setup[slotOf(player)].SpaceDocks = std::clamp(docks, 0, 10);
}

void setLabourUnion(GameModel &game, bool inForce)
{
    game.Law.LabourUnion = inForce;
}

void setTavrinHouseRules(GameModel &game, bool inForce)
{
    game.Law.TavrinHouseRules = inForce;
}

namespace {

// For a const or a changeable game.
template<typename Game> auto &modifierOf(Game &game, TechColour colour)
{
    switch (colour) {
    case TechColour::Green:
        return game.GreenModifier;
    case TechColour::Blue:
        return game.BlueModifier;
    case TechColour::Red:
        return game.RedModifier;
    case TechColour::Yellow:
        break;
    }
    return game.YellowModifier;
}

} // namespace

void setModifier(GameModel &game, TechColour colour, std::int16_t value)
{
    // The type is spelled out because 2 * NeutralModifier is an int, which would not match value
    // in deduction.
    modifierOf(game, colour) = std::clamp<std::int16_t>(value, 0, 2 * NeutralModifier);
}

std::int16_t modifier(const GameModel &game, TechColour colour)
{
    return modifierOf(game, colour);
}

void setPlayerName(GameModel &game, int player, std::string name)
{
    const std::size_t slot = slotOf(player);
    game.Players[slot].Name = std::move(name);
    // Set whatever the text is, so an empty name also counts as named.
    game.Setup[slot].Named = true;
}

void setShortName(GameModel &game, int player, std::string shortName)
{
    game.Setup[slotOf(player)].ShortName = std::move(shortName);
}

void setPlayerColours(GameModel &game, int player, Colour back, Colour fore)
{
    PlayerSetup &setup = game.Setup[slotOf(player)];
    setup.NameBack = setup.TradeBack = back;
    setup.NameFore = setup.TradeFore = fore;
}
