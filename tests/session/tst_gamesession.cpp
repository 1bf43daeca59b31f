// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play with no window at all: each command one step and one signal,
// Undo, Redo and a jump restoring the game exactly, the history's bound, the
// game handed to the autosave and continued by the next run, Save written from
// the autosave's thread, and a game replaced.

#include "hostilefiles.h"
#include "model/gamecommands.h"
#include "model/savedgame.h"
#include "session/autosave.h"
#include "session/gamesession.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <vector>

// Drives a GameSession without a window and checks what it signals, what its undo stack holds and
// what lands on the disk. The tests build a session on made-up planets, take it past START and
// then act on it through act(), trade(), edit() or the undo stack. Heard collects the changed
// signals, and saveGame() or savedGame() turns a game into bytes so that two states compare as a
// whole. For the disk, a second Autosave on the same folder reads what the session kept; except
// right after START, a test first flushes or waits for the writer's thread, or it could read
// before the write.
Q_DECLARE_METATYPE(SessionChange)

namespace {

std::vector<PlanetRecord> catalogue()
{
    // The values follow from the index, so every run gets the same planets: resources go 0 to 3
    // and influence 0 to 2, and P7 has 3 and 1. The tests set owners by index up to 7, so the list
    // must stay longer than that.
    std::vector<PlanetRecord> planets;
    for (int p = 0; p < 30; ++p) {
        PlanetRecord planet;
        planet.Name = "P" + std::to_string(p);
        planet.Resources = static_cast<std::uint8_t>(p % 4);
        planet.Influence = static_cast<std::uint8_t>(p % 3);
        planets.push_back(planet);
    }
    return planets;
}

// Every change the session said, in order.
struct Heard
{
    explicit Heard(GameSession &session)
    {
        // The connection has no context object, so it lasts as long as the session, and the lambda
        // holds this. A Heard must therefore not be copied or moved, and the session must say
        // nothing more once it is gone. The call is direct, so a change is in the list before the
        // session's call returns.
        QObject::connect(&session, &GameSession::changed,
                         [this](const SessionChange &change) { changes.push_back(change); });
    }

    // The one change since the last call, or a Step with before 99 when there
    // was not exactly one.
    SessionChange one()
    {
        // The exchange empties the list as it is read, so the next call counts from here. The
        // tests compare before and after with numbers up to 4, so a 99 shows up as a mismatch.
        const std::vector<SessionChange> said = std::exchange(changes, {});
        return said.size() == 1 ? said.front() : SessionChange {SessionChange::Kind::Step, 99, 99};
    }

    std::vector<SessionChange> changes;
};

// A session past START with six players.
void begin(GameSession &session)
{
    // The player count is set before START, and the history is empty once this is done: the tests
    // count their steps from 0 after it.
    session.act(QStringLiteral("Number of Players"), [](GameModel &g) { setPlayerCount(g, 6); });
    session.startPlay();
}

// A step that toggles Labour Union: n of them leave it in force when n is odd.
void toggleLabour(GameSession &session)
{
    // The new value is read from the game inside the edit, not passed in, so calls in a row really
    // alternate, also inside one open step.
    session.act(QStringLiteral("Labour Union"),
                [](GameModel &g) { setLabourUnion(g, !g.Law.LabourUnion); });
}

using Action = std::function<void(GameSession &)>;

} // namespace

// Lets addColumn and QFETCH carry an Action through QVariant. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace and before the first use in a test.
Q_DECLARE_METATYPE(Action)

class TestGameSession : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot with the _data suffix first and then the test once for each row, so
    // the two names must stay in step. Each run builds its own session, and no test depends on
    // another.
    void action_isOneSignalAndAtMostOneStep_data();
    void action_isOneSignalAndAtMostOneStep();
    void editsInAnOpenStep_areSaidAtOnceAndMakeOneStep();
    void undoRedoAndJumps_restoreTheGameExactly();
    void undo_settlesTheTradeSelection();
    void historyAtItsBound_dropsTheOldestAndSaysSoOnce();
    void start_isOnTheDiskBeforeItReturns();
    void keptGame_continuesInTheNextRun();
    void save_writesWhatTheGuiThreadWouldHave_data();
    void save_writesWhatTheGuiThreadWouldHave();
    void saveThatFails_saysWhyAndLeavesTheGameUnsaved();
    void newGame_replacesTheGameAndSetsTheOldOneAside();
    void notes_areAChangeOnlyWhenAStepChangesThem_data();
    void notes_areAChangeOnlyWhenAStepChangesThem();
};

