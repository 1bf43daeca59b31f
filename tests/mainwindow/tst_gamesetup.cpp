// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a game in the main window: the number of players, the races with
// their home planets, costs and Enviro Comp., START, and Exit.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "model/statistics.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Labels are looked up by a base name plus an index, and the tests count players and ranks from 1,
// so index 2 is the second player.
QString text(const Corvane &window, const char *name, int i)
{
    return control<QLabel>(window, name, i)->text();
}

// The figures of a player column as shown: resources, influence, planets,
// credits, then the red, blue, yellow and green costs.
QStringList column(const Corvane &window, int i)
{
    // The expected lists in the tests are compared position by position with this one, so adding
    // or moving a name here means changing each of those lists too.
    QStringList shown;
    for (const char *name :
         {"PlayerResources", "PlayerInfluence", "PlayerPlanets", "PlayerCredits", "PlayerRedTech",
          "PlayerBlueTech", "PlayerYellowTech", "PlayerGreenTech"})
        shown << text(window, name, i);
    return shown;
}

// Owners of the named planets, in the order given.
QList<int> owners(const Corvane &window, const QStringList &names)
{
    // The result has one entry per requested name, even when a name has no match, so the positions
    // line up with the expected owners.
    QList<int> found;
    for (const QString &name : names) {
        // -1 marks a name that no planet carries. It differs from 0, the owner of a planet nobody
        // holds, so a misspelt name cannot pass for a released planet. The scan does not stop at a
        // match: with duplicate names the last one counts.
        int owner = -1;
        for (int p = 0; p < window.game().PlanetCount; ++p) {
            const PlanetRecord &planet = window.game().Planets[static_cast<std::size_t>(p)];
            if (planet.Name == name.toStdString())
                owner = planet.Owner;
        }
        found << owner;
    }
    return found;
}

} // namespace

// Qt Test runs the private slots as test functions; a slot ending in _data only supplies the rows
// for the function of the same name. Each test builds its own window, so no choice carries over
// from one test to the next and their order does not matter.
class TestGameSetup : public QObject
{
    Q_OBJECT

private slots:
    void startUp_sixPlayersAtZero();
    void numberOfPlayers_staysWithinTwoToTen_data();
    void numberOfPlayers_staysWithinTwoToTen();
    void race_givesHomePlanetsCostsAndEnviro_data();
    void race_givesHomePlanetsCostsAndEnviro();
    void anotherRace_releasesTheEarlierPlanets();
    void sameRaceAgain_repeatsEveryStep();
    void raceEnviro_setsTheTechnologyBoxes();
    void raceSetByTheProgram_runsNothing();
    void typedRaceName_isChosenButNeverListed();
    void missingHomePlanet_isSkipped();
    void sameRaceOnTwoRows_lastChoiceHoldsThePlanets();
    void expansionRaces_takeUnnamedPlanets();
    void letnev_isItalicInTheRanking();
    void start_uncoversRankingAndPlanetsForGood();
    void exit_closesEveryWindow();
};

void TestGameSetup::startUp_sixPlayersAtZero()
{
    Corvane window(shippedCatalogue());
    QCOMPARE(window.game().PlayerCount, 6);
    for (int i = 1; i <= 10; ++i) {
        // The columns beyond the six, once the number of players reaches them.
        if (i == 7)
            choosePlayers(window, 10);
        QCOMPARE(column(window, i), QStringList({"0", "0", "0", "0", "30", "30", "30", "30"}));
        QCOMPARE(text(window, "SpaceDocks", i), QStringLiteral("1"));
        // The label and the game record are checked separately, since one could be right without
        // the other. Setup is indexed by the player number itself, so player 1 is at index 1.
        QCOMPARE(window.game().Setup[static_cast<std::size_t>(i)].SpaceDocks, 1);
    }
    // Entry 0 counts the planets without an owner; at the start that must be the whole catalogue.
    QCOMPARE(computeStatistics(window.game()).PlanetsHeld[0], window.game().PlanetCount);
}

