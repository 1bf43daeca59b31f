// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/gamedelta.h"

#include <algorithm>

// Turns the difference between two states of a game into lists of changed entries, and writes
// either side of them back into a game. One constructor scans two whole games, the other compares
// two Parts taken with the same names; both fill the lists in ascending order, so equal changes
// give equal deltas. The small rest is copied whole for both sides whether it changed or not.
// apply then sets the rest and the listed entries to one side, leaving alone what was not listed.
GameDelta::Rest::Rest(const GameModel &game)
    : PlayerCount(game.PlayerCount)
    , Started(game.Started)
    , Type(game.Type)
    , ExpansionListed(game.ExpansionListed)
    , Law(game.Law)
    , GreenModifier(game.GreenModifier)
    , BlueModifier(game.BlueModifier)
    , YellowModifier(game.YellowModifier)
    , RedModifier(game.RedModifier)
    , NoTradeFirst(game.NoTradeFirst)
    , NoTradeSecond(game.NoTradeSecond)
    , TradeState(game.TradeState)
    , TradeFirstPlayer(game.TradeFirstPlayer)
    , TradeInfo(game.TradeInfo)
{
}

// Must mirror the constructor field by field: one copied there but not set here would keep its
// current value through undo and redo.
void GameDelta::Rest::applyTo(GameModel &game) const
{
    game.PlayerCount = PlayerCount;
    game.Started = Started;
    game.Type = Type;
    game.ExpansionListed = ExpansionListed;
    game.Law = Law;
    game.GreenModifier = GreenModifier;
    game.BlueModifier = BlueModifier;
    game.YellowModifier = YellowModifier;
    game.RedModifier = RedModifier;
    game.NoTradeFirst = NoTradeFirst;
    game.NoTradeSecond = NoTradeSecond;
    game.TradeState = TradeState;
    game.TradeFirstPlayer = TradeFirstPlayer;
    game.TradeInfo = TradeInfo;
}

GameDelta::GameDelta(const GameModel &before, const GameModel &after)
    : m_before(before)
    , m_after(after)
{
    // Only the owner is compared. A planet's name, resources, influence or specialty never enters
    // a delta, so both games need the same catalogue.
    for (int p = 0; p < GameModel::PlanetSlots; ++p) {
        const auto s = static_cast<std::size_t>(p);
        if (before.Planets[s].Owner != after.Planets[s].Owner)
            m_owners.push_back(
                {static_cast<std::uint8_t>(p), before.Planets[s].Owner, after.Planets[s].Owner});
    }
    // With i as the inner loop the indexes i + 11 * j come out ascending, as Parts sorts them;
    // cell (3, 2) becomes 3 + 22 = 25. The largest, 120, still fits the byte.
    for (int j = 0; j < TradeMatrix::Size; ++j) {
        for (int i = 0; i < TradeMatrix::Size; ++i) {
            if (before.Trade.cell(i, j) != after.Trade.cell(i, j))
                m_cells.push_back({static_cast<std::uint8_t>(i + TradeMatrix::Size * j),
                                   before.Trade.cell(i, j), after.Trade.cell(i, j)});
        }
    }
    // Record and set-up are compared separately, so a step that changes just the space docks
    // stores no copy of the player's record.
    for (int slot = 0; slot < GameModel::PlayerSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (!(before.Players[s] == after.Players[s]))
            m_players.push_back(
                {static_cast<std::uint8_t>(slot), before.Players[s], after.Players[s]});
        if (!(before.Setup[s] == after.Setup[s]))
            m_setups.push_back({static_cast<std::uint8_t>(slot), before.Setup[s], after.Setup[s]});
    }
    // bytes() counts capacity, so spare room left by push_back would be charged to the step.
    m_owners.shrink_to_fit();
    m_cells.shrink_to_fit();
    m_players.shrink_to_fit();
    m_setups.shrink_to_fit();
}

