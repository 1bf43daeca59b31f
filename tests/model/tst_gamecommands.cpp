// SPDX-License-Identifier: GPL-3.0-or-later
// The game's commands without a window: the start state, the number of players,
// the race choice row by row of the race table, and the boxes, docks and
// modifiers kept within their ranges.

#include "model/gamecommands.h"
#include "model/races.h"

#include <QtTest>

namespace {

// A catalogue with every home planet of the race table, one planet without a
// name, and planets nobody starts on.
std::vector<PlanetRecord> catalogue()
{
    std::vector<PlanetRecord> planets;
    for (const char *name :
         {"Mecatol Rex", "Jord", "Kamdorn", "Hercant", "Arretze", "Jol", "Nar", "Arc Prime",
          "Wren Terra", "Quinarra", "Tren'Lak", "Archon Tau", "Archon Ren", "", "Lodor"})
        planets.push_back({name, 1, 1, NoSpecialty, 0});
    return planets;
}

QStringList heldBy(const GameModel &game, int player)
{
    QStringList names;
    for (int p = 0; p < game.PlanetCount; ++p) {
        if (game.Planets[std::size_t(p)].Owner == player)
            names << QString::fromStdString(game.Planets[std::size_t(p)].Name);
    }
    return names;
}

QList<int> costsOf(const GameModel &game, int player)
{
    const PlayerRecord &p = game.Players[std::size_t(player)];
    return {p.RedCost, p.BlueCost, p.YellowCost, p.GreenCost};
}

} // namespace

class TestGameCommands : public QObject
{
    Q_OBJECT

private slots:
    void startState_isTheGameAsTheProgramStarts();
    void playerCount_staysWithinTwoToTen_data();
    void playerCount_staysWithinTwoToTen();
    void chooseRace_data();
    void chooseRace();
    void chooseRace_again_releasesConquestsToo();
    void chooseRace_enviroUnchanged_leavesAvailabilityAlone();
    void boxesDocksAndModifiers();
};

void TestGameCommands::startState_isTheGameAsTheProgramStarts()
{
    const GameModel game = startState(catalogue());
    QCOMPARE(game.PlanetCount, 15);
    QVERIFY(heldBy(game, 0).size() == 15);
    QCOMPARE(game.PlayerCount, 6);
    QVERIFY(!game.Started);
    QCOMPARE(game.Type, GameType::Normal);
    QVERIFY(!game.ExpansionListed);
    QCOMPARE(game.PanelPlayer, GameModel::AllPlanets);
    QCOMPARE(game.Law, Laws {});
    for (TechColour c : {TechColour::Green, TechColour::Blue, TechColour::Red, TechColour::Yellow})
        QCOMPARE(modifier(game, c), NeutralModifier);
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        QCOMPARE(game.Setup[std::size_t(i)].Race, std::string(NoRaceCaption));
        QCOMPARE(game.Setup[std::size_t(i)].SpaceDocks, 1);
        QCOMPARE(costsOf(game, i), QList<int>({30, 30, 30, 30}));
    }
    QCOMPARE(game.TradeInfo, std::string("\r\nPress Add to make a Trade Agreement"));
}

void TestGameCommands::playerCount_staysWithinTwoToTen_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("players");
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("ten") << 10 << 10;
    QTest::newRow("one") << 1 << 2;
    QTest::newRow("eleven") << 11 << 10;
}

void TestGameCommands::playerCount_staysWithinTwoToTen()
{
    QFETCH(int, asked);
    QFETCH(int, players);
    GameModel game = startState(catalogue());
    setPlayerCount(game, asked);
    QCOMPARE(game.PlayerCount, players);
}

// One row per race of the table, and a name the table does not hold.
void TestGameCommands::chooseRace_data()
{
    QTest::addColumn<QString>("race");
    QTest::addColumn<QList<int>>("costs"); // red, blue, yellow, green
    QTest::addColumn<QStringList>("homes");
    QTest::addColumn<bool>("enviro");
    const QList<int> base {30, 30, 30, 30};
    QTest::newRow("Federation") << "Federation" << base << QStringList {"Jord"} << true;
    QTest::newRow("Hacan") << "Hacan" << base << QStringList {"Kamdorn", "Hercant", "Arretze"}
                           << true;
    QTest::newRow("Jol-Nar") << "Jol-Nar" << QList<int>({40, 20, 20, 20})
                             << QStringList {"Jol", "Nar"} << true;
    QTest::newRow("Letnev") << "Letnev" << base << QStringList {"Arc Prime", "Wren Terra"} << false;
    QTest::newRow("Sardakk") << "Sardakk" << base << QStringList {"Quinarra", "Tren'Lak"} << false;
    QTest::newRow("Xxcha") << "Xxcha" << base << QStringList {"Archon Tau", "Archon Ren"} << false;
    // The expansion's races start on no planet: they take the planet without a name.
    QTest::newRow("Mentak") << "Mentak" << base << QStringList {""} << false;
    QTest::newRow("Yssaril") << "Yssaril" << base << QStringList {""} << true;
    QTest::newRow("name in other case") << "hacan" << base << QStringList() << false;
}

