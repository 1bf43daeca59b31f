// SPDX-License-Identifier: GPL-3.0-or-later
// The layout for 2 to 10 players, read back from the real widgets.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "testcatalogue.h"

#include <QScrollBar>
#include <QtTest>

namespace {

// The column edges x for players 1..N.
const QList<QList<int>> ColumnEdges = {
    {80, 360},
    {80, 266, 453},
    {80, 220, 360, 500},
    {80, 192, 304, 416, 528},
    {80, 173, 266, 360, 453, 546},
    {80, 160, 240, 320, 400, 480, 560},
    {80, 150, 220, 290, 360, 430, 500, 570},
    {80, 142, 204, 266, 328, 391, 453, 515, 577},
    {80, 136, 192, 248, 304, 360, 416, 472, 528, 584},
};
// Indexed by the number of players less 2. Each width is 560 / N rounded down, so six players get
// 93. The edges above are rounded from the full product instead: the sixth is 80 + 560 * 5 / 6 =
// 546, where five widths of 93 would give 545.
const int ColumnWidth[] = {280, 186, 140, 112, 93, 80, 70, 62, 56};
// Half of ColumnWidth, rounded down: 93 gives 46. The narrow controls are placed from this middle.
const int HalfWidth[] = {140, 93, 70, 56, 46, 40, 35, 31, 28};

// The ring of trade labels for N players.
const QList<QList<QPoint>> TradeRing = {
    {{45, 89}, {165, 89}},
    {{101, 37}, {165, 133}, {37, 133}},
    {{29, 45}, {165, 45}, {165, 141}, {29, 141}},
    {{13, 89}, {77, 21}, {165, 45}, {165, 133}, {77, 157}},
    {{13, 89}, {61, 21}, {141, 21}, {189, 89}, {141, 157}, {61, 157}},
    {{5, 89}, {53, 29}, {133, 21}, {189, 53}, {189, 117}, {133, 157}, {53, 149}},
    {{5, 89}, {37, 37}, {101, 21}, {165, 37}, {197, 89}, {165, 141}, {101, 157}, {37, 141}},
    {{5, 89},
     {29, 45},
     {93, 21},
     {149, 29},
     {189, 61},
     {189, 109},
     {149, 149},
     {93, 157},
     {29, 133}},
    {{5, 89},
     {29, 45},
     {77, 21},
     {125, 21},
     {173, 45},
     {197, 89},
     {173, 133},
     {125, 157},
     {77, 157},
     {29, 133}},
};

// The 22 control arrays of a player column.
const char *const ColumnArrays[] = {
    "PlayerName",      "StatLine",        "RaceLabel",     "Race",
    "PlayerResources", "PlayerInfluence", "PlayerPlanets", "PlayerCredits",
    "PlayerGreenTech", "PlayerBlueTech",  "PlayerRedTech", "PlayerYellowTech",
    "SpaceDocks",      "DockScroll",      "Enviro",        "SarweenTools",
    "Micro",           "PolPlay",         "PRes",          "PInf",
    "InvasionPlayer",  "TradePlayer",
};

} // namespace

class TestPlayerLayout : public QObject
{
    Q_OBJECT

private:
    // Not a slot, so Qt Test does not run it as a test. It also checks that the model took the
    // number, since the layout checks mean nothing otherwise.
    void setPlayers(Corvane &window, int players)
    {
        choosePlayers(window, players);
        QCOMPARE(window.game().PlayerCount, players);
    }

private slots:
    void columns_data();
    void columns();
    void hideAndShowAgain();
    void startsWithSixPlayers();
};

void TestPlayerLayout::columns_data()
{
    QTest::addColumn<int>("players");
    // Nine rows, one for each entry of the tables above; a wider range would read past their ends.
    for (int n = 2; n <= 10; ++n)
        QTest::addRow("%d players", n) << n;
}

