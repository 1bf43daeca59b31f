// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/standingscsv.h"

#include "model/csvtext.h"

// Builds the table as one string, header first and then the rows in the order Rows holds them; the
// two cell lists must keep the same column order, and empty standings give the header alone.
std::string standingsCsv(const Standings &standings)
{
    std::string csv;
    csv += csvRow({"Rank", "Name", "Race", "Influence", "Resources", "Credits received", "Planets",
                   "Space docks", "Trades with", "Not allowed to trade with"});
    for (const StandingsRow &row : standings.Rows) {
        csv += csvRow({row.Rank, row.Name, row.Race, row.Influence, row.Resources,
                       row.CreditsReceived, row.Planets, row.SpaceDocks, row.TradesWith,
                       row.NotWithName});
    }
    return csv;
}
