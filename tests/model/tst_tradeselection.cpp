// SPDX-License-Identifier: GPL-3.0-or-later
// The two-click selection of trade agreements and the trade laws, driven on the
// game alone, as the window drives them: each result's text replaces what the
// information label shows, and the rule writes that same text into the game.

#include "model/statistics.h"
#include "model/tradeincome.h"
#include "model/tradeselection.h"

#include <QtTest>

namespace {

// Plays whole click sequences against the trade rules and checks the text, selection state,
// agreement cells, barred pair and laws they leave behind. A row of clicks_data gives a string of
// words; Table::run turns each word into one call on TradeSelection or a direct change to the
// game, and apply keeps the text a handler returned. clicks then compares the end result only, so
// a row's expectation is what is left after its last word. A Table holds one game for its whole
// life, so words, and further calls of run, build on each other.
const char *const Names[]
    = {"", "Arno", "Bea", "Cyd", "Dora", "Eve", "Fay", "Gus", "Hal", "Ida", "Jon"};

// A game of ten named players with the window's start-up text, and what the
// window would show after each handler.
struct Table
{
    // Must stay above selection: members are initialised in declaration order, and selection is
    // built from game.
    GameModel game;
    TradeSelection selection {game};
    // Set by hand because no handler has run yet; the idle-click row also expects the model's own
    // TradeInfo to begin with this text.
    QString info = QStringLiteral("\r\nPress Add to make a Trade Agreement");

    Table()
    {
        // All ten slots are in play until a players=N word lowers the count. Names[0] is a filler
        // so that Names[i] belongs to player i.
        game.PlayerCount = GameModel::MaxPlayers;
        for (int i = 1; i <= GameModel::MaxPlayers; ++i)
            game.Players[static_cast<std::size_t>(i)].Name = Names[i];
    }

    void apply(const TradeResult &result)
    {
        // An empty result leaves the old text standing: after "add 3 3" the ignored second click
        // still shows Cyd's prompt from the first.
        if (result)
            info = QString::fromStdString(*result);
    }

    // Words: add, remove, tres, free, restr, stop (the buttons and the Trade
    // menu), players=N (the number of players changes), unnamed=P (player P has
    // no name yet), or a player to click.
    void run(const QString &clicks)
    {
        for (const QString &word : clicks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The word tests come before the number: whatever matches none of them goes through
            // toInt, which gives 0 for text that is no number, so a misspelt word becomes a click
            // on player 0 rather than an error. Both prefixes that carry a value are eight
            // characters long, hence mid(8).
            if (word == QLatin1String("add"))
                apply(selection.pressAdd());
            else if (word == QLatin1String("remove"))
                apply(selection.pressRemove());
            else if (word == QLatin1String("tres"))
                apply(selection.toggleEconomicIndependance());
            else if (word == QLatin1String("free"))
                apply(selection.toggleFreeTrade());
            else if (word == QLatin1String("restr"))
                apply(selection.toggleTradeRestrictions());
            else if (word == QLatin1String("stop"))
                apply(selection.stopTrade());
            else if (word.startsWith(QLatin1String("players=")))
                game.PlayerCount = word.mid(8).toInt();
            else if (word.startsWith(QLatin1String("unnamed=")))
                game.Players[word.mid(8).toUInt()].Name.clear();
            else
                apply(selection.pickPlayer(word.toInt()));
        }
    }

    // The nonzero cells as "first>second", every row and column included.
    QString cells() const
    {
        // Built row by row, so the text is ordered by first player and not by when agreements were
        // made: "add 7 3 add 1 2" reads "1>2 7>3". The matrix row is the player picked first,
        // which lets an expectation tell 7>3 from 3>7.
        QStringList set;
        for (int i = 0; i < TradeMatrix::Size; ++i) {
            for (int j = 0; j < TradeMatrix::Size; ++j) {
                if (game.Trade.cell(i, j) != 0)
                    set << QStringLiteral("%1>%2").arg(i).arg(j);
            }
        }
        return set.join(QLatin1Char(' '));
    }

    QString barred() const
    {
        return QStringLiteral("%1,%2").arg(game.NoTradeFirst).arg(game.NoTradeSecond);
    }

    // The check marks of the Trade menu's laws.
    QString laws() const
    {
        // The order is fixed whatever order the laws were passed in, so "free restr" and "restr
        // free" both give "TFree TRestr".
        QStringList checked;
        if (game.Law.EconomicIndependance)
            checked << QStringLiteral("Tres");
        if (game.Law.FreeTrade)
            checked << QStringLiteral("TFree");
        if (game.Law.TradeRestrictions)
            checked << QStringLiteral("TRestr");
        return checked.join(QLatin1Char(' '));
    }
};

} // namespace

