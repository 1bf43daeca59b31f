// SPDX-License-Identifier: GPL-3.0-or-later
// A game is read and checked off the GUI thread while the window waits: the
// window is disabled until the read ends, on success and on refusal alike, a
// progress dialog says what is read once the read lasts, and the game comes
// whole, the same as a read on the GUI thread gives it, or its refusal with
// the same words; recovery the same. A game handed over during a read waits
// for its end, Load Game chosen meanwhile does nothing, and a window closed
// during a read leaves the read to end alone.
//
// Each read is held on its thread until the test has seen the window wait, so
// nothing here depends on how long a read takes.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/gamecommands.h"
#include "model/savedgame.h"
#include "session/autosave.h"
#include "session/gamesession.h"
#include "testcatalogue.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Holds every read on its thread until let go.
class HeldReads
{
public:
    void install(GameKeeper &keeper)
    {
        keeper.setProgressDelay(std::chrono::milliseconds(0));
        keeper.setBeforeReading([state = m_state] {
            state->thread = QThread::currentThread();
            state->atOnce.fetch_add(1);
            state->most = std::max(state->most.load(), state->atOnce.load());
            state->held.release();
            state->go.acquire();
            state->atOnce.fetch_sub(1);
        });
    }
    bool holding() const { return m_state->held.available() > 0; }
    void letGo()
    {
        m_state->held.acquire();
        m_state->go.release();
        ++m_letGo;
    }
    int letGoCount() const { return m_letGo; }
    QThread *thread() const { return m_state->thread; }
    int mostAtOnce() const { return m_state->most; }

private:
    struct State
    {
        QSemaphore held; // a read waits
        QSemaphore go;
        std::atomic<QThread *> thread {nullptr};
        std::atomic<int> atOnce {0};
        std::atomic<int> most {0};
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    int m_letGo = 0;
};

// Answers what the keeper asks: yes to every question; records the rest.
struct Answers : GameKeeper::Prompts
{
    QStringList told;
    bool continueLastGame(const QDateTime &) override { return true; }
    bool startNewGame() override { return true; }
    bool replaceFile(const QString &, QWidget *) override { return true; }
    void cannotKeep(const QString &message) override { told << message; }
    void cannotContinue(const QString &message) override { told << message; }
    bool loadHandedGame(const QString &) override { return true; }
    void cannotLoad(const QString &message) override { told << message; }
    void historyShortened(const QString &message) override { told << message; }
};

// Watches the window while reads are held: a read is let go once the window
// shows that it waits (disabled, its progress shown), and what it showed is
// recorded; `during` runs then, before the read goes on. An error box is
// answered and the Load Game dialog closed after it.
class Watcher
{
public:
    Watcher(Corvane &window, HeldReads &held)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &window, [this, &window, &held] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                errorText = box->text();
                QWidget *form = box->parentWidget();
                box->button(QMessageBox::Ok)->click();
                QTimer::singleShot(0, form, [form] { form->close(); });
                return;
            }
            const auto *progress
                = window.findChild<QProgressDialog *>(QStringLiteral("LoadProgress"));
            if (!held.holding() || !progress || !progress->isVisible())
                return;
            labels << progress->labelText();
            disabledEveryTime = disabledEveryTime && !window.isEnabled();
            if (during)
                during();
            if (held.holding())
                held.letGo();
        });
        m_timer.start();
    }

    QStringList labels; // the progress dialog's text, once a read
    bool disabledEveryTime = true;
    QString errorText;
    std::function<void()> during;

private:
    QTimer m_timer;
};

// A saved game of the test catalogue (or of another one) with three steps, the
// last undone, and `notes`.
QByteArray savedGameText(int planets, const std::string &notes = {})
{
    GameModel game = Corvane(testCatalogue(planets)).freshGame();
    std::vector<HistoryStep> steps;
    const auto step = [&](const char *name, const std::function<void(GameModel &)> &act) {
        const GameModel before = game;
        act(game);
        steps.emplace_back(name, QDateTime(QDate(2026, 12, 29), QTime(20, 0), Qt::UTC), before,
                           game);
    };
    step("Players", [](GameModel &g) { setPlayerCount(g, 10); });
    step("Labour Union", [](GameModel &g) { setLabourUnion(g, true); });
    step("Free Trade", [](GameModel &g) { g.Law.FreeTrade = true; });
    steps.back().Change.undo(game);
    game.NotesText = notes;
    std::vector<const HistoryStep *> pointers;
    pointers.reserve(steps.size());
    for (const HistoryStep &s : steps)
        pointers.push_back(&s);
    return saveGame(game, pointers, 2);
}

QString writeGame(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The session holds the game and history the synchronous reader gives: the
// same figures and steps, undo and redo over all of them included.
void checkSameAs(GameSession &session, const SavedGameResult &expected)
{
    std::vector<const HistoryStep *> pointers;
    for (const HistoryStep &step : expected.history)
        pointers.push_back(&step);
    QCOMPARE(session.savedGame(), saveGame(*expected.game, pointers, expected.done));
    QCOMPARE(std::size_t(session.history()->count()), expected.history.size());
    QCOMPARE(std::size_t(session.history()->index()), expected.done);
    GameModel walk = *expected.game;
    for (std::size_t n = expected.done; n-- > 0;)
        expected.history[n].Change.undo(walk);
    session.history()->setIndex(0);
    QVERIFY(sameRecordedInputs(session.game(), walk));
    for (const HistoryStep &step : expected.history)
        step.Change.redo(walk);
    session.history()->setIndex(session.history()->count());
    QVERIFY(sameRecordedInputs(session.game(), walk));
}

} // namespace

