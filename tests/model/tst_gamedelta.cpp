// SPDX-License-Identifier: GPL-3.0-or-later
// A step of the history stored as what it changed: going back gives exactly the
// game before it, going forth the game after it, and a step of one change holds
// well under a kilobyte.

#include "model/gamecommands.h"
#include "model/gamedelta.h"
#include "model/planetview.h"
#include "model/savedgame.h"

#include <QtTest>

#include <functional>

namespace {

// Each data row supplies a function that changes a game. The test applies it to a copy of a game
// in play, builds a GameDelta from the two games, then takes a third copy back and forth through
// that delta. Games are compared by their saved text, so a difference in anything saveGame writes
// shows. The third copy has to start as the later game, because undo comes first and redo works on
// what undo left.
std::vector<PlanetRecord> catalogue()
{
    std::vector<PlanetRecord> planets;
    planets.reserve(GameModel::PlanetSlots);
    for (int p = 0; p < GameModel::PlanetSlots; ++p)
        planets.push_back({"Planet number " + std::to_string(p), 1, 2, NoSpecialty, 0});
    planets[3].Name = "Jord";
    return planets;
}

// A game well under way, so that a step changes a little of a lot.
GameModel gameInPlay()
{
    GameModel game = startState(catalogue());
    setPlayerCount(game, 10);
    // Odd players get Federation and even ones Letnev, so the row that gives player 4 Jol-Nar
    // replaces a race already chosen.
    for (int i = 1; i <= 10; ++i) {
        chooseRace(game, i, i % 2 ? "Federation" : "Letnev");
        setPlayerName(game, i, "A rather long player name " + std::to_string(i));
    }
    for (int p = 0; p < game.PlanetCount; ++p)
        game.Planets[std::size_t(p)].Owner = std::uint8_t(p % 11);
    game.Trade.makeAgreement(1, 2);
    // Made as 7 and 3 but broken by its data row as 3 and 7, so that row also covers the reversed
    // order.
    game.Trade.makeAgreement(7, 3);
    startPlay(game);
    game.NotesText = "Round 4";
    return game;
}

using Change = std::function<void(GameModel &)>;

} // namespace

// QTest carries a column's values as metatypes, so this has to come before addColumn and QFETCH
// use the type. It stands outside the unnamed namespace because the macro specialises a template
// of Qt's.
Q_DECLARE_METATYPE(Change)

class TestGameDelta : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedo_giveBothGamesExactly_data();
    void undoAndRedo_giveBothGamesExactly();
    void parts_giveTheDeltaOfTheWholeGames_data();
    void parts_giveTheDeltaOfTheWholeGames();
};

void TestGameDelta::undoAndRedo_giveBothGamesExactly_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("a planet handed over") << Change([](GameModel &g) { handOver(g, 5, 9); });
    QTest::newRow("a race, its planets and costs")
        << Change([](GameModel &g) { chooseRace(g, 4, "Jol-Nar"); });
    QTest::newRow("a box") << Change(
        [](GameModel &g) { setTechBox(g, 2, TechCheck::MicroTech, true); });
    QTest::newRow("an agreement made") << Change([](GameModel &g) { g.Trade.makeAgreement(5, 6); });
    QTest::newRow("an agreement broken")
        << Change([](GameModel &g) { g.Trade.breakAgreement(3, 7); });
    QTest::newRow("a law") << Change([](GameModel &g) { setLabourUnion(g, true); });
    QTest::newRow("a modifier") << Change([](GameModel &g) { setModifier(g, TechColour::Red, 3); });
    QTest::newRow("a name and colours") << Change([](GameModel &g) {
        setPlayerName(g, 8, "Zoë, who leads the table by a long way now");
        setPlayerColours(g, 8, Colour::fromRgb(0x102030), Colour::windowText());
    });
    QTest::newRow("the barred pair being chosen") << Change([](GameModel &g) {
        g.Law.EconomicIndependance = true;
        g.NoTradeFirst = 4;
        g.TradeState = 6;
        g.TradeInfo = "A rather long player name 4 is not allowed to trade with...";
    });
    QTest::newRow("fewer players") << Change([](GameModel &g) { setPlayerCount(g, 3); });
}

void TestGameDelta::undoAndRedo_giveBothGamesExactly()
{
    QFETCH(Change, change);
    const GameModel before = gameInPlay();
    GameModel after = before;
    change(after);
    const GameDelta step(before, after);

    GameModel game = after;
    step.undo(game);
    QCOMPARE(saveGame(game), saveGame(before));
    step.redo(game);
    QCOMPARE(saveGame(game), saveGame(after));

    // The notes and the view are the game's as it is, not the step's.
    game.NotesText = "Round 5";
    game.PanelPlayer = 3;
    // The redo above left the game at the later state, so undo is again the step that fits.
    step.undo(game);
    QCOMPARE(game.NotesText, std::string("Round 5"));
    QCOMPARE(game.PanelPlayer, 3);

    // The message prints the real size when the limit is passed.
    QVERIFY2(step.bytes() < 1024, qPrintable(QString::number(step.bytes())));
}

void TestGameDelta::parts_giveTheDeltaOfTheWholeGames_data()
{
    undoAndRedo_giveBothGamesExactly_data();
}

void TestGameDelta::parts_giveTheDeltaOfTheWholeGames()
{
    QFETCH(Change, change);
    const GameModel before = gameInPlay();
    GameModel after = before;
    change(after);
    const GameDelta whole(before, after);

    // Every planet, cell and player named, out of order and some twice: the
    // parts that did not change leave no trace in the delta.
    std::vector<int> planets;
    for (int p = GameModel::PlanetSlots - 1; p >= 0; --p)
        planets.push_back(p);
    planets.push_back(5);
    std::vector<int> cells;
    for (int c = TradeMatrix::Size * TradeMatrix::Size - 1; c >= 0; --c)
        cells.push_back(c);
    std::vector<int> players {8, 1, 2, 3, 4, 5, 6, 7, 9, 10, 4};
    const GameDelta::Parts was(before, planets, cells, players);
    const GameDelta::Parts is(after, planets, cells, players);
    QVERIFY(GameDelta(was, is) == whole);
    QCOMPARE(was.sameRecordedInputs(is), sameRecordedInputs(before, after));
    QVERIFY(was.sameRecordedInputs(GameDelta::Parts(before, planets, cells, players)));

    // The trade selection alone is no input of the books.
    GameModel selecting = before;
    selecting.TradeState = 2;
    selecting.TradeFirstPlayer = 3;
    selecting.TradeInfo = "Pick the second player";
    QVERIFY(was.sameRecordedInputs(GameDelta::Parts(selecting, planets, cells, players)));
}

QTEST_APPLESS_MAIN(TestGameDelta)
#include "tst_gamedelta.moc"
