#include "model/statistics.h"

#include "model/races.h"
#include "model/tradeincome.h"

#include <algorithm>
#include <utility>

namespace {

const PlayerSetup &setupOf(const GameModel &game, int player)
{
    return game.Setup[static_cast<std::size_t>(player)];
}

int countAgreementsInPlay(const GameModel &game)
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

} // namespace

int XxchaBonus(const GameModel &game, int player)
{
    return raceRule(setupOf(game, player).Race) == RaceRule::Xxcha ? game.AgreementCount : 0;
}

int FederationBonus(const GameModel &game, int player)
{
    if (raceRule(setupOf(game, player).Race) != RaceRule::Federation)
        return 0;
    const std::string_view home = raceWithRule(RaceRule::Federation).homePlanets.front();
    int bonus = game.Players[static_cast<std::size_t>(player)].PlanetsHeld;
    for (int p = 0; p < game.PlanetCount; ++p) {
        const PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        if (planet.Owner == player && planet.Name == home)
            --bonus;
    }
    return bonus;
}

int MicroTechBonus(const GameModel &game, int player)
{
    if (setupOf(game, player).Micro == 0)
        return 0;
    int partners = 0;
    for (int j = 1; j <= game.PlayerCount; ++j) {
        if (game.agreementInPlay(player, j))
            ++partners;
    }
    return 3 * partners;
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

Statistics UpdateStatistics(GameModel &game)
{
    Statistics stats;

    // Agreements are counted each once, and only between players in the game.
    game.AgreementCount = countAgreementsInPlay(game);
    for (int s = 0; s <= GameModel::MaxPlayers; ++s) {
        PlayerRecord &record = game.Players[static_cast<std::size_t>(s)];
        record.PlanetsHeld = record.Influence = record.InfluenceSum = 0;
        record.Resources = record.ResourceSum = 0;
        record.BlueDiscount = record.RedDiscount = record.GreenDiscount = 0;
    }

    // The planets held, in catalogue order; the neutral owner only counts them.
    for (int p = 0; p < game.PlanetCount; ++p) {
        const PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        PlayerRecord &owner = game.Players[planet.Owner];
        if (planet.Owner != 0) {
            const int resources = planet.Resources + SarweenBonus(game, planet.Owner);
            owner.InfluenceSum += planet.Influence;
            owner.ResourceSum += resources;
            if (planet.Specialty == BlueSpecialty)
                owner.BlueDiscount += resources;
            else if (planet.Specialty == GreenSpecialty)
                owner.GreenDiscount += resources;
            else if (planet.Specialty == RedSpecialty)
                owner.RedDiscount += resources;
        }
        ++owner.PlanetsHeld;
    }

    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        PlayerRecord &record = game.Players[static_cast<std::size_t>(i)];
        PlayerFigures &shown = stats.Player[static_cast<std::size_t>(i)];

        record.Resources = record.ResourceSum;
        record.Influence = record.InfluenceSum + DockBonus(game, i) + XxchaBonus(game, i)
            + FederationBonus(game, i);
        if (game.Law.LabourUnion) {
            // The columns change places and the credits follow the influence total.
            std::swap(record.Resources, record.Influence);
            record.ResourceSum = record.Resources;
        }
        shown.Resources = record.Resources;
        shown.Influence = record.Influence;
        shown.Planets = record.PlanetsHeld;
        shown.Credits = record.ResourceSum + TradeIncome(game, i) + FreeTradeBonus(game, i)
            + MicroTechBonus(game, i);

        record.RedDiscount = std::min(record.RedDiscount, record.RedCost);
        record.BlueDiscount = std::min(record.BlueDiscount, record.BlueCost);
        record.GreenDiscount = std::min(record.GreenDiscount, record.GreenCost);
        shown.RedTech = record.RedCost - record.RedDiscount + game.RedModifier - 15;
        shown.BlueTech = record.BlueCost - record.BlueDiscount + game.BlueModifier - 15;
        shown.GreenTech = record.GreenCost - record.GreenDiscount + game.GreenModifier - 15;
        shown.YellowTech = record.YellowCost + game.YellowModifier - 15;
    }

    stats.AgreementCount = game.AgreementCount;
    return stats;
}

std::string agreementCountSentence(int agreements)
{
    if (agreements == 0)
        return "There are no Trade Agreements in play.";
    if (agreements == 1)
        return "There is one Trade Agreement in play.";
    return "There are " + std::to_string(agreements) + " Trade Agreements in play.";
}
