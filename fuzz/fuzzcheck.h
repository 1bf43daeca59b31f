// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzzers share: a broken contract stops the run, so that libFuzzer
// keeps the input as a crash-* file; and the round trip of a saved game.

#include "model/gamemodel.h"
#include "model/savedgame.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The fuzzer's input as bytes, without a copy: reading past its end is caught.
inline QByteArray inputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                   static_cast<qsizetype>(size));
}

// Stops the run when the contract does not hold; unlike assert, in every build.
inline void require(bool holds, const char *contract, const std::string &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "contract broken: %s\n", contract);
    if (!detail.empty())
        std::fprintf(stderr, "%s\n", detail.c_str());
    std::abort();
}

// Everything a saved game holds: the recorded inputs, the notes, the planet
// panel's view, the trade selection in progress and the trade panel's text.
inline bool sameSavedInputs(const GameModel &a, const GameModel &b)
{
    return sameRecordedInputs(a, b) && a.NotesText == b.NotesText && a.PanelPlayer == b.PanelPlayer
        && a.PanelPosition == b.PanelPosition && sameTradeSelection(a, b);
}

// saveGame(game) loads onto `fresh` as the same game, and saving that gives the
// same text again.
inline void requireSavesAndLoadsBack(const GameModel &game, const GameModel &fresh)
{
    const QByteArray text = saveGame(game);
    const SavedGameResult again = loadGame(text, fresh);
    require(again.game.has_value(), "a saved game loads back", again.error);
    require(sameSavedInputs(game, *again.game), "a saved game loads back as the same game",
            text.toStdString());
    require(saveGame(*again.game) == text, "a loaded game saves as the text it was loaded from",
            text.toStdString());
}
