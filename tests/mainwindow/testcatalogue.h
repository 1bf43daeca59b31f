// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamemodel.h"
#include "planets/planetlistfile.h"

#include <string>
#include <vector>

// A small made-up catalogue for window tests: count planets named "P0", "P1", ...
// with resources p % 4, influence p % 3 and the specialties in turn.
inline std::vector<PlanetRecord> testCatalogue(int count)
{
    std::vector<PlanetRecord> planets;
    for (int p = 0; p < count; ++p) {
        PlanetRecord planet;
        planet.Name = "P" + std::to_string(p);
        planet.Resources = static_cast<std::uint8_t>(p % 4);
        planet.Influence = static_cast<std::uint8_t>(p % 3);
        planet.Specialty = static_cast<std::uint8_t>(p % 4);
        planets.push_back(planet);
    }
    return planets;
}

// The planet list the program ships with.
inline std::vector<PlanetRecord> shippedCatalogue()
{
    const PlanetListResult list
        = PlanetListFile::read(QStringLiteral(QM_SOURCE_DIR "/data/Original.pln"));
    if (!list.ok())
        qFatal("the shipped planet list cannot be read");
    return list.planets;
}
