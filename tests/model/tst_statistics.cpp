// SPDX-License-Identifier: GPL-3.0-or-later
// The player statistics and the trade income, computed on the model.

#include "gamefixture.h"
#include "model/statistics.h"
#include "model/tradeincome.h"

#include <QtTest>

// Checks the numbers worked out for a player: resources, influence, planets, credits and the costs
// of four technology colours, then trade income, the count of agreements and which technologies
// are available to tick. Data rows carry an Arrange function that sets up a fresh game;
// computeStatistics runs on the result, and the tests compare one player's PlayerFigures or pass
// PlanetsHeld on to TradeIncome. The declaration here lets PlayerFigures travel in a data column,
// and the toString specialization prints it when a comparison fails.
Q_DECLARE_METATYPE(PlayerFigures)

namespace QTest {
// QCOMPARE calls this for its failure message and frees the result with delete[], hence qstrdup,
// which also copies the text before the temporary byte array is gone. The specialization has to
// come before the first comparison of PlayerFigures.
template<> char *toString(const PlayerFigures &f)
{
    return qstrdup(QByteArrayLiteral("res %1 inf %2 planets %3 credits %4 red %5 blue %6 green "
                                     "%7 yellow %8")
                       .replace("%1", QByteArray::number(f.Resources))
                       .replace("%2", QByteArray::number(f.Influence))
                       .replace("%3", QByteArray::number(f.Planets))
                       .replace("%4", QByteArray::number(f.Credits))
                       .replace("%5", QByteArray::number(f.RedTech))
                       .replace("%6", QByteArray::number(f.BlueTech))
                       .replace("%7", QByteArray::number(f.GreenTech))
                       .replace("%8", QByteArray::number(f.YellowTech))
                       .constData());
}
} // namespace QTest

namespace {

// Figures with the basic game's costs and no modifier.
PlayerFigures shown(int resources, int influence, int planets, int credits, int red = 30,
                    int blue = 30, int green = 30, int yellow = 30)
{
    // Filled by position, so the order must follow the members of PlayerFigures. The costs default
    // to 30, and a row spells them out where a discount or modifier changes one.
    return {resources, influence, planets, credits, red, blue, green, yellow};
}

// Three planets of resources 1, 2, 3 and influence 2, 0, 1 held by player 1.
void threePlanets(GameModel &game)
{
    give(game, 1, 1, 2);
    give(game, 1, 2, 0);
    give(game, 1, 3, 1);
}

// Player 1 holds 5 planets, its partners 2 and 3 hold 4 and 7; the agreement
// with 3 was made by picking 3 first.
void tradeExample(GameModel &game)
{
    // Planets from giveMany have resources 1 and influence 0, so player 1 ends with 5 resources
    // and no influence. The partners' planets come to 4 + 7 = 11, the plain trade income.
    giveMany(game, 1, 5);
    giveMany(game, 2, 4);
    giveMany(game, 3, 7);
    game.Trade.makeAgreement(1, 2);
    game.Trade.makeAgreement(3, 1);
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void tradeIncome_data();
    void tradeIncome();
    void agreementsWithAPlayerWhoLeft_countAgainWhenBack();
    void neutralOwnerCountsUnheldPlanets();
    void countSentence_data();
    void countSentence();
    void enableTechChecks_data();
    void enableTechChecks();
};

void TestStatistics::figures_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("player");
    QTest::addColumn<PlayerFigures>("expected");