namespace {

// The names in order, each once, so that a delta made of parts lists its
// changes as one made of whole games does.
std::vector<int> ordered(std::vector<int> names)
{
    // unique drops only neighbouring duplicates, so the sort must come first: 7, 3, 7 becomes 3,
    // 7, 7 and then 3, 7.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

GameDelta::Parts::Parts(const GameModel &game, std::vector<int> planets, std::vector<int> cells,
                        std::vector<int> players)
    : m_rest(game)
{
    // The names index the game's arrays without a check, so the caller must keep them in range.
    for (const int p : ordered(std::move(planets)))
        m_owners.emplace_back(p, game.Planets[static_cast<std::size_t>(p)].Owner);
    // Undoes i + 11 * j: index 25 gives i = 25 % 11 = 3 and j = 25 / 11 = 2.
    for (const int c : ordered(std::move(cells)))
        m_cells.emplace_back(c, game.Trade.cell(c % TradeMatrix::Size, c / TradeMatrix::Size));
    // Each slot adds one entry to both lists, so position n names the same player in each; the
    // delta's constructor relies on that.
    for (const int slot : ordered(std::move(players))) {
        m_players.emplace_back(slot, game.Players[static_cast<std::size_t>(slot)]);
        m_setups.emplace_back(slot, game.Setup[static_cast<std::size_t>(slot)]);
    }
}

// Each entry carries its name beside its value, so lists taken with different names compare
// unequal even when the values agree.
bool GameDelta::Parts::sameRecordedInputs(const Parts &other) const
{
    // The rest but the trade selection, which is no input of the books.
    Rest mine = m_rest;
    // The trade fields of a copy are made equal first, so the defaulted comparison decides on all
    // the others, including a field added to Rest later.
    const Rest &theirs = other.m_rest;
    mine.TradeState = theirs.TradeState;
    mine.TradeFirstPlayer = theirs.TradeFirstPlayer;
    mine.TradeInfo = theirs.TradeInfo;
    return mine == theirs && m_owners == other.m_owners && m_cells == other.m_cells
        && m_players == other.m_players && m_setups == other.m_setups;
}

// Pairs the entries by position, without comparing their names. Both sides must come from the same
// names, since a shorter list in after would be read past its end. A change outside the named
// parts is not noticed.
GameDelta::GameDelta(const Parts &before, const Parts &after)
    : m_before(before.m_rest)
    , m_after(after.m_rest)
{
    for (std::size_t n = 0; n < before.m_owners.size(); ++n) {
        const auto [planet, was] = before.m_owners[n];
        const std::uint8_t is = after.m_owners[n].second;
        if (was != is)
            m_owners.push_back({static_cast<std::uint8_t>(planet), was, is});
    }
    for (std::size_t n = 0; n < before.m_cells.size(); ++n) {
        const auto [index, was] = before.m_cells[n];
        const std::int16_t is = after.m_cells[n].second;
        if (was != is)
            m_cells.push_back({static_cast<std::uint8_t>(index), was, is});
    }
    for (std::size_t n = 0; n < before.m_players.size(); ++n) {
        const auto slot = static_cast<std::uint8_t>(before.m_players[n].first);
        if (!(before.m_players[n].second == after.m_players[n].second))
            m_players.push_back({slot, before.m_players[n].second, after.m_players[n].second});
        if (!(before.m_setups[n].second == after.m_setups[n].second))
            m_setups.push_back({slot, before.m_setups[n].second, after.m_setups[n].second});
    }
    m_owners.shrink_to_fit();
    m_cells.shrink_to_fit();
    m_players.shrink_to_fit();
    m_setups.shrink_to_fit();
}

// Writes stored values rather than differences, so applying the same side twice changes nothing
// more. The result equals the whole earlier or later state only if the game held the step's other
// side before.
void GameDelta::apply(GameModel &game, bool forward) const
{
    (forward ? m_after : m_before).applyTo(game);
    for (const Owner &o : m_owners)
        game.Planets[o.planet].Owner = forward ? o.after : o.before;
    for (const Cell &c : m_cells)
        game.Trade.setCell(c.index % TradeMatrix::Size, c.index / TradeMatrix::Size,
                           forward ? c.after : c.before);
    for (const Player &p : m_players)
        game.Players[p.slot] = forward ? p.after : p.before;
    for (const Setup &s : m_setups)
        game.Setup[s.slot] = forward ? s.after : s.before;
}

namespace {

// The heap a string holds beyond the characters kept inside it.
std::size_t heapOf(const std::string &text)
{
    // A capacity no larger than an empty string's means the characters sit inside the object and
    // cost no heap. The added 1 is the terminating null.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

} // namespace

std::size_t GameDelta::bytes() const
{
    // The sizeof terms already include the string objects themselves, so only their heap is added.
    // A new text field in Rest, PlayerRecord or PlayerSetup needs its own term here.
    std::size_t total = sizeof(*this) + heapOf(m_before.TradeInfo) + heapOf(m_after.TradeInfo)
        + m_owners.capacity() * sizeof(Owner) + m_cells.capacity() * sizeof(Cell)
        + m_players.capacity() * sizeof(Player) + m_setups.capacity() * sizeof(Setup);
    for (const Player &p : m_players)
        total += heapOf(p.before.Name) + heapOf(p.after.Name);
    for (const Setup &s : m_setups)
        total += heapOf(s.before.Race) + heapOf(s.after.Race) + heapOf(s.before.ShortName)
            + heapOf(s.after.ShortName);
    return total;
}
