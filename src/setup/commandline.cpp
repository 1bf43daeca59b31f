// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool CommandLine::asksForTextOnly(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            return false; // what follows is a file, whatever its name
        for (const char *text : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(arg, text) == 0)
                return true;
        }
    }
    return false;
}

CommandLine CommandLine::parse(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Keeps the books of a game of Quellar, the board game of interstellar empires,\n"
        "for 2 to 10 players."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("game"),
        QCoreApplication::translate("CommandLine",
                                    "A saved game (.kor) to open. When the program is already "
                                    "running, the game is handed to it."),
        QStringLiteral("[game]"));
    QCommandLineOption firstPaint(QStringLiteral("quit-after-first-paint"));
    firstPaint.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(firstPaint);
    parser.process(app);

    const QStringList games = parser.positionalArguments();
    if (games.size() > 1) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(QCoreApplication::translate(
                         "CommandLine", "only one saved game can be opened at a time")));
        std::exit(1);
    }
    CommandLine options;
    if (!games.isEmpty())
        options.gameFile = QFileInfo(games.first()).absoluteFilePath();
    options.quitAfterFirstPaint = parser.isSet(firstPaint);
    return options;
}
