// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One step of the game's history, stored as what it changed: a six-hour game has
// thousands of steps, and two whole games per step would grow without bound.
//
// A delta holds, from the game before the step and after it, only the parts that
// differ (planet owners one by one, the players whose records or set-up changed,
// the agreement cells that changed), plus both sides of the small rest (the
// number of players, set-up or play, the game type, the laws, the modifiers, the
// barred pair, the trade selection and the trade panel's text), so that going
// back or forth sets them exactly. The notes and the planet panel's view are not
// steps of the history and are left as they are.
//
//   GameDelta step(before, after);
//   step.undo(game);   // game had after's inputs: now before's
//   step.redo(game);   // and after's again

#include "model/gamemodel.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class GameDelta
{
public:
    GameDelta(const GameModel &before, const GameModel &after);

    // The parts of a game that a change names, as they are at one moment (below).
    class Parts;
    // The change from one moment to another, both taken with the same names:
    // the same delta as of the two whole games, when nothing else differs.
    GameDelta(const Parts &before, const Parts &after);

    void undo(GameModel &game) const { apply(game, false); }
    void redo(GameModel &game) const { apply(game, true); }

    // The bytes the step holds, its own and on the heap, for the history's budget.
    std::size_t bytes() const;

    // The same change: both sides of everything the step sets.
    bool operator==(const GameDelta &) const = default;

private:
    // Everything of a game but the parts kept one by one, the notes and the view.
    struct Rest
    {
        int PlayerCount = 0;
        bool Started = false;
        GameType Type = GameType::Normal;
        bool ExpansionListed = false;
        Laws Law;
        std::int16_t GreenModifier = 0;
        std::int16_t BlueModifier = 0;
        std::int16_t YellowModifier = 0;
        std::int16_t RedModifier = 0;
        int NoTradeFirst = 0;
        int NoTradeSecond = 0;
        int TradeState = 0;
        int TradeFirstPlayer = 0;
        std::string TradeInfo;

        explicit Rest(const GameModel &game);
        void applyTo(GameModel &game) const;
        bool operator==(const Rest &) const = default;
    };
    struct Owner
    {
        std::uint8_t planet, before, after;
        bool operator==(const Owner &) const = default;
    };
    struct Cell
    {
        std::uint8_t index; // i + 11 * j
        std::int16_t before, after;
        bool operator==(const Cell &) const = default;
    };
    struct Player
    {
        std::uint8_t slot;
        PlayerRecord before, after;
        bool operator==(const Player &) const = default;
    };
    struct Setup
    {
        std::uint8_t slot;
        PlayerSetup before, after;
        bool operator==(const Setup &) const = default;
    };

    void apply(GameModel &game, bool forward) const;

    Rest m_before;
    Rest m_after;
    std::vector<Owner> m_owners;
    std::vector<Cell> m_cells;
    std::vector<Player> m_players;
    std::vector<Setup> m_setups;
};

// The parts of a game that a change names, as they are at one moment: the
// owners of some planets, some agreement cells, the records and set-up of
// some players, and the small rest. A game changed in place over those parts
// alone (a saved history read back) is compared and turned into a delta at
// the cost of the parts, never of the whole game with its notes.
//
//   GameDelta::Parts before(game, planets, cells, players);
//   ... change those parts of game ...
//   GameDelta step(before, GameDelta::Parts(game, planets, cells, players));
class GameDelta::Parts
{
public:
    // Planet slots 0..100, cells i + 11 * j, player slots 0..12; each may
    // come in any order and more than once.
    Parts(const GameModel &game, std::vector<int> planets, std::vector<int> cells,
          std::vector<int> players);

    // The same inputs of the books in the parts named (sameRecordedInputs
    // over them): both taken with the same names.
    bool sameRecordedInputs(const Parts &other) const;

private:
    friend class GameDelta;
    Rest m_rest;
    std::vector<std::pair<int, std::uint8_t>> m_owners;
    std::vector<std::pair<int, std::int16_t>> m_cells;
    std::vector<std::pair<int, PlayerRecord>> m_players;
    std::vector<std::pair<int, PlayerSetup>> m_setups;
};
