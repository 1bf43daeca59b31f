// SPDX-License-Identifier: GPL-3.0-or-later
// The standings: the players of the game in turn order with their figures and
// trade, and the names the table reads for players not named yet.

#include "gamefixture.h"
#include "model/gamecommands.h"
#include "model/standings.h"
#include "model/turnorder.h"

#include <QtTest>

namespace {

// Builds small games by hand, turns them into standings and compares the rows, the trade columns
// and the list of laws in force with values worked out beforehand. standingsOf runs the two steps
// in the order they need: statistics first, because computeStandings takes them as input, and both
// from the same game. Except for the figures test, a _data function supplies the rows, some with
// an Arrange function that changes a fresh GameModel before it is computed. Slots count from 1,
// while the rows come in rank order.
Standings standingsOf(const GameModel &game)
{
    return computeStandings(game, computeStatistics(game));
}

QStringList names(const Standings &standings)
{
    QStringList list;
    for (const StandingsRow &row : standings.Rows)
        list << QString::fromStdString(row.Name);
    return list;
}

} // namespace

// Qt Test runs the private slots and pairs each with the slot of the same name plus _data, so the
// two names of a pair must change together.
class TestStandings : public QObject
{
    Q_OBJECT

private slots:
    void tableName_data();
    void tableName();
    void rowsFollowTheTurnOrder_data();
    void rowsFollowTheTurnOrder();
    void figuresComeFromTheStatistics();
    void trade_data();
    void trade();
    void inForce_data();
    void inForce();
};

// The fallback caption is eight characters wide in both rows that use it: a blank before a single
// digit, as in "Player 3", and none before two, as in "Player10".
void TestStandings::tableName_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");

    const Arrange none = [](GameModel &) {};
    QTest::newRow("not named, player 3") << none << 3 << "Player 3";
    QTest::newRow("not named, player 10") << none << 10 << "Player10";
    QTest::newRow("named nothing")
        << Arrange([](GameModel &g) { nameAs(g, 3, ""); }) << 3 << "Player 3";
    QTest::newRow("named") << Arrange([](GameModel &g) { nameAs(g, 10, "Alexandra"); }) << 10
                           << "Alexandra";
    QTest::newRow("blanks kept as typed")
        << Arrange([](GameModel &g) { nameAs(g, 2, " Bo "); }) << 2 << " Bo ";
    QTest::newRow("the caption's own words, typed")
        << Arrange([](GameModel &g) { nameAs(g, 4, "Player 7"); }) << 4 << "Player 7";
}

void TestStandings::tableName()
{
    QFETCH(Arrange, arrange);
    QFETCH(int, slot);
    QFETCH(QString, expected);

    GameModel game;
    game.PlayerCount = 10;
    arrange(game);
    // The leading :: is needed because inside the class the plain name finds the test slot, not
    // the function being tested.
    QCOMPARE(QString::fromStdString(::tableName(game, slot)), expected);
}

void TestStandings::rowsFollowTheTurnOrder_data()
{
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<QStringList>("expected");

    // Slot s holds s planets of influence 1, so the last slot leads; slot 2 is
    // named and slot 4 is named "".
    QTest::newRow("three players") << 3 << QStringList {"Player 3", "Bea", "Player 1"};
    QTest::newRow("ten players") << 10
                                 << QStringList {"Player10", "Player 9", "Player 8", "Player 7",
                                                 "Player 6", "Player 5", "Player 4", "Player 3",
                                                 "Bea",      "Player 1"};
}

void TestStandings::rowsFollowTheTurnOrder()
{
    QFETCH(int, playerCount);
    QFETCH(QStringList, expected);

    GameModel game;
    game.PlayerCount = playerCount;
    nameAs(game, 2, "Bea");
    nameAs(game, 4, "");
    // Slots beyond the player count get planets too. With three players, slot 10 still holds
    // influence 10 and would lead the list if players out of the game were ranked.
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        for (int n = 0; n < slot; ++n)
            give(game, slot, 0, 1);
    }

    const Statistics stats = computeStatistics(game);
    const Standings standings = computeStandings(game, stats);
    QCOMPARE(names(standings), expected);
    const TurnOrderList order = rankPlayers(game, stats);
    for (const StandingsRow &row : standings.Rows) {
        // Ranks count from 1 and index the turn order directly: with three players, order[1] must
        // be slot 3.
        QCOMPARE(row.Slot, order[static_cast<std::size_t>(row.Rank)]);
        QCOMPARE(row.Influence, row.Slot);
    }
    QCOMPARE(standings.Rows.front().Rank, 1);
    QCOMPARE(standings.Rows.back().Rank, playerCount);
}

