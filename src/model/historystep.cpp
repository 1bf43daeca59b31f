// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/historystep.h"

namespace {

// FNV-1a over the inputs in a fixed order, each number as 4 bytes, little end
// first, and each text preceded by its length.
class Fingerprint
{
public:
    void add(std::uint32_t value)
    {
        // Shifting rather than copying memory keeps the bytes the same on every machine: 258
        // (0x102) goes in as 02, 01, 00, 00.
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<std::uint8_t>(value >> shift));
    }
    void add(int value) { add(static_cast<std::uint32_t>(value)); }
    void add(const std::string &text)
    {
        // The length keeps neighbouring texts apart: "ab" then "c" would otherwise feed the same
        // bytes as "a" then "bc".
        add(static_cast<std::uint32_t>(text.size()));
        for (const char c : text)
            byte(static_cast<std::uint8_t>(c));
    }
    void add(const Colour &colour)
    {
        // The role goes in beside the rgb, so a system colour differs from a plain one with equal
        // rgb.
        add(static_cast<std::uint32_t>(colour.role));
        add(colour.rgb);
    }
    std::uint64_t value() const { return m_hash; }

private:
    void byte(std::uint8_t b)
    {
        // Unsigned arithmetic wraps at 2^64, as the hash requires; xor comes before the
        // multiplication in the 1a variant.
        m_hash ^= b;
        m_hash *= 0x100000001B3u;
    }

    std::uint64_t m_hash = 0xCBF29CE484222325u;
};

} // namespace

// The order of the inputs is part of the result: moving, adding or dropping one changes the
// number, and fingerprints kept with earlier steps no longer match. The notes, the panel's view
// and the trade selection are left out, so changing them leaves the number as it is.
std::uint64_t fingerprint(const GameModel &game)
{
    Fingerprint f;
    for (const int value :
         {game.PlayerCount, game.PlanetCount, int(game.Started), int(game.Type),
          int(game.ExpansionListed), int(game.Law.LabourUnion), int(game.Law.TavrinHouseRules),
          int(game.Law.EconomicIndependance), int(game.Law.FreeTrade),
          int(game.Law.TradeRestrictions), int(game.GreenModifier), int(game.BlueModifier),
          int(game.YellowModifier), int(game.RedModifier), game.NoTradeFirst, game.NoTradeSecond})
        f.add(value);
    // Every slot counts, whatever PlayerCount is, so a change to a player outside the game shows
    // too.
    for (int slot = 0; slot < GameModel::PlayerSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        const PlayerRecord &player = game.Players[s];
        const PlayerSetup &setup = game.Setup[s];
        f.add(player.Name);
        for (const int cost :
             {player.RedCost, player.BlueCost, player.YellowCost, player.GreenCost})
            f.add(cost);
        f.add(setup.Race);
        f.add(setup.ShortName);
        for (const Colour &colour :
             {setup.NameFore, setup.NameBack, setup.TradeFore, setup.TradeBack})
            f.add(colour);
        for (const int value :
             {int(setup.Named), setup.Enviro, setup.SarweenTools, setup.Micro,
              int(setup.SarweenToolsEnabled), int(setup.MicroEnabled), setup.SpaceDocks})
            f.add(value);
    }
    for (const PlanetRecord &planet : game.Planets)
        f.add(int(planet.Owner));
    // Each cell counts by its place, so an agreement in cell (2, 5) gives another number than one
    // in (5, 2).
    for (int j = 0; j < TradeMatrix::Size; ++j) {
        for (int i = 0; i < TradeMatrix::Size; ++i)
            f.add(int(game.Trade.cell(i, j)));
    }
    return f.value();
}
