// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's figures follow the technology boxes, the space docks and the
// laws at once, through the real controls.

#include "controls.h"
#include "dragging.h"
#include "mainwindow/corvane.h"
#include "testcatalogue.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Drives the check boxes, dock bars and menu actions of a main window and reads the results back
// from its labels, so the path from control through the game to the display is tested as a whole.
// Each test builds its own window, so none depends on what another left behind. Small static
// helpers find the controls by name, plus a player or rank number counted from 1. The last test is
// table-driven: its rows carry callables that prepare a window and then act on it, and registering
// their std::function type as a metatype lets Qt Test store them in its columns.
Q_DECLARE_METATYPE(std::function<void(Corvane &)>)

class TestUpdateValues : public QObject
{
    Q_OBJECT

private:
    static QString text(const Corvane &window, const char *name, int i)
    {
        return control<QLabel>(window, name, i)->text();
    }
    static QCheckBox *box(const Corvane &window, const char *name, int i)
    {
        return control<QCheckBox>(window, name, i);
    }
    // The bar runs opposite to the count: its value is 10 minus the docks, so one dock is value 9
    // and SliderSingleStepSub adds a dock.
    static QScrollBar *docks(const Corvane &window, int i)
    {
        return control<QScrollBar>(window, "DockScroll", i);
    }
    static QAction *menuItem(const Corvane &window, const char *name)
    {
        return control<QAction>(window, QLatin1String(name));
    }

private slots:
    void enviroAndDocks_raiseInfluenceAndRanking();
    void programmaticTick_runsTheHandler();
    void docks_followTheKeyboard();
    void techBoxesAvailability_followsEnviro();
    void labourUnion_exchangesColumnsAndBack();
    void tavrinHouseRules_keepPlayersInTheShownRows();
    // Qt Test pairs this slot with the test of the same name through the _data suffix: it fills
    // the table first, then the test runs once per row.
    void eachAction_refreshesOnce_data();
    void eachAction_refreshesOnce();
};