void TestGameSession::action_isOneSignalAndAtMostOneStep_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("a law") << Action(toggleLabour) << true;
    QTest::newRow("space docks") << Action([](GameSession &s) {
        s.act(QStringLiteral("Space Docks"), [](GameModel &g) { setSpaceDocks(g, 2, 3); });
    }) << true;
    QTest::newRow("a planet handed over") << Action([](GameSession &s) {
        s.act(QStringLiteral("Give"), [](GameModel &g) { g.Planets[4].Owner = 3; });
    }) << true;
    // This row and the next two do change the game, yet must leave the history alone: a signal
    // with recorded false still tells listeners to look again.
    QTest::newRow("the planet panel's view: no step") << Action([](GameSession &s) {
        s.act(QStringLiteral("View"), [](GameModel &g) { g.PanelPlayer = 2; });
    }) << false;
    QTest::newRow("the notes: no step") << Action([](GameSession &s) {
        s.act(QStringLiteral("Notes"), [](GameModel &g) { g.NotesText = "round 3"; });
    }) << false;
    QTest::newRow("Add pressed: no step yet") << Action([](GameSession &s) {
        s.trade(QStringLiteral("Trade Agreement"), &TradeSelection::pressAdd);
    }) << false;
    // An edit that leaves the game as it was still gives its one signal, but no step that Undo
    // would appear to do nothing for.
    QTest::newRow("nothing changed")
        << Action([](GameSession &s) { s.act(QStringLiteral("Labour Union"), [](GameModel &) {}); })
        << false;
    // The outer Step closes when the lambda returns, and only then is the one signal sent. The law
    // is in force before the row starts, so three toggles take it off, on and off: a net change,
    // hence one step. Two toggles would end where they began.
    QTest::newRow("steps opened inside a step join it") << Action([](GameSession &s) {
        const GameSession::Step outer(s, QStringLiteral("Tech Modifiers"));
        toggleLabour(s);
        toggleLabour(s);
        toggleLabour(s);
    }) << true;
}

void TestGameSession::action_isOneSignalAndAtMostOneStep()
{
    QFETCH(Action, action);
    QFETCH(bool, recorded);

    GameSession session(startState(catalogue()));
    begin(session);
    // One step is made before listening starts, so before is 1 and not 0: a recorded action must
    // give 1 to 2, any other 1 to 1.
    toggleLabour(session);
    Heard heard(session);
    action(session);

    const SessionChange change = heard.one();
    QCOMPARE(change.kind, SessionChange::Kind::Step);
    QCOMPARE(change.before, std::size_t(1));
    QCOMPARE(change.after, std::size_t(recorded ? 2 : 1));
    QCOMPARE(change.recorded, recorded);
    QCOMPARE(session.history()->count(), recorded ? 2 : 1);
    // Nothing has been undone here, so the steps held and the steps done must be equally many.
    QCOMPARE(session.steps().size(), session.done());
}

void TestGameSession::editsInAnOpenStep_areSaidAtOnceAndMakeOneStep()
{
    GameSession session(startState(catalogue()));
    begin(session);
    Heard heard(session);
    {
        // The Step closes in its destructor, so the inner braces decide when the step is recorded.
        // Each edit() inside is said at once as Edited; the end of the block adds the closing Step
        // change.
        const GameSession::Step step(session, QStringLiteral("Name of Player 2"));
        QCOMPARE(heard.changes.size(), std::size_t(0)); // opening a step says nothing
        session.edit([](GameModel &g) { setPlayerName(g, 2, "Ch"); });
        session.edit([](GameModel &g) { setPlayerName(g, 2, "Chen"); });
        QCOMPARE(heard.changes.size(), std::size_t(2));
        QCOMPARE(heard.changes[0].kind, SessionChange::Kind::Edited);
        QCOMPARE(session.game().Players[2].Name, std::string("Chen"));
        QVERIFY(session.stepOpen());
        // Drops the two Edited changes, so that one() below sees just what closing the step says.
        heard.changes.clear();
    }
    QCOMPARE(heard.one().kind, SessionChange::Kind::Step);
    QCOMPARE(session.history()->count(), 1);
    QCOMPARE(QString::fromStdString(session.step(0).Name), QStringLiteral("Name of Player 2"));
}

