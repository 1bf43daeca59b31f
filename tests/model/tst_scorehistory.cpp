// SPDX-License-Identifier: GPL-3.0-or-later
// The score charts' figures: after every kind of change of the history (a new
// step, undo, redo, a new branch, another game) they are the figures a replay of
// the steps gives, and only what changed is replayed.

#include "csvrows.h"
#include "model/historycsv.h"
#include "model/replay.h"
#include "model/scorehistory.h"
#include "randomgame.h"
#include "setup/qttranslations.h"

#include <QtTest>

namespace {

// The game and its steps as the window's undo stack holds them: undone steps
// stay until a new step drops them.
struct Table
{
    // The game as it stands after the first `done` entries of `stack`. act(), undo() and redo()
    // each change the game and `done` together, so that steps() and `game` can be handed over as a
    // pair.
    GameModel game;
    std::vector<std::unique_ptr<GameDelta>> stack;
    // How many steps are in force. Entries below `done` are applied, and those from `done` on are
    // undone and wait for a redo.
    std::size_t done = 0;
    QRandomGenerator random;

    // No action is played here, so the table begins at START with an empty stack. The same seed
    // gives the same actions at each run, which lets a failure be repeated.
    Table(int players, quint32 seed)
        : game(play(players, 0, seed).end)
        , random(seed)
    {
    }

    // A step is the difference between two whole games, so the old one has to be copied before the
    // random action changes it.
    void act()
    {
        const GameModel before = game;
        randomAction(game, random);
        // Undone steps must go before the new one is added, or it would land behind them and
        // `stack[done - 1]` would be a step that is not in force. With 31 entries and `done` at
        // 28, three are dropped and the new step becomes entry 28.
        stack.resize(done);
        stack.push_back(std::make_unique<GameDelta>(before, game));
        ++done;
    }
    // Takes the last applied step, so `done` must be above 0. The loops back to START test for
    // that first.
    void undo() { stack[--done]->undo(game); }
    // Needs an undone step to be left, that is, `done` below the size of the stack.
    void redo() { stack[done++]->redo(game); }

    // The applied steps, oldest first. The pointers stay owned by `stack` and hold until act()
    // drops their step or the table goes. A growing stack does not move the steps themselves,
    // since each is allocated on its own.
    std::vector<const GameDelta *> steps() const
    {
        std::vector<const GameDelta *> list;
        for (std::size_t n = 0; n < done; ++n)
            list.push_back(stack[n].get());
        return list;
    }
};

// Every figure of every player of the game at every point, against a replay.
void compareWithReplay(const ScoreHistory &scores, const GameModel &end,
                       const std::vector<const GameDelta *> &steps)
{
    // The replay is given the latest game and the steps that led to it, not the game at START.
    // Entry n holds the figures after n steps. A failed check returns from this helper only: the
    // test is marked as failed, but its caller runs on.
    const std::vector<Statistics> replayed = replayStatistics(end, steps);
    // The counts are compared first, so that the loop below asks the scores for no point they do
    // not have.
    QCOMPARE(scores.points(), replayed.size());
    for (std::size_t n = 0; n < replayed.size(); ++n) {
        // Players count from 1, so entry 0 of `Player` is passed over, and so are the players
        // above PlayerCount.
        for (int p = 1; p <= end.PlayerCount; ++p) {
            const PlayerFigures &expected = replayed[n].Player[static_cast<std::size_t>(p)];
            for (const ScoreMeasure measure : ScoreMeasures)
                QVERIFY2(scores.value(n, p, measure) == scoreOf(expected, measure),
                         qPrintable(QStringLiteral("player %1, %2, after %3 steps")
                                        .arg(p)
                                        .arg(measureName(measure).data())
                                        .arg(n)));
        }
    }
}

} // namespace

// The scores are brought up to date in two ways: update() gets the game and its steps and finds by
// itself what changed, while follow() is also told how many steps were kept. After either,
// replayed() says how many steps that one call ran, and compareWithReplay() checks the figures.
// The summary and the CSV are then read from scores filled the same way.
class TestScoreHistory : public QObject
{
    Q_OBJECT

private slots:
    // English, as the program speaks it: with its plural forms ("1 step", "2 steps").
    void initTestCase()
    {
        // QtTest runs initTestCase() before the first test, so the expected texts can rely on the
        // language. The application object exists by then, as the main macro at the end creates
        // it.
        installTranslations(*QCoreApplication::instance(), LanguageChoice::English);
    }
    void series_equalTheReplayAfterEachStep_data();
    void series_equalTheReplayAfterEachStep();
    void changesOfTheHistory_replayOnlyWhatChanged();
    void follow_keepsTheStepsItIsTold();
    void anotherGameWithTheSameSteps_isReplayedWhole();
    void longGame_followsEveryStepOneByOne();
    void measures_readTheirColumnsFigure();
    void summary_saysEveryPlayersFigureNow_data();
    void summary_saysEveryPlayersFigureNow();
    void historyCsv_readsBackAsTheFigures();
    void historyCsv_headsUnnamedPlayersByTheirCaption();
};