void TestGameSetup::numberOfPlayers_staysWithinTwoToTen_data()
{
    QTest::addColumn<int>("players");
    // The enumeration travels as a plain int, because the column type has to match the type named
    // in QFETCH.
    QTest::addColumn<int>("action"); // QAbstractSlider::SliderAction
    QTest::addColumn<int>("expected");
    // The bar counts downwards: its upper arrow adds a player.
    QTest::newRow("upper arrow at ten") << 10 << int(QAbstractSlider::SliderSingleStepSub) << 10;
    // Ten players put the bar at 11 - 10 = 1; one step up gives 2, and 11 - 2 = 9 players.
    QTest::newRow("lower arrow at ten") << 10 << int(QAbstractSlider::SliderSingleStepAdd) << 9;
    // Two players put the bar at 9, the end of its range, so a further step changes nothing.
    QTest::newRow("lower arrow at two") << 2 << int(QAbstractSlider::SliderSingleStepAdd) << 2;
    QTest::newRow("upper arrow at two") << 2 << int(QAbstractSlider::SliderSingleStepSub) << 3;
}

void TestGameSetup::numberOfPlayers_staysWithinTwoToTen()
{
    QFETCH(int, players);
    QFETCH(int, action);
    QFETCH(int, expected);

    Corvane window(testCatalogue(20));
    auto *bar = control<QScrollBar>(window, QStringLiteral("PlayNumScroll"));
    // The value is the mirror image of the player count, as in 11 - 10 = 1. The next check makes
    // sure this starting point took hold before the arrow is tried.
    bar->setValue(11 - players);
    QCOMPARE(window.game().PlayerCount, players);
    // Triggering the action goes through the bar's own stepping and range limits, as a click on an
    // arrow would.
    bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
    QCOMPARE(window.game().PlayerCount, expected);
    // The window is never shown here, so isVisible() would be false for everything; isVisibleTo()
    // tells whether the control would appear if the window did.
    QCOMPARE(control(window, "PlayerName", expected)->isVisibleTo(&window), true);
    // With ten players there is no eleventh column to look up.
    if (expected < 10)
        QCOMPARE(control(window, "PlayerName", expected + 1)->isVisibleTo(&window), false);
}

void TestGameSetup::race_givesHomePlanetsCostsAndEnviro_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<QStringList>("figures"); // as column() lists them
    QTest::addColumn<bool>("enviro");

    // The shipped planets; Enviro Comp. adds the one space dock to influence.
    QTest::newRow("Federation: Jord")
        << "Federation" << QStringList {"4", "3", "1", "4", "30", "30", "30", "30"} << true;
    QTest::newRow("Hacan: three planets")
        << "Hacan" << QStringList {"3", "3", "3", "3", "30", "30", "30", "30"} << true;
    // Influence 6 is 5 from the two planets plus 1 for the space dock under Enviro Comp. Credits
    // equal resources in every row of this table.
    QTest::newRow("Jol-Nar: red 40, the others 20")
        << "Jol-Nar" << QStringList {"3", "6", "2", "3", "40", "20", "20", "20"} << true;
    QTest::newRow("Letnev") << "Letnev" << QStringList {"6", "1", "2", "6", "30", "30", "30", "30"}
                            << false;
    QTest::newRow("Sardakk") << "Sardakk"
                             << QStringList {"4", "1", "2", "4", "30", "30", "30", "30"} << false;
    QTest::newRow("Xxcha") << "Xxcha" << QStringList {"3", "4", "2", "3", "30", "30", "30", "30"}
                           << false;
}

void TestGameSetup::race_givesHomePlanetsCostsAndEnviro()
{
    QFETCH(QString, race);
    QFETCH(QStringList, figures);
    QFETCH(bool, enviro);

    // The expected figures belong to the planets in the shipped catalogue, so a change to that
    // data can break these rows without any change in the window.
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 2, race);
    QCOMPARE(text(window, "RaceLabel", 2), race);
    QCOMPARE(column(window, 2), figures);
    QCOMPARE(control<QCheckBox>(window, "Enviro", 2)->isChecked(), enviro);
    // The other rows are untouched.
    QCOMPARE(column(window, 1), QStringList({"0", "0", "0", "0", "30", "30", "30", "30"}));
}

