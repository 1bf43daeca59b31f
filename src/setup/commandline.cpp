// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// The arguments that are no options, as bytes: our options take no values, and
// everything after "--" is a file whatever its name.
QByteArrayList positionalBytes(int argc, const char *const *argv)
{
    QByteArrayList found;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // Only the first "--" is a separator; a second one counts as a file name. A lone "-" and
        // an empty argument are no options either, hence the size test. "--report-first-paint --
        // -a.kor" gives just "-a.kor".
        if (options && arg == "--")
            options = false;
        else if (!options || arg.size() < 2 || !arg.startsWith('-'))
            found << arg;
    }
    return found;
}

// The name made absolute with the working folder; "." segments and doubled
// slashes go, ".." stays (the folder before it may be a link).
QByteArray absoluteName(const QByteArray &name)
{
    QByteArray whole = name;
    if (!name.startsWith('/')) {
        char folder[PATH_MAX];
        // This fails when the working folder has been removed, for one. The name then stays
        // relative, and GameHandOff takes no game whose name does not start with a slash.
        if (!::getcwd(folder, sizeof folder))
            return name;
        whole = QByteArray(folder) + '/' + name;
    }
    // "/games//./a.kor" splits into "", "games", "", "." and "a.kor"; the two parts kept are
    // joined to "/games/a.kor". A slash at the end goes too.
    QByteArrayList kept;
    for (const QByteArray &part : whole.split('/')) {
        if (!part.isEmpty() && part != ".")
            kept << part;
    }
    return '/' + kept.join('/');
}

} // namespace

bool CommandLine::asksForTextOnly(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            return false; // what follows is a file, whatever its name
        // Only a whole argument counts, so "--help=x" is not a request for help here.
        for (const char *text : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(arg, text) == 0)
                return true;
        }
    }
    return false;
}

bool CommandLine::findsADesktop(int argc, const char *const *argv)
{
    // The environment gives the first value and the command line overrides it; of several
    // -platform options the last one counts.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "--")
            break;
        if (arg == "-display" || arg == "--display")
            return true; // Qt takes the X display from here
        // A -platform at the very end has no name after it and changes nothing; the test also
        // keeps argv[i + 1] from being the closing null pointer.
        if ((arg == "-platform" || arg == "--platform") && i + 1 < argc)
            platform = argv[i + 1];
    }
    // Only the desktop platforms need a display; offscreen, vnc and the like
    // show the window elsewhere.
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    // A variable that is set but empty counts as not set. Nothing is connected to, so a display
    // that is named but does not answer still gives true.
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The result holds argv's own pointers, not copies, so the strings of argv must outlive it. {"p",
// "-platform", "offscreen", "-v"} becomes {"p", "-v", nullptr}; the argument count to pass on is
// size() - 1, as the null pointer is an element too.
std::vector<char *> CommandLine::withoutPlatform(int argc, char **argv)
{
    std::vector<char *> kept;
    for (int i = 0; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "--") {
            // From "--" on everything is copied as it stands, since a "-platform" there is a file
            // name.
            kept.insert(kept.end(), argv + i, argv + argc);
            break;
        }
        if (i > 0 && (arg == "-platform" || arg == "--platform") && i + 1 < argc)
            ++i; // and its name
        else
            kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

QString CommandLine::noDesktopMessage()
{
    return QCoreApplication::applicationName() + QStringLiteral(": ")
        + QCoreApplication::translate("CommandLine",
                                      "it needs a desktop to show its window on (neither "
                                      "DISPLAY nor WAYLAND_DISPLAY is set); start it from a "
                                      "desktop session");
}

CommandLine CommandLine::parse(const QCoreApplication &app, int argc, const char *const *argv)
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
    QCommandLineOption reportPaint(QStringLiteral("report-first-paint"));
    // The flag is set before addOption(), because the parser keeps a copy of the option and would
    // not see a later change.
    for (QCommandLineOption *benchmarks : {&firstPaint, &reportPaint}) {
        benchmarks->setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(*benchmarks);
    }
    // For help, the version or an unknown option this ends the program, so the code below runs
    // only with options the parser knows.
    parser.process(app);

    const QStringList games = parser.positionalArguments();
    if (games.size() > 1) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(QCoreApplication::translate(
                         "CommandLine", "only one saved game can be opened at a time")));
        std::exit(1);
    }
    CommandLine options;
    if (!games.isEmpty()) {
        // The parser's copy is decoded, which loses a byte that is no UTF-8.
        const QByteArrayList bytes = positionalBytes(argc, argv);
        // The raw bytes are used only when exactly one name is found in argv. Otherwise the two
        // readings disagree, and the parser's name is encoded again instead.
        options.gameFile
            = absoluteName(bytes.size() == 1 ? bytes.first() : QFile::encodeName(games.first()));
    }
    options.quitAfterFirstPaint = parser.isSet(firstPaint);
    // Quitting after the first paint implies the report, so a caller need not test both flags to
    // know whether to print.
    options.reportFirstPaint = options.quitAfterFirstPaint || parser.isSet(reportPaint);
    return options;
}
