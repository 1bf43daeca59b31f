// SPDX-License-Identifier: GPL-3.0-or-later
// The giving of planets on its own, without the panel: what a drag over an owner
// and a drop on it ask the panel for, and which drops give a planet.

#include "planets/planetdrag.h"
#include "planets/planetgiving.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Four planets, three players; the panel lists player 1's planets.
GameModel threePlayers()
{
    // A record's slot is its index in the names array: Jord 0, Arc Prime 1, Wren Terra 2, Lodor 3.
    // The vector's size bounds the loop, so it must not exceed the number of names.
    GameModel game;
    std::vector<PlanetRecord> catalogue(4);
    const char *const names[] = {"Jord", "Arc Prime", "Wren Terra", "Lodor"};
    for (std::size_t slot = 0; slot < catalogue.size(); ++slot)
        catalogue[slot].Name = names[slot];
    game.installCatalogue(catalogue);
    game.PlayerCount = 3;
    game.PanelPlayer = 1;
    return game;
}

// Rows 0 and 1 show planets 2 and 0; the others are empty.
PlanetGiving::RowSlots shownSlots()
{
    // Slot 0 is a real planet, so the rows without one must hold EmptyRow instead of a zero. That
    // is why the fill comes before the two assignments.
    PlanetGiving::RowSlots shown {};
    shown.fill(EmptyRow);
    shown[0] = 2;
    shown[1] = 0;
    return shown;
}

// The giving of a panel that shows threePlayers().
struct Giving
{
    // Members are built in declaration order and destroyed in reverse, so panel exists before
    // giving receives its address and is still alive when giving goes.
    QWidget panel;
    PlanetGiving giving {&panel};
    const GameModel game = threePlayers();
};

// The event keeps a bare pointer to the mime data and does not own it, so the caller must keep the
// data alive for as long as a handler may read it. A DragMove is built as a plain QDropEvent too,
// so a handler must not cast it to QDragMoveEvent.
std::unique_ptr<QDropEvent> dragEvent(QEvent::Type type, QMimeData *data)
{
    return std::make_unique<QDropEvent>(QPointF(3, 3), Qt::MoveAction, data, Qt::LeftButton,
                                        Qt::NoModifier, type);
}

} // namespace

// The tests call the drag handlers directly with made-up events, without a real drag. They judge
// the outcome by the return value, the event's accepted flag and the signals caught by spies.
class TestPlanetGiving : public QObject
{
    Q_OBJECT

private slots:
    void dropOnOwner_data();
    void dropOnOwner();
    void dragOverOwner_data();
    void dragOverOwner();
    void foreignDrag_notTaken();
    void dropOnBackground_callsTheDragOff();
};

void TestPlanetGiving::dropOnOwner_data()
{
    // The slot column counts where gives is true; elsewhere -1 is a filler that is never compared.
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("gives");
    QTest::addColumn<int>("slot");

    QTest::newRow("a planet to player 2") << 2 << 0 << true << 2;
    // Both the owner and the expected slot are 0 here, so a zero must not be mistaken for "no
    // owner" or "no planet".
    QTest::newRow("the second row's planet to neutral") << 0 << 1 << true << 0;
    QTest::newRow("to the owner whose view is shown") << 1 << 0 << false << -1;
    QTest::newRow("to All planets") << int(GameModel::AllPlanets) << 0 << false << -1;
    QTest::newRow("to a player not in the game") << 5 << 0 << false << -1;
    QTest::newRow("an empty row") << 2 << 4 << false << -1;
}

