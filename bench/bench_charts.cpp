// SPDX-License-Identifier: GPL-3.0-or-later
// The Score Charts window over a long game: a game of ten players is played
// through the session's commands (space docks and planets handed over, each a
// step), then the window is opened, one action is made while it is open, and
// the chart is switched (the measure, then the axis), each until painted. Each
// line gives the medians at 1,000 and 5,000 steps and their ratio, which is 5
// when the cost grows with the steps and 25 when it grows as their square:
//   build/test/bin/bench_charts -platform offscreen [long | STEPS...]
// `long` adds 10,000 and 50,000 steps.

#include "benchcatalogue.h"
#include "benchplay.h"
#include "session/gamesession.h"
#include "table/scorechartsform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Milliseconds from `what` until the window has caught up and painted.
template<typename What> double timed(What what)
{
    QElapsedTimer clock;
    clock.start();
    what();
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Figures
{
    double open = 0; // opening the window, ms
    double alone = 0; // one step with the window closed, ms
    double action = 0; // one step while it is open
    double choice = 0; // switching the chart
};

Figures measure(int steps, const BenchLook &look)
{
    QRandomGenerator random(7);
    GameSession session(startState(benchCatalogue()));
    session.act(QStringLiteral("Players"), [](GameModel &game) { setPlayerCount(game, 10); });
    session.startPlay();
    while (session.done() < std::size_t(steps))
        playOne(session, random);

    Figures figures;
    std::vector<double> times;
    // The same action with no window open: what the chart adds is the difference.
    for (int run = 0; run < 21; ++run)
        times.push_back(timed([&] { playOne(session, random); }));
    figures.alone = median(times);
    times.clear();

    const auto source = [&session] { return session.stepsDone(); };
    const int opens = steps > 10000 ? 1 : 3;
    for (int run = 0; run < opens; ++run) {
        ScoreChartsForm form(source, look);
        times.push_back(timed([&form] { form.show(); }));
    }
    figures.open = median(times);

    ScoreChartsForm form(source, look);
    form.show();
    QApplication::processEvents();
    QObject::connect(&session, &GameSession::changed, &form, &ScoreChartsForm::gameChanged);
    times.clear();
    for (int run = 0; run < 21; ++run)
        times.push_back(timed([&] { playOne(session, random); }));
    figures.action = median(times);

    times.clear();
    const int switches = steps > 10000 ? 3 : 8;
    for (int run = 0; run < switches; ++run) {
        const ChartChoice choice {ScoreMeasures[std::size_t(run + 1) % ScoreMeasures.size()],
                                  run % 4 == 3 ? ChartAxis::Clock : ChartAxis::Steps};
        times.push_back(timed([&] { form.setChoice(choice); }));
    }
    figures.choice = median(times);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<int> counts = stepCounts(argc, argv, {1000, 5000});

    const BenchLook look;
    std::vector<Figures> all;
    for (const int steps : counts) {
        all.push_back(measure(steps, look));
        const Figures &f = all.back();
        std::printf("%6d steps: open %9.2f ms   an action %7.3f ms, while open %7.3f ms   a "
                    "chart switch %8.2f ms\n",
                    steps, f.open, f.alone, f.action, f.choice);
        std::fflush(stdout);
    }
    for (std::size_t n = 1; n < all.size(); ++n) {
        const double steps = double(counts[n]) / counts[n - 1];
        std::printf("%6d -> %6d steps (x%.0f): open x%.1f, action x%.1f, while open x%.1f, "
                    "switch x%.1f\n",
                    counts[n - 1], counts[n], steps, all[n].open / all[n - 1].open,
                    all[n].alone / all[n - 1].alone, all[n].action / all[n - 1].action,
                    all[n].choice / all[n - 1].choice);
    }
    return 0;
}
