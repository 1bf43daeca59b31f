// SPDX-License-Identifier: GPL-3.0-or-later
// Handing planets over in the main window's planet panel: views, drops on the
// owner labels and the background, the drag highlights, the planet's menu and
// the keyboard. The drag events are made here as the desktop delivers them; a
// real drag with the mouse is tested under an X display elsewhere.

#include "controls.h"
#include "dragging.h"
#include "mainwindow/corvane.h"
#include "model/statistics.h"
#include "planetrows.h"
#include "planets/planetpanel.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Yellow marks the owner label whose view is shown; Red marks the label under a drag and the name
// being dragged.
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);

PlanetPanel *panel(const Corvane &window)
{
    return control<PlanetPanel>(window, QStringLiteral("InvasionPic"));
}

// Index 0 is Neutral, 1 and up are the players, and 20 is All planets.
DesignLabel *owner(const Corvane &window, int index)
{
    return control<DesignLabel>(window, "InvasionPlayer", index);
}

QStringList rowNames(const Corvane &window)
{
    QStringList names;
    for (int row = 0; row < PlanetPanel::Rows; ++row)
        names << planetName(window, row)->text();
    return names;
}

// The result is -1 when the planet is not among the rows on show, so the view has to be right
// before a drag starts from it.
int rowOf(const Corvane &window, const QString &planet)
{
    return int(rowNames(window).indexOf(planet));
}

// Asks the game and not the labels, so a test can tell a real change of owner from a mere change
// on the screen. An unknown name gives -1, while 0 is neutral.
int ownerOf(const Corvane &window, const QString &planet)
{
    for (int p = 0; p < window.game().PlanetCount; ++p) {
        if (window.game().Planets[std::size_t(p)].Name == planet.toStdString())
            return window.game().Planets[std::size_t(p)].Owner;
    }
    return -1;
}

// A point of the panel's own background, between the owner column and the rows.
const QPoint Background(72, 100);

// Where a planet row's label draws its text, in the panel.
QRect drawnPlace(const DesignLabel *label)
{
    return label->drawnRect().translated(label->pos());
}

} // namespace

class TestPlanetHandover : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dropOnNeutral_bothViewsAndFiguresFollow();
    void dropOnPlayer_closesUpTheOwnersView();
    void dropOnOwnHolder_onlyClearsHighlights();
    void emptyRow_handsNothingOver();
    void shownViewAndAllPlanets_areNoDropTargets();
    void highlights_lastUntilADropOrAView();
    void dropOnRowOrScrollBar_doesNothing();
    void ownersChangedByARace_rebuildTheShownView();
    void planetMenu_givesAsADropDoes();
    void keyboard_choosesViewsAndScrolls();

private:
    std::unique_ptr<Corvane> m_window;
};

void TestPlanetHandover::init()
{
    // Runs before every test and replaces the window of the previous one, so no owner, view or
    // highlight carries over.
    m_window = std::make_unique<Corvane>(shippedCatalogue());
    m_window->show();
    chooseRace(*m_window, 1, QStringLiteral("Letnev")); // Arc Prime 4/0, Wren Terra 2/1
    // Five planets are now owned, two by player 1 and three by player 2, and the panel still shows
    // All planets.
    chooseRace(*m_window, 2, QStringLiteral("Hacan")); // Kamdorn, Hercant, Arretze
}

void TestPlanetHandover::dropOnNeutral_bothViewsAndFiguresFollow()
{
    Corvane &window = *m_window;
    // Remembered before the drag, since the list of All planets must come out the same.
    const QStringList all = rowNames(window);
    Drag drag(rowOf(window, QStringLiteral("Arc Prime")));
    drag.over(owner(window, 0));
    drag.drop(owner(window, 0));

    QCOMPARE(ownerOf(window, QStringLiteral("Arc Prime")), 0);
    // Arc Prime takes its 4 resources along: 6 - 4 = 2, with one planet of two left.
    QCOMPARE(control<DesignLabel>(window, "PlayerResources", 1)->text(), QStringLiteral("2"));
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 1)->text(), QStringLiteral("1"));
    QCOMPARE(rowNames(window), all); // All planets lists every planet, whoever holds it

    QTest::mouseClick(owner(window, 1), Qt::LeftButton);
    // Wren Terra moves up into the first row, with an empty row behind it.
    QCOMPARE(rowNames(window).mid(0, 2), QStringList({"Wren Terra", ""}));
    QTest::mouseClick(owner(window, 0), Qt::LeftButton);
    QVERIFY(rowNames(window).contains(QStringLiteral("Arc Prime")));
}

