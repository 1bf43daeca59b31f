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

#include "dragging.h"
#include "eventcounter.h"
#include "findcontrol.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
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
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Times `action` (called with the round number) `rounds` times after a warm-up;
// prints the median and the 90th percentile in microseconds, and the widgets
// painted per action.
QString chosen; // the word that picks the actions measured; empty for all

void measure(const char *what, int rounds, const std::function<void(int)> &action)
{
    if (!QString::fromLatin1(what).contains(chosen))
        return;
    for (int n = 0; n < 20; ++n)
        action(n);
    std::vector<double> micros;
    micros.reserve(std::size_t(rounds));
    QElapsedTimer timer;
    const EventCounter paints(QEvent::Paint);
    for (int n = 0; n < rounds; ++n) {
        timer.start();
        action(n);
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-34s median %8.1f us   p90 %8.1f us   paints %5.1f\n", what,
                micros[micros.size() / 2], micros[micros.size() * 9 / 10],
                double(paints.count) / rounds);
}

// The action, then the events it posted (the repaints) until none is left.
void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().size() > 1)
        chosen = app.arguments().at(1);
    const PlanetListResult planets
        = PlanetListFile::read(QStringLiteral(QM_SOURCE_DIR "/data/Original.pln"));
    if (!planets.ok())
        qFatal("the planet list cannot be read");
    const QTemporaryDir kept;

    Corvane window(planets.planets);
    window.setAutosaveFolder(kept.path());
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // Ten players in play, some races, as in a game under way.
    auto *players = control<QScrollBar>(window, QStringLiteral("PlayNumScroll"));
    for (int n = 0; n < 4; ++n)
        players->triggerAction(QAbstractSlider::SliderSingleStepSub);
    settle();

    // Every control the actions use, found before any clock runs.
    auto *race = control<QComboBox>(window, "Race", 3);
    auto *startGame = control(window, QStringLiteral("StartGameButton"));
    auto *enviro = control(window, "Enviro", 4);
    auto *docks = control<QScrollBar>(window, "DockScroll", 5);
    auto *owner2 = control(window, "InvasionPlayer", 2);
    auto *owner6 = control(window, "InvasionPlayer", 6);
    auto *addAgreement = control(window, QStringLiteral("AddTAbutton"));
    auto *removeAgreement = control(window, QStringLiteral("RemoveTAButton"));
    auto *trader1 = control(window, "TradePlayer", 1);
    auto *trader2 = control(window, "TradePlayer", 2);
    auto *labour = control<QAction>(window, QStringLiteral("MenuLabour"));
    auto *scroller = control<QScrollBar>(window, QStringLiteral("PlanetScroller"));
    auto *undo = control<QAction>(window, QStringLiteral("Undo"));
    auto *redo = control<QAction>(window, QStringLiteral("Redo"));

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
        QTest::mouseClick(enviro, Qt::LeftButton);
        settle();
    });
    measure("a dock step", 400, [&](int n) {
        docks->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepAdd
                                   : QAbstractSlider::SliderSingleStepSub);
        settle();
    });
    measure("a planet handed over", 400, [&](int n) {
        Drag(0).drop(n % 2 ? owner2 : owner6);
        settle();
    });
    measure("an agreement click", 600, [&](int n) {
        // Add, then the two players; every third round makes or breaks one.
        switch (n % 6) {
        case 0:
            QTest::mouseClick(addAgreement, Qt::LeftButton);
            break;
        case 3:
            QTest::mouseClick(removeAgreement, Qt::LeftButton);
            break;
        case 1:
        case 4:
            QTest::mouseClick(trader1, Qt::LeftButton);
            break;
        default:
            QTest::mouseClick(trader2, Qt::LeftButton);
            break;
        }
        settle();
    });
    measure("a law (Labour Union)", 400, [&](int) {
        labour->trigger();
        settle();
    });
    measure("a scroll step of the planet list", 400, [&](int n) {
        scroller->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepSub
                                      : QAbstractSlider::SliderSingleStepAdd);
        settle();
    });
    measure("undo, then redo", 400, [&](int n) {
        (n % 2 ? redo : undo)->trigger();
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
            docks->triggerAction(n % 2 ? QAbstractSlider::SliderSingleStepAdd
                                       : QAbstractSlider::SliderSingleStepSub);
            settle();
        });
        measure("undo, then redo", 200, [&](int n) {
            (n % 2 ? redo : undo)->trigger();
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
