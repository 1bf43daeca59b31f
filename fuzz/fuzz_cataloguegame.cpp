// SPDX-License-Identifier: GPL-3.0-or-later
// Every planet list the program accepts gives a game that saves and loads back:
// the input is read as a planet list; when it is usable, it is installed in a
// fresh game, a game is played on it with choices drawn from the same bytes, and
// saving and loading that game onto a fresh game with the same catalogue must give
// the same game.

#include "fuzzcheck.h"

#include "planets/planetlistreader.h"

#include <vector>

namespace {

// Choices drawn from the input's bytes in turn, starting over at the end: the
// same input always plays the same game.
class Choices
{
public:
    Choices(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    // 0..count-1; always 0 for an empty input.
    int below(int count)
    {
        if (m_size == 0)
            return 0;
        const int byte = m_data[m_next++ % m_size];
        return byte % count;
    }
    bool coin() { return below(2) == 1; }

    // A text of the list itself: a planet name, which may hold any character the
    // list can, from the whole of Windows-1252 to emoji.
    const std::string &text(const GameModel &game)
    {
        return game.Planets[static_cast<std::size_t>(below(game.PlanetCount))].Name;
    }

    Colour colour()
    {
        switch (below(3)) {
        case 0:
            return Colour::windowText();
        case 1:
            return Colour::buttonFace();
        default:
            return Colour::fromRgb(std::uint32_t(below(256)) << 16 | std::uint32_t(below(256)) << 8
                                   | std::uint32_t(below(256)));
        }
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
};

void play(GameModel &game, Choices &choose)
{
    game.PlayerCount = 2 + choose.below(GameModel::MaxPlayers - 1);
    game.Started = choose.coin();
    game.Type = static_cast<GameType>(choose.below(3));
    game.ExpansionListed = choose.coin();

    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        PlayerRecord &player = game.Players[s];
        PlayerSetup &setup = game.Setup[s];
        setup.Named = choose.coin();
        // The identity dialog and the race list take no more than PlayerTextLimit.
        const auto playerText = [&] {
            return QString::fromStdString(choose.text(game)).left(PlayerTextLimit).toStdString();
        };
        if (setup.Named)
            player.Name = playerText();
        setup.ShortName = playerText();
        setup.Race = playerText();
        setup.NameFore = choose.colour();
        setup.TradeBack = choose.colour();
        setup.Enviro = choose.below(2);
        setup.SarweenTools = choose.below(2);
        setup.Micro = choose.below(2);
        setup.SarweenToolsEnabled = choose.coin();
        setup.MicroEnabled = choose.coin();
        setup.SpaceDocks = choose.below(11);
        player.RedCost = choose.below(256);
        player.GreenCost = choose.below(256);
    }

    for (int p = 0; p < game.PlanetCount; ++p)
        game.Planets[static_cast<std::size_t>(p)].Owner = std::uint8_t(choose.below(11));

    // Agreements in either orientation, each pair once.
    for (int n = choose.below(12); n > 0; --n) {
        const int first = 1 + choose.below(GameModel::MaxPlayers);
        const int second = 1 + choose.below(GameModel::MaxPlayers);
        if (first != second && !game.Trade.hasAgreement(first, second))
            game.Trade.makeAgreement(first, second);
    }
    if (choose.coin()) {
        game.NoTradeFirst = 1 + choose.below(GameModel::MaxPlayers);
        game.NoTradeSecond = game.NoTradeFirst % GameModel::MaxPlayers + 1;
    }
    // A trade selection in progress, as the two clicks leave it: a second click
    // awaited has its first player, and the second barred player a first one.
    game.TradeState = choose.below(7);
    if (game.TradeState == 2 || game.TradeState == 4)
        game.TradeFirstPlayer = 1 + choose.below(GameModel::MaxPlayers);
    if (game.TradeState == 6) {
        game.NoTradeFirst = 1 + choose.below(GameModel::MaxPlayers);
        game.NoTradeSecond = 0;
    }
    game.TradeInfo = choose.text(game);

    game.Law = {choose.coin(), choose.coin(), choose.coin(), choose.coin(), choose.coin()};
    game.RedModifier = std::int16_t(choose.below(31));
    game.YellowModifier = std::int16_t(choose.below(31));
    game.NotesText = choose.text(game) + "\n" + choose.text(game) + "\r\n";
    game.PanelPlayer = choose.coin() ? GameModel::AllPlanets : choose.below(11);
    game.PanelPosition = choose.below(game.PlanetCount + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const PlanetListResult list
        = PlanetListReader::parse(PlanetListReader::decode(inputBytes(data, size)));
    if (!list.ok())
        return 0;

    GameModel fresh;
    fresh.installCatalogue(list.planets);
    require(fresh.PlanetCount == int(list.planets.size()), "the whole catalogue is installed");

    GameModel game = fresh;
    Choices choose(data, size);
    play(game, choose);
    requireSavesAndLoadsBack(game, fresh);
    return 0;
}
