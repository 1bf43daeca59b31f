// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/standingscsv.h"

#include "model/csvtext.h"

std::string standingsCsv(const Standings &standings)
{
    std::string csv;
    csv += csvRow({"Rank", "Name", "Race", "Influence", "Resources", "Credits received", "Planets",
                   "Space docks", "Trades with", "Not allowed to trade with"});
    for (const StandingsRow &row : standings.Rows) {
        csv += csvRow({std::to_string(row.Rank), row.Name, row.Race, std::to_string(row.Influence),
                       std::to_string(row.Resources), std::to_string(row.CreditsReceived),
                       std::to_string(row.Planets), std::to_string(row.SpaceDocks), row.TradesWith,
                       row.NotWithName});
    }
    return csv;
}
