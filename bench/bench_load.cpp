// SPDX-License-Identifier: GPL-3.0-or-later
// Load Game and recovery of a long game through the real window, ten players,
// the game kept in an autosave folder as the program does it. For each length:
//  - Load: from the click on Load in the Load Game dialog to the game shown and
//    playable, the window repainted;
//  - recovery: from the offer of the last run's game, its question answered Yes
//    at once, to the game shown and playable;
//  - for both, the GUI thread's longest stall meanwhile: the longest gap
//    between two ticks of a 1 ms timer, which is how long the window could not
//    answer the user or paint;
// then the resident memory a step takes, the same steps played through the
// session's commands or loaded, each measured in a fresh process of its own
// (the growth of VmRSS over the steps, the autosave's copy included).
// Medians of three; lengths 1,000, 5,000, 10,000 and 50,000 unless given:
//   build/test/bin/bench_load -platform offscreen [STEPS...]

#include "benchgame.h"
#include "findcontrol.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "session/autosave.h"
#include "session/gamesession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The longest the event loop did not come round, between start() and stop().
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
    }

    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_tick.start();
    }

    // In milliseconds.
    double stop()
    {
        tick();
        m_tick.stop();
        return double(m_longest) / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Continues the last run's game; nothing else is asked in these runs.
struct ContinueIt : GameKeeper::Prompts
{
    bool continueLastGame(const QDateTime &) override { return true; }
    bool startNewGame() override { return true; }
    bool replaceFile(const QString &, QWidget *) override { return true; }
    void cannotKeep(const QString &message) override { qFatal("%s", qPrintable(message)); }
    void cannotContinue(const QString &message) override { qFatal("%s", qPrintable(message)); }
    bool loadHandedGame(const QString &) override { return true; }
    void cannotLoad(const QString &message) override { qFatal("%s", qPrintable(message)); }
    void historyShortened(const QString &) override { }
};

struct Timing
{
    double milliseconds = 0;
    double stall = 0; // the longest stall, in milliseconds
};

// A window as the program shows it, its game kept in `kept`.
std::unique_ptr<Corvane> shownWindow(const QString &kept)
{
    auto window = std::make_unique<Corvane>(benchCatalogue());
    window->setAutosaveFolder(kept);
    window->keeper().setPrompts(std::make_unique<ContinueIt>());
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    return window;
}

void checkLoaded(Corvane &window, int steps)
{
    if (window.session().history()->count() != steps)
        qFatal("%d steps loaded of %d", window.session().history()->count(), steps);
}

// The clock and the stall meter stopped once the events the change posted
// (the repaints) are done; the game checked and its keeping waited for.
Timing finished(Corvane &window, int steps, const QElapsedTimer &clock, StallMeter &meter)
{
    QCoreApplication::processEvents();
    const Timing timing {double(clock.nsecsElapsed()) / 1e6, meter.stop()};
    checkLoaded(window, steps);
    window.session().waitForWrites();
    return timing;
}

Timing loadOnce(const QString &path, int steps, StallMeter &meter)
{
    const QTemporaryDir kept;
    const std::unique_ptr<Corvane> window = shownWindow(kept.path());
    QElapsedTimer clock;
    QTimer::singleShot(0, window.get(), [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText(path);
        QWidget *load = control(*dialog, QStringLiteral("Loa"));
        meter.start();
        clock.start();
        QTest::mouseClick(load, Qt::LeftButton);
    });
    window->keeper().loadGame();
    return finished(*window, steps, clock, meter);
}

Timing recoverOnce(const QByteArray &text, int steps, StallMeter &meter)
{
    const QTemporaryDir kept;
    if (const QString problem = Autosave(kept.path()).store(text, true); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    const std::unique_ptr<Corvane> window = shownWindow(kept.path());
    QElapsedTimer clock;
    meter.start();
    clock.start();
    window->offerRecovery();
    return finished(*window, steps, clock, meter);
}

Timing median(const std::function<Timing()> &run)
{
    std::vector<Timing> runs;
    for (int n = 0; n < 3; ++n)
        runs.push_back(run());
    std::sort(runs.begin(), runs.end(),
              [](const Timing &a, const Timing &b) { return a.milliseconds < b.milliseconds; });
    Timing middle = runs[1];
    std::sort(runs.begin(), runs.end(),
              [](const Timing &a, const Timing &b) { return a.stall < b.stall; });
    middle.stall = runs[1].stall;
    return middle;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// In a process of its own: the bytes a step adds to the resident memory, the
// game played here step by step or loaded from `path`.
int residentPerStep(const QString &how, int steps, const QString &path)
{
    const QTemporaryDir kept;
    const std::unique_ptr<Corvane> window = shownWindow(kept.path());
    GameSession &session = window->session();
    if (how == QLatin1String("played")) {
        session.act(QStringLiteral("Players"), [](GameModel &g) { setPlayerCount(g, 10); });
        session.startPlay();
    }
    session.waitForWrites();
    QCoreApplication::processEvents();
    const qint64 before = residentKiB();
    if (how == QLatin1String("played")) {
        QRandomGenerator random(BenchSeed);
        while (session.history()->count() < steps)
            session.act(QStringLiteral("A step"), [&](GameModel &g) { benchStep(random, g); });
    } else {
        window->keeper().openGame(path);
    }
    session.waitForWrites();
    QCoreApplication::processEvents();
    checkLoaded(*window, steps);
    std::printf("%.0f\n", double(residentKiB() - before) * 1024 / steps);
    return 0;
}

double residentInChild(const char *how, int steps, const QString &path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("-platform"), QGuiApplication::platformName(),
                 QStringLiteral("--resident"), QLatin1String(how), QString::number(steps), path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        qFatal("the %s game's memory could not be measured", how);
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--resident"))
        return residentPerStep(arguments[2], arguments[3].toInt(), arguments[4]);

    std::vector<int> counts;
    for (qsizetype a = 1; a < arguments.size(); ++a)
        counts.push_back(arguments[a].toInt());
    if (counts.empty())
        counts = {1000, 5000, 10000, 50000};

    const QTemporaryDir games;
    StallMeter meter;
    std::printf("Load Game and recovery through the window (%s), medians of three:\n",
                qPrintable(QGuiApplication::platformName()));
    for (const int steps : counts) {
        const QByteArray text = savedGameOf(steps);
        const QString path = games.filePath(QStringLiteral("%1.kor").arg(steps));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        const Timing load = median([&] { return loadOnce(path, steps, meter); });
        const Timing recovery = median([&] { return recoverOnce(text, steps, meter); });
        std::printf("%6d steps: Load %8.1f ms (longest stall %7.1f ms)   recovery %8.1f ms "
                    "(longest stall %7.1f ms)\n",
                    steps, load.milliseconds, load.stall, recovery.milliseconds, recovery.stall);
        std::fflush(stdout);
    }

    const int steps = std::max(5000, counts.back());
    const QString path = games.filePath(QStringLiteral("resident.kor"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(savedGameOf(steps)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    file.close();
    std::printf("Resident memory per step over %d steps: played %.0f bytes, loaded %.0f bytes\n",
                steps, residentInChild("played", steps, path),
                residentInChild("loaded", steps, path));
    return 0;
}
