// SPDX-License-Identifier: GPL-3.0-or-later
// The game over its history: replaying the steps from the game as it now is
// gives back every game the table went through, and so every figure.

#include "model/replay.h"
#include "randomgame.h"

#include <QtTest>

// Checks that replaying recorded steps from the final game rebuilds each game of a random play, in
// order, along with its statistics. play supplies the final game, the steps and the games to
// compare with. replayGames hands each rebuilt game to a callback, and replayStatistics gives the
// figures as a list; both are indexed by the number of steps done. With no steps, the list holds
// the figures of the given game alone.
class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    void replay_givesEveryGameOfTheHistory_data();
    void replay_givesEveryGameOfTheHistory();
    void noSteps_givesTheGameAlone();
};

void TestReplay::replay_givesEveryGameOfTheHistory_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("actions");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("2 players, a short game") << 2 << 12 << 7u;
    QTest::newRow("6 players") << 6 << 150 << 1234u;
    QTest::newRow("10 players, a long game") << 10 << 600 << 99u;
}

void TestReplay::replay_givesEveryGameOfTheHistory()
{
    QFETCH(int, players);
    QFETCH(int, actions);
    QFETCH(quint32, seed);
    const Played played = play(players, actions, seed);
    const std::vector<const GameDelta *> steps = pointers(played.steps);

    // Counts the callback's calls, so the steps done must arrive as 0, 1, 2 and so on with none
    // left out.
    std::size_t visits = 0;
    // A failed check inside the lambda leaves only the lambda, so the replay goes on to the next
    // game.
    replayGames(played.end, steps, [&](std::size_t done, const GameModel &game) {
        QCOMPARE(done, visits++);
        QVERIFY2(sameRecordedInputs(game, played.games[done]),
                 qPrintable(QStringLiteral("after %1 steps").arg(done)));
    });
    // Catches a replay that ends early, which the checks inside the callback cannot see.
    QCOMPARE(visits, played.games.size());

    const std::vector<Statistics> figures = replayStatistics(played.end, steps);
    QCOMPARE(figures.size(), played.games.size());
    for (std::size_t n = 0; n < figures.size(); ++n) {
        // The expected figures are worked out afresh from the recorded game, independently of the
        // replay.
        const Statistics expected = computeStatistics(played.games[n]);
        QCOMPARE(figures[n].AgreementCount, expected.AgreementCount);
        QCOMPARE(figures[n].PlanetsHeld, expected.PlanetsHeld);
        for (std::size_t p = 1; p <= GameModel::MaxPlayers; ++p)
            QVERIFY2(figures[n].Player[p] == expected.Player[p],
                     qPrintable(QStringLiteral("player %1 after %2 steps").arg(p).arg(n)));
    }
}

void TestReplay::noSteps_givesTheGameAlone()
{
    const Played played = play(4, 5, 3u);
    // The five actions' steps are left out on purpose: the empty list must give one entry, for the
    // final game.
    const std::vector<Statistics> figures = replayStatistics(played.end, {});
    QCOMPARE(figures.size(), std::size_t {1});
    QCOMPARE(figures[0].Player, computeStatistics(played.end).Player);
}

QTEST_APPLESS_MAIN(TestReplay)
#include "tst_replay.moc"
