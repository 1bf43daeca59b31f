// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/planetlistreader.h"

#include <QString>

// Where the planet list lies and reading it from there. The grammar itself is
// PlanetListReader's; this knows only paths and files.
namespace PlanetListFile {

inline constexpr char FileName[] = "Original.pln";
// 101 planets take a few KiB: a larger file is no planet list, and is refused unread.
inline constexpr qint64 SizeLimit = qint64 {1024} * 1024;

// The planet list beside the program (a build tree or a portable copy), or else
// in ../share/quellar-manager/ for an installed copy, or else in quellar-manager/
// of the system's data folders (the user's ~/.local/share, then each of
// $XDG_DATA_DIRS, /usr/local/share:/usr/share unless set). When none holds it,
// the path beside the program, so the error names where it was looked for. The
// program's folder may be one that ProgramFolder names by its descriptor.
QString locate(const QString &programDir);
// The same for the running program's folder (ProgramFolder::current()).
QString locate();

// Reads, decodes and parses the file. On failure the result's error says what is
// wrong; message() turns it into the text shown to the user. Only a regular file
// of at most SizeLimit bytes is read ("it is not a regular file (a FIFO)", "it is
// larger than 1 MiB").
PlanetListResult read(const QString &path);

// The full message for a failed read, naming the file's full path (as
// ProgramFolder::shown gives it, escaped as shownFileName shows a name, so that a
// folder named with a line break keeps the message's lines) and the line:
// "The planet list /opt/qm/Original.pln cannot be used:\nline 17: influence 300 is outside 0 to
// 255"
QString message(const QString &path, const PlanetListResult &result);

} // namespace PlanetListFile
