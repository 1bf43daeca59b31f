// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/standingscsv.h"

#include <initializer_list>

std::string csvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

namespace {

void appendRow(std::string &csv, std::initializer_list<std::string> fields)
{
    bool first = true;
    for (const std::string &field : fields) {
        if (!first)
            csv += ',';
        csv += csvField(field);
        first = false;
    }
    csv += "\r\n";
}

} // namespace

std::string standingsCsv(const Standings &standings)
{
    std::string csv;
    appendRow(csv,
              {"Rank", "Name", "Race", "Influence", "Resources", "Trade credits", "Planets",
               "Space docks", "Trades with", "Not allowed to trade with"});
    for (const StandingsRow &row : standings.Rows) {
        appendRow(csv,
                  {std::to_string(row.Rank), row.Name, row.Race, std::to_string(row.Influence),
                   std::to_string(row.Resources), std::to_string(row.TradeCredits),
                   std::to_string(row.Planets), std::to_string(row.SpaceDocks), row.TradesWith,
                   row.NotWithName});
    }
    return csv;
}
