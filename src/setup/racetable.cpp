/*
 * Scans the table in order and returns a pointer into it, valid for the whole run.
 */
#include "setup/racetable.h"

const RaceInfo *findRace(std::string_view name)
{
    for (const RaceInfo &race : RaceTable) {
        if (race.name == name)
            return &race;
    }
    return nullptr;
}
