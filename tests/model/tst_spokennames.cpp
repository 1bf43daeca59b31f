// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads for the players: who each player is, what a
// player's control shows, who trades with whom and who is in italics.

#include "gamefixture.h"
#include "model/spokennames.h"

#include <QtTest>

namespace {

} // namespace

// Each test is a table of rows. A row carries functions that change a new GameModel, so it states
// just what differs from the default game, and the text made from the result is compared whole.
// Wording, order and punctuation are therefore all part of what is checked.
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
    void news_data();
    void news();
};

void TestSpokenNames::players_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("resources");

    // Given the type Arrange by name, since a row's value must have exactly its column's type. The
    // lambdas written into the rows are wrapped for the same reason.
    const Arrange none = [](GameModel &) {};
    QTest::newRow("not named") << none << 3 << "Player 3"
                               << "Player 3 resources";
    QTest::newRow("player ten") << none << 10 << "Player 10"
                                << "Player 10 resources";
    // A name is set off from the meaning by a comma, while the plain caption of a player without a
    // name runs on: "Player 3 resources".
    QTest::newRow("named") << Arrange([](GameModel &g) { nameAs(g, 3, "Alexandra"); }) << 3
                           << "Alexandra"
                           << "Alexandra, resources";
    QTest::newRow("named nothing")
        << Arrange([](GameModel &g) { nameAs(g, 3, ""); }) << 3 << "Player 3"
        << "Player 3 resources";
    // A shared name does not tell who is meant, so the player's number is added to it.
    QTest::newRow("a name two players share") << Arrange([](GameModel &g) {
        nameAs(g, 2, "Bob");
        nameAs(g, 5, "Bob");
    }) << 5 << "Bob, player 5"
                                              << "Bob, player 5, resources";
    // With four players, player 5 is not in the game. The second Bob does not count, and player 2
    // needs no number.
    QTest::newRow("a name shared with a player out of the game") << Arrange([](GameModel &g) {
        g.PlayerCount = 4;
        nameAs(g, 2, "Bob");
        nameAs(g, 5, "Bob");
    }) << 2 << "Bob"
                                                                 << "Bob, resources";
    // Spoken alone, this name would point to player 2, so the player's own caption goes before it.
    QTest::newRow("named as another player's default caption")
        << Arrange([](GameModel &g) { nameAs(g, 1, "Player 2"); }) << 1 << "Player 1 named Player 2"
        << "Player 1 named Player 2, resources";
    // The rule makes no exception for the player's own caption, even though the number is then
    // heard twice.
    QTest::newRow("named as the own default caption")
        << Arrange([](GameModel &g) { nameAs(g, 2, "Player 2"); }) << 2 << "Player 2 named Player 2"
        << "Player 2 named Player 2, resources";
    // "player10" counts as the caption "Player 10": neither case nor blanks make a difference.
    QTest::newRow("a default caption in other case and blanks")
        << Arrange([](GameModel &g) { nameAs(g, 4, "player10"); }) << 4 << "Player 4 named player10"
        << "Player 4 named player10, resources";
    // The whole name has to match a caption. The "b" after the number makes this an ordinary name,
    // which is spoken as it is.
    QTest::newRow("a name that only begins like a caption")
        << Arrange([](GameModel &g) { nameAs(g, 4, "Player 2b"); }) << 4 << "Player 2b"
        << "Player 2b, resources";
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
    // The same player is asked for again with a meaning added, so each row checks that both texts
    // name the player alike.
    QCOMPARE(QString::fromStdString(spokenMeaning(game, slot, "resources")), resources);
}

void TestSpokenNames::trade_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("summary");

    QTest::newRow("nobody") << Arrange([](GameModel &) {}) << "Nobody trades yet";
    // The agreement of 4 and 5 is made first but spoken second, so the list does not follow the
    // order of making. The barred pair comes last, in its stored order: 6 before 2.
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
    // Within one agreement the order of the arguments counts, not the lower number.
    QTest::newRow("the player who picked first comes first")
        << Arrange([](GameModel &g) { g.Trade.makeAgreement(4, 1); })
        << "Player 4 trades with Player 1";
    // The agreement of 1 and 5 is still stored in Trade, but with three players it is passed over.
    QTest::newRow("an agreement with a player out of the game is not in play")
        << Arrange([](GameModel &g) {
               g.PlayerCount = 3;
               g.Trade.makeAgreement(1, 5);
               g.Trade.makeAgreement(2, 3);
           })
        << "Player 2 trades with Player 3";
    // With one half of the pair set there is no barred pair to speak of yet.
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

    // An empty text means that nobody is in italics.
    QTest::newRow("nobody") << Arrange([](GameModel &) {}) << "";
    QTest::newRow("Letnev without agreement") << Arrange([](GameModel &g) {
        setupOf(g, 3).Race = "Letnev";
        nameAs(g, 3, "Chen");
    }) << "Chen is in italics: a Letnev player with no trade agreement yet";
    // Player 3 is the second partner here; an agreement counts from either side.
    QTest::newRow("Letnev with an agreement") << Arrange([](GameModel &g) {
        setupOf(g, 3).Race = "Letnev";
        g.Trade.makeAgreement(2, 3);
    }) << "";
    // Player 5 would qualify, but is not among the four who play.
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

