// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads for the players: who each player is, what a
// player's control shows, who trades with whom and who is in italics.

#include "gamefixture.h"
#include "model/spokennames.h"

#include <QtTest>

namespace {

} // namespace

class TestSpokenNames : public QObject
{
    Q_OBJECT

private slots:
    void players_data();
    void players();
    void trade_data();
    void trade();
    void italics_data();
    void italics();
};

void TestSpokenNames::players_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("resources");

    const Arrange none = [](GameModel &) {};
    QTest::newRow("not named") << none << 3 << "Player 3"
                               << "Player 3 resources";
    QTest::newRow("player ten") << none << 10 << "Player 10"
                                << "Player 10 resources";
    QTest::newRow("named") << Arrange([](GameModel &g) { nameAs(g, 3, "Alexandra"); }) << 3
                           << "Alexandra"
                           << "Alexandra, resources";
    QTest::newRow("named nothing")
        << Arrange([](GameModel &g) { nameAs(g, 3, ""); }) << 3 << "Player 3"
        << "Player 3 resources";
    QTest::newRow("a name two players share") << Arrange([](GameModel &g) {
        nameAs(g, 2, "Bob");
        nameAs(g, 5, "Bob");
    }) << 5 << "Bob, player 5"
                                              << "Bob, player 5, resources";
    QTest::newRow("a name shared with a player out of the game") << Arrange([](GameModel &g) {
        g.PlayerCount = 4;
        nameAs(g, 2, "Bob");
        nameAs(g, 5, "Bob");
    }) << 2 << "Bob"
                                                                 << "Bob, resources";
}

void TestSpokenNames::players()
{
    QFETCH(Arrange, arrange);
    QFETCH(int, slot);
    QFETCH(QString, player);
    QFETCH(QString, resources);
    GameModel game;
    arrange(game);
    QCOMPARE(QString::fromStdString(spokenPlayer(game, slot)), player);
    QCOMPARE(QString::fromStdString(spokenMeaning(game, slot, "resources")), resources);
}

void TestSpokenNames::trade_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("summary");

    QTest::newRow("nobody") << Arrange([](GameModel &) {}) << "Nobody trades yet";
    QTest::newRow("agreements and the barred pair")
        << Arrange([](GameModel &g) {
               nameAs(g, 1, "Alexandra");
               nameAs(g, 3, "Chen");
               nameAs(g, 4, "Dagny");
               nameAs(g, 5, "Emile");
               nameAs(g, 6, "Femke");
               nameAs(g, 2, "Bartholomew");
               g.Trade.makeAgreement(4, 5);
               g.Trade.makeAgreement(1, 3);
               g.NoTradeFirst = 6;
               g.NoTradeSecond = 2;
           })
        << "Alexandra trades with Chen; Dagny trades with Emile; Femke and Bartholomew may not "
           "trade";
    QTest::newRow("the player who picked first comes first")
        << Arrange([](GameModel &g) { g.Trade.makeAgreement(4, 1); })
        << "Player 4 trades with Player 1";
    QTest::newRow("an agreement with a player out of the game is not in play")
        << Arrange([](GameModel &g) {
               g.PlayerCount = 3;
               g.Trade.makeAgreement(1, 5);
               g.Trade.makeAgreement(2, 3);
           })
        << "Player 2 trades with Player 3";
    QTest::newRow("a barred pair still being chosen")
        << Arrange([](GameModel &g) { g.NoTradeFirst = 2; }) << "Nobody trades yet";
}

void TestSpokenNames::trade()
{
    QFETCH(Arrange, arrange);
    QFETCH(QString, summary);
    GameModel game;
    arrange(game);
    QCOMPARE(QString::fromStdString(tradeSummary(game)), summary);
}

void TestSpokenNames::italics_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("summary");

    QTest::newRow("nobody") << Arrange([](GameModel &) {}) << "";
    QTest::newRow("Letnev without agreement") << Arrange([](GameModel &g) {
        setupOf(g, 3).Race = "Letnev";
        nameAs(g, 3, "Chen");
    }) << "Chen is in italics: a Letnev player with no trade agreement yet";
    QTest::newRow("Letnev with an agreement") << Arrange([](GameModel &g) {
        setupOf(g, 3).Race = "Letnev";
        g.Trade.makeAgreement(2, 3);
    }) << "";
    QTest::newRow("Letnev out of the game") << Arrange([](GameModel &g) {
        g.PlayerCount = 4;
        setupOf(g, 5).Race = "Letnev";
    }) << "";
}

void TestSpokenNames::italics()
{
    QFETCH(Arrange, arrange);
    QFETCH(QString, summary);
    GameModel game;
    arrange(game);
    QCOMPARE(QString::fromStdString(italicsSummary(game)), summary);
}

QTEST_APPLESS_MAIN(TestSpokenNames)
#include "tst_spokennames.moc"
