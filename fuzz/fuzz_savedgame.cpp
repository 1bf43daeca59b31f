// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games read against the shipped catalogue: any text is refused with one
// line or loaded, never a crash or undefined behaviour; a loaded game keeps what
// loadGame promises and saves as a text that loads back as the same game.

#include "fuzzcheck.h"

#include "planets/planetlistfile.h"

namespace {

// The game as the program starts it, with the shipped catalogue installed.
GameModel fresh;

// A refusal is one line that says what is wrong; an accepted game has no error.
void requireOneLineRefusal(const SavedGameResult &result)
{
    if (result.game) {
        require(result.error.empty(), "a loaded game comes without an error", result.error);
        return;
    }
    require(!result.error.empty(), "a refusal says why");
    require(result.error.find_first_of("\r\n") == std::string::npos, "a refusal is one line",
            result.error);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const PlanetListResult catalogue = PlanetListFile::read(QStringLiteral(QM_PLANET_LIST));
    require(catalogue.ok(), "the shipped planet list is usable",
            PlanetListFile::message(QStringLiteral(QM_PLANET_LIST), catalogue).toStdString());
    fresh.installCatalogue(catalogue.planets);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SavedGameResult result = loadGame(inputBytes(data, size), fresh);
    requireOneLineRefusal(result);
    if (!result.game)
        return 0;

    const GameModel &game = *result.game;
    // What the file does not hold comes from the fresh game.
    require(game.PlanetCount == fresh.PlanetCount, "the catalogue's size is the running one");
    for (int p = 0; p < GameModel::PlanetSlots; ++p) {
        PlanetRecord planet = game.Planets[static_cast<std::size_t>(p)];
        require(planet.Owner <= GameModel::MaxPlayers, "a planet's owner is nobody or a player");
        planet.Owner = fresh.Planets[static_cast<std::size_t>(p)].Owner;
        require(planet == fresh.Planets[static_cast<std::size_t>(p)],
                "the planets' figures are the running catalogue's");
    }
    for (const int slot : {0, 11, 12}) {
        const auto s = static_cast<std::size_t>(slot);
        require(game.Setup[s] == fresh.Setup[s], "unused player slots stay as in a fresh game");
    }
    // A selection the next click can go on from: a second click has its first player.
    require(game.TradeState >= 0 && game.TradeState <= 6, "the trade selection has a known state");
    if (game.TradeState == 2 || game.TradeState == 4)
        require(game.TradeFirstPlayer >= 1 && game.TradeFirstPlayer <= GameModel::MaxPlayers,
                "a second click awaited has its first player");
    if (game.TradeState == 6)
        require(game.NoTradeFirst >= 1 && game.NoTradeFirst <= GameModel::MaxPlayers,
                "a second barred player awaited has the first one");
    require(game.PlayerCount >= 2 && game.PlayerCount <= GameModel::MaxPlayers,
            "a game has 2 to 10 players");

    requireSavesAndLoadsBack(game, fresh);

    // The history saves and loads back step for step.
    require(result.done <= result.history.size(), "no more steps are done than there are");
    std::vector<const HistoryStep *> steps;
    for (const HistoryStep &step : result.history)
        steps.push_back(&step);
    const QByteArray text = saveGame(game, steps, result.done);
    const SavedGameResult again = loadGame(text, fresh);
    require(again.game.has_value(), "a saved history loads back", again.error);
    require(again.history.size() == steps.size() && again.done == result.done,
            "a saved history loads back with every step", text.toStdString());
    std::vector<const HistoryStep *> stepsAgain;
    for (const HistoryStep &step : again.history)
        stepsAgain.push_back(&step);
    require(saveGame(*again.game, stepsAgain, again.done) == text,
            "a loaded history saves as the text it was loaded from", text.toStdString());
    return 0;
}
