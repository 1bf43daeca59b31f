// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole state of one game, in plain C++ without any window.
//
// The game is table driven and every table has its full size from the start:
// ten player rows (slots 1..10, slot 0 is the neutral owner, 11 and 12 exist but
// are never used), 101 planet slots and an 11 x 11 trade matrix. The inputs of the
// game (planet owners, races, technology boxes, space docks, agreements, laws,
// cost modifiers, names and colours) are stored here; every derived figure
// (resources, influence, planets held, discounts, the agreement count, the
// ranking) is computed from these inputs (statistics.h) and never stored.

#include "model/colour.h"
#include "model/trade.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The base technology cost of every colour, for a race without costs of its own
// and for a player before any race is chosen.
inline constexpr int BaseTechCost = 30;
// A cost modifier that shifts nothing; 0..30 shifts a cost by -15..+15.
inline constexpr std::int16_t NeutralModifier = 15;
// The race label's caption before a race is chosen.
inline constexpr std::string_view NoRaceCaption = "Race";
// The trade panel's information text while no trade action has been taken, in
// the user's language (made when a game is made, and kept with it as it was).
std::string tradeStartInfo();

// The most characters (UTF-16 code units, as a line edit counts them) of a
// player's name, short name and race: the identity dialog takes no more, and a
// saved game holding more is refused. Every step of a history read back checks
// the game's fingerprint, which covers these texts, so they must stay small.
inline constexpr int PlayerTextLimit = 100;

// A player's recorded name and technology costs; every figure shown for the
// player is computed from the game (statistics.h), never stored.
struct PlayerRecord
{
    std::string Name; // full name as typed in the identity dialog; UTF-8
    int RedCost = BaseTechCost; // base technology costs; Jol-Nar pays red 40, the others 20
    int BlueCost = BaseTechCost;
    int YellowCost = BaseTechCost;
    int GreenCost = BaseTechCost;

    bool operator==(const PlayerRecord &) const = default;
};

// Technology specialty of a planet.
enum Specialty : std::uint8_t {
    NoSpecialty = 0,
    BlueSpecialty = 1,
    GreenSpecialty = 2,
    RedSpecialty = 3,
};

struct PlanetRecord
{
    std::string Name; // exactly as in the planet list (blanks and case kept); UTF-8
    std::uint8_t Resources = 0; // 0..255
    std::uint8_t Influence = 0; // 0..255
    std::uint8_t Specialty = NoSpecialty;
    std::uint8_t Owner = 0; // 0 = nobody (neutral), 1..10 = players

    bool operator==(const PlanetRecord &) const = default;
};

// What a player's controls hold in the window: the chosen race, the name and
// colours as shown, the technology boxes and the space docks.
struct PlayerSetup
{
    std::string Race {NoRaceCaption}; // the race label's caption; "Race" until one is chosen
    bool Named = false; // true once the identity dialog has set Name, even to ""
    std::string ShortName; // the trade panel label's caption; "PL 1" ... "PL10" by default
    Colour NameFore; // colours of the player's name label
    Colour NameBack;
    Colour TradeFore; // colours of the player's trade panel label
    Colour TradeBack;
    int Enviro = 0; // check box values: 0 clear, 1 ticked, 2 greyed; nonzero = ticked
    int SarweenTools = 0;
    int Micro = 0;
    bool SarweenToolsEnabled = false; // depends on the order of clicks, so it is state
    bool MicroEnabled = false;
    int SpaceDocks = 1; // 0..10; the dock scroll bar's value is 10 - SpaceDocks

    bool operator==(const PlayerSetup &) const = default;
};

// The availability of a player's Sarween Tools and Micro Tech. boxes after
// Enviro Comp. was ticked or cleared: Enviro Comp. or Sarween Tools makes both
// available; otherwise each clear box becomes unavailable. A ticked box is never
// made unavailable, so a technology once recorded can always be cleared again.
void EnableTechChecks(PlayerSetup &setup);

// The laws and house rules: each is in force exactly while its menu item is checked.
struct Laws
{
    bool LabourUnion = false; // "Labour Union"
    bool TavrinHouseRules = false; // "Tavrin house rules"
    bool EconomicIndependance = false; // "Economic Independance"
    bool FreeTrade = false; // "Free Trade"
    bool TradeRestrictions = false; // "Trade Restrictions"