void TestPlanetHandover::dropOnPlayer_closesUpTheOwnersView()
{
    Corvane &window = *m_window;
    QTest::mouseClick(owner(window, 2), Qt::LeftButton);
    QCOMPARE(owner(window, 2)->backColour(), Yellow);
    QCOMPARE(rowNames(window).mid(0, 4), QStringList({"Kamdorn", "Hercant", "Arretze", ""}));

    Drag drag(0);
    drag.over(owner(window, 1));
    drag.drop(owner(window, 1));
    QCOMPARE(ownerOf(window, QStringLiteral("Kamdorn")), 1);
    QCOMPARE(rowNames(window).mid(0, 3), QStringList({"Hercant", "Arretze", ""}));
    QCOMPARE(shownSlot(window, window.game(), 2), PlanetPanel::EmptyRow);
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 1)->text(), QStringLiteral("3"));
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 2)->text(), QStringLiteral("2"));
    QCOMPARE(owner(window, 2)->backColour(), Yellow);
    QCOMPARE(owner(window, 1)->backColour(), toQColor(Colour::buttonFace()));
}

void TestPlanetHandover::dropOnOwnHolder_onlyClearsHighlights()
{
    Corvane &window = *m_window;
    const int row = rowOf(window, QStringLiteral("Wren Terra"));
    Drag drag(row);
    drag.over(owner(window, 3));
    QCOMPARE(owner(window, 3)->backColour(), Red);
    drag.over(owner(window, 1));
    drag.drop(owner(window, 1));
    QCOMPARE(ownerOf(window, QStringLiteral("Wren Terra")), 1);
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 1)->text(), QStringLiteral("2"));
    for (int k : {1, 3})
        QCOMPARE(owner(window, k)->backColour(), toQColor(Colour::buttonFace()));
    QCOMPARE(planetName(window, row)->backColour(), toQColor(Colour::buttonFace()));
}

void TestPlanetHandover::emptyRow_handsNothingOver()
{
    Corvane &window = *m_window;
    QTest::mouseClick(owner(window, 1), Qt::LeftButton); // two planets, rows 2..11 empty
    Drag drag(5);
    drag.over(owner(window, 3));
    drag.drop(owner(window, 3));
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 3)->text(), QStringLiteral("0"));
    // The five planets handed out in init() are still the only owned ones.
    QCOMPARE(computeStatistics(window.game()).PlanetsHeld[0], window.game().PlanetCount - 5);
    QCOMPARE(owner(window, 3)->backColour(), Red); // not even the highlights are cleared
}

void TestPlanetHandover::shownViewAndAllPlanets_areNoDropTargets()
{
    Corvane &window = *m_window;
    const QColor face = toQColor(Colour::buttonFace());
    QTest::mouseClick(owner(window, 1), Qt::LeftButton);
    Drag drag(0);
    // Neither label changes colour, nor does the dragged name; the planet stays.
    for (const auto &[k, colour] : {std::pair {1, Yellow}, std::pair {20, face}}) {
        drag.over(owner(window, k));
        QCOMPARE(owner(window, k)->backColour(), colour);
        QCOMPARE(planetName(window, 0)->backColour(), face);
        drag.drop(owner(window, k));
        QCOMPARE(owner(window, k)->backColour(), colour);
        QCOMPARE(ownerOf(window, QStringLiteral("Arc Prime")), 1);
    }
}

void TestPlanetHandover::highlights_lastUntilADropOrAView()
{
    Corvane &window = *m_window;
    const QColor face = toQColor(Colour::buttonFace());
    DesignLabel *name = planetName(window, 3);
    Drag drag(3);

    drag.over(owner(window, 3));
    QCOMPARE(owner(window, 3)->backColour(), Red);
    QCOMPARE(name->backColour(), Red);
    drag.over(owner(window, 5));
    QCOMPARE(owner(window, 3)->backColour(), face);
    QCOMPARE(owner(window, 5)->backColour(), Red);
    QCOMPARE(owner(window, 20)->backColour(), Yellow); // the view shown keeps its yellow

    // The drag ends outside the panel: the red stays.
    drag.leave(owner(window, 5));
    QCOMPARE(owner(window, 5)->backColour(), Red);
    QCOMPARE(name->backColour(), Red);

    // A new view recolours the owner labels, but not the dragged name.
    QTest::mouseClick(owner(window, 4), Qt::LeftButton);
    QCOMPARE(owner(window, 5)->backColour(), face);
    QCOMPARE(owner(window, 4)->backColour(), Yellow);
    QCOMPARE(name->backColour(), Red);
    // Choosing the view shown again is a view choice too.
    drag.over(owner(window, 5));
    QTest::mouseClick(owner(window, 4), Qt::LeftButton);
    QCOMPARE(owner(window, 5)->backColour(), face);
    QCOMPARE(owner(window, 4)->backColour(), Yellow);

    // The next drop on the background clears both.
    drag.over(owner(window, 6));
    drag.drop(panel(window), Background);
    QCOMPARE(owner(window, 6)->backColour(), face);
    QCOMPARE(owner(window, 4)->backColour(), Yellow);
    QCOMPARE(name->backColour(), face);
}

