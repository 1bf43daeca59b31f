// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/races.h"

#include <cassert>

// The pointer leads into the constant table, so it stays valid for the whole run.
const RaceInfo *findRace(std::string_view name)
{
    for (const RaceInfo &race : RaceTable) {
        if (race.name == name)
            return &race;
    }
    return nullptr;
}

RaceRule raceRule(std::string_view name)
{
    const RaceInfo *race = findRace(name);
    return race ? race->rule : RaceRule::None;
}

const RaceInfo &raceWithRule(RaceRule rule)
{
    // Don't ask for None: it would match Hacan, the first entry without a rule, and never reach
    // the assert.
    for (const RaceInfo &race : RaceTable) {
        if (race.rule == rule)
            return race;
    }
    assert(false && "every rule but None belongs to a race");
    return RaceTable.front();
}