// A row has two functions: `before` builds the starting game and `step` makes the change whose
// news is expected.
void TestSpokenNames::news_data()
{
    QTest::addColumn<Arrange>("before");
    QTest::addColumn<Arrange>("step");
    QTest::addColumn<QString>("news");

    // The start most rows share. Players 1 and 3 have names and player 2 has none, so both ways of
    // naming come up. The rows reach Jord as `Planets[0]` and Nar as `Planets[1]`.
    const Arrange named = [](GameModel &g) {
        nameAs(g, 1, "Alexandra");
        nameAs(g, 3, "Chen");
        give(g, 0, 1, 1, NoSpecialty, "Jord");
        give(g, 3, 2, 0, NoSpecialty, "Nar");
    };
    QTest::newRow("nothing changed") << named << Arrange([](GameModel &) {}) << "";
    QTest::newRow("a figure is no news")
        << named << Arrange([](GameModel &g) { setupOf(g, 2).SpaceDocks = 4; }) << "";
    QTest::newRow("a planet given to a player")
        << named << Arrange([](GameModel &g) { g.Planets[0].Owner = 1; })
        << "Jord given to Alexandra";
    // Owner 0 stands for nobody and is spoken as Neutral.
    QTest::newRow("a planet given back to nobody")
        << named << Arrange([](GameModel &g) { g.Planets[1].Owner = 0; }) << "Nar given to Neutral";
    QTest::newRow("a planet given to a player not named")
        << named << Arrange([](GameModel &g) { g.Planets[1].Owner = 2; })
        << "Nar given to Player 2";
    QTest::newRow("an agreement made, in the order picked")
        << named << Arrange([](GameModel &g) { g.Trade.makeAgreement(3, 1); })
        << "Chen trades with Alexandra";
    // The agreement is broken with the players in reverse, but the news keeps the order in which
    // it was made: 1, then 3. `named` is captured by value because the rows run after this
    // function has returned and its locals are gone.
    QTest::newRow("an agreement broken") << Arrange([named](GameModel &g) {
        named(g);
        g.Trade.makeAgreement(1, 3);
    }) << Arrange([](GameModel &g) { g.Trade.breakAgreement(3, 1); })
                                         << "Alexandra no longer trades with Chen";
    // The agreement of 1 and 5 drops out of play when the count falls to 4, but nobody broke it,
    // so there is no news.
    QTest::newRow("fewer players make and break no agreement") << Arrange([named](GameModel &g) {
        named(g);
        g.Trade.makeAgreement(1, 5);
    }) << Arrange([](GameModel &g) { g.PlayerCount = 4; }) << "";
    QTest::newRow("the barred pair chosen") << named << Arrange([](GameModel &g) {
        g.NoTradeFirst = 3;
        g.NoTradeSecond = 2;
    }) << "Chen and Player 2 may not trade";
    // News of the pair waits until both halves are set.
    QTest::newRow("the first of the barred pair is no news yet")
        << named << Arrange([](GameModel &g) { g.NoTradeFirst = 3; }) << "";
    // Afterwards both halves are 0, so the names can come only from the game before the step.
    QTest::newRow("the barred pair lifted") << Arrange([named](GameModel &g) {
        named(g);
        g.NoTradeFirst = 3;
        g.NoTradeSecond = 2;
    }) << Arrange([](GameModel &g) { g.NoTradeFirst = g.NoTradeSecond = 0; })
                                            << "Chen and Player 2 may trade again";
    QTest::newRow("a law set") << named << Arrange([](GameModel &g) { g.Law.LabourUnion = true; })
                               << "Labour Union set";
    // One step may bring several pieces of news, joined by semicolons. They do not follow the
    // order of the assignments: Free Trade is cleared first and spoken last.
    QTest::newRow("a law lifted and the pair barred with it") << Arrange([named](GameModel &g) {
        named(g);
        g.Law.FreeTrade = true;
    }) << Arrange([](GameModel &g) {
        g.Law.FreeTrade = false;
        g.Law.EconomicIndependance = true;
        g.NoTradeFirst = 1;
        g.NoTradeSecond = 3;
    }) << "Alexandra and Chen may not trade; Economic Independance set; Free Trade lifted";
    QTest::newRow("the house rules")
        << named << Arrange([](GameModel &g) { g.Law.TavrinHouseRules = true; })
        << "Tavrin house rules set";
}

void TestSpokenNames::news()
{
    QFETCH(Arrange, before);
    QFETCH(Arrange, step);
    QFETCH(QString, news);
    GameModel game;
    before(game);
    // The step works on a copy, because spokenNews() finds the news by comparing the games before
    // and after it.
    GameModel after = game;
    step(after);
    QCOMPARE(QString::fromStdString(spokenNews(game, after)), news);
}

// Runs the tests without creating an application object; none of them asks for one.
QTEST_APPLESS_MAIN(TestSpokenNames)
#include "tst_spokennames.moc"