    QTest::newRow("no planet held") << Arrange([](GameModel &) {}) << 1 << shown(0, 0, 0, 0);
    QTest::newRow("planets add up") << Arrange(threePlanets) << 1 << shown(6, 3, 3, 6);
    // One more for each of the 3 planets: 6 + 3 = 9. Credits start from the resources after this
    // bonus, so they rise to 9 as well.
    QTest::newRow("Sarween Tools adds one resource per planet") << Arrange([](GameModel &g) {
        threePlanets(g);
        setupOf(g, 1).SarweenTools = 1;
    }) << 1 << shown(9, 3, 3, 9);
    // The influence added is the number of docks, and a new setup already has 1, so this row sets
    // none.
    QTest::newRow("Enviro Comp. adds one dock")
        << Arrange([](GameModel &g) { setupOf(g, 1).Enviro = 1; }) << 1 << shown(0, 1, 0, 0);
    QTest::newRow("Enviro Comp. adds four docks") << Arrange([](GameModel &g) {
        setupOf(g, 1).Enviro = 1;
        setupOf(g, 1).SpaceDocks = 4;
    }) << 1 << shown(0, 4, 0, 0);
    QTest::newRow("docks without Enviro Comp. add nothing")
        << Arrange([](GameModel &g) { setupOf(g, 1).SpaceDocks = 4; }) << 1 << shown(0, 0, 0, 0);
    // Influence is 3 although player 1 is party to one of the agreements alone. That one earns no
    // credits because player 6 holds no planets.
    QTest::newRow("Xxcha counts every agreement in play") << Arrange([](GameModel &g) {
        setupOf(g, 1).Race = "Xxcha";
        g.Trade.makeAgreement(2, 3);
        g.Trade.makeAgreement(5, 4);
        g.Trade.makeAgreement(1, 6);
    }) << 1 << shown(0, 3, 0, 0);
    QTest::newRow("Xxcha race name is compared exactly") << Arrange([](GameModel &g) {
        setupOf(g, 1).Race = "xxcha";
        g.Trade.makeAgreement(2, 3);
    }) << 1 << shown(0, 0, 0, 0);
    // Resources are 4 from Jord and 4 from the others. Influence is Jord's own 2 plus 1 for each
    // of the other 4 planets, 6 in all.
    QTest::newRow("Federation: one per planet but Jord") << Arrange([](GameModel &g) {
        setupOf(g, 1).Race = "Federation";
        give(g, 1, 4, 2, NoSpecialty, "Jord");
        giveMany(g, 1, 4);
    }) << 1 << shown(8, 6, 5, 8);
    QTest::newRow("Federation without Jord") << Arrange([](GameModel &g) {
        setupOf(g, 1).Race = "Federation";
        give(g, 2, 4, 2, NoSpecialty, "Jord");
        giveMany(g, 1, 5);
    }) << 1 << shown(5, 5, 5, 5);
    QTest::newRow("Micro Tech. earns 3 per partner") << Arrange([](GameModel &g) {
        setupOf(g, 1).Micro = 1;
        g.Trade.makeAgreement(1, 2);
        g.Trade.makeAgreement(3, 1);
    }) << 1 << shown(0, 0, 0, 6);
    QTest::newRow("Micro Tech. ignores a partner out of the game") << Arrange([](GameModel &g) {
        g.PlayerCount = 3;
        setupOf(g, 1).Micro = 1;
        g.Trade.makeAgreement(1, 2);
        g.Trade.makeAgreement(1, 5);
    }) << 1 << shown(0, 0, 0, 3);
    QTest::newRow("trade income on top of the resources")
        << Arrange(tradeExample) << 1 << shown(5, 0, 5, 5 + 11);
    // Trade Restrictions takes the smaller count of each pair, 4 of 5 and 4, then 5 of 5 and 7,
    // which makes 9. Free Trade adds 5 for each of the 2 partners, so 19.
    QTest::newRow("Trade Restrictions and Free Trade") << Arrange([](GameModel &g) {
        tradeExample(g);
        g.Law.TradeRestrictions = g.Law.FreeTrade = true;
    }) << 1 << shown(5, 0, 5, 5 + 19);
    QTest::newRow("a discount is the specialty planets' resources") << Arrange([](GameModel &g) {
        give(g, 1, 2, 0, BlueSpecialty);
        give(g, 1, 3, 0, BlueSpecialty);
    }) << 1 << shown(5, 0, 2, 5, 30, 25);
    // With the bonus the planet's 2 resources count as 3, and the same 3 comes off the cost: 30 -
    // 3 = 27.
    QTest::newRow("Sarween Tools adds to the discount") << Arrange([](GameModel &g) {
        give(g, 1, 2, 0, BlueSpecialty);
        setupOf(g, 1).SarweenTools = 1;
    }) << 1 << shown(3, 0, 1, 3, 30, 27);
    // The planets offer 35 but the cost is 30, so the discount stops there and leaves 0. The
    // modifier is applied after that: 20 is 5 above the neutral 15, giving 5.
    QTest::newRow("a discount stops at the cost") << Arrange([](GameModel &g) {
        give(g, 1, 20, 0, RedSpecialty);
        give(g, 1, 15, 0, RedSpecialty);
        g.RedModifier = 20;
    }) << 1 << shown(35, 0, 2, 35, 0 + 5);
    // The limit holds for the discount, not for the final cost: 30 - 20 = 10, and a modifier 15
    // below neutral takes that to -5.
    QTest::newRow("a modifier below 15 can make a cost negative") << Arrange([](GameModel &g) {
        give(g, 1, 20, 0, GreenSpecialty);
        g.GreenModifier = 0;
    }) << 1 << shown(20, 0, 1, 20, 30, 30, -5);
    // Red, blue and green each lose 9 and come to 21. Yellow moves by its modifier alone, 15 above
    // neutral: 30 + 15 = 45.
    QTest::newRow("yellow is never discounted") << Arrange([](GameModel &g) {
        give(g, 1, 9, 0, RedSpecialty);
        give(g, 1, 9, 0, BlueSpecialty);
        give(g, 1, 9, 0, GreenSpecialty);
        g.YellowModifier = 30;
    }) << 1 << shown(27, 0, 3, 27, 21, 21, 21, 45);
    QTest::newRow("Labour Union exchanges the columns") << Arrange([](GameModel &g) {
        threePlanets(g);
        g.Law.LabourUnion = true;
    }) << 1 << shown(3, 6, 3, 3);
    // Bonuses are added before the exchange: influence is 3 + 2 docks = 5, which then becomes the
    // resources, and the credits are taken from it.
    QTest::newRow("Labour Union bases credits on influence with bonuses")
        << Arrange([](GameModel &g) {
               threePlanets(g);
               setupOf(g, 1).Enviro = 1;
               setupOf(g, 1).SpaceDocks = 2;
               g.Law.LabourUnion = true;
           })
        << 1 << shown(5, 6, 3, 5);
    // Sums of 300 and 500 do not fit in one byte, so a total kept in a byte would wrap.
    QTest::newRow("figures above 255 are exact") << Arrange([](GameModel &g) {
        give(g, 1, 200, 250);
        give(g, 1, 100, 250);
    }) << 1 << shown(300, 500, 2, 300);
    QTest::newRow("a row out of the game is computed too") << Arrange([](GameModel &g) {
        g.PlayerCount = 2;
        give(g, 5, 2, 1);
    }) << 5 << shown(2, 1, 1, 2);
}