void TestGameSession::undoRedoAndJumps_restoreTheGameExactly()
{
    GameSession session(startState(catalogue()));
    begin(session);
    // after[n] is the game's text with n steps done, without the history. Four steps give after[0]
    // to after[4], and each undo, redo or jump below must land on the entry of its index byte for
    // byte.
    std::vector<QByteArray> after {saveGame(session.game())}; // the game after n steps
    const std::vector<Action> steps {
        toggleLabour,
        [](GameSession &s) {
            s.act(QStringLiteral("Space Docks"), [](GameModel &g) { setSpaceDocks(g, 2, 2); });
        },
        [](GameSession &s) {
            s.act(QStringLiteral("Give"), [](GameModel &g) { g.Planets[7].Owner = 5; });
        },
        [](GameSession &s) {
            s.act(QStringLiteral("Tavrin"), [](GameModel &g) { setTavrinHouseRules(g, true); });
        },
    };
    for (const Action &step : steps) {
        step(session);
        after.push_back(saveGame(session.game()));
    }
    Heard heard(session);

    session.history()->undo();
    SessionChange change = heard.one();
    QCOMPARE(change.kind, SessionChange::Kind::Undone);
    QCOMPARE(change.before, std::size_t(4));
    QCOMPARE(change.after, std::size_t(3));
    QCOMPARE(saveGame(session.game()), after[3]);
    // stepsDone() leaves out what was undone: three of the four steps remain, and the last of them
    // is "Give", since "Tavrin" was just taken back.
    QCOMPARE(session.stepsDone().steps.size(), std::size_t(3));
    // Without names, the same steps at the same times.
    const GameHistory named = session.stepsDone();
    const GameHistory unnamed = session.stepsDone(GameSession::StepNames::Left);
    QCOMPARE(unnamed.steps, named.steps);
    QCOMPARE(unnamed.made, named.made);
    QCOMPARE(named.names.back(), QStringLiteral("Give"));
    QVERIFY(unnamed.names.empty());

    session.history()->redo();
    change = heard.one();
    QCOMPARE(change.kind, SessionChange::Kind::Redone);
    QCOMPARE(saveGame(session.game()), after[4]);

    // A jump over several steps is one Jumped change from 4 to 1, not three undos. It also moves
    // the stack's index, so the Undo and Redo commands go on from step 1.
    session.goToStep(1);
    change = heard.one();
    QCOMPARE(change.kind, SessionChange::Kind::Jumped);
    QCOMPARE(change.before, std::size_t(4));
    QCOMPARE(change.after, std::size_t(1));
    QCOMPARE(saveGame(session.game()), after[1]);
    QCOMPARE(session.history()->index(), 1);
    QCOMPARE(session.steps().size(), std::size_t(4)); // the undone stay for Redo

    // A whole run of undos set on the stack at once is said once.
    session.goToStep(4);
    // The jump back to 4 has been said too; it is cleared so that only the undos from setIndex(0)
    // are counted.
    heard.changes.clear();
    session.history()->setIndex(0);
    change = heard.one();
    QCOMPARE(change.kind, SessionChange::Kind::Undone);
    QCOMPARE(change.after, std::size_t(0));
    QCOMPARE(saveGame(session.game()), after[0]);

    // A new step from there drops the steps undone.
    toggleLabour(session);
    change = heard.one();
    QCOMPARE(change.kind, SessionChange::Kind::Step);
    QVERIFY(change.recorded);
    QCOMPARE(session.steps().size(), std::size_t(1));
    // The first step was also toggleLabour on the same game, so replaying it from after[0] must
    // give after[1] again, with the four undone steps replaced by one.
    QCOMPARE(saveGame(session.game()), after[1]);
}

void TestGameSession::undo_settlesTheTradeSelection()
{
    GameSession session(startState(catalogue()));
    begin(session);
    session.trade(QStringLiteral("Trade Agreement"), &TradeSelection::pressAdd);
    session.trade(QStringLiteral("Trade Agreement"), [](TradeSelection &t) { t.pickPlayer(1); });
    session.trade(QStringLiteral("Trade Agreement"), [](TradeSelection &t) { t.pickPlayer(2); });
    QVERIFY(session.game().Trade.hasAgreement(1, 2));
    QCOMPARE(session.game().TradeInfo, std::string("Player 2 and Player 1 make a TA"));
    // Pressing Add again makes no step, so the undo below still takes back the agreement. The
    // half-made selection is not part of that step and has to be reset to Idle along with its
    // text, or it would refer to a game that is gone.
    session.trade(QStringLiteral("Trade Agreement"), &TradeSelection::pressAdd);
    QCOMPARE(session.game().TradeState, int(TradeSelection::AddFirst));

    session.history()->undo();
    QVERIFY(!session.game().Trade.hasAgreement(1, 2));
    QCOMPARE(session.game().TradeState, int(TradeSelection::Idle));
    QCOMPARE(session.game().TradeInfo, tradeStartInfo());
}