// The values must have the very types of their columns, hence the `u` on the seeds. The row
// without actions covers a history that has just its START point.
void TestScoreHistory::series_equalTheReplayAfterEachStep_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("actions");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("2 players, no step yet") << 2 << 0 << 5u;
    QTest::newRow("2 players, a short game") << 2 << 15 << 7u;
    QTest::newRow("6 players") << 6 << 200 << 1234u;
    QTest::newRow("10 players, a long game") << 10 << 600 << 99u;
}

void TestScoreHistory::series_equalTheReplayAfterEachStep()
{
    QFETCH(int, players);
    QFETCH(int, actions);
    QFETCH(quint32, seed);
    const Played played = play(players, actions, seed);
    const std::vector<const GameDelta *> steps = pointers(played.steps);

    ScoreHistory scores;
    scores.update(played.end, steps);
    compareWithReplay(scores, played.end, steps);
    // These scores held nothing before, so their first update has to run each step once.
    QCOMPARE(scores.replayed(), steps.size());
    // And against the games the table went through, not only the replay.
    for (std::size_t n = 0; n < played.games.size(); ++n)
        QCOMPARE(
            scores.value(n, players, ScoreMeasure::Influence),
            computeStatistics(played.games[n]).Player[static_cast<std::size_t>(players)].Influence);
}

// The counts show that replayed() speaks of the last update and is no running total: 30 steps at
// first, then 1 for the 31st.
void TestScoreHistory::changesOfTheHistory_replayOnlyWhatChanged()
{
    Table table(6, 42u);
    ScoreHistory scores;
    const auto follow = [&](std::size_t replayed, const char *what) {
        scores.update(table.game, table.steps());
        compareWithReplay(scores, table.game, table.steps());
        QVERIFY2(scores.replayed() == replayed,
                 qPrintable(QStringLiteral("%1: %2 replayed").arg(what).arg(scores.replayed())));
    };
    for (int n = 0; n < 30; ++n)
        table.act();
    follow(30, "the first look");
    table.act();
    follow(1, "a new step");
    // Going from 31 steps to 29 costs nothing, since the figures of the earlier points are already
    // there.
    table.undo();
    table.undo();
    follow(0, "two undone");
    // The redone step counts as new, because the update before it saw a history of 29 steps and
    // this one sees 30.
    table.redo();
    follow(1, "one redone");
    // From 30 steps back to 28, then one other step: the history is 29 long, of which 28 are
    // unchanged and 1 is replayed.
    table.undo();
    table.undo();
    table.act();
    follow(1, "a new branch after two undone");
    scores.update(table.game, table.steps());
    QCOMPARE(scores.replayed(), std::size_t {0}); // nothing changed
    while (table.done > 0)
        table.undo();
    follow(0, "back to START");
}

// As the Score Charts window follows the session: it says which steps a change
// kept, and the figures and their highest are a replay's without any step
// compared.
void TestScoreHistory::follow_keepsTheStepsItIsTold()
{
    Table table(8, 7u);
    ScoreHistory scores;
    for (int n = 0; n < 20; ++n)
        table.act();
    scores.follow(table.game, table.steps(), 0); // the first: an update
    // `kept` is the number of leading steps that are the same as at the previous call. What is
    // replayed is the rest: with 20 steps now and 18 kept, 2.
    const auto follow = [&](std::size_t kept, std::size_t replayed, const char *what) {
        scores.follow(table.game, table.steps(), kept);
        compareWithReplay(scores, table.game, table.steps());
        QVERIFY2(scores.replayed() == replayed,
                 qPrintable(QStringLiteral("%1: %2 replayed").arg(what).arg(scores.replayed())));
        // The highest figure is worked out anew over all points and players, starting from 0.
        // After an undo it may have to fall, when the peak lay in a step that is gone.
        const std::vector<Statistics> figures = replayStatistics(table.game, table.steps());
        for (const ScoreMeasure measure : ScoreMeasures) {
            int highest = 0;
            for (const Statistics &stats : figures) {
                for (int p = 1; p <= table.game.PlayerCount; ++p)
                    highest = std::max(highest, scoreOf(stats.Player[std::size_t(p)], measure));
            }
            QVERIFY2(scores.highest(measure) == highest,
                     qPrintable(QStringLiteral("%1: the highest %2 is %3, not %4")
                                    .arg(what, measureName(measure).data())
                                    .arg(scores.highest(measure))
                                    .arg(highest)));
        }
    };
    compareWithReplay(scores, table.game, table.steps());
    table.act();
    follow(20, 1, "a new step");
    // 21 steps become 18. All 18 were there at the last call, so they are all kept.
    table.undo();
    table.undo();
    table.undo();
    follow(18, 0, "three undone");
    table.redo();
    table.redo();
    follow(18, 2, "two redone");
    // One of the 20 steps is undone and another takes its place: 19 are kept and the length is 20
    // again.
    table.undo();
    table.act();
    follow(19, 1, "a new branch");
    while (table.done > 0)
        table.undo();
    follow(0, 0, "back to START");
    // The undone steps are still on the stack, so five can be redone. The last call left no step,
    // so none is kept and all five are replayed.
    for (int n = 0; n < 5; ++n)
        table.redo();
    follow(0, 5, "a jump forward");
}