// Player 1 holds resources 3 + 1 = 4 and influence 2 + 1 = 3, player 2 holds 2 and 0. Labour Union
// exchanges them, so player 1 shows influence 4 and resources 3, player 2 shows 2 and 0, and
// player 1 ranks first.
void TestStandings::figuresComeFromTheStatistics()
{
    GameModel game;
    game.PlayerCount = 2;
    setupOf(game, 1).Race = "Letnev";
    setupOf(game, 1).SpaceDocks = 3;
    setupOf(game, 1).NameBack = Colour::fromRgb(0x123456);
    setupOf(game, 1).NameFore = Colour::fromRgb(0xFEDCBA);
    give(game, 1, 3, 2);
    give(game, 1, 1, 1);
    give(game, 2, 2, 0);
    // Slot 0 is no player, so this planet must not show in either row.
    give(game, 0, 5, 5);
    game.Trade.makeAgreement(2, 1);
    game.Law.FreeTrade = true;
    game.Law.LabourUnion = true; // resources and influence change places

    const Standings standings = standingsOf(game);
    QCOMPARE(standings.Rows.size(), std::size_t {2});
    const StandingsRow &first = standings.Rows[0];
    QCOMPARE(first.Slot, 1);
    QCOMPARE(first.Race, std::string("Letnev"));
    QCOMPARE(first.Influence, 4); // the resources, under Labour Union
    QCOMPARE(first.Resources, 3);
    QCOMPARE(first.Planets, 2);
    QCOMPARE(first.SpaceDocks, 3);
    // The resources, the partner's 1 planet and Free Trade's 5 per partner.
    QCOMPARE(first.CreditsReceived, 3 + 1 + 5);
    QCOMPARE(first.Back, Colour::fromRgb(0x123456));
    QCOMPARE(first.Fore, Colour::fromRgb(0xFEDCBA));
    const StandingsRow &second = standings.Rows[1];
    QCOMPARE(second.Race, std::string()); // no race chosen yet
    QCOMPARE(second.CreditsReceived, second.Resources + 2 + 5);
    QCOMPARE(second.SpaceDocks, 1);

    // Free Trade is still in force but pays per partner, so ending the one agreement takes away
    // both the 1 and the 5, and 9 falls to 3.
    game.Trade.breakAgreement(1, 2);
    QCOMPARE(standingsOf(game).Rows[0].CreditsReceived, 3); // the resources alone
}

void TestStandings::trade_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QStringList>("tradesWith"); // rows in slot order
    QTest::addColumn<QStringList>("notWith");
    QTest::addColumn<QList<int>>("barred");

    const Arrange threePlayers = [](GameModel &g) {
        g.PlayerCount = 3;
        nameAs(g, 1, "Alexandra");
        nameAs(g, 3, "Chen");
    };
    QTest::newRow("nobody trades")
        << threePlayers << QStringList {"", "", ""} << QStringList {"", "", ""} << QList {0, 0};
    // Player 1's partners are listed by slot, 2 before 3, although the agreement with 3 was made
    // first.
    QTest::newRow("agreements either way round") << Arrange([=](GameModel &g) {
        threePlayers(g);
        g.Trade.makeAgreement(3, 1);
        g.Trade.makeAgreement(1, 2);
    }) << QStringList {"Player 2, Chen", "Alexandra", "Alexandra"}
                                                 << QStringList {"", "", ""} << QList {0, 0};
    QTest::newRow("barred pair") << Arrange([=](GameModel &g) {
        threePlayers(g);
        g.Trade.makeAgreement(1, 3);
        g.NoTradeFirst = 3;
        g.NoTradeSecond = 2;
    }) << QStringList {"Chen", "", "Alexandra"}
                                 << QStringList {"", "Chen", "Player 2"} << QList {3, 2};
    QTest::newRow("a barred pair being chosen") << Arrange([=](GameModel &g) {
        threePlayers(g);
        g.NoTradeFirst = 2;
    }) << QStringList {"", "", ""} << QStringList {"", "", ""}
                                                << QList {0, 0};
    // With three players, slots 4 and 5 are outside the game. The agreement with 5 gives player 1
    // no partner, and the barred pair of 1 and 4 is dropped whole, including the slot still in
    // play.
    QTest::newRow("a partner out of the game") << Arrange([=](GameModel &g) {
        threePlayers(g);
        g.Trade.makeAgreement(1, 5);
        g.NoTradeFirst = 1;
        g.NoTradeSecond = 4;
    }) << QStringList {"", "", ""} << QStringList {"", "", ""}
                                               << QList {0, 0};
}

