// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The web addresses the About window shows, one per link box. Placeholders
// under the reserved example.org domain until the sites exist.

namespace AboutLinks {

inline constexpr char HomePage[] = "https://quellar-manager.example.org/"; // this program
inline constexpr char OfficialSite[] = "https://www.example.org/quellar/"; // the board game
inline constexpr char UnofficialSite[] = "https://fans.example.org/"; // a players' site

} // namespace AboutLinks
