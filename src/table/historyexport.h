// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Export History..." (File menu): the game's history as a CSV file for a
// spreadsheet (model/historycsv.h), one row per step. The file dialog opens in
// the folder of the last export (kept in the settings) or the user's documents;
// a file that cannot be written is said in a message that names it and the
// reason, and an existing file then stays as it was.

#include "model/gamehistory.h"

#include <QString>

class QWidget;

namespace HistoryExport {

// Asks for the file over `window` ("ExportHistoryDialog"), then exports to it.
void run(QWidget *window, const GameHistory &history);

// Writes the file and says a failure over `window` ("ExportHistoryFailed").
void exportTo(QWidget *window, const QString &path, const GameHistory &history);

// Writes the history to `path` atomically: "" or the reason in one line
// ("cannot write \"/a/history.csv\": Permission denied").
QString write(const QString &path, const GameHistory &history);

// The folder every export's dialog opens in, and a print to file: the last
// one used by any of them (kept in the settings), else the user's documents.
QString folder();
void rememberFolder(const QString &folder);

} // namespace HistoryExport