    bool operator==(const Laws &) const = default;
};

enum class GameType : std::uint8_t { Normal, Expansion, Custom };

// The game of one running window.
struct GameModel
{
    static constexpr int MaxPlayers = 10;
    static constexpr int PlayerSlots = 13; // 0 neutral, 1..10 players, 11 and 12 unused
    static constexpr int PlanetSlots = 101;
    static constexpr int AllPlanets = 20; // PanelPlayer value of the All planets view

    GameModel();

    std::array<PlayerRecord, PlayerSlots> Players;
    std::array<PlanetRecord, PlanetSlots> Planets;
    TradeMatrix Trade; // the game's TradeMatrix

    int PlayerCount = 6; // players in the game, 2..10
    int PlanetCount = 0; // planets loaded, 0..101
    int TradeState = 0; // two-click trade selection, 0 = idle
    int TradeFirstPlayer = 0; // the player picked first in that selection
    // The trade panel's information text: the selection's prompt or the outcome of
    // the last trade action; UTF-8, lines broken by "\r\n".
    std::string TradeInfo {tradeStartInfo()};
    std::string NotesText; // the notes window's text

    // Cost modifiers: NeutralModifier means no change, 0..30 gives -15..+15.
    std::int16_t GreenModifier = NeutralModifier;
    std::int16_t BlueModifier = NeutralModifier;
    std::int16_t YellowModifier = NeutralModifier;
    std::int16_t RedModifier = NeutralModifier;

    int PanelPlayer = AllPlanets; // whose planets the planet panel lists: 0, 1..10 or 20
    int PanelPosition = 0; // the planet panel's scroll position
    // The pair barred from trading: 0 and 0 for nobody; a first player and 0 while
    // the second is still being chosen.
    int NoTradeFirst = 0;
    int NoTradeSecond = 0;
    bool ExpansionListed = false; // "Mentak" and "Yssaril" are in the race lists
    GameType Type = GameType::Normal;
    bool Started = false; // false in set-up, true once START was pressed

    std::array<PlayerSetup, PlayerSlots> Setup; // slots 1..10 are used
    Laws Law;

    // Puts the catalogue into slots 0..size-1, every planet neutral; the other
    // slots are emptied. The catalogue holds at most PlanetSlots entries.
    void installCatalogue(const std::vector<PlanetRecord> &catalogue);

    // True for a player slot of the game: 1..PlayerCount.
    bool inGame(int slot) const { return slot >= 1 && slot <= PlayerCount; }

    // An agreement in play: a and b trade and both are in the game. An agreement
    // with a player who left the game when the number of players was lowered is
    // kept in the matrix but earns and counts nothing until the player is back.
    bool agreementInPlay(int a, int b) const
    {
        return a != b && inGame(a) && inGame(b) && Trade.hasAgreement(a, b);
    }
};

// True when two games hold the same inputs of the books: everything a player
// records (races, names, colours, technology boxes, docks, costs, owners,
// agreements, the barred pair, laws, modifiers, the number of players, set-up or
// play), leaving out the notes, the planet panel's view, the trade selection in
// progress and the trade panel's information text, which are not steps of the
// game's history.
bool sameRecordedInputs(const GameModel &a, const GameModel &b);

// The same trade selection in progress and trade panel text.
bool sameTradeSelection(const GameModel &a, const GameModel &b);

// The default caption of a player's name label, planet panel label and trade
// label before the player is named: "Player 1".."Player10", "Player 1".."Player 10",
// "PL 1".."PL10". Slot 1..10.
std::string defaultPlayerNameCaption(int slot);

// The player's name label: the name once the player is named (even ""), else the
// default caption.
std::string playerNameCaption(const GameModel &game, int slot);
// Who the player is wherever the table reads a name (the ranking, the standings,
// the trade messages, the history's steps, the exports): the name as typed once
// there is one ("Alexandra", " Bo "), else the default caption ("Player 3",
// "Player10"), also for a player named "". Slot 1..10.
std::string tableName(const GameModel &game, int slot);
std::string defaultInvasionCaption(int slot);
std::string defaultTradeCaption(int slot);

// The default colours of player slot 1..10.
PlayerSetup defaultPlayerSetup(int slot);
