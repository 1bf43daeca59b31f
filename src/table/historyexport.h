// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Export History..." (File menu): the game's history as a CSV file for a
// spreadsheet (model/historycsv.h), one row per step. The file dialog opens in
// the folder of the last export (kept in the settings) or the user's documents;
// a file that cannot be written is said in a message that names it and the
// reason, and an existing file then stays as it was.
//
// The figures, the text and the file are made on a thread of the program's
// pool (QThreadPool::globalInstance(), which the program waits for at its
// end) from a copy of the history: a long game costs the window no frame, and
// the game goes on meanwhile.

#include "model/gamehistory.h"

#include <QString>

class QWidget;

namespace HistoryExport {

// Asks for the file over `window` ("ExportHistoryDialog"), then exports to it.
void run(QWidget *window, const GameHistory &history);

// Copies the history, returns, and writes the file from the pool; a failure is
// said over `window` ("ExportHistoryFailed") once known, when it still exists.
void exportTo(QWidget *window, const QString &path, const GameHistory &history);

// Writes the history to `path` atomically, on the calling thread: "" or the
// reason in one line ("cannot write \"/a/history.csv\": Permission denied").
QString write(const QString &path, const GameHistory &history);

// The folder every export's dialog opens in, and a print to file: the last
// one used by any of them (kept in the settings), else the user's documents.
QString folder();
void rememberFolder(const QString &folder);

} // namespace HistoryExport
