// SPDX-License-Identifier: GPL-3.0-or-later
// The Score Charts window over a long game: a game of ten players is played
// through the session's commands (space docks and planets handed over, each a
// step), then the window is opened, and while it is open a step is made, undone
// and redone, History jumps a thousand steps back and forth, a name is typed in
// a step still open, and the chart is switched (the measure, then the axis),
// each until painted; then a step with the Standings and History windows open,
// with the charts closed and open. Each line gives the medians at each length, and the ratios from
// one length to the next (the ratio of the lengths when the cost grows with the steps, its square
// when it grows as their square):
//   build/test/bin/bench_charts -platform offscreen [long | STEPS...]
// `long` measures 1,000, 5,000, 10,000 and 50,000 steps; the default 1,000 and
// 5,000. The first open of all loads the charts' plugin from beside the
// program, as the program does. Each thing measured is one function of its own
// (phase...), so that `bench/charts-instructions STEPS` counts its
// instructions under callgrind.

#include "benchcatalogue.h"
#include "benchplay.h"
#include "model/gamecommands.h"
#include "model/planetview.h"
#include "model/standings.h"
#include "session/gamesession.h"
#include "table/chartsloader.h"
#include "table/historyview.h"
#include "table/programlook.h"
#include "table/scorechartsform.h"
#include "table/standingswindow.h"
#include "table/tablecharts.h"
#include "table/tablelook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Milliseconds from `what` until the windows have caught up and painted.
template<typename What> double timed(What what)
{
    QElapsedTimer clock;
    clock.start();
    what();
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Each thing measured, until painted; one call is one action.
[[gnu::noinline]] double phaseStepAlone(GameSession &session, QRandomGenerator &random)
{
    return timed([&] { playOne(session, random); });
}

[[gnu::noinline]] double phaseFirstOpen(const TableCharts::Source &source,
                                        std::unique_ptr<QWidget> &window)
{
    return timed([&] {
        QString why;
        TableCharts *charts = loadTableCharts(&why);
        if (!charts)
            qFatal("the charts' plugin: %s", qPrintable(why));
        window.reset(charts->scoreCharts(source, nullptr));
        window->show();
    });
}

[[gnu::noinline]] double phaseOpen(ScoreChartsForm &form)
{
    return timed([&form] { form.show(); });
}

[[gnu::noinline]] double phaseStep(GameSession &session, QRandomGenerator &random)
{
    return timed([&] { playOne(session, random); });
}

[[gnu::noinline]] double phaseUndo(GameSession &session)
{
    return timed([&session] { session.history()->undo(); });
}

[[gnu::noinline]] double phaseRedo(GameSession &session)
{
    return timed([&session] { session.history()->redo(); });
}

[[gnu::noinline]] double phaseJump(GameSession &session, int done)
{
    return timed([&session, done] { session.goToStep(done); });
}

// A keystroke in the identity dialog: the name one letter longer, in the
// step the dialog keeps open.
[[gnu::noinline]] double phaseEdit(GameSession &session, const std::string &name)
{
    return timed([&session, &name] {
        session.edit([&name](GameModel &game) { setPlayerName(game, 3, name); });
    });
}

[[gnu::noinline]] double phaseSwitch(ScoreChartsForm &form, ChartChoice choice)
{
    return timed([&form, choice] { form.setChoice(choice); });
}

[[gnu::noinline]] double phaseStepTablesOpen(GameSession &session, QRandomGenerator &random)
{
    return timed([&] { playOne(session, random); });
}

[[gnu::noinline]] double phaseStepAllOpen(GameSession &session, QRandomGenerator &random)
{
    return timed([&] { playOne(session, random); });
}

struct Figures
{
    double alone = 0; // one step with no window open, ms
    double firstOpen = 0; // the first open of all, the plugin loaded
    double open = 0; // opening the window again
    double step = 0; // while it is open: one step
    double undo = 0;
    double redo = 0;
    double jump = 0; // a History jump of a thousand steps, back or forth
    double edit = 0; // a keystroke in a step still open
    double choice = 0; // switching the chart
    double tablesOpen = 0; // one step with Standings and History open, the charts closed
    double allOpen = 0; // one step with Standings and History open too
};

constexpr int Actions = 21;

Figures measure(int steps, const TableLook &look, bool first)
{
    QRandomGenerator random(7);
    GameSession session(startState(benchCatalogue()));
    session.act(QStringLiteral("Players"), [](GameModel &game) { setPlayerCount(game, 10); });
    session.startPlay();
    while (session.done() < std::size_t(steps))
        playOne(session, random);

    Figures figures;
    std::vector<double> times;
    const auto medianOf = [&times](int runs, const auto &once) {
        times.clear();
        for (int run = 0; run < runs; ++run)
            times.push_back(once(run));
        return median(times);
    };
    // The same action with no window open: what the chart adds is the difference.
    figures.alone = medianOf(Actions, [&](int) { return phaseStepAlone(session, random); });

    const TableCharts::Source source
        = [&session] { return session.stepsDone(GameSession::StepNames::Left); };
    if (first) {
        std::unique_ptr<QWidget> window;
        figures.firstOpen = phaseFirstOpen(source, window);
    }
    figures.open = medianOf(steps > 10000 ? 1 : 3, [&](int) {
        ScoreChartsForm form(source, look);
        return phaseOpen(form);
    });

    ScoreChartsForm form(source, look);
    form.show();
    QApplication::processEvents();
    QObject::connect(&session, &GameSession::changed, &form, &ScoreChartsForm::gameChanged);
    figures.step = medianOf(Actions, [&](int) { return phaseStep(session, random); });
    figures.undo = medianOf(Actions, [&](int) { return phaseUndo(session); });
    figures.redo = medianOf(Actions, [&](int) { return phaseRedo(session); });
    const int now = int(session.done());
    // Back and forth, ending where it began: the game goes on at its length.
    figures.jump
        = medianOf(6, [&](int run) { return phaseJump(session, now - (run + 1) % 2 * 1000); });
    {
        const GameSession::Step typing(session, QStringLiteral("Name"));
        std::string name;
        figures.edit = medianOf(Actions, [&](int) {
            name += 'a';
            return phaseEdit(session, name);
        });
    }
    QApplication::processEvents();
    figures.choice = medianOf(steps > 10000 ? 3 : 8, [&](int run) {
        return phaseSwitch(form,
                           {ScoreMeasures[std::size_t(run + 1) % ScoreMeasures.size()],
                            run % 4 == 3 ? ChartAxis::Clock : ChartAxis::Steps});
    });
    form.setChoice({});
    QApplication::processEvents();

    // The table's other windows as the main window feeds them.
    StandingsWindow standings;
    HistoryView history;
    const auto feed = [&](const SessionChange &change) {
        const GameModel &game = session.game();
        StandingsWindow::LastChange last;
        if (const std::size_t done = session.done(); done > 0)
            last = {QString::fromStdString(session.step(int(done - 1)).Name),
                    session.step(int(done - 1)).Made};
        standings.showStandings(game, computeStandings(game, computeStatistics(game)), last);
        history.follow(change, session.steps(), session.done());
    };
    feed({SessionChange::Kind::Replaced, 0, session.done()});
    standings.show();
    history.show();
    QApplication::processEvents();
    QObject::connect(&session, &GameSession::changed, &standings, feed);
    // The charts' share of a step with every window open is what it adds to
    // the other two windows'.
    form.hide();
    figures.tablesOpen
        = medianOf(Actions, [&](int) { return phaseStepTablesOpen(session, random); });
    form.show();
    QApplication::processEvents();
    figures.allOpen = medianOf(Actions, [&](int) { return phaseStepAllOpen(session, random); });
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<int> counts = stepCounts(argc, argv, {1000, 5000});

    const TableLook &look = programLook();
    std::vector<Figures> all;
    std::printf("medians in ms: a step with no window open; with Score Charts open: opened again, "
                "a step, undo, redo, a jump of 1000 steps, a keystroke of a name, a chart switch; "
                "a step with Standings and History open too, beside the same with the charts "
                "closed and the difference, the charts' share\n");
    for (const int steps : counts) {
        all.push_back(measure(steps, look, all.empty()));
        const Figures &f = all.back();
        if (all.size() == 1)
            std::printf("the first open of all (the plugin loaded) at %d steps: %.2f ms\n", steps,
                        f.firstOpen);
        std::printf("%6d steps: alone %6.3f  open %7.2f  step %6.3f  undo %6.3f  redo %6.3f  "
                    "jump %7.2f  key %6.3f  switch %7.2f  all open %6.3f (tables %6.3f, "
                    "charts %6.3f)\n",
                    steps, f.alone, f.open, f.step, f.undo, f.redo, f.jump, f.edit, f.choice,
                    f.allOpen, f.tablesOpen, f.allOpen - f.tablesOpen);
        std::fflush(stdout);
    }
    for (std::size_t n = 1; n < all.size(); ++n) {
        const Figures &a = all[n - 1];
        const Figures &b = all[n];
        std::printf("%6d -> %6d steps (x%.0f): alone x%.1f  open x%.1f  step x%.1f  undo x%.1f  "
                    "redo x%.1f  jump x%.1f  key x%.1f  switch x%.1f  all open x%.1f\n",
                    counts[n - 1], counts[n], double(counts[n]) / counts[n - 1], b.alone / a.alone,
                    b.open / a.open, b.step / a.step, b.undo / a.undo, b.redo / a.redo,
                    b.jump / a.jump, b.edit / a.edit, b.choice / a.choice, b.allOpen / a.allOpen);
    }
    return 0;
}
