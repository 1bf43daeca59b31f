// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Print Standings..." (File menu): one page with the standings (the players
// in turn order: rank, name beside a swatch of the player's colour, race,
// influence, resources, credits received, planets, space docks and agreements, and
// the barred pair) above the score chart that the Score Charts window shows
// (influence along the steps while it is closed). Printed through the
// system's print dialog, which also offers printing to a PDF file.

#include "model/gamehistory.h"
#include "table/scorechart.h"

#include <QString>

class QPrinter;
class QWidget;
class TableLook;

namespace StandingsPrint {

// Asks for the printer over `window` ("PrintStandingsDialog"), proposing a
// file in `folder` for a print to file, and prints; a page that cannot be
// printed is said in a message ("PrintStandingsFailed"). Returns the PDF file
// written, or "" (a printer, cancelled, failed). The page's fonts and colours
// are the program's (`look`).
QString run(QWidget *window, const GameHistory &history, ChartChoice chart, const QString &folder,
            const TableLook &look);

// Proposes standings.pdf in `folder` for the dialog's "Print to File",
// leaving the default printer, where there is one, the choice.
void proposeFile(QPrinter &printer, const QString &folder);

// Prints the page on a printer set up already: "" or the reason in one line.
QString print(QPrinter &printer, const GameHistory &history, ChartChoice chart,
              const TableLook &look);

} // namespace StandingsPrint
