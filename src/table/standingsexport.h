// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Export Standings: the standings written as a spreadsheet's comma-separated
// values (model/standingscsv.h) to a file the user chooses.

#include "model/standings.h"

#include <QString>

class QWidget;

namespace StandingsExport {

// Writes the standings to `path`, whole or not at all: "" or the reason in the
// system's words.
QString write(const QString &path, const Standings &standings);

// Asks where to write them, in the folder of the last export
// (HistoryExport::folder), and writes them there; when the
// writing fails a message over `parent` names the file and the reason. Returns
// the file written, or "" when the user cancelled or the writing failed.
QString exportWithDialog(QWidget *parent, const Standings &standings);

} // namespace StandingsExport
