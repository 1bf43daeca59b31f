// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamemodel.h"

#include <QString>

#include <vector>

// The result of reading a planet list: the catalogue in file order, or what is
// wrong with it.
struct PlanetListResult
{
    std::vector<PlanetRecord> planets; // every Owner is 0
    QString error; // empty when the list can be used
    int errorLine = 0; // 1-based line the error is on; 0 for the whole file

    bool ok() const { return error.isEmpty(); }
};

// The planet list grammar, a pure function of the text: it knows no files.
// One planet per line: name, resources, influence, specialty, separated by commas.
//   "Jord,4,2,b"   -> "Jord", 4, 2, blue
//   "'comment"     -> no planet (only an apostrophe in the very first character)
//   ""             -> a planet with an empty name, 0, 0, none
//   "Tren'Lak,1,0" -> "Tren'Lak", 1, 0, none
//   (the complete table of cases is the reader's test)
class PlanetListReader
{
public:
    static constexpr int MaxPlanets = 101;

    // Parses decoded text. Line ends: CR LF, a lone CR or a lone LF; a final line
    // break adds no entry.
    static PlanetListResult parse(const QString &text);

    // Decodes the file's bytes: UTF-8 (a byte-order mark dropped), or
    // Windows-1252 when the bytes are not valid UTF-8.
    static QString decode(const QByteArray &bytes);
};

// The text before the first comma; the whole text when it has no comma.
QString FieldBeforeComma(const QString &text);
// The text after the first comma; empty when it has no comma.
QString TextAfterComma(const QString &text);