void TestGameCommands::chooseRace()
{
    QFETCH(QString, race);
    QFETCH(QList<int>, costs);
    QFETCH(QStringList, homes);
    QFETCH(bool, enviro);
    GameModel game = startState(catalogue());
    game.Planets[14].Owner = 3; // Lodor, conquered before the choice

    ::chooseRace(game, 3, race.toStdString());
    QCOMPARE(QString::fromStdString(game.Setup[3].Race), race);
    QCOMPARE(costsOf(game, 3), costs);
    QCOMPARE(heldBy(game, 3), homes);
    QCOMPARE(game.Setup[3].Enviro, enviro ? 1 : 0);
    // Enviro Comp. makes the other two boxes available.
    QCOMPARE(game.Setup[3].SarweenToolsEnabled, enviro);
    QCOMPARE(game.Setup[3].MicroEnabled, enviro);
}

void TestGameCommands::chooseRace_again_releasesConquestsToo()
{
    GameModel game = startState(catalogue());
    ::chooseRace(game, 2, "Jol-Nar");
    game.Planets[0].Owner = 2; // Mecatol Rex, conquered
    ::chooseRace(game, 4, "Jol-Nar"); // takes Jol and Nar from player 2
    QCOMPARE(heldBy(game, 2), QStringList {"Mecatol Rex"});
    ::chooseRace(game, 2, "Hacan");
    QCOMPARE(heldBy(game, 2), QStringList({"Kamdorn", "Hercant", "Arretze"}));
    QCOMPARE(costsOf(game, 2), QList<int>({30, 30, 30, 30}));
    QCOMPARE(heldBy(game, 4), QStringList({"Jol", "Nar"}));
}

// A race that keeps Enviro Comp. as it is leaves the boxes' availability alone,
// as a box that does not change runs nothing.
void TestGameCommands::chooseRace_enviroUnchanged_leavesAvailabilityAlone()
{
    GameModel game = startState(catalogue());
    setTechBox(game, 5, TechCheck::EnviroComp, true);
    setTechBox(game, 5, TechCheck::SarweenTools, true);
    ::chooseRace(game, 5, "Letnev"); // clears Enviro Comp.: Sarween Tools stays ticked
    QCOMPARE(game.Setup[5].Enviro, 0);
    QVERIFY(game.Setup[5].SarweenToolsEnabled);
    setTechBox(game, 5, TechCheck::SarweenTools, false);
    ::chooseRace(game, 5, "Sardakk"); // Enviro Comp. stays clear: nothing is re-decided
    QVERIFY(game.Setup[5].SarweenToolsEnabled);
    QVERIFY(game.Setup[5].MicroEnabled);
}

void TestGameCommands::boxesDocksAndModifiers()
{
    GameModel game = startState(catalogue());
    setTechBox(game, 1, TechCheck::MicroTech, true);
    QCOMPARE(game.Setup[1].Micro, 1);
    QVERIFY(!game.Setup[1].MicroEnabled); // availability follows Enviro Comp. only

    setSpaceDocks(game, 1, 11);
    QCOMPARE(game.Setup[1].SpaceDocks, 10);
    setSpaceDocks(game, 1, -1);
    QCOMPARE(game.Setup[1].SpaceDocks, 0);

    setModifier(game, TechColour::Red, 31);
    QCOMPARE(game.RedModifier, std::int16_t(30));
    setModifier(game, TechColour::Yellow, 0);
    QCOMPARE(modifier(game, TechColour::Yellow), std::int16_t(0));
    QCOMPARE(game.GreenModifier, NeutralModifier);

    setPlayerName(game, 7, "");
    QVERIFY(game.Setup[7].Named);
    setPlayerColours(game, 7, Colour::fromRgb(0x123456), Colour::windowText());
    QCOMPARE(game.Setup[7].TradeBack, Colour::fromRgb(0x123456));
    QCOMPARE(game.Setup[7].NameFore, Colour::windowText());
}

QTEST_APPLESS_MAIN(TestGameCommands)
#include "tst_gamecommands.moc"