void TestScoreHistory::anotherGameWithTheSameSteps_isReplayedWhole()
{
    // Two games whose only step is the same change (player 1's docks 1 -> 3),
    // but whose planets differ: the second game's figures are its own.
    GameModel first = play(4, 0, 1u).end;
    GameModel second = first;
    // The planets change hands before the steps are recorded, so the difference between the games
    // is in neither step.
    handOver(second, 0, 1);
    handOver(second, 1, 2);
    std::vector<GameDelta> firstSteps;
    std::vector<GameDelta> secondSteps;
    // The pairs hold pointers, so the loop changes the two games and lists themselves and not
    // copies of them.
    for (auto [game, steps] :
         {std::pair {&first, &firstSteps}, std::pair {&second, &secondSteps}}) {
        const GameModel before = *game;
        setSpaceDocks(*game, 1, 3);
        steps->emplace_back(before, *game);
    }
    // Makes sure the case is the one meant: comparing steps alone would find nothing changed and
    // keep the first game's figures.
    QVERIFY(firstSteps[0] == secondSteps[0]);

    ScoreHistory scores;
    scores.update(first, pointers(firstSteps));
    scores.update(second, pointers(secondSteps));
    compareWithReplay(scores, second, pointers(secondSteps));
    QCOMPARE(scores.replayed(), std::size_t {1});
    // Point 0 lies before the step. Player 1 already holds a planet there in the second game, from
    // the first handOver().
    QVERIFY(scores.value(0, 1, ScoreMeasure::Planets) == 1);
}

void TestScoreHistory::longGame_followsEveryStepOneByOne()
{
    // A six-hour game: 2,000 steps, each followed as the window follows it.
    Table table(10, 2026u);
    ScoreHistory scores;
    QElapsedTimer clock;
    clock.start();
    // The check stands in the test itself and not in a helper, so the first step that replays more
    // than itself ends the test.
    for (int n = 0; n < 2000; ++n) {
        table.act();
        scores.update(table.game, table.steps());
        QCOMPARE(scores.replayed(), std::size_t {1});
    }
    // The clock is read before the full comparison, which would otherwise count as following. The
    // time includes the random actions and the building of each step list, and it is reported
    // without a limit.
    const qint64 elapsed = clock.elapsed();
    compareWithReplay(scores, table.game, table.steps());
    qInfo("2,000 steps followed one by one in %lld ms", elapsed);
}

void TestScoreHistory::measures_readTheirColumnsFigure()
{
    // Four different values, so that a measure reading another column's figure cannot pass.
    const PlayerFigures figures {.Resources = 1, .Influence = 2, .Planets = 3, .Credits = 4};
    QCOMPARE(scoreOf(figures, ScoreMeasure::Resources), 1);
    QCOMPARE(scoreOf(figures, ScoreMeasure::Influence), 2);
    QCOMPARE(scoreOf(figures, ScoreMeasure::Planets), 3);
    QCOMPARE(scoreOf(figures, ScoreMeasure::Credits), 4);
}

void TestScoreHistory::summary_saysEveryPlayersFigureNow_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("said");
    // A caption is followed by its figure: "Player 1 2" is Player 1 with 2 resources. The rows
    // with 0, 1 and 2 steps cover START, the singular and the plural.
    QTest::newRow("at START") << 0 << int(ScoreMeasure::Resources)
                              << "Resources at START: Player 1 0, Alexandra 0, Player 3 0";
    QTest::newRow("one step") << 1 << int(ScoreMeasure::Resources)
                              << "Resources after 1 step: Player 1 2, Alexandra 0, Player 3 0";
    QTest::newRow("steps") << 2 << int(ScoreMeasure::Planets)
                           << "Planets held after 2 steps: Player 1 1, Alexandra 0, Player 3 1";
}

