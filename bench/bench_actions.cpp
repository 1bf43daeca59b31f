// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for: each kind of action through the real window, from the
// action to the repaint done, with the game kept in an autosave folder as the
// program does it; then the statistics alone and the bytes the history holds
// per step. Run by hand, one line per figure (median and 90th percentile, and
// the widgets painted per action):
//   build/test/bin/bench_actions -platform offscreen
// A word after it measures only the actions whose line holds it ("scroll").
// Every control is found before the clock starts: looking one up by name among
// the window's few hundred widgets is the test's work, not the program's.
//
// `long` plays games of 1,000, 5,000, 10,000 and 50,000 steps (or the counts
// given after it) through the session's commands with the Standings and History
// windows open, and measures each action there, the resident memory each step
// played adds, and how each figure grows from one length to the next:
//   build/test/bin/bench_actions -platform offscreen long [STEPS...]
// Under callgrind (bench/actions-instructions) every action's instructions are
// counted apart, the game's making left out.

#include "dragging.h"
#include "eventcounter.h"
#include "findcontrol.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/gamecommands.h"
#include "model/planetview.h"
#include "model/savedgame.h"
#include "model/statistics.h"
#include "planets/planetlistfile.h"
#include "planets/planetpanel.h"
#include "session/gamechange.h"
#include "session/gamesession.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(label) (void)(label)
#define CALLGRIND_ZERO_STATS
#define RUNNING_ON_VALGRIND 0
#endif

#include <QAbstractItemView>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times `action` (called with the round number) `rounds` times after a warm-up;
// prints the median and the 90th percentile in microseconds, and the widgets
// painted per action.
QString chosen; // the word that picks the actions measured; empty for all

struct Measured
{
    double median = 0; // microseconds
    double p90 = 0;
    double paints = 0; // per action
};

Measured measured(int rounds, const std::function<void(int)> &action, const QString &label = {})
{
    for (int n = 0; n < 20; ++n)
        action(n);
    std::vector<double> micros;
    micros.reserve(std::size_t(rounds));
    QElapsedTimer timer;
    const EventCounter paints(QEvent::Paint);
    // Under callgrind the instructions of these rounds alone are counted, and
    // written out under the label with the number of rounds.
    CALLGRIND_ZERO_STATS;
    for (int n = 0; n < rounds; ++n) {
        CALLGRIND_TOGGLE_COLLECT;
        timer.start();
        action(n);
        const qint64 nanos = timer.nsecsElapsed();
        CALLGRIND_TOGGLE_COLLECT;
        micros.push_back(double(nanos) / 1000.0);
    }
    if (!label.isEmpty())
        CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("%1 x%2").arg(label).arg(rounds)));
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[micros.size() * 9 / 10],
            double(paints.count) / rounds};
}

void measure(const char *what, int rounds, const std::function<void(int)> &action)
{
    if (!QString::fromLatin1(what).contains(chosen))
        return;
    const Measured m = measured(rounds, action);
    std::printf("%-34s median %8.1f us   p90 %8.1f us   paints %5.1f\n", what, m.median, m.p90,
                m.paints);
}

// The action, then the events it posted (the repaints) until none is left.
void settle()
{
    QCoreApplication::processEvents();
}

// Every control the actions use, found before any clock runs.
struct Controls
{
    explicit Controls(const QObject &window)
        : enviro(control(window, "Enviro", 4))
        , docks(control<QScrollBar>(window, "DockScroll", 5))
        , owner2(control(window, "InvasionPlayer", 2))
        , owner6(control(window, "InvasionPlayer", 6))
        , addAgreement(control(window, QStringLiteral("AddTAbutton")))
        , removeAgreement(control(window, QStringLiteral("RemoveTAButton")))
        , trader1(control(window, "TradePlayer", 1))
        , trader2(control(window, "TradePlayer", 2))
        , labour(control<QAction>(window, QStringLiteral("MenuLabour")))
        , scroller(control<QScrollBar>(window, QStringLiteral("PlanetScroller")))
        , undo(control<QAction>(window, QStringLiteral("Undo")))
        , redo(control<QAction>(window, QStringLiteral("Redo")))
    {
    }

    QWidget *enviro;
    QScrollBar *docks;
    QWidget *owner2;
    QWidget *owner6;
    QWidget *addAgreement;
    QWidget *removeAgreement;
    QWidget *trader1;
    QWidget *trader2;
    QAction *labour;
    QScrollBar *scroller;
    QAction *undo;
    QAction *redo;
};

