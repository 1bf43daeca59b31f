// SPDX-License-Identifier: GPL-3.0-or-later
// Every state the window can reach keeps: a seeded random walk of user actions
// through the real window, and after each action the game saves and loads back
// into a fresh window that shows exactly the same, the autosave on disk holds the
// same game, and every figure shown is what a recomputation from scratch gives.
// At the end, Undo back to the start of the history and Redo to its end give
// back each step's game in turn.
//
// The test command runs eight short walks, each seed a CTest test of its own
// with a time limit set from what it does (tests/mainwindow/CMakeLists.txt);
// under the sanitizers, which run it some five times slower, each walk is half
// as long. A long one, by hand:
//   QM_WALK_SEEDS=500 QM_WALK_STEPS=80 build/test/bin/tst_randomwalk -platform offscreen
// and one seed again, as a failure prints it:
//   QM_WALK_SEED=17 QM_WALK_SEEDS=1 build/test/bin/tst_randomwalk -platform offscreen

#include "controls.h"
#include "dragging.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/savedgame.h"
#include "model/statistics.h"
#include "model/tradeselection.h"
#include "model/turnorder.h"
#include "planets/planetpanel.h"
#include "session/gamesession.h"
#include "testcatalogue.h"
#include "trade/tradepanel.h"
#include "widgets/designlabel.h"
#include "windowstate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Actions per walk unless QM_WALK_STEPS says otherwise.
#ifdef QM_SANITIZED
constexpr int DefaultSteps = 20;
#else
constexpr int DefaultSteps = 40;
#endif

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// The game as Undo and Redo restore it: they leave the notes and the planet
// panel's view as they are, so those are left out.
// The game saved without the planet panel's view, which is written only with the
// next change.
QByteArray withoutView(GameModel game)
{
    game.PanelPlayer = GameModel::AllPlanets;
    game.PanelPosition = 0;
    return saveGame(game);
}

// Nor do they take a half-made trade selection back up: the selection after
// them is settled (settleTradeSelection), whatever it was when the step was made.
QByteArray historyState(GameModel game)
{
    game.NotesText.clear();
    settleTradeSelection(game);
    return withoutView(std::move(game));
}

bool isSettled(const GameModel &game)
{
    GameModel settled = game;
    settleTradeSelection(settled);
    return sameTradeSelection(settled, game);
}

// Where the shown window differs from the expected lines, the first difference.
QString firstDifference(const QStringList &shown, const QStringList &expected)
{
    for (qsizetype k = 0; k < std::max(shown.size(), expected.size()); ++k) {
        const QString a = k < shown.size() ? shown[k] : QStringLiteral("(nothing)");
        const QString b = k < expected.size() ? expected[k] : QStringLiteral("(nothing)");
        if (a != b)
            return QStringLiteral("shows  %1\nexpected %2").arg(a, b);
    }
    return {};
}

// The window's controls as they show the game. Left out: the history's commands
// (a loaded game starts a history of its own) and the red of a drag over the
// planet panel, which lasts after a drop that does not apply but belongs to the
// gesture, not to the game.
QStringList shownGame(const Corvane &window)
{
    static const QString dragRed = QStringLiteral(" on #ff0000");
    const QString normal = QStringLiteral(" on ") + toQColor(Colour::buttonFace()).name();
    QStringList lines = everything(window, true);
    lines.removeIf([](const QString &line) {
        return line.startsWith(QLatin1String("Undo ")) || line.startsWith(QLatin1String("Redo "));
    });
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("InvasionPlanet("))
            || line.startsWith(QLatin1String("InvasionPlayer(")))
            line.replace(dragRed, normal);
    }
    return lines;
}

// The agreements' lines and the barred pair, as the trade panel draws them.
QImage tradeLines(const Corvane &window)
{
    return control(window, QStringLiteral("TradePic"))->grab().toImage();
}

class Walk
{
public:
    Walk(quint32 seed, const std::vector<PlanetRecord> &catalogue)
        : m_random(seed)
        , m_catalogue(catalogue)
        , m_window(catalogue)
    {
        m_window.setAutosaveFolder(m_keep.path());
        m_window.show();
        m_start = withoutView(m_window.game());
        m_before = {QByteArray()};
        m_after = {historyState(m_window.game())};
    }