void TestScoreHistory::summary_saysEveryPlayersFigureNow()
{
    QFETCH(int, steps);
    QFETCH(int, measure);
    QFETCH(QString, said);
    GameModel game = play(3, 0, 1u).end;
    setPlayerName(game, 2, "Alexandra");
    std::vector<GameDelta> done;
    // Stops once the row's number of steps is made: 0 makes none, 1 gives planet 2 to player 1,
    // and 2 also gives planet 4 to player 3.
    for (const auto &[slot, owner] : {std::pair {2, 1}, std::pair {4, 3}}) {
        if (int(done.size()) == steps)
            break;
        const GameModel before = game;
        handOver(game, slot, owner); // planets 2 and 4: resources 2 and 0
        done.emplace_back(before, game);
    }
    ScoreHistory scores;
    // The pointers are taken after the last step is added, since a growing vector moves its
    // elements.
    scores.update(game, pointers(done));
    QCOMPARE(QString::fromStdString(scoreSummary(game, scores, ScoreMeasure(measure))), said);
}

void TestScoreHistory::historyCsv_readsBackAsTheFigures()
{
    Played played = play(3, 40, 77u);
    // Names a spreadsheet would split or cut if they were not quoted.
    const std::vector<std::string> names {"Bob, Jr.", "The \"Admiral\"", "Zoë\nof two lines"};
    for (int p = 1; p <= 3; ++p)
        setPlayerName(played.end, p, names[static_cast<std::size_t>(p - 1)]);
    const std::vector<const GameDelta *> steps = pointers(played.steps);
    std::vector<HistoryStepLabel> labels;
    // Label n belongs to step n. Forty steps give the minutes 10 to 49, two digits each. The names
    // take turns between a comma and quotation marks, so the Step column needs quoting as well.
    for (std::size_t n = 0; n < steps.size(); ++n)
        labels.push_back({"2026-12-29T16:" + std::to_string(10 + n) + ":00Z",
                          n % 2 ? "Give Jord to Bob, Jr." : "Space Docks of \"Admiral\""});
    ScoreHistory scores;
    scores.update(played.end, steps);

    const std::string text = historyCsv(played.end, scores, labels);
    QString fault;
    const QList<QStringList> rows = csvRows(QString::fromStdString(text), &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // One header and one row for each step; START has no row of its own.
    QCOMPARE(rows.size(), qsizetype(steps.size() + 1));
    // Two fixed columns, then influence and resources for each player. Player p is at columns 2p
    // and 2p + 1, so player 3 is at 6 and 7.
    QStringList header {"Time", "Step"};
    for (const std::string &name : names)
        header << QString::fromStdString(name) + " influence"
               << QString::fromStdString(name) + " resources";
    QCOMPARE(rows.at(0), header);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const QStringList &row = rows.at(qsizetype(n) + 1);
        QCOMPARE(row.size(), header.size());
        QCOMPARE(row[0], QString::fromStdString(labels[n].made));
        QCOMPARE(row[1], QString::fromStdString(labels[n].name));
        // `games[0]` is the game before any step, so the row of step n belongs to `games[n + 1]`.
        // The figures come from that game directly and not from the scores that filled the CSV.
        const Statistics after = computeStatistics(played.games[n + 1]);
        for (qsizetype p = 1; p <= 3; ++p) {
            QCOMPARE(row[2 * p].toInt(), after.Player[static_cast<std::size_t>(p)].Influence);
            QCOMPARE(row[2 * p + 1].toInt(), after.Player[static_cast<std::size_t>(p)].Resources);
        }
    }
}

void TestScoreHistory::historyCsv_headsUnnamedPlayersByTheirCaption()
{
    GameModel game = play(10, 0, 3u).end;
    setPlayerName(game, 2, ""); // named, but left empty
    setPlayerName(game, 3, "Chen");
    setPlayerName(game, 4, "=1+1"); // a spreadsheet's formula: headed as text
    ScoreHistory scores;
    scores.update(game, {});
    QString fault;
    const QList<QStringList> rows
        = csvRows(QString::fromStdString(historyCsv(game, scores, {})), &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Without steps the header is the only row. Its 22 columns are the two fixed ones and two for
    // each of ten players.
    QCOMPARE(rows.size(), 1);
    const QStringList &header = rows.at(0);
    QCOMPARE(header.size(), 22);
    QCOMPARE(header[2], QStringLiteral("Player 1 influence"));
    QCOMPARE(header[4], QStringLiteral("Player 2 influence"));
    QCOMPARE(header[6], QStringLiteral("Chen influence"));
    // The apostrophe put in front makes a spreadsheet take the cell as text and not work it out.
    QCOMPARE(header[8], QStringLiteral("'=1+1 influence"));
    // Column 21 is 2 * 10 + 1, the resources of player 10, whose caption has no blank before the
    // number.
    QCOMPARE(header[21], QStringLiteral("Player10 resources"));
}

// Creates a QCoreApplication without a GUI, which initTestCase() needs to install the
// translations.
QTEST_GUILESS_MAIN(TestScoreHistory)
#include "tst_scorehistory.moc"