// The window shown, keeping its game in `folder`, with ten players, as in a
// game under way.
void showTenPlayers(Corvane &window, const QString &folder)
{
    window.setAutosaveFolder(folder);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    auto *players = control<QScrollBar>(window, QStringLiteral("PlayNumScroll"));
    for (int n = 0; n < 4; ++n)
        players->triggerAction(QAbstractSlider::SliderSingleStepSub);
    settle();
}

// The process's resident memory, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// The step `n` of a long game, through the session's commands as the window
// gives them: a player's c.docks, a planet handed over, a technology box, a law.
void playStep(GameSession &session, int n, QRandomGenerator &random)
{
    const int player = random.bounded(1, GameModel::MaxPlayers + 1);
    switch (n % 4) {
    case 0: {
        const int docks = random.bounded(11);
        session.act(QStringLiteral("Space Docks of Player %1").arg(player),
                    [player, docks](GameModel &g) { setSpaceDocks(g, player, docks); });
        break;
    }
    case 1: {
        const int slot = random.bounded(session.game().PlanetCount);
        session.act(QStringLiteral("Give a planet to Player %1").arg(player),
                    [slot, player](GameModel &g) { handOver(g, slot, player); });
        break;
    }
    case 2:
        session.act(QStringLiteral("Enviro Comp. of Player %1").arg(player),
                    [player](GameModel &g) {
                        setTechBox(g, player, TechCheck::EnviroComp,
                                   g.Setup[std::size_t(player)].Enviro == 0);
                    });
        break;
    default:
        session.act(QStringLiteral("Tavrin house rules"),
                    [](GameModel &g) { setTavrinHouseRules(g, !g.Law.TavrinHouseRules); });
        break;
    }
}

struct LongGame
{
    int steps = 0;
    double bytesPerStep = 0; // resident memory added by each step played
    double historyOpening = 0; // milliseconds
    std::vector<std::pair<std::string, Measured>> actions;
};

// A game of ten players played to `steps` steps with the Standings and History
// windows open, then each action through the real window there.
LongGame measureLongGame(const std::vector<PlanetRecord> &planets, int steps, int rounds)
{
    const QTemporaryDir kept;
    Corvane window(planets);
    showTenPlayers(window, kept.path());
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    control<QAction>(window, QStringLiteral("ViewStandings"))->trigger();
    control<QAction>(window, QStringLiteral("ViewHistory"))->trigger();
    // The mouse is where the user clicks, not over a row of the History.
    QCursor::setPos(window.mapToGlobal(window.rect().center()));
    settle();
    auto *list = control<QAbstractItemView>(window, QStringLiteral("HistoryList"));

    GameSession &session = window.session();
    QRandomGenerator random(11);
    // Until the history holds that many steps (a planet given to its holder
    // records none).
    const auto play = [&](int count) {
        for (int n = 0; int(session.done()) < count; ++n) {
            playStep(session, n, random);
            if (n % 16 == 0)
                settle(); // the windows paint as they would between clicks
        }
        session.waitForWrites();
        settle();
    };
    play(200);
    const double before = residentBytes();
    const auto from = int(session.done());
    play(steps);
    LongGame figures;
    figures.steps = int(session.done());
    figures.bytesPerStep = (residentBytes() - before) / (figures.steps - from);

    const Controls c(window);

    const std::vector<std::pair<std::string, std::function<void(int)>>> actions {
        {"a box ticked", [&](int) { QTest::mouseClick(c.enviro, Qt::LeftButton); }},
        {"a dock step",
         [&](int n) {
             c.docks->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepAdd
                                          : QAbstractSlider::SliderSingleStepSub);
         }},
        {"a planet handed over", [&](int n) { Drag(0).drop(n % 2 ? c.owner2 : c.owner6); }},
        {"an agreement click",
         [&](int n) {
             QWidget *clicked[]
                 = {c.addAgreement, c.trader1, c.trader2, c.removeAgreement, c.trader1, c.trader2};
             QTest::mouseClick(clicked[n % 6], Qt::LeftButton);
         }},
        {"a law (Labour Union)", [&](int) { c.labour->trigger(); }},
        {"a scroll step of the planet list",
         [&](int n) {
             c.scroller->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepSub
                                             : QAbstractSlider::SliderSingleStepAdd);
         }},
        {"undo, then redo", [&](int n) { (n % 2 ? c.redo : c.undo)->trigger(); }},
        // A row chosen 100 steps back, then the newest again, as a click does.
        {"a History jump of 100 steps",
         [&](int n) {
             const int last = list->model()->rowCount() - 1;
             list->setCurrentIndex(list->model()->index(n % 2 ? last : last - 100, 0));
         }},
    };
    const auto measureAction
        = [&](const std::string &what, const std::function<void(int)> &action) {
              if (!QString::fromStdString(what).contains(chosen))
                  return;
              const QString label = QStringLiteral("%1 steps: %2").arg(steps).arg(what.c_str());
              CALLGRIND_START_INSTRUMENTATION;
              figures.actions.emplace_back(what,
                                           measured(
                                               rounds,
                                               [&](int n) {
                                                   action(n);
                                                   settle();
                                               },
                                               label));
              CALLGRIND_STOP_INSTRUMENTATION;
          };
    for (const auto &[what, action] : actions)
        measureAction(what, action);
    // What each window adds to a step: the same step with the History window
    // closed, then the Standings too.
    const auto &[docking, dockStep] = actions[1];
    control(window, QStringLiteral("History"))->close();
    settle();
    measureAction(docking + ", History closed", dockStep);
    control(window, QStringLiteral("StandingsWindow"))->close();
    settle();
    measureAction(docking + ", both closed", dockStep);
    // Opening the History window on the whole history, until painted.
    QElapsedTimer opening;
    opening.start();
    control<QAction>(window, QStringLiteral("ViewHistory"))->trigger();
    settle();
    figures.historyOpening = double(opening.nsecsElapsed()) / 1e6;
    session.waitForWrites();
    return figures;
}

