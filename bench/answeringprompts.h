// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game keeper's questions answered Yes at once (continue the last game,
// start anew, replace the file, load the game handed over), and its messages
// written to the terminal, so that a benchmark runs through them unattended.

#include "mainwindow/gamekeeper.h"

#include <cstdio>

class AnsweringPrompts : public GameKeeper::Prompts
{
public:
    bool continueLastGame(const QDateTime &) override { return true; }
    bool startNewGame() override { return true; }
    bool replaceFile(const QString &, QWidget *) override { return true; }
    bool loadHandedGame(const QString &) override { return true; }
    void cannotKeep(const QString &message) override { say(message); }
    void cannotContinue(const QString &message) override { say(message); }
    void cannotLoad(const QString &message) override { say(message); }
    void historyShortened(const QString &message) override { say(message); }

private:
    static void say(const QString &message) { std::fprintf(stderr, "%s\n", qPrintable(message)); }
};
