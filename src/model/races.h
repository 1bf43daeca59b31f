// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The races a player can choose and what each brings: technology costs, the
// planets it starts on, whether it starts with Enviro Comp., and the rule by
// which it earns more than its planets give.

#include <array>
#include <string_view>

// The races whose own rule changes a figure or how the ranking shows them.
enum class RaceRule {
    None,
    Federation, // one influence per planet held other than its home planet
    Xxcha, // one influence per agreement in play, anyone's
    Letnev, // shown in italics in the ranking while it trades with nobody
};

struct RaceInfo
{
    std::string_view name;
    bool enviroComp; // Enviro Comp. is ticked when chosen
    std::array<std::string_view, 3> homePlanets; // empty entries are unused
    int red, blue, yellow, green; // technology costs
    RaceRule rule = RaceRule::None;
};

// In the order of the race lists. The last two come with the expansion and are
// listed only while it is.
inline constexpr std::array<RaceInfo, 8> RaceTable {{
    {"Federation", true, {"Jord"}, 30, 30, 30, 30, RaceRule::Federation},
    {"Hacan", true, {"Kamdorn", "Hercant", "Arretze"}, 30, 30, 30, 30},
    {"Jol-Nar", true, {"Jol", "Nar"}, 40, 20, 20, 20},
    {"Letnev", false, {"Arc Prime", "Wren Terra"}, 30, 30, 30, 30, RaceRule::Letnev},
    {"Sardakk", false, {"Quinarra", "Tren'Lak"}, 30, 30, 30, 30},
    {"Xxcha", false, {"Archon Tau", "Archon Ren"}, 30, 30, 30, 30, RaceRule::Xxcha},
    {"Mentak", false, {}, 30, 30, 30, 30},
    {"Yssaril", true, {}, 30, 30, 30, 30},
}};

// Races of the basic game, listed from the start.
inline constexpr int BasicRaceCount = 6;

// The entry of a race name, compared exactly (case included), or nullptr.
const RaceInfo *findRace(std::string_view name);

// The rule of the race named, RaceRule::None for a name not in the table.
RaceRule raceRule(std::string_view name);

// The entry of the race with this rule; every rule but None has one.
const RaceInfo &raceWithRule(RaceRule rule);