// A player's influence here is the dock count while Enviro is ticked and 0 while it is clear.
// PlayerInfluence is indexed by player, PInf by rank, so player 3 taking the lead shows up at PInf
// 1.
void TestUpdateValues::enviroAndDocks_raiseInfluenceAndRanking()
{
    Corvane window(testCatalogue(20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // No dock has been added yet, but a player starts with one, so the tick alone is worth 1.
    QTest::mouseClick(box(window, "Enviro", 3), Qt::LeftButton);
    QCOMPARE(text(window, "PlayerInfluence", 3), QStringLiteral("1"));
    QCOMPARE(text(window, "PlayerInfluence", 2), QStringLiteral("0"));
    QCOMPARE(text(window, "PInf", 1), QStringLiteral("1"));
    QCOMPARE(text(window, "PInf", 2), QStringLiteral("0"));

    // The bar's upper arrow adds a dock; the docks label and influence follow.
    docks(window, 3)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    docks(window, 3)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // One dock at the start plus two steps makes 3.
    QCOMPARE(text(window, "SpaceDocks", 3), QStringLiteral("3"));
    QCOMPARE(text(window, "PlayerInfluence", 3), QStringLiteral("3"));
    QCOMPARE(text(window, "PInf", 1), QStringLiteral("3"));

    // Without Enviro Comp. the docks give nothing, but are still shown.
    QTest::mouseClick(box(window, "Enviro", 3), Qt::LeftButton);
    QCOMPARE(text(window, "PlayerInfluence", 3), QStringLiteral("0"));
    QCOMPARE(text(window, "SpaceDocks", 3), QStringLiteral("3"));

    // All the way down is no dock; all the way up is ten.
    docks(window, 4)->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(text(window, "SpaceDocks", 4), QStringLiteral("0"));
    docks(window, 4)->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(text(window, "SpaceDocks", 4), QStringLiteral("10"));
    // The docks were raised to ten while this box was clear; ticking it must count them all at
    // once, not only docks added later.
    QTest::mouseClick(box(window, "Enviro", 4), Qt::LeftButton);
    QCOMPARE(text(window, "PlayerInfluence", 4), QStringLiteral("10"));
}

// setChecked() emits toggled() but not clicked(), so this fails if the box's handler hangs on user
// clicks alone. Code that ticks a box itself relies on the same handling.
void TestUpdateValues::programmaticTick_runsTheHandler()
{
    Corvane window(testCatalogue(20));
    box(window, "Enviro", 6)->setChecked(true);
    QCOMPARE(text(window, "PlayerInfluence", 6), QStringLiteral("1"));
    QVERIFY(box(window, "SarweenTools", 6)->isEnabled());
    QVERIFY(box(window, "Micro", 6)->isEnabled());
}

void TestUpdateValues::docks_followTheKeyboard()
{
    Corvane window(testCatalogue(20));
    // Enviro is ticked first so that each dock added by key also shows as influence.
    QTest::mouseClick(box(window, "Enviro", 2), Qt::LeftButton);
    auto *count = control<QLabel>(window, "SpaceDocks", 2);
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);
    QCOMPARE(count->text(), QStringLiteral("3"));
    QCOMPARE(text(window, "PlayerInfluence", 2), QStringLiteral("3"));
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(count->text(), QStringLiteral("2"));
    // The keys go to the label, so the bar has to be brought along: two docks put it at 10 - 2 =
    // 8.
    QCOMPARE(docks(window, 2)->value(), 8);
}

void TestUpdateValues::techBoxesAvailability_followsEnviro()
{
    Corvane window(testCatalogue(20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCheckBox *enviro = box(window, "Enviro", 5);
    QCheckBox *sarween = box(window, "SarweenTools", 5);
    QCheckBox *micro = box(window, "Micro", 5);
    // Reads the live state on each call, as the pair Sarween Tools, Micro, so the comparisons
    // below share one form.
    auto available = [&] { return std::pair {sarween->isEnabled(), micro->isEnabled()}; };

    QCOMPARE(available(), std::pair(false, false));
    QTest::mouseClick(enviro, Qt::LeftButton);
    QCOMPARE(available(), std::pair(true, true));

    // Sarween Tools ticked keeps both when Enviro Comp. is cleared.
    QTest::mouseClick(sarween, Qt::LeftButton);
    // A disabled box ignores the click, so this confirms the tick took hold before the next step
    // relies on it.
    QVERIFY(sarween->isChecked());
    QTest::mouseClick(enviro, Qt::LeftButton);
    QCOMPARE(available(), std::pair(true, true));

    // Clearing Sarween Tools does not look at the availability again.
    QTest::mouseClick(sarween, Qt::LeftButton);
    QCOMPARE(available(), std::pair(true, true));

    // A ticked Micro Tech. stays available, a clear Sarween Tools does not.
    QTest::mouseClick(micro, Qt::LeftButton);
    // The first click ticks Enviro again and the second clears it; it is the clearing that judges
    // both boxes anew, now with only Micro ticked.
    QTest::mouseClick(enviro, Qt::LeftButton);
    QTest::mouseClick(enviro, Qt::LeftButton);
    QCOMPARE(available(), std::pair(false, true));

    // The other players are untouched.
    QVERIFY(!box(window, "SarweenTools", 4)->isEnabled());
}

// The law moves the value 2 (Enviro with two docks) from influence to resources, and credits
// follow the resources. Triggering it again must restore every figure, so the exchange may not
// lose or double anything.
void TestUpdateValues::labourUnion_exchangesColumnsAndBack()
{
    Corvane window(testCatalogue(20));
    QTest::mouseClick(box(window, "Enviro", 2), Qt::LeftButton);
    docks(window, 2)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(text(window, "PlayerResources", 2), QStringLiteral("0"));
    QCOMPARE(text(window, "PlayerInfluence", 2), QStringLiteral("2"));
    QCOMPARE(text(window, "PlayerCredits", 2), QStringLiteral("0"));

    QAction *labour = menuItem(window, "MenuLabour");
    labour->trigger();
    QVERIFY(labour->isChecked());
    QCOMPARE(text(window, "PlayerResources", 2), QStringLiteral("2"));
    QCOMPARE(text(window, "PlayerInfluence", 2), QStringLiteral("0"));
    QCOMPARE(text(window, "PlayerCredits", 2), QStringLiteral("2"));
    QCOMPARE(text(window, "PRes", 1), QStringLiteral("2"));

    labour->trigger();
    QVERIFY(!labour->isChecked());
    QCOMPARE(text(window, "PlayerResources", 2), QStringLiteral("0"));
    QCOMPARE(text(window, "PlayerInfluence", 2), QStringLiteral("2"));
    QCOMPARE(text(window, "PlayerCredits", 2), QStringLiteral("0"));
    QCOMPARE(text(window, "PInf", 1), QStringLiteral("2"));
}

void TestUpdateValues::tavrinHouseRules_keepPlayersInTheShownRows()
{
    // Under the Labour Union law the docks of players 2 and 4 show as resources,
    // so all six players have influence 0 and differ only in resources.
    Corvane window(testCatalogue(20));
    menuItem(window, "MenuLabour")->trigger();
    QTest::mouseClick(box(window, "Enviro", 2), Qt::LeftButton);
    QTest::mouseClick(box(window, "Enviro", 4), Qt::LeftButton);
    // Player 4 now has two docks and player 2 still has one, which gives the two a different
    // resource figure to be ranked by.
    docks(window, 4)->triggerAction(QAbstractSlider::SliderSingleStepSub);

    // Collects the PRes labels from rank 1 to 6, so one comparison covers the order of all the
    // rows.
    auto resourcesByRank = [&window] {
        QStringList shown;
        for (int rank = 1; rank <= 6; ++rank)
            shown << text(window, "PRes", rank);
        return shown;
    };
    QCOMPARE(resourcesByRank(), QStringList({"2", "1", "0", "0", "0", "0"}));

    // Fewest resources first, yet players 2 and 4 stay within the six shown rows.
    QAction *tavrin = menuItem(window, "MenuTavrin");
    tavrin->trigger();
    QVERIFY(tavrin->isChecked());
    QCOMPARE(resourcesByRank(), QStringList({"0", "0", "0", "0", "1", "2"}));

    tavrin->trigger();
    QCOMPARE(resourcesByRank(), QStringList({"2", "1", "0", "0", "0", "0"}));
}

using Action = std::function<void(Corvane &)>;

// Each kind of user action shows the game exactly once, when its step closes,
// however many figures, panels and boxes it changes.
void TestUpdateValues::eachAction_refreshesOnce_data()
{
    QTest::addColumn<Action>("prepare");
    QTest::addColumn<Action>("action");
    // Rows without preparation still need a callable, since calling an empty std::function throws.
    const Action nothing = [](Corvane &) {};
    // Captures by value because the returned Action runs later, in the test itself, when the
    // arguments of this call are gone.
    const auto click = [](const char *name, int i) {
        return Action([=](Corvane &w) { QTest::mouseClick(control(w, name, i), Qt::LeftButton); });
    };
    QTest::newRow("a box") << nothing << click("Enviro", 2);
    QTest::newRow("a box that ungreys two others") << nothing << click("Enviro", 1);
    QTest::newRow("a dock step") << nothing << Action([](Corvane &w) {
        docks(w, 4)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    });
    QTest::newRow("a race, ticking Enviro Comp.")
        << nothing << Action([](Corvane &w) { chooseRace(w, 1, QStringLiteral("Hacan")); });
    QTest::newRow("a planet dropped")
        << nothing << Action([](Corvane &w) { Drag(0).drop(control(w, "InvasionPlayer", 3)); });
    // Add and the first player belong to the preparation, so only the click that completes the
    // agreement is counted.
    QTest::newRow("the second click of an agreement") << Action([](Corvane &w) {
        QTest::mouseClick(control(w, QStringLiteral("AddTAbutton")), Qt::LeftButton);
        QTest::mouseClick(control(w, "TradePlayer", 1), Qt::LeftButton);
    }) << click("TradePlayer", 2);
    QTest::newRow("a law") << nothing
                           << Action([](Corvane &w) { menuItem(w, "MenuLabour")->trigger(); });
    QTest::newRow("a number of players") << nothing << Action([](Corvane &w) {
        control<QScrollBar>(w, QStringLiteral("PlayNumScroll"))
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    });
    // Undo needs a step to take back, so a race is chosen before counting starts.
    QTest::newRow("undo") << Action([](Corvane &w) { chooseRace(w, 2, QStringLiteral("Xxcha")); })
                          << Action([](Corvane &w) { menuItem(w, "Undo")->trigger(); });
    QTest::newRow("START") << nothing << Action([](Corvane &w) {
        QTest::mouseClick(control(w, QStringLiteral("StartGameButton")), Qt::LeftButton);
    });
}

void TestUpdateValues::eachAction_refreshesOnce()
{
    QFETCH(Action, prepare);
    QFETCH(Action, action);
    Corvane window(testCatalogue(20));
    window.show();
    prepare(window);
    // Created after show() and prepare(), because a spy records signals from its construction on
    // and their refreshes must not count.
    const QSignalSpy refreshes(&window, &Corvane::refreshed);
    action(window);
    // Read as soon as the action returns, without waiting. A count of 0 means the display was not
    // refreshed by then, 2 or more that a nested change refreshed it separately.
    QCOMPARE(refreshes.count(), 1);
}

QTEST_MAIN(TestUpdateValues)
#include "tst_updatevalues.moc"