void TestGameSetup::anotherRace_releasesTheEarlierPlanets()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 4, QStringLiteral("Jol-Nar"));
    QCOMPARE(owners(window, {"Jol", "Nar"}), QList({4, 4}));
    chooseRace(window, 4, QStringLiteral("Hacan"));
    // Jol and Nar return to owner 0 while the three new planets go to player 4. Without the
    // release the column would add up five planets instead of three.
    QCOMPARE(owners(window, {"Jol", "Nar", "Kamdorn", "Hercant", "Arretze"}),
             QList({0, 0, 4, 4, 4}));
    QCOMPARE(column(window, 4), QStringList({"3", "3", "3", "3", "30", "30", "30", "30"}));
}

// The second choice leaves the list at the same entry, so handling tied only to a change of index
// would not run again. Choosing a race must reset its defaults even then.
void TestGameSetup::sameRaceAgain_repeatsEveryStep()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 1, QStringLiteral("Federation"));
    auto *enviro = control<QCheckBox>(window, "Enviro", 1);
    // Unticking by hand takes away the space dock's share: influence falls from 3 to 2, which
    // gives the second choice something to restore.
    QTest::mouseClick(enviro, Qt::LeftButton);
    QVERIFY(!enviro->isChecked());
    QCOMPARE(text(window, "PlayerInfluence", 1), QStringLiteral("2"));

    chooseRace(window, 1, QStringLiteral("Federation"));
    QVERIFY(enviro->isChecked());
    QCOMPARE(text(window, "PlayerInfluence", 1), QStringLiteral("3"));
}

void TestGameSetup::raceEnviro_setsTheTechnologyBoxes()
{
    Corvane window(shippedCatalogue());
    window.show();
    auto *sarween = control<QCheckBox>(window, "SarweenTools", 3);
    auto *micro = control<QCheckBox>(window, "Micro", 3);

    chooseRace(window, 3, QStringLiteral("Federation"));
    QVERIFY(sarween->isEnabled());
    QVERIFY(micro->isEnabled());

    // Sarween Tools ticked: one more resource on Jord, credits follow.
    QTest::mouseClick(sarween, Qt::LeftButton);
    QCOMPARE(text(window, "PlayerResources", 3), QStringLiteral("5"));
    QCOMPARE(text(window, "PlayerCredits", 3), QStringLiteral("5"));
    // Unticked again, so the next race starts from a cleared box.
    QTest::mouseClick(sarween, Qt::LeftButton);

    chooseRace(window, 3, QStringLiteral("Letnev"));
    // Letnev comes without Enviro Comp., and the two technology boxes are disabled along with it.
    QVERIFY(!control<QCheckBox>(window, "Enviro", 3)->isChecked());
    QVERIFY(!sarween->isEnabled());
    QVERIFY(!micro->isEnabled());
}

void TestGameSetup::raceSetByTheProgram_runsNothing()
{
    Corvane window(shippedCatalogue());
    // setCurrentIndex() changes the index without counting as a user's choice: QComboBox emits
    // currentIndexChanged but not activated. The label therefore keeps its initial text and no
    // planet is taken.
    control<QComboBox>(window, "Race", 5)->setCurrentIndex(2);
    QCOMPARE(text(window, "RaceLabel", 5), QStringLiteral("Race"));
    QCOMPARE(text(window, "PlayerPlanets", 5), QStringLiteral("0"));
}

