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
// The layout, format 2 (objects are written with their keys in alphabetical order,
// but the history, which comes last with each step on a line of its own):
//
//   {
//       "agreements": [ { "first": 3, "second": 7 } ],   the cell (first, second)
//       "barredPair": { "first": 4, "second": 9 },       0 and 0 when nobody is barred,
//                                                        4 and 0 while the second is chosen
//       "expansionListed": true,
//       "format": 2,
//       "gameType": "expansion",                         "normal", "expansion" or "custom"
//       "history": { "done": 2, "steps": [ ... ] },      the steps since START, oldest first;
//                                                        the game here is the game after the
//                                                        first `done`, the others are undone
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
// A step of the history (at most about 1 KiB) holds what it changed, on both sides,
// and nothing the game shows; each list or object is left out when it is empty:
//
//   { "name": "Give Jord to Player 3",                  as the Undo item shows it
//     "made": "2026-12-29T16:30:38.123Z",               UTC, to the millisecond
//     "fingerprints": { "before": "8f3a...", "after": "03c1..." },   of the games on both
//                                                        sides (historystep.h), 16 hex digits
//     "planets": [ { "planet": 2, "before": 0, "after": 3 } ],   owners, planets 1..
//     "agreements": [ { "first": 3, "second": 7, "before": false, "after": true } ],
//     "players": [ { "player": 3, "before": { "spaceDocks": 1 },   the keys of a player
//                    "after": { "spaceDocks": 2 } } ],              that differ
//     "before": { "playerCount": 6 }, "after": { "playerCount": 7 },
//                         the top-level keys among playerCount, started, gameType,
//                         expansionListed, barredPair, laws and modifiers that
//                         differ, each whole
//     "tradeSelection": { "before": { ... }, "after": { ... } } }
//                         always both sides: the selection moves on between steps
//
// Format 1 is format 2 without "history"; it loads with an empty history.
//
// Keys the reader does not know are ignored. A file that is not an object naming
// this program is not ours; its "program" and "format" keep their meaning in every
// later format, so that a newer file is always recognised as such.

#include "model/gamemodel.h"
#include "model/historystep.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

class TemporaryFileRecord;

struct SavedGameResult
{
    std::optional<GameModel> game; // the loaded game, or nothing when refused
    std::vector<HistoryStep> history; // its steps since START, oldest first
    std::size_t done = 0; // the game is the game after history[done - 1]; later ones undone
    std::vector<QByteArray> lines; // each step's line as savedStep gives it, made as it is read
    std::string error; // when refused: one line saying what is wrong; empty otherwise
};

// The saved inputs of the game and its history as JSON text: UTF-8, indented,
// format 2. The game is the game after the first `done` steps.
QByteArray saveGame(const GameModel &game, std::span<const HistoryStep *const> steps,
                    std::size_t done);
// The same with no history.
QByteArray saveGame(const GameModel &game);

// The same with each step already turned into its text by savedStep: the
// autosave turns each new step once, not the whole history at every write.
QByteArray savedStep(const HistoryStep &step); // one line
QByteArray saveGame(const GameModel &game, std::span<const QByteArray> steps, std::size_t done);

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
//   "format": 3                       -> "made by a newer version (format 3)"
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
//   "done": 5 of 3 steps              -> "the history has 3 steps, and 5 of them are done"
//   the last step done gives player 2 -> "history step 3: it does not lead to the game after it"
//     one dock more than the game has
//   two steps swapped                 -> "history step 8: it does not lead to the game after it"
//   a step that only moves the view   -> "history step 1: it changes nothing a player records"
//   "spaceDocks": 11 after step 2     -> "history step 2: player 3 has 11 space docks"
SavedGameResult loadGame(const QByteArray &text, const GameModel &fresh);

// The most a saved or kept game file may hold: today's games take about 11 KB, and
// room is left for a game's history. A larger file is refused unread.
inline constexpr qint64 SavedGameSizeLimit = qint64 {64} * 1024 * 1024;

// What the program writes, it reads back: the file stays under SavedGameSizeLimit
// because each of its parts has a bound of its own.
//  - The notes hold at most NotesLimit characters (UTF-16 code units, as the notes
//    window counts them), each saved in at most six bytes (U+0001 as \u0001): 6 MiB.
//    A saved game with more notes is refused.
//  - The players' texts are bounded by PlayerTextLimit, and the planet names come
//    from a planet list of at most 1 MiB: 6 MiB saved at the most.
//  - The history's steps, each counted as savedStepBytes, take at most
//    HistorySizeLimit bytes: the session (GameSession) drops the oldest steps beyond.
// The rest of the game is a few dozen KiB, so 16 MiB are left to all but the
// history, with room to spare.
inline constexpr qsizetype NotesLimit = qsizetype {1024} * 1024;
inline constexpr qint64 HistorySizeLimit = SavedGameSizeLimit - qint64 {16} * 1024 * 1024;

// The bytes a step takes in a saved game: its line, the indent before it, the
// comma and the line break.
qint64 savedStepBytes(const HistoryStep &step);
// The same for a step's line, as savedStep gives it.
qint64 savedStepBytes(const QByteArray &line);

// Writes saveGame(game) to path atomically: "" on success, else a one-line reason
// ("cannot write \"/games/a.kor\": No such file or directory"); on failure an
// existing file stays as it was, byte for byte. On success the file and its entry
// in the folder are on the disk. The file is closed on return.
std::string writeSavedGame(const QString &path, const GameModel &game);
// The same for a saved game's text (saveGame with its history); with a record,
// its temporary file is recorded there first, so that one a kill leaves behind
// is removed later (temporaryfilerecord.h).
std::string writeSavedGame(const QString &path, const QByteArray &text,
                           const TemporaryFileRecord *record = nullptr);

// Reads the file at path and loads it as loadGame does; a file that cannot be read
// is refused with the reason, as readRegularFile gives it ("cannot read
// \"/games/a.kor\": No such file or directory", "cannot read \"/games/a.kor\": it
// is not a regular file (a FIFO)"). The file is closed on return.
SavedGameResult readSavedGame(const QString &path, const GameModel &fresh);
// The same for a file name's bytes, UTF-8 or not; the reason shows a byte that is
// no UTF-8 as \xNN ("cannot read \"/games/caf\xe9.kor\": ...").
SavedGameResult readSavedGame(const QByteArray &fileName, const GameModel &fresh);