void TestStatistics::figures()
{
    QFETCH(Arrange, arrange);
    QFETCH(int, player);
    QFETCH(PlayerFigures, expected);

    GameModel game;
    arrange(game);
    const GameModel inputs = game;
    const Statistics stats = computeStatistics(game);
    QCOMPARE(stats.Player[static_cast<std::size_t>(player)], expected);

    // The count of planets held agrees with what is shown, the game is left as it
    // was, and a second pass gives the same figures (nothing accumulates).
    QCOMPARE(stats.PlanetsHeld[static_cast<std::size_t>(player)], expected.Planets);
    QVERIFY(sameRecordedInputs(game, inputs));
    QCOMPARE(computeStatistics(game).Player[static_cast<std::size_t>(player)], expected);
}

void TestStatistics::tradeIncome_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("income");
    QTest::addColumn<int>("freeTradeBonus");

    QTest::newRow("partners' planets") << Arrange(tradeExample) << 1 << 11 << 0;
    QTest::newRow("Trade Restrictions: the smaller count") << Arrange([](GameModel &g) {
        tradeExample(g);
        g.Law.TradeRestrictions = true;
    }) << 1 << 4 + 5 << 0;
    QTest::newRow("Free Trade: 5 per partner") << Arrange([](GameModel &g) {
        tradeExample(g);
        g.Law.TradeRestrictions = g.Law.FreeTrade = true;
    }) << 1 << 9 << 10;
    QTest::newRow("no agreement: nothing whatever the laws") << Arrange([](GameModel &g) {
        tradeExample(g);
        giveMany(g, 4, 3);
        g.Law.TradeRestrictions = g.Law.FreeTrade = true;
    }) << 4 << 0 << 0;
    // Income follows the partner's planets, the Free Trade bonus follows the partner itself, so
    // they come to 0 and 5.
    QTest::newRow("a partner without planets") << Arrange([](GameModel &g) {
        giveMany(g, 1, 3);
        g.Trade.makeAgreement(1, 6);
        g.Law.FreeTrade = true;
    }) << 1 << 0 << 5;
    // Players 3 and 7 hold 2 and 6 planets; only cell (3, 7) is set.
    const Arrange threeAndSeven = [](GameModel &g) {
        g.PlayerCount = 10;
        giveMany(g, 3, 2);
        giveMany(g, 7, 6);
        // Writes one cell directly instead of calling makeAgreement. The value -1 marks an
        // agreement, and both players of the pair must find it, whichever of them is asked for.
        g.Trade.setCell(3, 7, -1);
    };
    QTest::newRow("cell (3, 7) counts for 3") << threeAndSeven << 3 << 6 << 0;
    QTest::newRow("cell (3, 7) counts for 7") << threeAndSeven << 7 << 2 << 0;
    QTest::newRow("a partner out of the game earns nothing") << Arrange([](GameModel &g) {
        g.PlayerCount = 3;
        giveMany(g, 5, 4);
        g.Trade.makeAgreement(1, 5);
        g.Law.FreeTrade = true;
    }) << 1 << 0 << 0;
}