void TestGameSession::historyAtItsBound_dropsTheOldestAndSaysSoOnce()
{
    // A first session measures what eight toggles take, so the limit for the second follows the
    // size of a saved step and needs no fixed number. Eight steps then just fit and the ninth goes
    // over.
    GameSession measure(startState(catalogue()));
    begin(measure);
    for (int n = 0; n < 8; ++n)
        toggleLabour(measure);
    qint64 bytes = 0;
    for (const HistoryStep *step : measure.steps())
        bytes += savedStepBytes(*step);

    GameSession session(startState(catalogue()));
    session.setHistoryLimit(bytes);
    begin(session);
    QSignalSpy said(&session, &GameSession::historyShortened);
    for (int n = 0; n < 8; ++n)
        toggleLabour(session);
    QCOMPARE(session.history()->count(), 8);
    QCOMPARE(said.count(), 0);

    Heard heard(session);
    toggleLabour(session);
    // Dropping the oldest steps shifts the index of those that stay, so listeners get Replaced,
    // not Step, and must read the whole list again.
    QCOMPARE(heard.one().kind, SessionChange::Kind::Replaced); // the oldest rows are gone
    const int count = session.history()->count();
    QVERIFY2(count >= 6 && count < 9, qPrintable(QString::number(count)));
    QCOMPARE(session.done(), std::size_t(count));
    QCOMPARE(said.count(), 1);
    QVERIFY(session.game().Law.LabourUnion); // nine toggles

    for (int n = 0; n < 20; ++n)
        toggleLabour(session);
    // The bound is hit again and again during these 20 steps, but the notice comes once for the
    // game.
    QCOMPARE(said.count(), 1);
    QVERIFY(session.history()->count() <= 8);
    const int left = session.history()->count();
    // Step 0 is now the oldest state still reachable, not the start of play. After 29 toggles the
    // law is in force, and going back flips it once per step left: with 7 left it ends off, with 8
    // on.
    session.goToStep(0);
    QCOMPARE(session.game().Law.LabourUnion, left % 2 == 0);
}

void TestGameSession::start_isOnTheDiskBeforeItReturns()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    GameSession session(startState(catalogue()));
    session.setAutosaveFolder(folder.path());
    session.act(QStringLiteral("Number of Players"), [](GameModel &g) { setPlayerCount(g, 4); });
    session.startPlay();

    // No wait for the writer's thread: START's write is done as it returns.
    const std::optional<Autosave::Pending> pending = Autosave(folder.path()).pending();
    // QVERIFY leaves the test when nothing is pending, so the optional is not read empty below.
    // The same guard stands before the other reads of this kind.
    QVERIFY(pending);
    const SavedGameResult kept = loadGame(pending->game, session.startState());
    QVERIFY(kept.game);
    QVERIFY(kept.game->Started);
    QCOMPARE(kept.game->PlayerCount, 4);
}

void TestGameSession::keptGame_continuesInTheNextRun()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QByteArray played;
    {
        // The inner block ends the first session before the second one takes the same folder, as
        // when the program is closed and started again. The text to compare with is copied out
        // beforehand.
        GameSession run(startState(catalogue()));
        run.setAutosaveFolder(folder.path());
        begin(run);
        for (int n = 0; n < 3; ++n)
            toggleLabour(run);
        run.history()->undo();
        // Notes make no step, so they do not drop the undone third toggle: the file must hold 3
        // steps with 2 done. Were this recorded, the redo at the end would have nothing to bring
        // back.
        run.act(QStringLiteral("Notes"), [](GameModel &g) { g.NotesText = "kept"; });
        run.flush();
        played = run.savedGame();
    }

    GameSession next(startState(catalogue()));
    next.setAutosaveFolder(folder.path());
    const std::optional<Autosave::Pending> pending = Autosave(folder.path()).pending();
    QVERIFY(pending);
    SavedGameResult kept = loadGame(pending->game, next.startState());
    QVERIFY(kept.game);
    Heard heard(next);
    next.recover(*kept.game, std::move(kept.history), kept.done);
    QCOMPARE(heard.one().kind, SessionChange::Kind::Replaced);
    QCOMPARE(next.savedGame(), played);
    QCOMPARE(next.history()->count(), 3);
    QCOMPARE(next.done(), std::size_t(2));
    next.history()->redo();
    // Two toggles done leave the law off; redoing the third puts it in force, which shows that
    // undone steps survive the file too.
    QVERIFY(next.game().Law.LabourUnion);
}

