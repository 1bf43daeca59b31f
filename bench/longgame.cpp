// SPDX-License-Identifier: GPL-3.0-or-later
// The long games the evening's benchmark measures: one evening of ten players
// played through the real main window (eveningplay.h: planets changing hands,
// docks, boxes, agreements, laws, modifiers, some Undo and Redo), saved with
// the program's own Save Game when its history reaches 1,000, 5,000, 10,000
// and 50,000 steps:
//   build/test/bin/longgame FOLDER [--seed N] [--upto STEPS]
// writes FOLDER/evening-1000.kor and the others up to STEPS (50,000 unless
// given); the same seed plays the same evening. At each it prints the time
// played and the resident memory the game grew by, per step since START.

#include "answeringprompts.h"
#include "eveningplay.h"
#include "fileformrun.h"
#include "mainwindow/corvane.h"
#include "residentmemory.h"
#include "session/gamesession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quietPlatformNotes();
    const QStringList arguments = app.arguments().mid(1);
    QString folder;
    quint32 seed = 7;
    int upto = 50000;
    for (qsizetype a = 0; a < arguments.size(); ++a) {
        if (arguments[a] == QLatin1String("--seed") && a + 1 < arguments.size())
            seed = arguments[++a].toUInt();
        else if (arguments[a] == QLatin1String("--upto") && a + 1 < arguments.size())
            upto = arguments[++a].toInt();
        else
            folder = arguments[a];
    }
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "usage: longgame FOLDER [--seed N] [--upto STEPS]\n");
        return 2;
    }

    Corvane window(shippedPlanets());
    window.setGamesFolder(QFileInfo(folder).absoluteFilePath());
    window.keeper().setPrompts(std::make_unique<AnsweringPrompts>());
    window.show();
    EveningPlay play(window, seed);
    play.setUp();
    const GameSession &session = window.session();
    const long startKiB = residentKiB();
    const double startHeap = heapBytes();
    QElapsedTimer clock;
    clock.start();
    long long actions = 0;
    for (const int steps : {1000, 5000, 10000, 50000}) {
        if (steps > upto)
            break;
        while (session.steps().size() < std::size_t(steps)) {
            play.playOne();
            ++actions;
        }
        const QString name = QStringLiteral("evening-%1.kor").arg(steps);
        const QString error = throughFileForm(window, "SGame", name, "Sav");
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s cannot be saved: %s\n", qPrintable(name), qPrintable(error));
            return 1;
        }
        const QFileInfo saved(QDir(folder).filePath(name));
        std::printf("%6d steps (%zu done) after %lld actions, %.1f s: %s, %.1f MiB; since START, "
                    "a step %+.0f bytes resident, %+.0f in the heap\n",
                    steps, session.done(), actions, double(clock.elapsed()) / 1000,
                    qPrintable(saved.filePath()), double(saved.size()) / (1 << 20),
                    1024.0 * double(residentKiB() - startKiB) / steps,
                    (heapBytes() - startHeap) / steps);
        std::fflush(stdout);
    }
    return 0;
}
