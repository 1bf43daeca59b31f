// SPDX-License-Identifier: GPL-3.0-or-later
// Save Game, the exports and the print over a long game: a game of ten players
// (notes included) is played through the session's commands, kept in an
// autosave folder as the program keeps it, then saved and exported. For each,
// the GUI thread's longest stall (the longest turn of its event loop, from the
// click's work to the answer's) and the time the whole write took, in
// milliseconds, the median of a few runs:
//   build/test/bin/bench_save [long | STEPS...]   (`long`, the default: 1,000 to 50,000)
// "before" is the save as it was made on the GUI thread (every step's text made
// again, the file written and flushed there), "after" the save from the
// autosave's thread; the same for the History export. A frame is 16 ms.

#include "benchcatalogue.h"
#include "benchplay.h"
#include "model/savedgame.h"
#include "model/scorehistory.h"
#include "model/standings.h"
#include "model/statistics.h"
#include "model/temporaryfilerecord.h"
#include "session/gamesession.h"
#include "table/historyexport.h"
#include "table/standingsexport.h"
#include "table/standingsprint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Stall
{
    double longest = 0; // the GUI thread's longest turn, ms
    double whole = 0; // until the file is written, ms
};

// Runs `start` on the GUI thread, then turns the event loop until `done`.
Stall watched(const std::function<void()> &start, const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = last;
    while (!done()) {
        QCoreApplication::processEvents();
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    return {double(longest) / 1e6, double(clock.nsecsElapsed()) / 1e6};
}

// All of the work on the GUI thread: the stall is the whole.
Stall onTheGuiThread(const std::function<void()> &work)
{
    return watched(work, [] { return true; });
}

Stall median(std::vector<Stall> runs)
{
    const auto middle = [&runs](double Stall::*of) {
        std::vector<double> values;
        for (const Stall &run : runs)
            values.push_back(run.*of);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {middle(&Stall::longest), middle(&Stall::whole)};
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toDouble() : -1;
}

void measure(int steps, const BenchLook &look)
{
    const QTemporaryDir kept;
    const QTemporaryDir games;
    QRandomGenerator random(7);
    GameSession session(startState(benchCatalogue()));
    session.setAutosaveFolder(kept.path());
    session.act(QStringLiteral("Players"), [](GameModel &game) { setPlayerCount(game, 10); });
    session.startPlay();
    session.act(QStringLiteral("Notes"),
                [](GameModel &game) { game.NotesText = std::string(20000, 'n'); });
    while (session.done() < std::size_t(steps))
        playOne(session, random);
    session.waitForWrites();

    const int runs = steps > 10000 ? 3 : 5;
    const QString path = games.filePath(QStringLiteral("game.kor"));
    const TemporaryFileRecord record(kept.path());
    std::vector<Stall> before;
    std::vector<Stall> after;
    for (int run = 0; run < runs; ++run) {
        before.push_back(
            onTheGuiThread([&] { (void)writeSavedGame(path, session.savedGame(), &record); }));
        bool saved = false;
        const QMetaObject::Connection heard = QObject::connect(
            &session, &GameSession::saved, [&saved](const QString &) { saved = true; });
        after.push_back(watched([&] { session.save(path); }, [&saved] { return saved; }));
        QObject::disconnect(heard);
        session.waitForWrites(); // the autosave after the save
    }
    const Stall saveBefore = median(before);
    const Stall saveAfter = median(after);

    before.clear();
    after.clear();
    QWidget window;
    const QString csv = games.filePath(QStringLiteral("history.csv"));
    for (int run = 0; run < runs; ++run) {
        before.push_back(
            onTheGuiThread([&] { (void)HistoryExport::write(csv, session.stepsDone()); }));
        after.push_back(watched([&] { HistoryExport::exportTo(&window, csv, session.stepsDone()); },
                                [] { return QThreadPool::globalInstance()->waitForDone(0); }));
    }
    const Stall exportBefore = median(before);
    const Stall exportAfter = median(after);

    std::vector<Stall> standings;
    std::vector<Stall> gathering;
    std::vector<Stall> printing;
    for (int run = 0; run < runs; ++run) {
        standings.push_back(onTheGuiThread([&] {
            const GameModel &game = session.game();
            (void)StandingsExport::write(games.filePath(QStringLiteral("standings.csv")),
                                         computeStandings(game, computeStatistics(game)));
        }));
        // What the print gathers before it draws: the steps and every step's figures.
        gathering.push_back(onTheGuiThread([&] {
            ScoreHistory scores;
            scores.update(session.game(), session.stepsDone().steps);
        }));
        printing.push_back(onTheGuiThread([&] {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(games.filePath(QStringLiteral("standings.pdf")));
            printer.setPageOrientation(QPageLayout::Landscape);
            (void)StandingsPrint::print(printer, session.stepsDone(), {}, look);
        }));
    }

    std::printf("%6d steps  Save: before %8.2f ms (all on the GUI thread); after, longest stall "
                "%6.2f ms, written in %8.2f ms\n",
                steps, saveBefore.whole, saveAfter.longest, saveAfter.whole);
    std::printf("             History export: before %7.2f ms; after, longest stall %6.2f ms, "
                "written in %7.2f ms\n",
                exportBefore.whole, exportAfter.longest, exportAfter.whole);
    std::printf("             Standings export %5.2f ms; print: its figures %6.2f ms, the whole "
                "page to PDF %7.2f ms\n",
                median(standings).whole, median(gathering).whole, median(printing).whole);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<int> counts = stepCounts(argc, argv, {1000, 5000, 10000, 50000});
    std::printf("load average %.2f at the start, %d cores\n", loadAverage(),
                QThread::idealThreadCount());
    const BenchLook look;
    for (const int steps : counts)
        measure(steps, look);
    std::printf("load average %.2f at the end\n", loadAverage());
    return 0;
}
