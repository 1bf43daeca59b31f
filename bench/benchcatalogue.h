// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planet list the benchmarks play with: 80 planets, their resources,
// influence and specialties in a few repeating values.

#include "model/gamemodel.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<PlanetRecord> benchCatalogue()
{
    std::vector<PlanetRecord> planets;
    for (int p = 0; p < 80; ++p)
        planets.push_back({"Planet " + std::to_string(p + 1), std::uint8_t(p % 4),
                           std::uint8_t(p % 3), std::uint8_t(p % 4), 0});
    return planets;
}
