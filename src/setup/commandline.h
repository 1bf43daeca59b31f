// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's command line:
//
//     quellar-manager [options] [game]
//
// game is a saved game (.kor) to open, as a file manager passes it on a
// double-click. -h/--help, --help-all and -v/--version print to the terminal and
// end the program (exit 0), as does a command line that cannot be used, with the
// reason (exit 1): "quellar-manager: Unknown option 'x'.",
// "quellar-manager: only one saved game can be opened at a time".
//
// The game's name is kept as the bytes the program was given, so that a file
// whose name is no UTF-8 ("caf" 0xE9 ".kor", made on a Latin-1 system) opens as
// any other; a relative name is made absolute with the working folder's bytes:
//   "round 3.kor" in /games        -> "/games/round 3.kor"
//   "./caf" 0xE9 ".kor" in /games  -> "/games/caf" 0xE9 ".kor"
//   "/games/a.kor"                 -> "/games/a.kor"

#include <QByteArray>
#include <QString>

#include <vector>

class QCoreApplication;

struct CommandLine
{
    QByteArray gameFile; // the game to open as an absolute path, or ""
    // For start-up benchmarks, not in --help: the first paint's moment and memory
    // printed (--report-first-paint), and the program ended after it
    // (--quit-after-first-paint, which prints them too).
    bool reportFirstPaint = false;
    bool quitAfterFirstPaint = false;

    // Whether the arguments ask for help or the version, which the program answers
    // without a display (before Qt's own options are taken out of them).
    static bool asksForTextOnly(int argc, const char *const *argv);

    // Whether there is a desktop to show the window on: a display named in the
    // environment (DISPLAY, WAYLAND_DISPLAY) or on the command line (-display),
    // or a platform chosen (QT_QPA_PLATFORM, -platform) that needs none, such as
    // offscreen. Without one, Qt would abort the program with its own text; the
    // program says so in one line instead:
    //   DISPLAY=:0                          -> true
    //   neither set                         -> false
    //   neither set, QT_QPA_PLATFORM=xcb    -> false
    //   neither set, -platform offscreen    -> true
    static bool findsADesktop(int argc, const char *const *argv);
    // The arguments without "-platform <name>", ended by a null pointer, for an
    // application without a window, which would not know it.
    static std::vector<char *> withoutPlatform(int argc, char **argv);
    // "quellar-manager: it needs a desktop to show its window on (...)"
    static QString noDesktopMessage();

    // Reads app.arguments(), and the game's name from argv as the application
    // left it (Qt's own options taken out); for help, the version and a wrong
    // command line it prints and ends the program.
    static CommandLine parse(const QCoreApplication &app, int argc, const char *const *argv);
};
