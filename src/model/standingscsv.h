// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standings as comma-separated values for a spreadsheet: a header row, then
// one row per player in turn order, UTF-8 without a byte-order mark, each row
// ending in CR LF, its fields quoted as csvtext.h says:
//
//   Rank,Name,Race,Influence,Resources,Credits received,Planets,Space docks,Trades with,
//       Not allowed to trade with                        (one line)
//   1,Chen,Hacan,7,5,3,4,1,"Alexandra, Player 2",
//   2,"Ann ""the Bold"", Jr.",,2,0,0,1,1,Chen,Bart
//
// "Trades with" joins the partners' names with ", ", so a row never needs a
// second line however many partners there are.

#include "model/standings.h"

#include <string>
#include <string_view>

std::string standingsCsv(const Standings &standings);