void TestGameSession::save_writesWhatTheGuiThreadWouldHave_data()
{
    QTest::addColumn<bool>("kept"); // an autosave folder from the start
    QTest::addColumn<bool>("keptLater"); // a folder set only after the play
    QTest::addColumn<bool>("bounded"); // the history's bound drops the oldest steps
    QTest::newRow("kept in a folder") << true << false << false;
    QTest::newRow("no autosave folder") << false << false << false;
    QTest::newRow("a folder set after the play") << false << true << false;
    QTest::newRow("oldest steps dropped by the bound") << true << false << true;
}

// Save Game makes the file on the writer's thread from the texts of the steps
// it keeps: byte for byte the text the game and its history make on the GUI
// thread (notes, names, several players, a step undone), and the game counts
// as saved once it is written. Waiting for the writes (Exit, New Game) gives
// the outcome before it returns.
void TestGameSession::save_writesWhatTheGuiThreadWouldHave()
{
    QFETCH(bool, kept);
    QFETCH(bool, keptLater);
    QFETCH(bool, bounded);
    const QTemporaryDir folder;
    const QTemporaryDir games;
    GameSession session(startState(catalogue()));
    if (kept)
        session.setAutosaveFolder(folder.path());
    if (bounded)
        session.setHistoryLimit(qint64 {6} * 480);
    const QSignalSpy shortened(&session, &GameSession::historyShortened);
    session.act(QStringLiteral("Players"), [](GameModel &g) { setPlayerCount(g, 7); });
    // Quotes and a letter outside ASCII here, and a line break in the notes, make the writer's
    // text depend on its escaping and encoding.
    session.act(QStringLiteral("Name"), [](GameModel &g) { setPlayerName(g, 3, "Zoë \"Z\""); });
    session.startPlay();
    for (int n = 0; n < 12; ++n) {
        // The first argument runs from 1 to 7, within the seven players set above. The last call
        // passes 5 and 1 where n = 4 passed 5 and 4, so it is a real change and the undo below
        // takes back exactly that.
        session.act(QStringLiteral("Docks"),
                    [n](GameModel &g) { setSpaceDocks(g, n % 7 + 1, n % 5); });
        if (n % 4 == 0)
            toggleLabour(session);
    }
    session.act(QStringLiteral("Notes"), [](GameModel &g) { g.NotesText = "Round 4\nJord fell"; });
    session.history()->undo();
    if (keptLater)
        session.setAutosaveFolder(folder.path());
    QVERIFY(session.done() < session.steps().size());
    QCOMPARE(shortened.count(), bounded ? 1 : 0);
    // Taken before save(), on this thread, as the text the file must match. The check above makes
    // sure it contains an undone step.
    const QByteArray expected = session.savedGame();

    QSignalSpy saved(&session, &GameSession::saved);
    const QString path = QDir(games.path()).filePath(QStringLiteral("game.kor"));
    session.save(path);
    // Waiting also delivers the saved signal, so the spy can be read without running the event
    // loop. An empty text in it means the file was written.
    session.waitForWrites();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toString(), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    QVERIFY(loadGame(expected, session.startState()).game);
    // Saved: nothing is offered at the next start, and the record of the
    // temporary file is cleared.
    QVERIFY(!Autosave(folder.path()).pending());
    QCOMPARE(QDir(games.path()).entryList(QDir::Files), QStringList {"game.kor"});

    // The next change is unsaved again.
    toggleLabour(session);
    session.waitForWrites();
    // Without an autosave folder nothing is kept, so nothing can be pending, however unsaved the
    // game is.
    QCOMPARE(Autosave(folder.path()).pending().has_value(), kept || keptLater);
}

void TestGameSession::saveThatFails_saysWhyAndLeavesTheGameUnsaved()
{
    const QTemporaryDir folder;
    const QTemporaryDir games;
    GameSession session(startState(catalogue()));
    session.setAutosaveFolder(folder.path());
    begin(session);
    toggleLabour(session);
    QSignalSpy saved(&session, &GameSession::saved);
    // Only the target of the save cannot be written; the autosave folder is an ordinary one, so
    // the game must still be kept there afterwards.
    const QString path = folderInsideAFile(games) + QStringLiteral("/game.kor");
    session.save(path);
    // The answer comes through the event loop as well.
    QVERIFY(saved.wait(60000));
    QCOMPARE(saved.count(), 1);
    const QString problem = saved.first().first().toString();
    QVERIFY2(problem.startsWith(QStringLiteral("cannot write \"")), qPrintable(problem));
    session.waitForWrites();
    QCOMPARE(saved.count(), 1);
    QVERIFY(Autosave(folder.path()).pending());
}

