// The main window's figures follow the technology boxes, the space docks and the
// laws at once, through the real controls.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "testcatalogue.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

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
};

void TestUpdateValues::enviroAndDocks_raiseInfluenceAndRanking()
{
    Corvane window(testCatalogue(20));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(box(window, "Enviro", 3), Qt::LeftButton);
    QCOMPARE(text(window, "PlayerInfluence", 3), QStringLiteral("1"));
    QCOMPARE(text(window, "PlayerInfluence", 2), QStringLiteral("0"));
    QCOMPARE(text(window, "PInf", 1), QStringLiteral("1"));
    QCOMPARE(text(window, "PInf", 2), QStringLiteral("0"));

    // The bar's upper arrow adds a dock; the docks label and influence follow.
    docks(window, 3)->triggerAction(QAbstractSlider::SliderSingleStepSub);
    docks(window, 3)->triggerAction(QAbstractSlider::SliderSingleStepSub);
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
    QTest::mouseClick(box(window, "Enviro", 4), Qt::LeftButton);
    QCOMPARE(text(window, "PlayerInfluence", 4), QStringLiteral("10"));
}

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
    QTest::mouseClick(box(window, "Enviro", 2), Qt::LeftButton);
    auto *count = control<QLabel>(window, "SpaceDocks", 2);
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);
    QCOMPARE(count->text(), QStringLiteral("3"));
    QCOMPARE(text(window, "PlayerInfluence", 2), QStringLiteral("3"));
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(count->text(), QStringLiteral("2"));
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
    auto available = [&] { return std::pair {sarween->isEnabled(), micro->isEnabled()}; };

    QCOMPARE(available(), std::pair(false, false));
    QTest::mouseClick(enviro, Qt::LeftButton);
    QCOMPARE(available(), std::pair(true, true));

    // Sarween Tools ticked keeps both when Enviro Comp. is cleared.
    QTest::mouseClick(sarween, Qt::LeftButton);
    QVERIFY(sarween->isChecked());
    QTest::mouseClick(enviro, Qt::LeftButton);
    QCOMPARE(available(), std::pair(true, true));

    // Clearing Sarween Tools does not look at the availability again.
    QTest::mouseClick(sarween, Qt::LeftButton);
    QCOMPARE(available(), std::pair(true, true));

    // A ticked Micro Tech. stays available, a clear Sarween Tools does not.
    QTest::mouseClick(micro, Qt::LeftButton);
    QTest::mouseClick(enviro, Qt::LeftButton);
    QTest::mouseClick(enviro, Qt::LeftButton);
    QCOMPARE(available(), std::pair(false, true));

    // The other players are untouched.
    QVERIFY(!box(window, "SarweenTools", 4)->isEnabled());
}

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
    docks(window, 4)->triggerAction(QAbstractSlider::SliderSingleStepSub);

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

QTEST_MAIN(TestUpdateValues)
#include "tst_updatevalues.moc"