void TestPlanetHandover::dropOnRowOrScrollBar_doesNothing()
{
    Corvane &window = *m_window;
    Drag drag(0);
    drag.over(owner(window, 3));
    PlanetPanel *pic = panel(window);
    for (const QRect &place :
         {drawnPlace(planetName(*pic, 4)), drawnPlace(resourceInfluence(*pic, 4)),
          planetScroller(*pic)->geometry()}) {
        drag.drop(pic, place.center());
        QCOMPARE(owner(window, 3)->backColour(), Red);
        QCOMPARE(planetName(*pic, 0)->backColour(), Red);
    }
    // Just beside a name is the background: the drop there clears the highlights.
    const QRect name = drawnPlace(planetName(*pic, 4));
    QVERIFY(pic->childAt(name.topRight() + QPoint(2, 0)) == planetName(*pic, 4));
    drag.drop(pic, name.topRight() + QPoint(2, 0));
    QCOMPARE(owner(window, 3)->backColour(), toQColor(Colour::buttonFace()));
    QCOMPARE(planetName(*pic, 0)->backColour(), toQColor(Colour::buttonFace()));
}

void TestPlanetHandover::ownersChangedByARace_rebuildTheShownView()
{
    Corvane &window = *m_window;
    QTest::mouseClick(owner(window, 2), Qt::LeftButton);
    QCOMPARE(rowNames(window).mid(0, 3), QStringList({"Kamdorn", "Hercant", "Arretze"}));

    // Sardakk's two home planets replace Hacan's three.
    chooseRace(window, 2, QStringLiteral("Sardakk"));
    QCOMPARE(rowNames(window).mid(0, 3), QStringList({"Quinarra", "Tren'Lak", ""}));
    QCOMPARE(shownSlot(window, window.game(), 2), PlanetPanel::EmptyRow);

    // No stale row is left to drag: a drop from row 2 hands nothing over.
    Drag drag(2);
    drag.over(owner(window, 4));
    drag.drop(owner(window, 4));
    QCOMPARE(ownerOf(window, QStringLiteral("Arretze")), 0);
}

void TestPlanetHandover::planetMenu_givesAsADropDoes()
{
    Corvane &window = *m_window;
    DesignLabel *name = planetName(window, rowOf(window, QStringLiteral("Arc Prime")));
    QStringList offered;
    bool holderChecked = false;
    QTimer::singleShot(0, &window, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        auto *give = menu->findChild<QMenu *>(QStringLiteral("GiveTo"));
        for (QAction *action : give->actions())
            offered << action->text();
        holderChecked = give->findChild<QAction *>(QStringLiteral("GiveTo(1)"))->isChecked();
        give->findChild<QAction *>(QStringLiteral("GiveTo(4)"))->trigger();
        menu->close();
    });
    // The desktop turns the Menu key into this request to the focused row, and
    // a right click into the same request with the mouse as its reason.
    name->setFocus();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, name->rect().center(),
                              name->mapToGlobal(name->rect().center()));
    QApplication::sendEvent(name, &request);

    QCOMPARE(offered,
             QStringList({"Neutral", "Player 1", "Player 2", "Player 3", "Player 4", "Player 5",
                          "Player 6"}));
    QVERIFY(holderChecked);
    QCOMPARE(ownerOf(window, QStringLiteral("Arc Prime")), 4);
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 4)->text(), QStringLiteral("1"));
}

void TestPlanetHandover::keyboard_choosesViewsAndScrolls()
{
    Corvane &window = *m_window;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    owner(window, 2)->setFocus();
    QTest::keyClick(owner(window, 2), Qt::Key_Space);
    QCOMPARE(window.game().PanelPlayer, 2);
    QTest::keyClick(owner(window, 20), Qt::Key_Return);
    QCOMPARE(window.game().PanelPlayer, int(GameModel::AllPlanets));

    // Down from the last row scrolls one planet; Page Down a page.
    DesignLabel *last = planetName(window, 11);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Down);
    QCOMPARE(window.game().PanelPosition, 1);
    QCOMPARE(shownSlot(window, window.game(), 0), 1);
    QTest::keyClick(last, Qt::Key_PageDown);
    QCOMPARE(window.game().PanelPosition, 13);
    QCOMPARE(planetScroller(window)->value(), 13);
    DesignLabel *first = planetName(window, 0);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Up);
    QCOMPARE(window.game().PanelPosition, 12);
}

QTEST_MAIN(TestPlanetHandover)
#include "tst_planethandover.moc"
