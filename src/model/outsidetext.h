// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text that came from outside the program (a file's keys and values, a file
// name, what a socket sent) as a message shows it: on one line, bounded, and
// unable to pass for anything but what it is. Every message that quotes such
// text goes through here, so that a key of a megabyte or a name with a line
// break can neither freeze a message box nor break a one-line reason.
//
// shownText, with the limit of 60:
//   "spaceDocks"            -> "spaceDocks"
//   "spaceDoc" LF "ks"      -> "spaceDoc\nks"          (a backslash and an n)
//   "a" TAB "b" CR          -> "a\tb\r"
//   "a\b"                   -> "a\\b"                  (the backslash doubled)
//   U+0007, U+202E          -> "\u0007", "\u202e"       (controls and format marks)
//   70 times "x"            -> 60 times "x" then "..."
//   "Zoë"                   -> "Zoë"
// shownFileName, of a file name's bytes:
//   "/games/café.kor" in UTF-8     -> "/games/café.kor"
//   "caf" 0xE9 ".kor" (Latin-1)    -> "caf\xe9.kor"
//   "a" LF "b.kor"                 -> "a\nb.kor"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

inline constexpr qsizetype ShownTextLimit = 60;
// A file name is shown whole up to this many characters, its end kept beyond.
inline constexpr qsizetype ShownFileNameLimit = 240;

// At most `limit` characters of the escaped text, then "..." when more followed;
// only the part shown is looked at, so a text of any length costs no more.
QString shownText(QStringView text, qsizetype limit = ShownTextLimit);

// The bytes of a file name: UTF-8 where they are, each other byte as \xNN, and
// escaped as shownText escapes; past `limit` characters, "..." and the name's end.
QString shownFileName(QByteArrayView bytes, qsizetype limit = ShownFileNameLimit);
