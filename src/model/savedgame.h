// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The saved game: every input of a game as versioned JSON text, and the files
// that hold it.
//
// A saved game holds the inputs only (players, races, names, colours, technology
// boxes, space docks, costs, planet owners, agreements, the barred pair, laws,
// modifiers, notes, the planet panel's view, the trade selection in progress and
// the trade panel's text); every derived figure is rebuilt
// from them on loading. The planet catalogue is not saved, only its planet names
// in order, so that a game made with another planet list is refused instead of
// misread. Nothing is taken from a text until all of it has been checked.
//
// The layout, format 1 (objects are written with their keys in alphabetical order):
//
//   {
//       "agreements": [ { "first": 3, "second": 7 } ],   the cell (first, second)
//       "barredPair": { "first": 4, "second": 9 },       0 and 0 when nobody is barred,
//                                                        4 and 0 while the second is chosen
//       "expansionListed": true,
//       "format": 1,
//       "gameType": "expansion",                         "normal", "expansion" or "custom"
//       "laws": { "economicIndependance": true, "freeTrade": false, "labourUnion": false,
//                 "tavrinHouseRules": false, "tradeRestrictions": false },
//       "modifiers": { "blue": 15, "green": 15, "red": 15, "yellow": 15 },
//       "notes": "Round 3:\nJord falls",
//       "planetPanel": { "player": 20, "position": 0 },
//       "planets": [ { "name": "Jord", "owner": 1 }, ... ],   the whole catalogue, in order
//       "playerCount": 6,
//       "players": [ ten objects, players 1..10:
//           { "name": "Zoë", "named": true, "shortName": "ZO", "race": "Federation",
//             "nameFore": "WindowText", "nameBack": "#FF8000",   "#RRGGBB", "WindowText"
//             "tradeFore": "#000000", "tradeBack": "ButtonFace",   or "ButtonFace"
//             "enviroComp": 1, "sarweenTools": 0, "microTech": 0,  0 clear, 1 ticked
//             "sarweenToolsAvailable": true, "microTechAvailable": true,
//             "spaceDocks": 3, "redCost": 30, "blueCost": 30, "yellowCost": 30,
//             "greenCost": 30 }, ... ],
//       "program": "Quellar Manager II",
//       "started": true,
//       "tradeSelection": { "first": 3, "info": "Cyd makes Trade Agreement with...",
//                           "state": 2 }   0..6 as the trade panel numbers them;
//                                          absent in older files: idle, start-up text
//   }
//
// Keys the reader does not know are ignored. A file that is not an object naming
// this program is not ours; its "program" and "format" keep their meaning in every
// later format, so that a newer file is always recognised as such.

#include "model/gamemodel.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

struct SavedGameResult
{
    std::optional<GameModel> game; // the loaded game, or nothing when refused
    std::string error; // when refused: one line saying what is wrong; empty otherwise
};

// The saved inputs of the game as JSON text: UTF-8, indented, format 1.
QByteArray saveGame(const GameModel &game);

// Reads text written by saveGame. `fresh` is a game as the program starts it, with
// the running planet catalogue installed: the loaded inputs are applied onto a copy
// of it, and the text must name exactly the same planets in the same order; what the
// file does not hold (the planets' figures, slots 0, 11 and 12, the player the
// identity dialog edits) comes from `fresh`.
//
// Refusals, one line each, for example (the text, or the change to a saved game):
//   ""                                -> "the file is empty"
//   "{\n    \"format\": 1,\n    \"program\": \"Quel"
//                                     -> "line 3: the JSON is cut short"
//   "{\n    \"format\" 1\n}"           -> "line 2: the JSON is corrupt (missing name separator)"
//   "[]"                              -> "it is not a saved game of Quellar Manager II"
//   "format": 2                       -> "made by a newer version (format 2)"
//   no "notes"                        -> "\"notes\" is missing"
//   "named": "yes" for player 10      -> "player 10: \"named\" is not true or false"
//   "playerCount": 1                  -> "the number of players is 1"
//   "owner": 11 for the 4th planet    -> "planet 4 has owner 11"
//   an agreement 3 -> 3               -> "an agreement of player 3 with itself"
//   agreements 7 -> 3 and 3 -> 7      -> "the agreement of players 3 and 7 is listed twice"
//   barred pair 0 and 4               -> "the barred pair is players 0 and 4"
//   selection state 2, first 0        -> "the trade selection waits for a second player
//                                         without a first"
//   the 4th planet "Narr" here        -> "it was made with another planet list (planet 4 is
//                                         \"Nar\" in the file, \"Narr\" here)"
SavedGameResult loadGame(const QByteArray &text, const GameModel &fresh);

// The most a saved or kept game file may hold: today's games take about 11 KB, and
// room is left for a game's history. A larger file is refused unread.
inline constexpr qint64 SavedGameSizeLimit = qint64 {64} * 1024 * 1024;

// Writes saveGame(game) to path atomically: "" on success, else a one-line reason
// ("cannot write \"/games/a.kor\": No such file or directory"); on failure an
// existing file stays as it was, byte for byte. On success the file and its entry
// in the folder are on the disk. The file is closed on return.
std::string writeSavedGame(const QString &path, const GameModel &game);

// Reads the file at path and loads it as loadGame does; a file that cannot be read
// is refused with the reason, as readRegularFile gives it ("cannot read
// \"/games/a.kor\": No such file or directory", "cannot read \"/games/a.kor\": it
// is not a regular file (a FIFO)"). The file is closed on return.
SavedGameResult readSavedGame(const QString &path, const GameModel &fresh);
