// SPDX-License-Identifier: GPL-3.0-or-later
// The planet panel's views, its scroll range, and the rules of a hand-over.

#include "gamefixture.h"
#include "model/planetview.h"

#include <QtTest>

namespace {

// 60 planets: player 1 holds every third one (20 planets), player 2 the first
// five of the others, player 3 twelve and player 4 thirteen of the rest.
GameModel sixtyPlanets()
{
    // The limits 5, 17 and 30 are running totals of the planets player 1 does not hold, so players
    // 3 and 4 get 17 - 5 = 12 and 30 - 17 = 13. The ten left over, slot 46 onwards, keep owner 0.
    GameModel game;
    int others = 0;
    for (int p = 0; p < 60; ++p) {
        int owner = 0;
        if (p % 3 == 0)
            owner = 1;
        else if (others < 5)
            owner = 2, ++others;
        else if (others < 17)
            owner = 3, ++others;
        else if (others < 30)
            owner = 4, ++others;
        give(game, owner, 1, 1);
    }
    return game;
}

// Turns the fixed array into the list type of the "rows" column, so QCOMPARE can compare the two.
// Blank rows stay in, so their number and place are compared too.
QList<int> shown(const std::array<int, PanelRows> &rows)
{
    return QList<int>(rows.begin(), rows.end());
}

} // namespace

// Qt Test calls each slot ending in _data first, then runs its partner once for each row added
// there. The view rows read one fixed game, while each drop row builds its own, because a
// hand-over changes the game.
class TestPlanetView : public QObject
{
    Q_OBJECT

private slots:
    void views_data();
    void views();
    void drop_data();
    void drop();
};

void TestPlanetView::views_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("oldPosition");
    QTest::addColumn<int>("largest");
    QTest::addColumn<QList<int>>("rows"); // at the old position lowered to the largest

    const int E = EmptyRow;
    // Five planets fit in the twelve rows, so there is nothing to scroll: position 50 comes down
    // to 0 and seven rows stay blank.
    QTest::newRow("owner of 5 from position 50")
        << 2 << 50 << 0 << QList<int> {1, 2, 4, 5, 7, E, E, E, E, E, E, E};
    // Player 1 holds slots 0, 3, 6...: its planets 9 to 20 start at slot 24.
    QTest::newRow("owner of 20 from position 50")
        << 1 << 50 << 8 << QList<int> {24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 57};
    // Position 3 is under the largest, 20 - 12 = 8, and is kept: slots 0, 3 and 6 are skipped and
    // slot 9 comes first.
    QTest::newRow("owner of 20 from position 3")
        << 1 << 3 << 8 << QList<int> {9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42};
    // Twelve planets fill the panel exactly and leave nothing to scroll. One more, in the next
    // row, gives a largest position of 1, which skips slot 26.
    QTest::newRow("owner of exactly 12")
        << 3 << 5 << 0 << QList<int> {8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 25};
    QTest::newRow("owner of 13") << 4 << 5 << 1
                                 << QList<int> {28, 29, 31, 32, 34, 35, 37, 38, 40, 41, 43, 44};
    // The position counts planets within the view, so with the whole catalogue shown it equals the
    // first slot: 60 - 12 = 48.
    QTest::newRow("all planets from position 50")
        << int(GameModel::AllPlanets) << 50 << 48
        << QList<int> {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
    QTest::newRow("an owner of nothing") << 7 << 50 << 0 << QList<int>(12, E);
}

void TestPlanetView::views()
{
    QFETCH(int, view);
    QFETCH(int, oldPosition);
    QFETCH(int, largest);
    QFETCH(QList<int>, rows);

    const GameModel game = sixtyPlanets();
    QCOMPARE(largestPosition(game, view), largest);
    QCOMPARE(shown(viewRows(game, view, std::min(oldPosition, largest))), rows);
}

void TestPlanetView::drop_data()
{
    QTest::addColumn<int>("view"); // PanelPlayer
    QTest::addColumn<int>("slot"); // the dragged row's tag
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<int>("owner"); // of planet 1 afterwards

    // Planet 1 is held by player 2; six players.
    QTest::newRow("to Neutral") << int(GameModel::AllPlanets) << 1 << 0 << true << 0;
    QTest::newRow("to another player") << int(GameModel::AllPlanets) << 1 << 5 << true << 5;
    // The drop is allowed, yet the owner stays 2, so handOver must report no change.
    QTest::newRow("to its own holder changes nothing")
        << int(GameModel::AllPlanets) << 1 << 2 << true << 2;
    QTest::newRow("an empty row") << int(GameModel::AllPlanets) << int(EmptyRow) << 5 << false << 2;
    // The catalogue of this test has slots 0 to 2, so 3 is the first slot past its end.
    QTest::newRow("a slot past the catalogue")
        << int(GameModel::AllPlanets) << 3 << 5 << false << 2;
    QTest::newRow("onto the view shown") << 5 << 1 << 5 << false << 2;
    // All planets is a view and not a holder, so nothing can be handed to it.
    QTest::newRow("onto All planets") << 2 << 1 << int(GameModel::AllPlanets) << false << 2;
    QTest::newRow("onto a player out of the game")
        << int(GameModel::AllPlanets) << 1 << 7 << false << 2;
}

void TestPlanetView::drop()
{
    QFETCH(int, view);
    QFETCH(int, slot);
    QFETCH(int, target);
    QFETCH(bool, applies);
    QFETCH(int, owner);

    // Three planets go to Neutral, player 2 and player 3, so the dragged slot 1 has a neighbour on
    // each side.
    GameModel game;
    give(game, 0, 1, 1);
    give(game, 2, 1, 1);
    give(game, 3, 1, 1);
    game.PanelPlayer = view;

    QCOMPARE(dropApplies(game, slot, target), applies);
    const bool changed = handOver(game, slot, target);
    // A change is reported when the drop applies and the new owner is not the old one, player 2.
    QCOMPARE(changed, applies && owner != 2);
    QCOMPARE(int(game.Planets[1].Owner), owner);
}

QTEST_APPLESS_MAIN(TestPlanetView)
#include "tst_planetview.moc"