class TestBackgroundRead : public QObject
{
    Q_OBJECT

private slots:
    void load_waitsDisabledThenGivesTheGameOrItsRefusal_data();
    void load_waitsDisabledThenGivesTheGameOrItsRefusal();
    void recovery_waitsDisabledThenContinuesTheSameGame();
    void gameHandedDuringARead_waitsForItsEnd();
    void windowClosedDuringARead_leavesTheReadToEnd();
};

void TestBackgroundRead::load_waitsDisabledThenGivesTheGameOrItsRefusal_data()
{
    QTest::addColumn<int>("planets"); // of the list the game was made with
    QTest::newRow("a game with its history") << 20;
    QTest::newRow("a game of another planet list") << 19;
}

void TestBackgroundRead::load_waitsDisabledThenGivesTheGameOrItsRefusal()
{
    QFETCH(int, planets);
    const QTemporaryDir dir;
    const QString path = writeGame(dir, QStringLiteral("round 3.kor"), savedGameText(planets));
    Corvane window(testCatalogue(20));
    window.setGamesFolder(dir.path());
    window.show();
    const SavedGameResult expected = readSavedGame(path, window.freshGame());
    HeldReads held;
    held.install(window.keeper());
    Watcher watcher(window, held);

    QTimer::singleShot(0, &window, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText("round 3.kor");
        QTest::mouseClick(control(*dialog, QStringLiteral("Loa")), Qt::LeftButton);
    });
    window.keeper().loadGame();

    QCOMPARE(held.letGoCount(), 1);
    QVERIFY(held.thread() != QThread::currentThread());
    QCOMPARE(watcher.labels, QStringList {"Loading round 3.kor..."});
    QVERIFY(watcher.disabledEveryTime);
    QVERIFY(window.isEnabled());
    QVERIFY(!window.findChild<QProgressDialog *>());
    if (expected.game) {
        QCOMPARE(watcher.errorText, QString());
        checkSameAs(window.session(), expected);
    } else {
        QCOMPARE(watcher.errorText,
                 "An error occured loading the file.\n" + QString::fromStdString(expected.error));
        QVERIFY(sameRecordedInputs(window.game(), window.freshGame()));
    }
}

void TestBackgroundRead::recovery_waitsDisabledThenContinuesTheSameGame()
{
    const QTemporaryDir kept;
    const QByteArray text = savedGameText(20);
    QCOMPARE(Autosave(kept.path()).store(text, true), QString());
    Corvane window(testCatalogue(20));
    window.setAutosaveFolder(kept.path());
    window.keeper().setPrompts(std::make_unique<Answers>());
    window.show();
    const SavedGameResult expected = loadGame(text, window.freshGame());
    HeldReads held;
    held.install(window.keeper());
    const Watcher watcher(window, held);

    window.offerRecovery();

    // The kept file is read, then, after Yes, checked: both off the GUI thread.
    QCOMPARE(held.letGoCount(), 2);
    QVERIFY(held.thread() != QThread::currentThread());
    QCOMPARE(watcher.labels, QStringList(2, "Reading the game of the last run..."));
    QVERIFY(watcher.disabledEveryTime);
    QVERIFY(window.isEnabled());
    checkSameAs(window.session(), expected);
}

void TestBackgroundRead::gameHandedDuringARead_waitsForItsEnd()
{
    const QTemporaryDir dir;
    const QString first = writeGame(dir, QStringLiteral("1.kor"), savedGameText(20, "game 1"));
    const QString second = writeGame(dir, QStringLiteral("2.kor"), savedGameText(20, "game 2"));
    Corvane window(testCatalogue(20));
    auto *answers = new Answers;
    window.keeper().setPrompts(std::unique_ptr<GameKeeper::Prompts>(answers));
    window.show();
    HeldReads held;
    held.install(window.keeper());
    Watcher watcher(window, held);
    bool loadReturnedAtOnce = false;
    watcher.during = [&] {
        if (held.letGoCount() > 0)
            return;
        window.keeper().openGame(second);
        // Load Game opens no dialog over a read.
        window.keeper().loadGame();
        loadReturnedAtOnce = QApplication::activeModalWidget() == nullptr;
    };

    window.keeper().openGame(first);

    // The game handed meanwhile is read after the first, and it is the one
    // loaded: the newest game handed takes the place of one not yet taken.
    QCOMPARE(held.letGoCount(), 2);
    QCOMPARE(held.mostAtOnce(), 1);
    QVERIFY(loadReturnedAtOnce);
    QCOMPARE(answers->told, QStringList());
    QCOMPARE(window.game().NotesText, std::string("game 2"));
    QVERIFY(window.isEnabled());
}

void TestBackgroundRead::windowClosedDuringARead_leavesTheReadToEnd()
{
    const QTemporaryDir dir;
    const QString path = writeGame(dir, QStringLiteral("1.kor"), savedGameText(20, "game 1"));
    HeldReads held;
    {
        Corvane window(testCatalogue(20));
        window.show();
        held.install(window.keeper());
        bool closed = false;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, &window, [&] {
            if (held.holding() && !closed)
                closed = window.close();
        });
        poll.start();

        window.keeper().openGame(path);

        // The read is still held: the keeper returned without its game.
        QVERIFY(closed);
        QVERIFY(held.holding());
        QVERIFY(!window.isVisible());
        QCOMPARE(window.game().NotesText, std::string());
        held.letGo();
    } // the window waits for the read to end as it goes
    QCOMPARE(held.letGoCount(), 1);
}

QTEST_MAIN(TestBackgroundRead)
#include "tst_backgroundread.moc"