    const QStringList &log() const { return m_log; }

    // One action of a user, chosen at random among those the window offers now.
    void act()
    {
        const QByteArray before = historyState(m_window.game());
        const int index = m_window.session().history()->index();
        const bool started = m_window.game().Started;
        const bool throughHistory = pickAndRun();
        // An Undo or Redo with nothing to take back or do again changes nothing.
        m_movedInHistory = throughHistory && m_window.session().history()->index() != index;
        if (throughHistory)
            return;
        if (m_window.game().Started != started) {
            // START begins a history of its own.
            m_before = {QByteArray()};
            m_after = {historyState(m_window.game())};
        } else if (m_window.session().history()->index() != index) {
            const auto step = static_cast<qsizetype>(m_window.session().history()->index());
            m_before.resize(step + 1);
            m_after.resize(step + 1);
            m_before[step] = before;
            m_after[step] = historyState(m_window.game());
        }
    }

    // What is wrong with the state now, or nothing.
    QString check()
    {
        const GameModel &game = m_window.game();
        if (m_movedInHistory && !isSettled(game))
            return QStringLiteral("after Undo or Redo the trade selection is half made");
        const QByteArray saved = saveGame(game);
        const SavedGameResult loaded = loadGame(saved, m_window.freshGame());
        if (!loaded.game)
            return "the saved game is refused: " + toQString(loaded.error);

        Corvane other(m_catalogue);
        other.showGame(*loaded.game);
        if (const QString d = firstDifference(shownGame(other), shownGame(m_window)); !d.isEmpty())
            return "the loaded game in a fresh window differs:\n" + d;
        if (tradeLines(other) != tradeLines(m_window))
            return QStringLiteral("the loaded game draws other trade lines");

        if (QString d = checkAutosave(); !d.isEmpty())
            return d;
        if (QString d = checkFigures(*loaded.game); !d.isEmpty())
            return d;
        return checkHistoryStep();
    }

