// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the standings as the Standings window shows them, and the
// phones' page with it, in the program's language:
//
//   tradesText: Alexandra trading with Chen and Dana, barred from Bart
//                 -> "Chen, Dana; not with Bart"; trading with nobody -> ""
//   inForceText: Labour Union and Economic Independance between Bart and Chen
//                 -> "In force: Labour Union, Economic Independance (Bart and Chen)"
//                nothing in force -> "In force: no law or house rule"
//   lastText:    "Give Jord to Alexandra" at 21:14 -> "Last: Give Jord to Alexandra, 21:14"
//                no step yet -> ""

#include "model/gamemodel.h"
#include "model/standings.h"

#include <QDateTime>
#include <QString>

QString tradesText(const StandingsRow &row);
QString inForceText(const GameModel &game, const Standings &standings);
// `name` may come from a saved game: it is shown on one line, bounded.
QString lastText(const QString &name, const QDateTime &made);
