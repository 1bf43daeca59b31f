// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+1 to Ctrl+4 give the keyboard to the main window's panels, in set-up and
// in play, for few players and for many.

#include "controls.h"
#include "keypress.h"
#include "testcatalogue.h"

#include "mainwindow/corvane.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// The window comes back in a unique_ptr because a QWidget can be neither copied nor moved; the
// caller must hold it for as long as it sends keys.
std::unique_ptr<Corvane> openWindow(int players, bool started)
{
    auto window = std::make_unique<Corvane>(shippedCatalogue());
    window->show();
    window->activateWindow();
    // QVERIFY returns without a value when it fails, which a function with a result cannot do, so
    // a window that stays inactive ends the whole program here.
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window never became active");
    choosePlayers(*window, players);
    if (started)
        control<QAbstractButton>(*window, QStringLiteral("StartGameButton"))->click();
    return window;
}

} // namespace

class TestPanelKeys : public QObject
{
    Q_OBJECT

private slots:
    void ctrlDigit_focusesThePanel_data();
    void ctrlDigit_focusesThePanel();
    void ctrl3_goesBackToThePlanetRowLastUsed();
};

void TestPanelKeys::ctrlDigit_focusesThePanel_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus"); // "" for the focus left where it was
    // Eight rows for each count make sixteen; the count in the row's name keeps the names
    // distinct.
    for (int players : {2, 10}) {
        // The values are streamed in the order of the columns above, and their types must match
        // those columns exactly.
        const auto row = [players](const char *what, bool started, int key, const char *focus) {
            QTest::addRow("%s, %d players", what, players)
                << started << players << key << QString::fromLatin1(focus);
        };
        row("set-up, Ctrl+1: the number of players", false, Qt::Key_1, "PlayNumScroll");
        row("set-up, Ctrl+2: player 1's name", false, Qt::Key_2, "PlayerName(1)");
        row("set-up, Ctrl+3: the covered planet panel, nothing", false, Qt::Key_3, "Start");
        row("set-up, Ctrl+4: the trade panel's Add", false, Qt::Key_4, "AddTAbutton");
        row("play, Ctrl+1: the turn order", true, Qt::Key_1, "UpLefPic");
        row("play, Ctrl+2: player 1's name", true, Qt::Key_2, "PlayerName(1)");
        row("play, Ctrl+3: the first planet row", true, Qt::Key_3, "InvasionPlanet(0)");
        row("play, Ctrl+4: the trade panel's Add", true, Qt::Key_4, "AddTAbutton");
    }
}

void TestPanelKeys::ctrlDigit_focusesThePanel()
{
    QFETCH(bool, started);
    QFETCH(int, players);
    QFETCH(int, key);
    QFETCH(QString, focus);
    const auto window = openWindow(players, started);
    // Confirms that the set-up took effect, so that a failure further down concerns the key
    // itself.
    QCOMPARE(window->game().PlayerCount, players);
    QCOMPARE(bool(window->game().Started), started);
    // Where the keyboard was: the first Tab stop after a fresh start.
    QTest::keyClick(window.get(), Qt::Key_Tab);
    const QString before = focusName();
    QVERIFY(!before.isEmpty());
    // "Start" is a marker in the data, swapped here for the name found after Tab: that row passes
    // only if Ctrl+3 leaves the focus there.
    if (focus == QLatin1String("Start"))
        focus = before;

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(focusName(), focus);
    QVERIFY(QApplication::focusWidget()->hasFocus());
}

// Ctrl+3 goes back to the row the user left, not to the top of the list.
void TestPanelKeys::ctrl3_goesBackToThePlanetRowLastUsed()
{
    // The game must be started, as Ctrl+3 moves nothing during set-up.
    const auto window = openWindow(4, true);
    // Row 3, because Ctrl+3 goes to row 0 in a freshly started game and row 0 would prove nothing.
    control(*window, "InvasionPlanet", 3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::ControlModifier);
    // Without this check the last comparison would also pass if neither shortcut moved the focus.
    QCOMPARE(focusName(), QStringLiteral("AddTAbutton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("InvasionPlanet(3)"));
}

QTEST_MAIN(TestPanelKeys)
#include "tst_panelkeys.moc"