class TestTradeSelection : public QObject
{
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void freeTradeThenTradeStop_bonusEndsLawStays();
};

void TestTradeSelection::clicks_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("info");
    // As the rows show, 0 is idle, 1 and 2 wait for the first and second player of an add, 3 and 4
    // for those of a remove, 5 and 6 for those of the barred pair.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("barred");
    QTest::addColumn<QString>("laws");

    const QString start = QStringLiteral("\r\nPress Add to make a Trade Agreement");
    const QString select = QStringLiteral("\r\nSelect first player...");
    const QString selectBarred = QStringLiteral("Select First Player...");
    const QString dissolved = QStringLiteral("Forced Economic Independance dissolved.");
    const QString noneToRemove = QStringLiteral("There are no Trade Agreements to remove.");
    const QString stop = QStringLiteral("\r\n\r\nTRADE STOP!");
    // The pair is written with the second click first: picking 3 then 7 gives "Gus and Cyd", 7
    // then 3 gives "Cyd and Gus".
    auto notAllowed = [](const char *pair) {
        return QLatin1String(pair) + QLatin1String(" are not allowed to trade with eachother");
    };

    // Adding
    QTest::newRow("click while idle does nothing") << "5" << start << 0 << ""
                                                   << "0,0"
                                                   << "";
    QTest::newRow("add asks for the first player") << "add" << select << 1 << ""
                                                   << "0,0"
                                                   << "";
    QTest::newRow("add, first player named") << "add 3"
                                             << "Cyd makes Trade Agreement with..." << 2 << ""
                                             << "0,0"
                                             << "";
    QTest::newRow("add, repeated click ignored") << "add 3 3"
                                                 << "Cyd makes Trade Agreement with..." << 2 << ""
                                                 << "0,0"
                                                 << "";
    QTest::newRow("add, repeated click then another player")
        << "add 3 3 7"
        << "Gus and Cyd make a TA" << 0 << "3>7"
        << "0,0"
        << "";
    // The lookup must see a pair in either order: 7>3 is already set, so 3 then 7 is refused and
    // no second cell 3>7 appears.
    QTest::newRow("made as B then A, refused as A then B")
        << "add 7 3 add 3 7"
        << "Gus and Cyd already have a TA" << 0 << "7>3"
        << "0,0"
        << "";
    QTest::newRow("add and remove while adding do nothing")
        << "add 3 add remove"
        << "Cyd makes Trade Agreement with..." << 2 << ""
        << "0,0"
        << "";
    QTest::newRow("unnamed players read as their captions")
        << "unnamed=2 add 2 1"
        << "Arno and Player 2 make a TA" << 0 << "2>1"
        << "0,0"
        << "";
    QTest::newRow("three players, none named")
        << "players=3 unnamed=1 unnamed=2 unnamed=3 add 3 1 add 2"
        << "Player 2 makes Trade Agreement with..." << 2 << "3>1"
        << "0,0"
        << "";
    QTest::newRow("ten players, player ten not named")
        << "players=10 unnamed=10 tres 10 4" << notAllowed("Dora and Player10") << 0 << ""
        << "10,4"
        << "Tres";

    // Removing
    QTest::newRow("remove with none in play") << "remove" << noneToRemove << 0 << ""
                                              << "0,0"
                                              << "";
    // Lowering the count to 6 puts player 7 out of the game but leaves the cell 3>7 set; remove
    // looks for agreements among players in the game, finds none and stays idle.
    QTest::newRow("remove with the only agreement out of the game")
        << "add 3 7 players=6 remove" << noneToRemove << 0 << "3>7"
        << "0,0"
        << "";
    QTest::newRow("remove after the last agreement broke")
        << "add 3 7 remove 3 7 remove" << noneToRemove << 0 << ""
        << "0,0"
        << "";
    QTest::newRow("remove asks for the first player") << "add 7 3 remove" << select << 3 << "7>3"
                                                      << "0,0"
                                                      << "";
    QTest::newRow("remove, first player named")
        << "add 7 3 remove 3"
        << "Cyd breaks Trade Agreement with..." << 4 << "7>3"
        << "0,0"
        << "";
    QTest::newRow("made as B then A, removed as A then B")
        << "add 7 3 remove 3 7"
        << "Gus and Cyd break their TA" << 0 << ""
        << "0,0"
        << "";
    QTest::newRow("remove, repeated click then another player")
        << "add 1 2 add 7 3 remove 3 3 7"
        << "Gus and Cyd break their TA" << 0 << "1>2"
        << "0,0"
        << "";
    QTest::newRow("remove a pair without an agreement")
        << "add 7 3 remove 3 5"
        << "Eve & Cyd don't have a TA to break" << 0 << "7>3"
        << "0,0"
        << "";
    QTest::newRow("add and remove while removing do nothing")
        << "add 1 2 remove 1 add remove"
        << "Arno breaks Trade Agreement with..." << 4 << "1>2"
        << "0,0"
        << "";

    // The pair barred by Economic Independance
    QTest::newRow("economic independance asks for the first player")
        << "tres" << selectBarred << 5 << ""
        << "0,0"
        << "Tres";
    // The law is in force and the first place is written at the first click, before the pair is
    // complete, so code reading the pair can meet 3,0.
    QTest::newRow("barred pair, first player named")
        << "tres 3"
        << "Cyd is not allowed to trade with..." << 6 << ""
        << "3,0"
        << "Tres";
    QTest::newRow("barred pair chosen") << "tres 3 7" << notAllowed("Gus and Cyd") << 0 << ""
                                        << "3,7"
                                        << "Tres";
    QTest::newRow("barred pair, repeated click ignored")
        << "tres 3 3"
        << "Cyd is not allowed to trade with..." << 6 << ""
        << "3,0"
        << "Tres";
    QTest::newRow("barred pair, repeated click then another player")
        << "tres 3 3 7" << notAllowed("Gus and Cyd") << 0 << ""
        << "3,7"
        << "Tres";
    QTest::newRow("add and remove while choosing the pair do nothing")
        << "add 1 2 tres add remove" << selectBarred << 5 << "1>2"
        << "0,0"
        << "Tres";
    QTest::newRow("barred pair refused in the order chosen")
        << "tres 3 7 add 1 2 add 3 7" << notAllowed("Gus and Cyd") << 0 << "1>2"
        << "3,7"
        << "Tres";
    QTest::newRow("barred pair refused in the other order")
        << "tres 3 7 add 7 3" << notAllowed("Cyd and Gus") << 0 << ""
        << "3,7"
        << "Tres";
    QTest::newRow("barred players trade with others") << "tres 3 7 add 3 5"
                                                      << "Eve and Cyd make a TA" << 0 << "3>5"
                                                      << "3,7"
                                                      << "Tres";
    // The pair is picked as 3 then 7 but the agreement stands as 7>3, so it has to be cleared in
    // either order; 1>2 is not the pair's and stays.
    QTest::newRow("choosing the pair ends their agreement")
        << "add 7 3 add 1 2 tres 3 7" << notAllowed("Gus and Cyd") << 0 << "1>2"
        << "3,7"
        << "Tres";
    // Enacting the law takes over the selection: player 3 of the unfinished add is forgotten, and
    // 5 and 6 become the barred pair, not partners of 3.
    QTest::newRow("economic independance drops a pending add")
        << "add 3 tres 5 6" << notAllowed("Fay and Eve") << 0 << ""
        << "5,6"
        << "Tres";
    QTest::newRow("economic independance drops a pending remove")
        << "add 1 2 remove 1 tres 2 4" << notAllowed("Dora and Bea") << 0 << "1>2"
        << "2,4"
        << "Tres";
    QTest::newRow("dissolving clears the pair") << "tres 3 7 tres" << dissolved << 0 << ""
                                                << "0,0"
                                                << "";
    QTest::newRow("dissolving does not bring back the ended agreement")
        << "add 3 7 tres 3 7 tres" << dissolved << 0 << ""
        << "0,0"
        << "";
    QTest::newRow("a dissolved pair may trade again") << "tres 3 7 tres add 3 7"
                                                      << "Gus and Cyd make a TA" << 0 << "3>7"
                                                      << "0,0"
                                                      << "";
    // The closing click on 3 shows that the choice was really dropped: in state 5 it would have
    // barred player 3 and replaced the text, in state 0 it does nothing.
    QTest::newRow("dissolving before the first barred player ends the choice")
        << "tres tres 3" << dissolved << 0 << ""
        << "0,0"
        << "";
    QTest::newRow("dissolving before the second barred player ends the choice")
        << "tres 3 tres 7" << dissolved << 0 << ""
        << "0,0"
        << "";
    // Unlike enacting, dissolving leaves an add alone: state 2 with player 1 survives the second
    // tres, so the click on 2 completes 1>2. What it drops is a choice of the barred pair itself.
    QTest::newRow("dissolving keeps a pending add") << "tres 3 7 add 1 tres 2"
                                                    << "Bea and Arno make a TA" << 0 << "1>2"
                                                    << "0,0"
                                                    << "";

    // Free Trade, Trade Restrictions, Trade Stop
    QTest::newRow("free trade") << "free"
                                << "\r\n\r\nFREE TRADE!" << 0 << ""
                                << "0,0"
                                << "TFree";
    QTest::newRow("free trade ends") << "free free"
                                     << "\r\n\r\nFree Trade ends." << 0 << ""
                                     << "0,0"
                                     << "";
    QTest::newRow("trade restrictions") << "restr"
                                        << "\r\nTRADE RESTRICTIONS!" << 0 << ""
                                        << "0,0"
                                        << "TRestr";
    QTest::newRow("trade restrictions dissolved") << "restr restr"
                                                  << "\r\nTrade Restrictions dissolved." << 0 << ""
                                                  << "0,0"
                                                  << "";
    // Only the text is lost: the law's announcement replaces Cyd's prompt while state 2 keeps
    // waiting for a second player.
    QTest::newRow("free trade and restrictions together, a pending add kept")
        << "add 3 free restr"
        << "\r\nTRADE RESTRICTIONS!" << 2 << ""
        << "0,0"
        << "TFree TRestr";
    QTest::newRow("trade stop ends every agreement")
        << "add 1 2 add 7 3 add 4 10 stop" << stop << 0 << ""
        << "0,0"
        << "";
    QTest::newRow("trade stop with no agreements") << "stop" << stop << 0 << ""
                                                   << "0,0"
                                                   << "";
    // Trade Stop clears finished agreements such as 1>2, but the add begun with player 5 still
    // waits in state 2 under the new text, and 3,7 stays barred.
    QTest::newRow("trade stop keeps the barred pair and a pending add")
        << "tres 3 7 add 1 2 add 5 stop" << stop << 2 << ""
        << "3,7"
        << "Tres";
    QTest::newRow("agreements made again after trade stop")
        << "add 1 2 stop add 1 2"
        << "Bea and Arno make a TA" << 0 << "1>2"
        << "0,0"
        << "";
}