void TestGameSetup::typedRaceName_isChosenButNeverListed()
{
    Corvane window(shippedCatalogue());
    window.show();
    window.activateWindow();
    // Key events depend on focus, and focus on an active window, so the test waits for activation
    // before typing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *list = control<QComboBox>(window, "Race", 6);
    list->setFocus();

    // Selecting everything first makes the typed name replace the old text instead of joining it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("Sardakk"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCOMPARE(text(window, "RaceLabel", 6), QStringLiteral("Sardakk"));
    QCOMPARE(text(window, "PlayerPlanets", 6), QStringLiteral("2"));

    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), QStringLiteral("Vogons"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    // By default an editable QComboBox adds an entered text to its list on Return; the count of 6
    // shows that this does not happen here. The unknown name also leaves the earlier race in
    // force.
    QCOMPARE(list->count(), 6);
    QCOMPARE(text(window, "RaceLabel", 6), QStringLiteral("Sardakk"));
}

void TestGameSetup::missingHomePlanet_isSkipped()
{
    Corvane window(testCatalogue(20)); // no planet of the catalogue is a home planet
    window.show();
    chooseRace(window, 2, QStringLiteral("Federation"));
    // With no planet found, the single point of influence comes from the space dock under Enviro
    // Comp., which the race still switches on.
    QCOMPARE(column(window, 2), QStringList({"0", "1", "0", "0", "30", "30", "30", "30"}));
    QCOMPARE(computeStatistics(window.game()).PlanetsHeld[0], 20);
}

void TestGameSetup::sameRaceOnTwoRows_lastChoiceHoldsThePlanets()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 1, QStringLiteral("Letnev"));
    chooseRace(window, 2, QStringLiteral("Letnev"));
    // A planet records one owner, so the later choice takes it over. Player 1 keeps the race label
    // but is left with no planets.
    QCOMPARE(owners(window, {"Arc Prime", "Wren Terra"}), QList({2, 2}));
    QCOMPARE(text(window, "RaceLabel", 1), QStringLiteral("Letnev"));
    QCOMPARE(text(window, "PlayerPlanets", 1), QStringLiteral("0"));
    QCOMPARE(text(window, "PlayerPlanets", 2), QStringLiteral("2"));
}

void TestGameSetup::expansionRaces_takeUnnamedPlanets()
{
    std::vector<PlanetRecord> catalogue = testCatalogue(4);
    // The name is cleared before the window is built from this catalogue.
    catalogue[2].Name.clear(); // resources 2, influence 2, green specialty
    Corvane window(catalogue);
    window.show();

    // The expansion is not offered yet; made available here to show its lists.
    auto *expansion = control<QRadioButton>(window, QStringLiteral("OptionExpand"));
    // A disabled button ignores mouse clicks, so it has to be enabled first.
    expansion->setEnabled(true);
    QTest::mouseClick(expansion, Qt::LeftButton);
    QCOMPARE(control<QComboBox>(window, "Race", 6)->count(), 8);
    QCOMPARE(control<QComboBox>(window, "Race", 6)->itemText(7), QStringLiteral("Yssaril"));
    // A column first reached now lists them too.
    choosePlayers(window, 7);
    QCOMPARE(control<QComboBox>(window, "Race", 7)->count(), 8);
    QCOMPARE(control<QComboBox>(window, "Race", 7)->itemText(7), QStringLiteral("Yssaril"));

    chooseRace(window, 3, QStringLiteral("Yssaril"));
    // Influence 3 is the planet's 2 plus 1 for the space dock; the green specialty lowers the
    // green cost from 30 to 28. Mentak then gets the same planet without the extra point, so it
    // must have been released in between.
    QCOMPARE(column(window, 3), QStringList({"2", "3", "1", "2", "30", "30", "30", "28"}));
    chooseRace(window, 3, QStringLiteral("Mentak"));
    QCOMPARE(column(window, 3), QStringList({"2", "2", "1", "2", "30", "30", "30", "28"}));

    // Back to Normal: the two races leave the lists, once.
    QTest::mouseClick(control<QRadioButton>(window, QStringLiteral("OptionNormal")),
                      Qt::LeftButton);
    // Six entries with Xxcha last show that exactly the two added races went, and none of the
    // basic ones.
    QCOMPARE(control<QComboBox>(window, "Race", 7)->count(), 6);
    QCOMPARE(control<QComboBox>(window, "Race", 7)->itemText(5), QStringLiteral("Xxcha"));
}

