#pragma once

#include "planets/planetlistreader.h"

#include <QString>

// Where the planet list lies and reading it from there. The grammar itself is
// PlanetListReader's; this knows only paths and files.
namespace PlanetListFile {

inline constexpr char FileName[] = "Original.pln";

// The planet list beside the program (a build tree or a portable copy), or else
// in ../share/quellar-manager/ for an installed copy. When neither exists, the
// path beside the program, so the error names where it was looked for.
QString locate(const QString &programDir);
// The same for the running program's folder.
QString locate();

// Reads, decodes and parses the file. On failure the result's error says what is
// wrong; message() turns it into the text shown to the user.
PlanetListResult read(const QString &path);

// The full message for a failed read, naming the file's full path and the line:
// "The planet list /opt/qm/Original.pln cannot be used:\nline 17: influence 300 is outside 0 to
// 255"
QString message(const QString &path, const PlanetListResult &result);

} // namespace PlanetListFile
