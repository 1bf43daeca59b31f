// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/gamemodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cassert>

namespace {

// The players' default colours: name label and trade label,
// background and text. Players 3 and 7 differ between the two on purpose.
struct DefaultColours
{
    // The table's rows fill these by position, background before text, so reordering the fields
    // would swap colours without an error.
    Colour nameBack, nameFore, tradeBack, tradeFore;
};

constexpr Colour rgb(std::uint32_t value)
{
    return Colour::fromRgb(value);
}

// The empty first row lets a slot number serve directly as the index, 1 to 10.
constexpr std::array<DefaultColours, 11> defaultColours {{
    {}, // slot 0 has no colours
    {rgb(0xFF8000), Colour::windowText(), rgb(0xFF8000), rgb(0x000000)},
    {rgb(0xFFFFFF), Colour::windowText(), rgb(0xFFFFFF), rgb(0x000000)},
    {rgb(0x00FF00), Colour::windowText(), rgb(0xFFFF00), rgb(0x000000)},
    {rgb(0x000000), rgb(0xFFFFFF), rgb(0x000000), rgb(0xFFFFFF)},
    {rgb(0x008000), rgb(0xFFFFFF), rgb(0x008000), rgb(0xFFFFFF)},
    {rgb(0x0000FF), rgb(0xFFFFFF), rgb(0x0000FF), rgb(0xFFFFFF)},
    {rgb(0x008080), rgb(0xFFFFFF), rgb(0x808080), rgb(0xFFFFFF)},
    {rgb(0xFF00FF), rgb(0x000000), rgb(0xFF00FF), rgb(0x000000)},
    {rgb(0xFF8080), Colour::windowText(), rgb(0xFF8080), rgb(0x000000)},
    {rgb(0xFF0000), rgb(0xFFFFFF), rgb(0xFF0000), rgb(0xFFFFFF)},
}};

// The captions of players not yet named, in the user's language when the
// program has its translation.
struct Captions
{
    // Gives tr() to a class that is no QObject. The name in brackets is the translation context,
    // so changing it would lose the captions' existing translations.
    Q_DECLARE_TR_FUNCTIONS(GameModel)
};

} // namespace

std::string defaultPlayerNameCaption(int slot)
{
    // The tenth fits its label without the blank.
    return (slot == 10 ? Captions::tr("Player10") : Captions::tr("Player %1").arg(slot))
        .toStdString();
}

// Named decides, not the text: a player named "" gets an empty label here, while tableName falls
// back to the default caption.
std::string playerNameCaption(const GameModel &game, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    return game.Setup[s].Named ? game.Players[s].Name : defaultPlayerNameCaption(slot);
}

std::string tableName(const GameModel &game, int slot)
{
    const std::string &name = game.Players[static_cast<std::size_t>(slot)].Name;
    return name.empty() ? defaultPlayerNameCaption(slot) : name;
}

// Kept apart from defaultPlayerNameCaption because slot 10 has the blank here: "Player 10", not
// "Player10".
std::string defaultInvasionCaption(int slot)
{
    return Captions::tr("Player %1").arg(slot).toStdString();
}

// Not passed through tr(), so these captions are the same in every language.
std::string defaultTradeCaption(int slot)
{
    return slot == 10 ? std::string("PL10") : "PL " + std::to_string(slot);
}

PlayerSetup defaultPlayerSetup(int slot)
{
    PlayerSetup setup;
    // Slots 0, 11 and 12 have no row in the colour table; they get the plain member defaults, with
    // an empty short name.
    if (slot < 1 || slot > GameModel::MaxPlayers)
        return setup;
    const DefaultColours &c = defaultColours[static_cast<std::size_t>(slot)];
    setup.ShortName = defaultTradeCaption(slot);
    setup.NameFore = c.nameFore;
    setup.NameBack = c.nameBack;
    setup.TradeFore = c.tradeFore;
    setup.TradeBack = c.tradeBack;
    return setup;
}

GameModel::GameModel()
{
    for (int slot = 1; slot <= MaxPlayers; ++slot)
        Setup[static_cast<std::size_t>(slot)] = defaultPlayerSetup(slot);
}

void GameModel::installCatalogue(const std::vector<PlanetRecord> &catalogue)
{
    // The assert is gone in a build with NDEBUG, where the smaller of the two sizes still bounds
    // the copy: of 105 entries the first 101 would be kept.
    assert(catalogue.size() <= Planets.size());
    // Emptying every slot first keeps planets of a longer, earlier catalogue from surviving behind
    // a shorter one.
    Planets.fill(PlanetRecord {});
    const std::size_t count = std::min(catalogue.size(), Planets.size());
    std::copy_n(catalogue.begin(), count, Planets.begin());
    // The copy brings along whatever owner the catalogue's records carry, so it is reset
    // afterwards.
    for (std::size_t p = 0; p < count; ++p)
        Planets[p].Owner = 0;
    PlanetCount = static_cast<int>(count);
}

void EnableTechChecks(PlayerSetup &setup)
{
    if (setup.Enviro == 1) {
        setup.SarweenToolsEnabled = setup.MicroEnabled = true;
    } else {
        // Only a clear box is switched off. A ticked one keeps the availability it had, so the
        // result depends on the state before the call.
        if (setup.SarweenTools == 0)
            setup.SarweenToolsEnabled = false;
        if (setup.Micro == 0)
            setup.MicroEnabled = false;
    }
    // Must run last, as it overrides the branch above: with Enviro 0, SarweenTools 1 and Micro 0,
    // MicroEnabled is first set false and here true again.
    if (setup.SarweenTools == 1)
        setup.SarweenToolsEnabled = setup.MicroEnabled = true;
}

// Of the player records only slots 1 to 10 count, while planets, agreements and set-up are
// compared as whole tables. Fields are listed by hand, so a new input of the game must be added
// here or a change of it will pass as no change.
bool sameRecordedInputs(const GameModel &a, const GameModel &b)
{
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        const PlayerRecord &pa = a.Players[static_cast<std::size_t>(i)];
        const PlayerRecord &pb = b.Players[static_cast<std::size_t>(i)];
        if (pa.Name != pb.Name || pa.RedCost != pb.RedCost || pa.BlueCost != pb.BlueCost
            || pa.YellowCost != pb.YellowCost || pa.GreenCost != pb.GreenCost)
            return false;
    }
    return a.Planets == b.Planets && a.Trade == b.Trade && a.PlayerCount == b.PlayerCount
        && a.PlanetCount == b.PlanetCount && a.GreenModifier == b.GreenModifier
        && a.BlueModifier == b.BlueModifier && a.YellowModifier == b.YellowModifier
        && a.RedModifier == b.RedModifier && a.NoTradeFirst == b.NoTradeFirst
        && a.NoTradeSecond == b.NoTradeSecond && a.ExpansionListed == b.ExpansionListed
        && a.Type == b.Type && a.Started == b.Started && a.Setup == b.Setup && a.Law == b.Law;
}

// These fields are part of a delta's rest, so undo and redo set them, although a difference in
// them alone leaves sameRecordedInputs true.
bool sameTradeSelection(const GameModel &a, const GameModel &b)
{
    return a.TradeState == b.TradeState && a.TradeFirstPlayer == b.TradeFirstPlayer
        && a.TradeInfo == b.TradeInfo;
}