void TestStatistics::tradeIncome()
{
    QFETCH(Arrange, arrange);
    QFETCH(int, player);
    QFETCH(int, income);
    QFETCH(int, freeTradeBonus);

    GameModel game;
    arrange(game);
    QCOMPARE(TradeIncome(game, computeStatistics(game).PlanetsHeld, player), income);
    QCOMPARE(FreeTradeBonus(game, player), freeTradeBonus);
}

void TestStatistics::agreementsWithAPlayerWhoLeft_countAgainWhenBack()
{
    GameModel game;
    game.PlayerCount = 8;
    setupOf(game, 1).Race = "Xxcha";
    setupOf(game, 1).Micro = 1;
    game.Law.FreeTrade = true;
    giveMany(game, 8, 4);
    game.Trade.makeAgreement(1, 8);
    game.Trade.makeAgreement(2, 3);

    auto check = [&game](int agreements, int credits, int influence) {
        const Statistics stats = computeStatistics(game);
        QCOMPARE(stats.AgreementCount, agreements);
        QCOMPARE(stats.Player[1].Credits, credits);
        QCOMPARE(stats.Player[1].Influence, influence);
    };
    // Player 1 holds no planets: 4 credits come from player 8's planets, 5 from Free Trade and 3
    // from Micro. Influence is 2, one for each agreement in play.
    check(2, 4 + 5 + 3, 2);

    // Player 8 leaves: the agreement is kept but neither counts nor earns.
    game.PlayerCount = 6;
    check(1, 0, 1);
    // The cell is untouched by the lower player count, so raising the count again is enough to
    // bring the agreement back.
    QCOMPARE(game.Trade.cell(1, 8), std::int16_t(-1));

    game.PlayerCount = 8;
    check(2, 4 + 5 + 3, 2);
}

void TestStatistics::neutralOwnerCountsUnheldPlanets()
{
    GameModel game;
    giveMany(game, 0, 3);
    giveMany(game, 2, 1);
    QCOMPARE(computeStatistics(game).PlanetsHeld[0], 3);
}

void TestStatistics::countSentence_data()
{
    QTest::addColumn<int>("agreements");
    QTest::addColumn<QString>("sentence");
    // None and one have wordings of their own, while the rows for 2 and 45 put the number in
    // digits.
    QTest::newRow("none") << 0 << "There are no Trade Agreements in play.";
    QTest::newRow("one") << 1 << "There is one Trade Agreement in play.";
    QTest::newRow("two") << 2 << "There are 2 Trade Agreements in play.";
    QTest::newRow("two digits") << 45 << "There are 45 Trade Agreements in play.";
}

void TestStatistics::countSentence()
{
    QFETCH(int, agreements);
    QFETCH(QString, sentence);
    QCOMPARE(QString::fromStdString(agreementCountSentence(agreements)), sentence);
}

// The rows describe a chain: Enviro Comp. opens both of the others, Sarween Tools keeps itself and
// Micro Tech. open, and Micro Tech. ticked alone keeps itself open but not Sarween Tools.
void TestStatistics::enableTechChecks_data()
{
    QTest::addColumn<int>("enviro");
    QTest::addColumn<int>("sarween");
    QTest::addColumn<int>("micro");
    QTest::addColumn<bool>("sarweenAvailable");
    QTest::addColumn<bool>("microAvailable");

    QTest::newRow("Enviro Comp. ticked: both available") << 1 << 0 << 0 << true << true;
    QTest::newRow("Enviro Comp. cleared, both clear: neither") << 0 << 0 << 0 << false << false;
    QTest::newRow("Sarween Tools ticked keeps both available") << 0 << 1 << 0 << true << true;
    QTest::newRow("ticked Micro Tech. stays available") << 0 << 0 << 1 << false << true;
}

void TestStatistics::enableTechChecks()
{
    QFETCH(int, enviro);
    QFETCH(int, sarween);
    QFETCH(int, micro);

    PlayerSetup setup;
    setup.SarweenToolsEnabled = setup.MicroEnabled = true; // as after an earlier tick
    setup.Enviro = enviro;
    setup.SarweenTools = sarween;
    setup.Micro = micro;
    EnableTechChecks(setup);
    // QTEST compares with the data column named in its second argument, which is why the two
    // expected values are not fetched above.
    QTEST(setup.SarweenToolsEnabled, "sarweenAvailable");
    QTEST(setup.MicroEnabled, "microAvailable");
}

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