void TestGameSession::newGame_replacesTheGameAndSetsTheOldOneAside()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    GameSession session(startState(catalogue()));
    session.setAutosaveFolder(folder.path());
    begin(session);
    toggleLabour(session);
    QVERIFY(session.inProgress());
    // Taken before newGame(), which empties the session. The backup has to equal it byte for byte,
    // history included.
    const QByteArray played = session.savedGame();
    Heard heard(session);

    session.newGame();
    QCOMPARE(heard.one().kind, SessionChange::Kind::Replaced);
    QVERIFY(!session.inProgress());
    QCOMPARE(session.history()->count(), 0);
    QCOMPARE(saveGame(session.game()), saveGame(session.startState()));

    // The old game is set aside through the writer's thread, so the backup can be read only after
    // this wait.
    session.waitForWrites();
    QFile backup(Autosave(folder.path()).backupPath(1));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), played);
    // A new game has nothing not saved: nothing is offered at the next start.
    QVERIFY(!Autosave(folder.path()).pending());
}

void TestGameSession::notes_areAChangeOnlyWhenAStepChangesThem_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("unsaved"); // the next start offers the game
    QTest::addColumn<QString>("notes"); // after it

    const QString loaded = QStringLiteral("Round 2: Alexandra owes Bo two planets.");
    QTest::newRow("a view") << Action([](GameSession &s) {
        s.act(QStringLiteral("View"), [](GameModel &g) { g.PanelPlayer = 2; });
    }) << false << loaded;
    QTest::newRow("a law") << Action(toggleLabour) << true << loaded;
    QTest::newRow("the notes written") << Action([](GameSession &s) {
        s.act(QStringLiteral("Notes"), [](GameModel &g) { g.NotesText += " Paid."; });
    }) << true << loaded + QStringLiteral(" Paid.");
    QTest::newRow("the notes written back as they were") << Action([](GameSession &s) {
        // Assigns a copy with the same characters: what counts is whether the text differs at the
        // end, not whether it was written to.
        s.act(QStringLiteral("Notes"),
              [](GameModel &g) { g.NotesText = std::string(g.NotesText); });
    }) << false << loaded;
    // The notes change inside a step that is recorded for the law, so the test shows that the
    // cleared notes reach the disk along with it.
    QTest::newRow("a law, then the notes in one step") << Action([](GameSession &s) {
        const GameSession::Step step(s, QStringLiteral("Labour Union"));
        toggleLabour(s);
        s.act(QStringLiteral("Notes"), [](GameModel &g) { g.NotesText.clear(); });
    }) << true << QString();
}

// A game loaded from a file is saved; what a step does to its notes, which a
// step does not copy, decides whether it is saved still.
void TestGameSession::notes_areAChangeOnlyWhenAStepChangesThem()
{
    QFETCH(Action, action);
    QFETCH(bool, unsaved);
    QFETCH(QString, notes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    GameSession session(startState(catalogue()));
    session.setAutosaveFolder(folder.path());
    GameModel game = session.startState();
    setPlayerCount(game, 4);
    startPlay(game);
    game.NotesText = "Round 2: Alexandra owes Bo two planets.";
    // The game is made with the model's own functions and loaded with no history, so it counts as
    // saved. The check below confirms this starting point; without it a row expecting true could
    // pass for the wrong reason.
    session.load(game, {}, 0);
    session.waitForWrites();
    QVERIFY(!Autosave(folder.path()).pending());

    action(session);
    session.flush();
    QCOMPARE(session.game().NotesText, notes.toStdString());
    const std::optional<Autosave::Pending> pending = Autosave(folder.path()).pending();
    QCOMPARE(pending.has_value(), unsaved);
    if (pending) {
        const SavedGameResult kept = loadGame(pending->game, session.startState());
        QVERIFY(kept.game);
        QCOMPARE(kept.game->NotesText, notes.toStdString());
    }
}

// Creates a QCoreApplication and no GUI, which is enough for the event loop that
// QSignalSpy::wait() needs. The moc file is included below because the class with Q_OBJECT is
// defined in a source file.
QTEST_GUILESS_MAIN(TestGameSession)
#include "tst_gamesession.moc"