void measureLongGames(const std::vector<PlanetRecord> &planets, const std::vector<int> &counts)
{
    // Under callgrind fewer rounds: each is counted, not timed.
    const int rounds = RUNNING_ON_VALGRIND ? 20 : 200;
    std::printf("Actions with the Standings and History windows open (%s, %d rounds each):\n",
                qPrintable(QGuiApplication::platformName()), rounds);
    std::vector<LongGame> games;
    for (const int steps : counts) {
        games.push_back(measureLongGame(planets, steps, rounds));
        const LongGame &game = games.back();
        std::printf("\n%d steps; resident memory %.0f bytes per step played; the History "
                    "window opened in %.1f ms\n",
                    game.steps, game.bytesPerStep, game.historyOpening);
        for (const auto &[what, m] : game.actions)
            std::printf("%-34s median %8.1f us   p90 %8.1f us   paints %5.1f\n", what.c_str(),
                        m.median, m.p90, m.paints);
        std::fflush(stdout);
    }
    if (games.size() < 2)
        return;
    std::printf("\nGrowth of the medians from one length to the next (x1 constant, the steps' "
                "ratio linear):\n");
    for (std::size_t a = 0; a < games.front().actions.size(); ++a) {
        std::printf("%-34s", games.front().actions[a].first.c_str());
        for (std::size_t g = 1; g < games.size(); ++g)
            std::printf("  %5d->%-5d x%-5.2f", counts[g - 1], counts[g],
                        games[g].actions[a].second.median / games[g - 1].actions[a].second.median);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const PlanetListResult planets
        = PlanetListFile::read(QStringLiteral(QM_SOURCE_DIR "/data/Original.pln"));
    if (!planets.ok())
        qFatal("the planet list cannot be read");
    QStringList words = app.arguments().mid(1);
    if (!words.isEmpty() && words.first() == QLatin1String("long")) {
        std::vector<int> counts;
        for (const QString &word : words.mid(1)) {
            if (word.toInt() > 0)
                counts.push_back(word.toInt());
            else
                chosen = word;
        }
        if (counts.empty())
            counts = {1000, 5000, 10000, 50000};
        measureLongGames(planets.planets, counts);
        return 0;
    }
    if (!words.isEmpty())
        chosen = words.first();
    const QTemporaryDir kept;

    Corvane window(planets.planets);
    showTenPlayers(window, kept.path());

    // Every control the actions use, found before any clock runs.
    auto *race = control<QComboBox>(window, "Race", 3);
    auto *startGame = control(window, QStringLiteral("StartGameButton"));
    const Controls c(window);

    std::printf("One action through the real window, until repainted (%s):\n",
                qPrintable(QGuiApplication::platformName()));
    measure("a race chosen", 200, [&](int n) {
        race->setCurrentIndex(n % 2 ? 1 : 3);
        emit race->activated(race->currentIndex());
        settle();
    });
    QTest::mouseClick(startGame, Qt::LeftButton);
    settle();
    measure("a box ticked", 400, [&](int) {
        QTest::mouseClick(c.enviro, Qt::LeftButton);
        settle();
    });
    measure("a dock step", 400, [&](int n) {
        c.docks->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepAdd
                                     : QAbstractSlider::SliderSingleStepSub);
        settle();
    });
    measure("a planet handed over", 400, [&](int n) {
        Drag(0).drop(n % 2 ? c.owner2 : c.owner6);
        settle();
    });
    measure("an agreement click", 600, [&](int n) {
        // Add, then the two players; every third round makes or breaks one.
        switch (n % 6) {
        case 0:
            QTest::mouseClick(c.addAgreement, Qt::LeftButton);
            break;
        case 3:
            QTest::mouseClick(c.removeAgreement, Qt::LeftButton);
            break;
        case 1:
        case 4:
            QTest::mouseClick(c.trader1, Qt::LeftButton);
            break;
        default:
            QTest::mouseClick(c.trader2, Qt::LeftButton);
            break;
        }
        settle();
    });
    measure("a law (Labour Union)", 400, [&](int) {
        c.labour->trigger();
        settle();
    });
    measure("a scroll step of the planet list", 400, [&](int n) {
        c.scroller->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepSub
                                        : QAbstractSlider::SliderSingleStepAdd);
        settle();
    });
    measure("undo, then redo", 400, [&](int n) {
        (n % 2 ? c.redo : c.undo)->trigger();
        settle();
    });
    window.session().waitForWrites();

    std::printf("\nThe statistics alone (ten players, %d planets):\n", window.game().PlanetCount);
    int sink = 0;
    measure("computeStatistics x 1000", 200, [&](int) {
        for (int k = 0; k < 1000; ++k)
            sink += computeStatistics(window.game()).Player[3].Credits;
    });

    // The history after 1,000 changes.
    QUndoStack *history = window.session().history();
    for (int n = 0; history->count() < 1000; ++n) {
        switch (n % 3) {
        case 0:
            QTest::mouseClick(control(window, "Enviro", 1 + n % 10), Qt::LeftButton);
            break;
        case 1:
            Drag(n % 12).drop(control(window, "InvasionPlayer", 1 + n % 10));
            break;
        default:
            control<QScrollBar>(window, "DockScroll", 1 + n % 10)
                ->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepAdd
                                      : QAbstractSlider::SliderSingleStepSub);
            break;
        }
    }
    window.session().waitForWrites();
    std::size_t bytes = 0;
    for (int k = 0; k < history->count(); ++k) {
        const HistoryStep &step = static_cast<const GameChange *>(history->command(k))->step();
        const bool nameOnHeap = step.Name.capacity() > std::string().capacity();
        bytes += sizeof(GameChange) + step.Change.bytes() - sizeof(GameDelta)
            + std::size_t(history->command(k)->text().capacity()) * 2
            + (nameOnHeap ? step.Name.capacity() + 1 : 0);
    }
    std::printf("\nThe history: %d steps, %.0f bytes per step\n", history->count(),
                double(bytes) / history->count());
    // What the saved game and the autosave hold of it.
    const auto saved = double(window.session().savedGame().size() - saveGame(window.game()).size());
    std::printf("in the saved game: %.0f bytes per step\n", saved / history->count());
    // Save Game and Load Game of it, on the GUI thread (the autosave turns each
    // step once, on its own thread).
    QElapsedTimer clock;
    clock.start();
    const QByteArray text = window.session().savedGame();
    const double saving = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    const SavedGameResult loaded = loadGame(text, window.freshGame());
    const double loading = double(clock.nsecsElapsed()) / 1e6;
    std::printf("saving it %.1f ms, loading it %.1f ms (%zu steps read back)\n", saving, loading,
                loaded.history.size());

    // Over that long history, then with the History window open.
    const auto measureAfterALongHistory = [&] {
        measure("a dock step", 200, [&](int n) {
            c.docks->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
            settle();
        });
        measure("undo, then redo", 200, [&](int n) {
            (n % 2 ? c.redo : c.undo)->trigger();
            settle();
        });
    };
    for (const bool open : {false, true}) {
        if (open)
            control<QAction>(window, QStringLiteral("ViewHistory"))->trigger();
        std::printf("\n%s (%d steps):\n", open ? "The History window open" : "A long history",
                    history->count());
        measureAfterALongHistory();
    }
    return sink == 42 ? 1 : 0;
}
