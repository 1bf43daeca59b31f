// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/statistics.h"

#include "model/races.h"
#include "model/tradeincome.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// The trade panel's count, in the user's language when the program has its translation.
struct Counted
{
    Q_DECLARE_TR_FUNCTIONS(TradePanel)
};

const PlayerSetup &setupOf(const GameModel &game, int player)
{
    return game.Setup[static_cast<std::size_t>(player)];
}

// What the planet pass adds up for one owner.
struct Tally
{
    int resources = 0; // with Sarween Tools
    int influence = 0;
    int red = 0; // discounts from held planets of each specialty, before the cap
    int blue = 0;
    int green = 0;
};

} // namespace

int agreementsInPlay(const GameModel &game)
{
    int count = 0;
    for (int a = 1; a <= GameModel::MaxPlayers; ++a) {
        for (int b = a + 1; b <= GameModel::MaxPlayers; ++b) {
            if (game.agreementInPlay(a, b))
                ++count;
        }
    }
    return count;
}

namespace {

// The rules of the race bonuses, given what they count; the bonus functions and
// the statistics pass share them.
int xxchaRule(RaceRule rule, int agreements)
{
    return rule == RaceRule::Xxcha ? agreements : 0;
}

int federationRule(RaceRule rule, int planetsHeld, int homePlanetsHeld)
{
    return rule == RaceRule::Federation ? planetsHeld - homePlanetsHeld : 0;
}

std::string_view federationHome()
{
    return raceWithRule(RaceRule::Federation).homePlanets.front();
}

} // namespace

int XxchaBonus(const GameModel &game, int player)
{
    const RaceRule rule = raceRule(setupOf(game, player).Race);
    return rule == RaceRule::Xxcha ? xxchaRule(rule, agreementsInPlay(game)) : 0;
}

int FederationBonus(const GameModel &game, int player)
{
    const RaceRule rule = raceRule(setupOf(game, player).Race);
    if (rule != RaceRule::Federation)
        return 0;
    const std::string_view homeName = federationHome();
    int held = 0;
    int home = 0;
    for (int p = 0; p < game.PlanetCount; ++p) {
        const PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        if (planet.Owner == player) {
            ++held;
            home += planet.Name == homeName ? 1 : 0;
        }
    }
    return federationRule(rule, held, home);
}

namespace {

int microTechCredits(const PlayerSetup &setup, int partners)
{
    return setup.Micro != 0 ? 3 * partners : 0;
}

} // namespace

int MicroTechBonus(const GameModel &game, int player)
{
    return microTechCredits(setupOf(game, player), tradePartners(game, player));
}

int SarweenBonus(const GameModel &game, int owner)
{
    return setupOf(game, owner).SarweenTools != 0 ? 1 : 0;
}

int DockBonus(const GameModel &game, int player)
{
    const PlayerSetup &setup = setupOf(game, player);
    return setup.Enviro != 0 ? setup.SpaceDocks : 0;
}

Statistics computeStatistics(const GameModel &game)
{
    Statistics stats;
    // Who trades with whom in the game, counted once for every rule that asks.
    std::array<int, GameModel::MaxPlayers + 1> partners {};
    for (int a = 1; a <= GameModel::MaxPlayers; ++a) {
        for (int b = a + 1; b <= GameModel::MaxPlayers; ++b) {
            if (game.agreementInPlay(a, b)) {
                ++stats.AgreementCount;
                ++partners[static_cast<std::size_t>(a)];
                ++partners[static_cast<std::size_t>(b)];
            }
        }
    }

    // Each player's race rule, once: a race is a name, and names cost to compare.
    std::array<RaceRule, GameModel::MaxPlayers + 1> rule {};
    for (int i = 1; i <= GameModel::MaxPlayers; ++i)
        rule[static_cast<std::size_t>(i)] = raceRule(setupOf(game, i).Race);
    const std::string_view home = federationHome();

    // The planets held, in catalogue order; the neutral owner only counts them.
    std::array<Tally, GameModel::MaxPlayers + 1> tally {};
    std::array<int, GameModel::MaxPlayers + 1> homeHeld {};
    for (int p = 0; p < game.PlanetCount; ++p) {
        const PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        ++stats.PlanetsHeld[planet.Owner];
        if (planet.Owner == 0)
            continue;
        Tally &owner = tally[planet.Owner];
        const int resources = planet.Resources + SarweenBonus(game, planet.Owner);
        owner.influence += planet.Influence;
        owner.resources += resources;
        if (planet.Specialty == BlueSpecialty)
            owner.blue += resources;
        else if (planet.Specialty == GreenSpecialty)
            owner.green += resources;
        else if (planet.Specialty == RedSpecialty)
            owner.red += resources;
        if (rule[planet.Owner] == RaceRule::Federation && planet.Name == home)
            ++homeHeld[planet.Owner];
    }

    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const PlayerRecord &record = game.Players[s];
        const Tally &held = tally[s];
        PlayerFigures &shown = stats.Player[s];

        shown.Resources = held.resources;
        shown.Influence = held.influence + DockBonus(game, i)
            + xxchaRule(rule[s], stats.AgreementCount)
            + federationRule(rule[s], stats.PlanetsHeld[s], homeHeld[s]);
        // Labour Union: the columns change places and the credits follow the
        // influence total.
        if (game.Law.LabourUnion)
            std::swap(shown.Resources, shown.Influence);
        shown.Planets = stats.PlanetsHeld[s];
        shown.Credits = shown.Resources;
        // Trade credits come only with a partner.
        if (partners[s] > 0)
            shown.Credits += TradeIncome(game, stats.PlanetsHeld, i)
                + freeTradeCredits(game, partners[s])
                + microTechCredits(setupOf(game, i), partners[s]);

        // A discount never exceeds its base cost; yellow has none.
        shown.RedTech = record.RedCost - std::min(held.red, record.RedCost) + game.RedModifier
            - NeutralModifier;
        shown.BlueTech = record.BlueCost - std::min(held.blue, record.BlueCost) + game.BlueModifier
            - NeutralModifier;
        shown.GreenTech = record.GreenCost - std::min(held.green, record.GreenCost)
            + game.GreenModifier - NeutralModifier;
        shown.YellowTech = record.YellowCost + game.YellowModifier - NeutralModifier;
    }
    return stats;
}

std::string agreementCountSentence(int agreements)
{
    if (agreements == 0)
        return Counted::tr("There are no Trade Agreements in play.").toStdString();
    if (agreements == 1)
        return Counted::tr("There is one Trade Agreement in play.").toStdString();
    return Counted::tr("There are %1 Trade Agreements in play.").arg(agreements).toStdString();
}