    // Undo back to the start of the history, then Redo to its end: each step's
    // game comes back in turn, and every check holds on the way.
    QString walkTheHistory()
    {
        QUndoStack *history = m_window.session().history();
        const qsizetype end = m_after.size() - 1;
        while (history->canUndo()) {
            const auto step = static_cast<qsizetype>(history->index());
            command("Undo")->trigger();
            m_movedInHistory = true;
            if (historyState(m_window.game()) != m_before[step])
                return QStringLiteral("undoing step %1 does not give the game before it").arg(step);
            if (const QString d = check(); !d.isEmpty())
                return QStringLiteral("undoing step %1: ").arg(step) + d;
        }
        for (qsizetype step = 1; step <= end; ++step) {
            command("Redo")->trigger();
            m_movedInHistory = true;
            if (historyState(m_window.game()) != m_after[step])
                return QStringLiteral("redoing step %1 does not give the game it made").arg(step);
            if (const QString d = check(); !d.isEmpty())
                return QStringLiteral("redoing step %1: ").arg(step) + d;
        }
        return history->index() == end ? QString()
                                       : QStringLiteral("the history ends at another step");
    }

private:
    int pick(int lo, int hi) { return int(m_random.bounded(lo, hi + 1)); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    int players() const { return m_window.game().PlayerCount; }
    int anyPlayer() { return pick(1, players()); }

    QAction *command(const char *name) const
    {
        return control<QAction>(m_window, QLatin1String(name));
    }

    // Runs `use` on the modal window that the action opens, then closes it.
    void inModal(const std::function<void(QWidget &)> &use, const std::function<void()> &open)
    {
        QTimer::singleShot(0, &m_window, [use] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                use(*modal);
                if (modal->isVisible())
                    modal->close();
            }
        });
        open();
    }

    void note(const QString &what) { m_log << what; }

    // Returns true for Undo and Redo.
    bool pickAndRun()
    {
        const bool setUp = !m_window.game().Started;
        switch (pick(0, setUp ? 17 : 15)) {
        case 0:
        case 1: {
            const int i = anyPlayer();
            const char *box = std::array {"Enviro", "SarweenTools", "Micro"}[pick(0, 2)];
            note(QStringLiteral("click %1(%2)").arg(QLatin1String(box)).arg(i));
            QTest::mouseClick(control(m_window, box, i), Qt::LeftButton);
            break;
        }
        case 2: {
            const int i = anyPlayer();
            const bool up = chance(50);
            note(QStringLiteral("dock %1 of player %2").arg(up ? "up" : "down").arg(i));
            control<QScrollBar>(m_window, "DockScroll", i)
                ->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                   : QAbstractSlider::SliderSingleStepAdd);
            break;
        }
        case 3:
        case 4: {
            const int row = pick(0, PlanetPanel::Rows - 1);
            const int target = chance(15) ? 0 : chance(5) ? GameModel::AllPlanets : anyPlayer();
            note(QStringLiteral("drop row %1 on owner %2").arg(row).arg(target));
            Drag(row).drop(control(m_window, "InvasionPlayer", target));
            break;
        }
        case 5: {
            const int view = chance(20) ? GameModel::AllPlanets : pick(0, players());
            note(QStringLiteral("view %1").arg(view));
            QTest::mouseClick(control(m_window, "InvasionPlayer", view), Qt::LeftButton);
            break;
        }
        case 6: {
            const auto step = std::array {
                QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderToMaximum}[pick(0, 3)];
            note(QStringLiteral("scroll planets %1").arg(int(step)));
            control<QScrollBar>(m_window, QStringLiteral("PlanetScroller"))->triggerAction(step);
            break;
        }
        case 7:
        case 8: {
            if (chance(40)) {
                const bool add = chance(60);
                note(add ? QStringLiteral("Add") : QStringLiteral("Remove"));
                QTest::mouseClick(
                    control(m_window,
                            add ? QStringLiteral("AddTAbutton") : QStringLiteral("RemoveTAButton")),
                    Qt::LeftButton);
            } else {
                const int i = anyPlayer();
                note(QStringLiteral("trade label %1").arg(i));
                QTest::mouseClick(control(m_window, "TradePlayer", i), Qt::LeftButton);
            }
            break;
        }
        case 9: {
            const char *law = std::array {"Tres",  "Tres",       "TFree",     "TRestr",
                                          "TStop", "MenuLabour", "MenuTavrin"}[pick(0, 6)];
            note(QStringLiteral("menu %1").arg(QLatin1String(law)));
            command(law)->trigger();
            break;
        }
        case 10: {
            const int bar = pick(0, 3);
            const bool up = chance(50);
            note(QStringLiteral("modifier %1 %2").arg(bar).arg(up ? "up" : "down"));
            inModal(
                [bar, up](QWidget &form) {
                    control<QScrollBar>(form, "VScroll1", bar)
                        ->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                           : QAbstractSlider::SliderSingleStepAdd);
                },
                [this] { command("MenuTechMod")->trigger(); });
            break;
        }
        case 11: {
            const int i = anyPlayer();
            const QString name = std::array {QStringLiteral("Zoë"), QStringLiteral("李雷"),
                                             QStringLiteral("🚀 Ace"), QString(),
                                             QStringLiteral("O'Neill")}[pick(0, 4)];
            const int swatch = pick(1, 12);
            const bool shortName = chance(30);
            note(QStringLiteral("name player %1 '%2' colour %3").arg(i).arg(name).arg(swatch));
            inModal(
                [name, swatch, shortName](QWidget &form) {
                    auto *entry = control<QLineEdit>(form, QStringLiteral("NameEntry"));
                    entry->selectAll();
                    QTest::keyClick(entry, Qt::Key_Delete);
                    // Typed as an input method delivers it: letters beyond ASCII too.
                    QInputMethodEvent typed;
                    typed.setCommitString(name);
                    QApplication::sendEvent(entry, &typed);
                    if (shortName) {
                        auto *shortEntry
                            = control<QLineEdit>(form, QStringLiteral("ShortNameEntry"));
                        shortEntry->selectAll();
                        QTest::keyClicks(shortEntry, QStringLiteral("Q"));
                    }
                    QTest::mouseClick(control(form, "NameColor", swatch), Qt::LeftButton);
                    QTest::mouseClick(control(form, QStringLiteral("ColorOK")), Qt::LeftButton);
                },
                [this, i] {
                    QTest::mouseClick(control(m_window, "PlayerName", i), Qt::LeftButton);
                });
            break;
        }
        case 12: {
            note(QStringLiteral("notes"));
            command("Notes")->trigger();
            auto *notes = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Aant"));
            QTest::keyClicks(notes, QStringLiteral("Round %1 ").arg(pick(1, 9)));
            break;
        }
        case 13:
        case 14:
            note(QStringLiteral("undo"));
            command("Undo")->trigger();
            return true;
        case 15:
            note(QStringLiteral("redo"));
            command("Redo")->trigger();
            return true;
        case 16: {
            const int i = anyPlayer();
            auto *list = control<QComboBox>(m_window, "Race", i);
            const QString race = list->itemText(pick(0, list->count() - 1));
            note(QStringLiteral("race %1 for player %2").arg(race).arg(i));
            chooseRace(m_window, i, race);
            break;
        }
        case 17:
            if (chance(12)) {
                note(QStringLiteral("START"));
                QTest::mouseClick(control(m_window, QStringLiteral("StartGameButton")),
                                  Qt::LeftButton);
            } else {
                const bool more = chance(50);
                note(QStringLiteral("players %1").arg(more ? "up" : "down"));
                control<QScrollBar>(m_window, QStringLiteral("PlayNumScroll"))
                    ->triggerAction(more ? QAbstractSlider::SliderSingleStepSub
                                         : QAbstractSlider::SliderSingleStepAdd);
            }
            break;
        }
        return false;
    }

    // Once the writes handed over have reached the disk, the kept game is the game
    // on screen; the planet panel's view alone travels with the next write.
    QString checkAutosave()
    {
        m_window.session().waitForWrites();
        const QByteArray shown = withoutView(m_window.game());
        QFile file(QDir(m_keep.path()).filePath(QStringLiteral("autosave.kor")));
        if (!file.open(QIODevice::ReadOnly)) {
            // Nothing is kept until something changes.
            return shown == m_start ? QString() : QStringLiteral("no game is kept");
        }
        const SavedGameResult kept = loadGame(file.readAll(), m_window.freshGame());
        if (!kept.game)
            return "the kept game is refused: " + toQString(kept.error);
        if (withoutView(*kept.game) != shown)
            return QStringLiteral("the kept game is not the game on screen");
        // And its history is the window's, step for step, where Undo is.
        const QUndoStack *history = m_window.session().history();
        if (kept.history.size() != std::size_t(history->count())
            || kept.done != std::size_t(history->index()))
            return QStringLiteral("the kept history has %1 steps, %2 done, not %3 and %4")
                .arg(kept.history.size())
                .arg(kept.done)
                .arg(history->count())
                .arg(history->index());
        for (int n = 0; n < history->count(); ++n) {
            const HistoryStep &step = m_window.session().step(n);
            if (kept.history[std::size_t(n)].After != step.After
                || kept.history[std::size_t(n)].Name != step.Name)
                return QStringLiteral("the kept history differs at step %1").arg(n + 1);
        }
        return {};
    }

    // Every figure shown against a recomputation of the loaded game.
    QString checkFigures(const GameModel &game)
    {
        const Statistics stats = computeStatistics(game);
        QStringList shown;
        QStringList expected;
        const auto compare = [&](const char *name, int i, const QString &value) {
            shown << QStringLiteral("%1(%2) %3")
                         .arg(QLatin1String(name))
                         .arg(i)
                         .arg(control<DesignLabel>(m_window, name, i)->text());
            expected << QStringLiteral("%1(%2) %3").arg(QLatin1String(name)).arg(i).arg(value);
        };
        for (int i = 1; i <= game.PlayerCount; ++i) {
            const PlayerFigures &f = stats.Player[std::size_t(i)];
            compare("PlayerResources", i, QString::number(f.Resources));
            compare("PlayerInfluence", i, QString::number(f.Influence));
            compare("PlayerPlanets", i, QString::number(f.Planets));
            compare("PlayerCredits", i, QString::number(f.Credits));
            compare("PlayerRedTech", i, QString::number(f.RedTech));
            compare("PlayerBlueTech", i, QString::number(f.BlueTech));
            compare("PlayerGreenTech", i, QString::number(f.GreenTech));
            compare("PlayerYellowTech", i, QString::number(f.YellowTech));
        }
        // A game just begun shows the ranking's start-up captions.
        const bool asAtStart = !game.Started && sameRecordedInputs(game, m_window.freshGame());
        const TurnOrderList order = rankPlayers(game, stats);
        for (int rank = 1; rank <= game.PlayerCount; ++rank) {
            const auto slot = std::size_t(order[std::size_t(rank)]);
            const PlayerFigures &p = stats.Player[slot];
            compare("PolPlay", rank,
                    asAtStart ? QStringLiteral("Player") : toQString(tableName(game, slot)));
            compare("PRes", rank, QString::number(asAtStart ? 0 : p.Resources));
            compare("PInf", rank, QString::number(asAtStart ? 0 : p.Influence));
            const bool italic = showsLetnevItalics(game, order[std::size_t(rank)]);
            shown << QStringLiteral("italic %1 %2")
                         .arg(rank)
                         .arg(control(m_window, "PolPlay", rank)->font().italic());
            expected << QStringLiteral("italic %1 %2").arg(rank).arg(italic);
        }
        shown << control<DesignLabel>(m_window, QStringLiteral("TradeNumber"))->text();
        expected << toQString(agreementCountSentence(stats.AgreementCount));
        const QString d = firstDifference(shown, expected);
        return d.isEmpty() ? d : "a figure is not what the game gives:\n" + d;
    }

    // The game at the history's step is the one that step made.
    QString checkHistoryStep()
    {
        const auto step = static_cast<qsizetype>(m_window.session().history()->index());
        if (step >= m_after.size())
            return QStringLiteral("the history is at step %1 of %2").arg(step).arg(m_after.size());
        // As the step left it, or changed since only by the trade selection.
        const GameModel expected = *loadGame(m_after[step], m_window.freshGame()).game;
        return sameRecordedInputs(expected, m_window.game())
            ? QString()
            : QStringLiteral("the game at step %1 is not the one that step made").arg(step);
    }

    QRandomGenerator m_random;
    const std::vector<PlanetRecord> &m_catalogue;
    QTemporaryDir m_keep; // the autosave folder
    Corvane m_window;
    QByteArray m_start; // the game as the window starts, before anything is kept, without the view
    // Per step of the history: the game before the action that made it and after.
    QList<QByteArray> m_before;
    QList<QByteArray> m_after;
    bool m_movedInHistory = false; // the last action was an Undo or Redo that moved
    QStringList m_log;
};

} // namespace

class TestRandomWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_catalogue = shippedCatalogue(); }
    void everyReachableStateKeeps_data();
    void everyReachableStateKeeps();

private:
    std::vector<PlanetRecord> m_catalogue;
};

void TestRandomWalk::everyReachableStateKeeps_data()
{
    QTest::addColumn<quint32>("seed");
    const int first = fromEnvironment("QM_WALK_SEED", 1);
    const int seeds = fromEnvironment("QM_WALK_SEEDS", 8);
    for (int seed = first; seed < first + seeds; ++seed)
        QTest::addRow("seed %d", seed) << quint32(seed);
}

void TestRandomWalk::everyReachableStateKeeps()
{
    QFETCH(quint32, seed);
    const int steps = fromEnvironment("QM_WALK_STEPS", DefaultSteps);
    Walk walk(seed, m_catalogue);
    const auto fail = [&](const QString &what) {
        const QString replay = QStringLiteral("replay: QM_WALK_SEED=%1 QM_WALK_SEEDS=1 "
                                              "QM_WALK_STEPS=%2 tst_randomwalk\nactions: %3\n")
                                   .arg(seed)
                                   .arg(steps)
                                   .arg(walk.log().join(QStringLiteral("; ")));
        QFAIL(qPrintable(replay + what));
    };
    for (int step = 1; step <= steps; ++step) {
        walk.act();
        if (const QString d = walk.check(); !d.isEmpty())
            return fail(QStringLiteral("after action %1: ").arg(step) + d);
    }
    if (const QString d = walk.walkTheHistory(); !d.isEmpty())
        return fail(d);
}

QTEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