void TestPlanetGiving::dropOnOwner()
{
    QFETCH(int, owner);
    QFETCH(int, row);
    QFETCH(bool, gives);
    QFETCH(int, slot);

    Giving shown;
    PlanetGiving &giving = shown.giving;
    // The spies must be connected before the event is handled, since a spy records what is emitted
    // after it was made.
    QSignalSpy done(&giving, &PlanetGiving::dragDone);
    QSignalSpy dropped(&giving, &PlanetGiving::planetDropped);

    QMimeData *data = PlanetDrag::data(row);
    const auto drop = dragEvent(QEvent::Drop, data);
    // A planet row's drag is the owner label's to take, whether it gives anything or not.
    QVERIFY(giving.ownerDragEvent(shown.game, owner, drop.get(), shownSlots()));
    QVERIFY(drop->isAccepted());
    delete data;

    // The counts are checked first because first() needs a non-empty list.
    QCOMPARE(dropped.count(), gives ? 1 : 0);
    QCOMPARE(done.count(), gives ? 1 : 0);
    if (gives) {
        QCOMPARE(dropped.first().at(0).toInt(), slot);
        QCOMPARE(dropped.first().at(1).toInt(), owner);
        QCOMPARE(done.first().at(0).toInt(), owner);
    }
}

void TestPlanetGiving::dragOverOwner_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<bool>("highlighted");

    QTest::newRow("player 2") << 2 << true;
    QTest::newRow("neutral") << 0 << true;
    QTest::newRow("the owner whose view is shown") << 1 << false;
    QTest::newRow("All planets") << int(GameModel::AllPlanets) << false;
}

void TestPlanetGiving::dragOverOwner()
{
    QFETCH(int, owner);
    QFETCH(bool, highlighted);

    Giving shown;
    PlanetGiving &giving = shown.giving;
    QSignalSpy over(&giving, &PlanetGiving::dragOver);
    QSignalSpy dropped(&giving, &PlanetGiving::planetDropped);

    QMimeData *data = PlanetDrag::data(1);
    const auto move = dragEvent(QEvent::DragMove, data);
    QVERIFY(giving.ownerDragEvent(shown.game, owner, move.get(), shownSlots()));
    delete data;

    QCOMPARE(over.count(), highlighted ? 1 : 0);
    if (highlighted) {
        QCOMPARE(over.first().at(0).toInt(), owner);
        // The signal carries the row, not the planet: row 1 shows slot 0, so the two cannot be
        // confused here.
        QCOMPARE(over.first().at(1).toInt(), 1);
    }
    QCOMPARE(dropped.count(), 0);
}

void TestPlanetGiving::foreignDrag_notTaken()
{
    Giving shown;
    PlanetGiving &giving = shown.giving;
    QSignalSpy dropped(&giving, &PlanetGiving::planetDropped);

    // The text "0" would name a row that has a planet, and owner 2 could receive it, so the
    // refusal must come from the kind of data dragged.
    QMimeData text;
    text.setText(QStringLiteral("0"));
    const auto drop = dragEvent(QEvent::Drop, &text);
    QVERIFY(!giving.ownerDragEvent(shown.game, 2, drop.get(), shownSlots()));
    QCOMPARE(dropped.count(), 0);
}

void TestPlanetGiving::dropOnBackground_callsTheDragOff()
{
    Giving shown;
    PlanetGiving &giving = shown.giving;
    QSignalSpy calledOff(&giving, &PlanetGiving::dragCalledOff);
    QMimeData *data = PlanetDrag::data(0);

    // The same data is dropped twice through separate events, so acceptance of one cannot leak
    // into the other. The flag passed to panelDragEvent is what differs: true accepts the drop and
    // calls the drag off.
    const auto onRow = dragEvent(QEvent::Drop, data);
    giving.panelDragEvent(onRow.get(), false);
    QVERIFY(!onRow->isAccepted());
    QCOMPARE(calledOff.count(), 0);

    const auto onBackground = dragEvent(QEvent::Drop, data);
    giving.panelDragEvent(onBackground.get(), true);
    QVERIFY(onBackground->isAccepted());
    QCOMPARE(calledOff.count(), 1);
    delete data;
}

// The fixture holds a QWidget, which needs the application object this macro creates.
QTEST_MAIN(TestPlanetGiving)
#include "tst_planetgiving.moc"
