// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/csvtext.h"

namespace {

// What makes a spreadsheet read a cell as a formula, or (tab, carriage return)
// lets one slip past a reader that trims them.
bool looksLikeFormula(std::string_view text)
{
    return !text.empty()
        && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

} // namespace

std::string csvField(std::string_view text)
{
    std::string guarded;
    if (looksLikeFormula(text)) {
        guarded = "'";
        guarded += text;
        text = guarded;
    }
    const bool padded = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (!padded && text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvRow(const std::vector<CsvCell> &cells)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            row += ',';
        row += cells[i].field();
    }
    row += "\r\n";
    return row;
}
