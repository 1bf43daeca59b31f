#pragma once

#include <array>
#include <string_view>

// The races a player can choose, in the order of the race lists. The last two
// come with the expansion and are listed only while it is.
struct RaceInfo
{
    std::string_view name;
    bool enviroComp; // Enviro Comp. is ticked when chosen
    std::array<std::string_view, 3> homePlanets; // empty entries are unused
    int red, blue, yellow, green; // technology costs
};

inline constexpr std::array<RaceInfo, 8> RaceTable {{
    {"Federation", true, {"Jord"}, 30, 30, 30, 30},
    {"Hacan", true, {"Kamdorn", "Hercant", "Arretze"}, 30, 30, 30, 30},
    {"Jol-Nar", true, {"Jol", "Nar"}, 40, 20, 20, 20},
    {"Letnev", false, {"Arc Prime", "Wren Terra"}, 30, 30, 30, 30},
    {"Sardakk", false, {"Quinarra", "Tren'Lak"}, 30, 30, 30, 30},
    {"Xxcha", false, {"Archon Tau", "Archon Ren"}, 30, 30, 30, 30},
    {"Mentak", false, {}, 30, 30, 30, 30},
    {"Yssaril", true, {}, 30, 30, 30, 30},
}};

// Races of the basic game, listed from the start.
inline constexpr int BasicRaceCount = 6;

// The entry of a race name, compared exactly (case included), or nullptr.
const RaceInfo *findRace(std::string_view name);