void TestStandings::trade()
{
    QFETCH(Arrange, arrange);
    QFETCH(QStringList, tradesWith);
    QFETCH(QStringList, notWith);
    QFETCH(QList<int>, barred);

    GameModel game;
    arrange(game);
    const Standings standings = standingsOf(game);
    QCOMPARE((QList {standings.BarredFirst, standings.BarredSecond}), barred);
    // The player count is the one arrange has set, so arrange has to run first. Slot s goes to
    // index s - 1, which turns rank order back into slot order.
    QStringList shownTrades(game.PlayerCount);
    QStringList shownNotWith(game.PlayerCount);
    for (const StandingsRow &row : standings.Rows) {
        const auto at = static_cast<qsizetype>(row.Slot - 1);
        // The commas counted below give the number of partners because no name in these rows
        // contains one: "Player 2, Chen" has one comma, so two partners.
        shownTrades[at] = QString::fromStdString(row.TradesWith);
        shownNotWith[at] = QString::fromStdString(row.NotWithName);
        // The slots say the same as the names.
        QCOMPARE(
            row.Partners.size(),
            static_cast<std::size_t>(row.TradesWith.empty() ? 0 : shownTrades[at].count(',') + 1));
        QCOMPARE(row.NotWith == 0, row.NotWithName.empty());
    }
    QCOMPARE(shownTrades, tradesWith);
    QCOMPARE(shownNotWith, notWith);
}

void TestStandings::inForce_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none at start") << Arrange([](GameModel &) {}) << QStringList {};
    QTest::newRow("a house rule alone")
        << Arrange([](GameModel &g) { setTavrinHouseRules(g, true); })
        << QStringList {"Tavrin house rules"};
    // The laws are set in exactly the reverse of the expected order, so a list kept in the order
    // of setting would fail.
    QTest::newRow("every one, in the table's order")
        << Arrange([](GameModel &g) {
               setTavrinHouseRules(g, true);
               g.Law.EconomicIndependance = true;
               g.Law.TradeRestrictions = true;
               g.Law.FreeTrade = true;
               setLabourUnion(g, true);
           })
        << QStringList {"Labour Union", "Free Trade", "Trade Restrictions", "Economic Independance",
                        "Tavrin house rules"};
    QTest::newRow("one ended again") << Arrange([](GameModel &g) {
        setLabourUnion(g, true);
        g.Law.FreeTrade = true;
        setLabourUnion(g, false);
    }) << QStringList {"Free Trade"};
}

void TestStandings::inForce()
{
    QFETCH(Arrange, arrange);
    QFETCH(QStringList, expected);

    GameModel game;
    arrange(game);
    QStringList shown;
    // A string_view need not end in a null, so its length is passed along. The standings are a
    // temporary that lives through the loop because the range is bound to its member.
    for (std::string_view name : standingsOf(game).InForce)
        shown << QString::fromUtf8(name.data(), qsizetype(name.size()));
    QCOMPARE(shown, expected);
}

QTEST_APPLESS_MAIN(TestStandings)
#include "tst_standings.moc"
