// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standings as every phone receives them: one compact JSON object, made
// once for each change of the game and sent alike to all. It holds what the
// Standings window shows, from the same standings (model/standings.h) and in
// the same words (table/standingstexts.h):
//
//   {"state": "play",                     "setup" before START
//    "players": [{"rank": 1, "slot": 3, "colour": "#FF0000", "ink": "#FFFFFF",
//                 "name": "Chen", "race": "Hacan", "influence": 7, "resources": 5,
//                 "credits": 9, "planets": 4, "docks": 1,
//                 "partners": ["Alexandra"], "notWith": "Bart",
//                 "trades": "Alexandra; not with Bart"}, ...],   in turn order
//    "barred": ["Bart", "Chen"],           [] when no pair is barred
//    "inForce": "In force: Labour Union",
//    "last": "Last: Give Jord to Chen, 21:14"}   "" before the first step
//
// "ink" is the text colour on the player's colour, as the window's rank swatch
// draws it (4.5:1 at least). Names go out as they are typed: the page shows
// them as text and never as markup.

#include "model/gamemodel.h"
#include "model/standings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

QByteArray phonesSnapshot(const GameModel &game, const Standings &standings,
                          const QString &lastName, const QDateTime &lastMade);
