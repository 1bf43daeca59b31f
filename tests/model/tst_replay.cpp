// SPDX-License-Identifier: GPL-3.0-or-later
// The game over its history: replaying the steps from the game as it now is
// gives back every game the table went through, and so every figure.

#include "model/gamecommands.h"
#include "model/gamedelta.h"
#include "model/planetview.h"
#include "model/replay.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

std::vector<PlanetRecord> catalogue()
{
    std::vector<PlanetRecord> planets;
    for (int p = 0; p < 40; ++p)
        planets.push_back({"Planet " + std::to_string(p), std::uint8_t(p % 4), std::uint8_t(p % 3),
                           std::uint8_t(p % 4), 0});
    return planets;
}

// One random action of the table, as the window's commands carry it out.
void randomAction(GameModel &game, QRandomGenerator &random)
{
    const int player = random.bounded(1, game.PlayerCount + 1);
    switch (random.bounded(6)) {
    case 0:
        handOver(game, random.bounded(game.PlanetCount), random.bounded(game.PlayerCount + 1));
        break;
    case 1:
        setTechBox(game, player, TechCheck::EnviroComp, random.bounded(2) == 1);
        break;
    case 2:
        setSpaceDocks(game, player, random.bounded(11));
        break;
    case 3: {
        const int other = random.bounded(1, game.PlayerCount + 1);
        if (other != player && !game.Trade.hasAgreement(player, other))
            game.Trade.makeAgreement(player, other);
        else
            game.Trade.breakAgreement(player, other);
        break;
    }
    case 4:
        setLabourUnion(game, !game.Law.LabourUnion);
        break;
    default:
        setPlayerName(game, player, "Name " + std::to_string(random.bounded(100)));
        break;
    }
}

struct Played
{
    GameModel end;
    std::vector<GameDelta> steps;
    std::vector<GameModel> games; // before the first step and after each
};

Played play(int players, int actions, quint32 seed)
{
    QRandomGenerator random(seed);
    GameModel game = startState(catalogue());
    setPlayerCount(game, players);
    for (int i = 1; i <= players; ++i)
        chooseRace(game, i, i % 2 ? "Xxcha" : "Federation");
    startPlay(game);
    Played played {game, {}, {game}};
    for (int n = 0; n < actions; ++n) {
        const GameModel before = game;
        randomAction(game, random);
        played.steps.emplace_back(before, game);
        played.games.push_back(game);
    }
    played.end = game;
    return played;
}

std::vector<const GameDelta *> pointers(const std::vector<GameDelta> &steps)
{
    std::vector<const GameDelta *> list;
    for (const GameDelta &step : steps)
        list.push_back(&step);
    return list;
}

} // namespace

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

    std::size_t visits = 0;
    replayGames(played.end, steps, [&](std::size_t done, const GameModel &game) {
        QCOMPARE(done, visits++);
        QVERIFY2(sameRecordedInputs(game, played.games[done]),
                 qPrintable(QStringLiteral("after %1 steps").arg(done)));
    });
    QCOMPARE(visits, played.games.size());

    const std::vector<Statistics> figures = replayStatistics(played.end, steps);
    QCOMPARE(figures.size(), played.games.size());
    for (std::size_t n = 0; n < figures.size(); ++n) {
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
    const std::vector<Statistics> figures = replayStatistics(played.end, {});
    QCOMPARE(figures.size(), std::size_t {1});
    QCOMPARE(figures[0].Player, computeStatistics(played.end).Player);
}

QTEST_APPLESS_MAIN(TestReplay)
#include "tst_replay.moc"