void TestPlayerLayout::columns()
{
    QFETCH(int, players);
    Corvane window(testCatalogue(20));
    setPlayers(window, players);

    // The tables begin at two players, so the entry is players - 2, while players count from 1 and
    // take element i - 1.
    const QList<int> &edges = ColumnEdges[players - 2];
    const int w = ColumnWidth[players - 2];
    const int h = HalfWidth[players - 2];
    for (int i = 1; i <= players; ++i) {
        const int x = edges[i - 1];
        // One pixel stays free between neighbours: with six players the first label covers 80 to
        // 171 and the next column starts at 173.
        QCOMPARE(control(window, "PlayerName", i)->geometry(), QRect(x, 184, w - 1, 18));
        QCOMPARE(control(window, "RaceLabel", i)->geometry(), QRect(x, 205, w - 1, 16));
        // One pixel further in and one narrower than the label, so both end at the same right
        // edge.
        QCOMPARE(control(window, "Race", i)->geometry(), QRect(x + 1, 205, w - 2, 21));
        QCOMPARE(control(window, "StatLine", i)->x(), x);
        for (const char *figure :
             {"PlayerResources", "PlayerInfluence", "PlayerPlanets", "PlayerCredits",
              "PlayerGreenTech", "PlayerBlueTech", "PlayerRedTech", "PlayerYellowTech"})
            QCOMPARE(control(window, figure, i)->x(), x + h - 20);
        QCOMPARE(control(window, "SpaceDocks", i)->x(), x + h - 17);
        QCOMPARE(control(window, "DockScroll", i)->x(), x + h - 1);
        for (const char *box : {"Enviro", "SarweenTools", "Micro"})
            QCOMPARE(control(window, box, i)->x(), x + h - 14);

        // Planet panel lines: 25 pixels apart up to six players, closer from seven on.
        const int top = players <= 6 ? 36 + 25 * (i - 1) : 31 + (150 / players) * (i - 1);
        // The division drops the fraction: with seven players the step is 150 / 7 = 21, putting
        // the last line at 31 + 21 * 6 = 157. With six it is at 36 + 25 * 5 = 161.
        QCOMPARE(control(window, "InvasionPlayer", i)->y(), top);
        QCOMPARE(control(window, "InvasionPlayer", i)->x(), 0);

        QCOMPARE(control(window, "TradePlayer", i)->pos(), TradeRing[players - 2][i - 1]);

        // The window is not shown in this test, so isVisible() would be false throughout;
        // isHidden() tells whether the control itself was hidden.
        for (const char *name : ColumnArrays)
            QVERIFY2(!control(window, name, i)->isHidden(), name);
    }
    for (int i = players + 1; i <= 10; ++i) {
        // The isHidden() helper is used because a column beyond the count may not have been built
        // yet, so there may be no control to ask.
        for (const char *name : ColumnArrays)
            QVERIFY2(isHidden(window, name, i), name);
    }
}

void TestPlayerLayout::hideAndShowAgain()
{
    Corvane window(testCatalogue(20));
    setPlayers(window, 10);
    // Filled player by player and, within each, in the order of ColumnArrays; the last loop must
    // read it in that same order.
    QList<QRect> tenPlayerGeometry;
    for (int i = 1; i <= 10; ++i) {
        for (const char *name : ColumnArrays)
            tenPlayerGeometry << control(window, name, i)->geometry();
    }

    setPlayers(window, 4);
    for (int i = 5; i <= 10; ++i) {
        // Asking the control directly works here, since ten players have already caused all the
        // columns to be built.
        for (const char *name : ColumnArrays)
            QVERIFY2(control(window, name, i)->isHidden(), name);
    }

    setPlayers(window, 10);
    int k = 0;
    for (int i = 1; i <= 10; ++i) {
        for (const char *name : ColumnArrays) {
            QVERIFY2(!control(window, name, i)->isHidden(), name);
            QCOMPARE(control(window, name, i)->geometry(), tenPlayerGeometry[k++]);
        }
    }
}

void TestPlayerLayout::startsWithSixPlayers()
{
    Corvane window(testCatalogue(20));
    QCOMPARE(window.game().PlayerCount, 6);
    // The bar's value is not the number of players: it stands at 5 while the model holds 6.
    QCOMPARE(window.findChild<QScrollBar *>(QStringLiteral("PlayNumScroll"))->value(), 5);
    QVERIFY(!control(window, "PlayerName", 6)->isHidden());
    QVERIFY(isHidden(window, "PlayerName", 7));
    QCOMPARE(control(window, "PlayerName", 6)->x(), 546);
    // The columns beyond are built when the number of players first reaches them.
    QVERIFY(!columnBuilt(window, 7));
    setPlayers(window, 7);
    QVERIFY(columnBuilt(window, 7));
    // Going to seven builds just the one column needed, not the rest in advance.
    QVERIFY(!columnBuilt(window, 8));
}

QTEST_MAIN(TestPlayerLayout)
#include "tst_playerlayout.moc"
