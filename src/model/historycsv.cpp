// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/historycsv.h"

#include "model/csvtext.h"

// Writes the history as CSV text, a header and then one row per step, with an influence and a
// resources column for each player. The end game fixes the players and their names for all rows,
// including steps made before a renaming.
std::string historyCsv(const GameModel &end, const ScoreHistory &scores,
                       std::span<const HistoryStepLabel> steps)
{
    std::vector<CsvCell> header {"Time", "Step"};
    for (int p = 1; p <= end.PlayerCount; ++p) {
        const std::string name = tableName(end, p);
        header.push_back(name + " influence");
        header.push_back(name + " resources");
    }
    std::string text = csvRow(header);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        std::vector<CsvCell> row {steps[n].made, steps[n].name};
        for (int p = 1; p <= end.PlayerCount; ++p) {
            // The scores are read one ahead of the step's index: the first step, n = 0, takes
            // moment 1.
            row.push_back(scores.value(n + 1, p, ScoreMeasure::Influence));
            row.push_back(scores.value(n + 1, p, ScoreMeasure::Resources));
        }
        text += csvRow(row);
    }
    return text;
}
