// SPDX-License-Identifier: GPL-3.0-or-later
// The turn order: ranking by influence with its tie-breaks, and the Letnev italics.

#include "gamefixture.h"
#include "model/turnorder.h"

#include <QtTest>

// Checks two rules of the turn order against hand-made statistics and games. ranking fills the
// influence and resources of the first slots, calls rankPlayers and compares the whole list of ten
// slots, so the places of slots outside the game are checked as well. letnevItalics gives player 1
// a race, lets the row's function change the game, and asks showsLetnevItalics about that player.
// Each run starts from a new GameModel, so rows don't affect one another.
class TestTurnOrder : public QObject
{
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void letnevItalics_data();
    void letnevItalics();
};

void TestTurnOrder::ranking_data()
{
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<QList<int>>("influence"); // of slots 1, 2, ...; the others 0
    QTest::addColumn<QList<int>>("resources");
    QTest::addColumn<bool>("tavrin");
    QTest::addColumn<QList<int>>("expected"); // the slots of ranks 1..10

    // Slots 2 and 3 tie on influence 7; slot 3 has 4 resources against 2 and goes first.
    QTest::newRow("influence, then more resources")
        << 3 << QList {5, 7, 7} << QList {1, 2, 4} << false
        << QList {3, 2, 1, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("Tavrin house rules: fewer resources first")
        << 3 << QList {5, 7, 7} << QList {1, 2, 4} << true << QList {2, 3, 1, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("equal players keep slot order")
        << 6 << QList {0, 3, 0, 0, 3} << QList {0, 1, 0, 0, 1} << false
        << QList {2, 5, 1, 3, 4, 6, 7, 8, 9, 10};
    // 256 cut to eight bits would be 0 and put slot 1 first.
    QTest::newRow("influence compares past 255")
        << 2 << QList {255, 256} << QList {0, 0} << false << QList {2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    // The empty slots 4..10 hold fewer resources than players 1 and 3, yet stay
    // below every player of the game.
    QTest::newRow("Tavrin house rules keep the game above empty slots")
        << 3 << QList {0, 0, 0} << QList {2, 0, 3} << true << QList {2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    // Slot 5 has influence 4 but the game has two players, so it comes after both, even slot 2
    // with 0, and still before the other empty slots.
    QTest::newRow("a slot out of the game ranks after the game")
        << 2 << QList {0, 0, 0, 0, 4} << QList {1, 0, 0, 0, 0} << false
        << QList {1, 2, 5, 3, 4, 6, 7, 8, 9, 10};
    QTest::newRow("ten players") << 10 << QList {1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>(10, 0)
                                 << false << QList {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

void TestTurnOrder::ranking()
{
    QFETCH(int, playerCount);
    QFETCH(QList<int>, influence);
    QFETCH(QList<int>, resources);
    QFETCH(bool, tavrin);
    QFETCH(QList<int>, expected);

    GameModel game;
    game.PlayerCount = playerCount;
    game.Law.TavrinHouseRules = tavrin;
    Statistics stats;
    // List entry k belongs to slot k + 1, as players count from 1; resources must be at least as
    // long as influence because both are read with k.
    for (qsizetype k = 0; k < influence.size(); ++k) {
        stats.Player[static_cast<std::size_t>(k + 1)].Influence = influence[k];
        stats.Player[static_cast<std::size_t>(k + 1)].Resources = resources[k];
    }

    const TurnOrderList order = rankPlayers(game, stats);
    QCOMPARE(QList<int>(order.begin() + 1, order.end()), expected);
}

void TestTurnOrder::letnevItalics_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<bool>("italic");

    const Arrange none = [](GameModel &) {};
    QTest::newRow("Letnev without agreement") << "Letnev" << none << true;
    QTest::newRow("Letnev with an agreement")
        << "Letnev" << Arrange([](GameModel &g) { g.Trade.makeAgreement(1, 4); }) << false;
    QTest::newRow("Letnev picked second")
        << "Letnev" << Arrange([](GameModel &g) { g.Trade.makeAgreement(4, 1); }) << false;
    // Only partners in the game count: with three players, the agreement with player 4 is set but
    // ignored.
    QTest::newRow("Letnev trading with a player out of the game")
        << "Letnev" << Arrange([](GameModel &g) {
               g.PlayerCount = 3;
               g.Trade.makeAgreement(1, 4);
           })
        << true;
    QTest::newRow("another race") << "Sardakk" << none << false;
    QTest::newRow("race compared exactly") << "letnev" << none << false;
}

void TestTurnOrder::letnevItalics()
{
    QFETCH(QString, race);
    QFETCH(Arrange, arrange);

    GameModel game;
    setupOf(game, 1).Race = race.toStdString();
    arrange(game);
    // QTEST compares with the italic column itself, so that column needs no QFETCH.
    QTEST(showsLetnevItalics(game, 1), "italic");
}

QTEST_APPLESS_MAIN(TestTurnOrder)
#include "tst_turnorder.moc"