void TestTradeSelection::clicks()
{
    QFETCH(QString, clicks);
    QFETCH(QString, info);
    QFETCH(int, state);
    QFETCH(QString, cells);
    QFETCH(QString, barred);
    QFETCH(QString, laws);

    Table table;
    table.run(clicks);

    QCOMPARE(table.info, info);
    // The text exists twice, as the handler's result and in the model; checking both catches a
    // handler that changes one without the other.
    QCOMPARE(QString::fromStdString(table.game.TradeInfo), info);
    QCOMPARE(table.game.TradeState, state);
    QCOMPARE(table.cells(), cells);
    QCOMPARE(table.barred(), barred);
    QCOMPARE(table.laws(), laws);
}

// Player 1 trades with players 2 and 3; Free Trade pays 5 per partner for as long
// as there are partners, and Trade Stop takes them all while the law stays.
void TestTradeSelection::freeTradeThenTradeStop_bonusEndsLawStays()
{
    Table table;
    // Player 1 is picked first in one agreement and second in the other, so the 10 comes out right
    // only when row and column are both counted: 1>2 and 3>1 give 2 x 5, while player 3 has one
    // partner and gets 5.
    table.run(QStringLiteral("add 1 2 add 3 1 free"));
    QCOMPARE(FreeTradeBonus(table.game, 1), 10);
    QCOMPARE(FreeTradeBonus(table.game, 3), 5);
    QCOMPARE(computeStatistics(table.game).Player[1].Credits, 10);

    // Goes on with the same table: the agreements are cleared, FreeTrade stays set, and the bonus
    // drops to 0 because no partners are left to pay for.
    table.run(QStringLiteral("stop"));
    QCOMPARE(table.laws(), QStringLiteral("TFree"));
    QCOMPARE(FreeTradeBonus(table.game, 1), 0);
    QCOMPARE(FreeTradeBonus(table.game, 3), 0);
    QCOMPARE(computeStatistics(table.game).AgreementCount, 0);
    QCOMPARE(computeStatistics(table.game).Player[1].Credits, 0);
}

// No application object is created, since nothing here needs an event loop. The .moc include below
// is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestTradeSelection)
#include "tst_tradeselection.moc"