void TestGameSetup::letnev_isItalicInTheRanking()
{
    Corvane window(shippedCatalogue());
    window.show();
    // Collects the italic setting of the three labels in one ranking row, so that a row styled
    // only in part fails the comparison.
    auto italic = [&window](int rank) {
        QList<bool> styles;
        for (const char *name : {"PolPlay", "PRes", "PInf"})
            styles << control<DesignLabel>(window, name, rank)->font().italic();
        return styles;
    };
    // The Xxcha player leads with influence 4; Letnev follows with 1.
    chooseRace(window, 5, QStringLiteral("Xxcha"));
    // Letnev has more resources, 6 against 3, yet stands second: influence decides the order of
    // the rows.
    chooseRace(window, 2, QStringLiteral("Letnev"));
    QCOMPARE(text(window, "PInf", 1), QStringLiteral("4"));
    QCOMPARE(italic(1), QList({false, false, false}));
    QCOMPARE(italic(2), QList({true, true, true}));
    // font().italic() only tells what was requested. The font actually found may have no italic
    // face, so either the label slants the text itself or QFontInfo must report a true italic.
    QVERIFY(control<DesignLabel>(window, "PolPlay", 2)->slantsItalic()
            || QFontInfo(control<DesignLabel>(window, "PolPlay", 2)->font()).italic());

    // The italics follow the player: another race, upright again.
    chooseRace(window, 2, QStringLiteral("Sardakk"));
    // Sardakk also has influence 1, so player 2 stays in the second row and the same labels can be
    // checked again.
    QCOMPARE(italic(2), QList({false, false, false}));
}

void TestGameSetup::start_uncoversRankingAndPlanetsForGood()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 2, QStringLiteral("Jol-Nar"));
    // Kept to prove that starting the game changes none of the figures worked out during setup.
    const QStringList before = column(window, 2);

    QVERIFY(control(window, QStringLiteral("GameSetupPic"))->isVisibleTo(&window));
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);

    QVERIFY(window.game().Started);
    QVERIFY(!control(window, QStringLiteral("GameSetupPic"))->isVisibleTo(&window));
    QVERIFY(control(window, QStringLiteral("UpLefPic"))->isVisibleTo(&window));
    QVERIFY(control(window, QStringLiteral("InvasionPic"))->isVisibleTo(&window));
    // Six is the number of players a new window starts with. Each race list gives way to a plain
    // label, so the race can no longer be changed.
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(!control(window, "Race", i)->isVisibleTo(&window));
        QVERIFY(control(window, "RaceLabel", i)->isVisibleTo(&window));
    }
    QCOMPARE(column(window, 2), before);
    // The ranking is written: Jol-Nar leads with influence 6.
    QCOMPARE(text(window, "PInf", 1), QStringLiteral("6"));
    QCOMPARE(text(window, "PolPlay", 1), QStringLiteral("Player 2"));

    // Laying the window out again does not bring the race lists back.
    window.ArrangePlayerColumns();
    // The new layout must respect the started state instead of showing the lists for every active
    // player.
    QVERIFY(!control(window, "Race", 1)->isVisibleTo(&window));
}

void TestGameSetup::exit_closesEveryWindow()
{
    Corvane window(testCatalogue(20));
    window.show();
    // The dialog is a window of its own although the main window is its parent; the parent also
    // deletes it, so the test need not.
    auto *other = new QDialog(&window); // stands for the dice roller, the notes...
    other->show();
    // Triggering the action runs its handlers directly, so both windows can be checked straight
    // afterwards.
    control<QAction>(window, QStringLiteral("Quit"))->trigger();
    QVERIFY(!window.isVisible());
    QVERIFY(!other->isVisible());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestGameSetup)
#include "tst_gamesetup.moc"
