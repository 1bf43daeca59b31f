// SPDX-License-Identifier: GPL-3.0-or-later
// The windows for the whole table follow the session one way: Standings,
// History and Score Charts each show the session's game after a step, an undo
// and a game loaded, whether they were open before or opened after.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "model/gamecommands.h"
#include "model/savedgame.h"
#include "session/gamesession.h"
#include "table/scorechart.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QListView>
#include <QtTest>

namespace {

QAction *command(const Corvane &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

QWidget *open(Corvane &window, const char *menu, const char *name)
{
    command(window, menu)->trigger();
    auto *opened = window.findChild<QWidget *>(QLatin1String(name));
    if (!opened || !QTest::qWaitForWindowExposed(opened))
        qFatal("%s does not show", name);
    return opened;
}

void openAll(Corvane &window)
{
    open(window, "ViewStandings", "StandingsWindow");
    open(window, "ViewHistory", "History");
    open(window, "ViewCharts", "ScoreCharts");
}

// A game of four players, three steps past START, as Load Game reads it.
SavedGameResult savedGame(const GameModel &fresh)
{
    GameSession other(fresh);
    other.act(QStringLiteral("Number of Players"), [](GameModel &g) { setPlayerCount(g, 4); });
    other.startPlay();
    other.act(QStringLiteral("Tavrin house rules"),
              [](GameModel &g) { setTavrinHouseRules(g, true); });
    other.act(QStringLiteral("Space Docks of Player 2"),
              [](GameModel &g) { setSpaceDocks(g, 2, 2); });
    other.act(QStringLiteral("Space Docks of Player 4"),
              [](GameModel &g) { setSpaceDocks(g, 4, 3); });
    return loadGame(other.savedGame(), fresh);
}

// Every table window shows the session's game: the standings its laws, players
// and last step, History every step with the current one marked, the charts a
// line per player up to the step the game is at.
void expectTheSessionsGame(Corvane &window)
{
    QCoreApplication::processEvents(); // the charts follow as the event loop comes back
    const GameSession &session = window.session();
    const GameModel &game = session.game();

    const QWidget &standings = *window.findChild<QWidget *>(QStringLiteral("StandingsWindow"));
    const QString inForce
        = control<DesignLabel>(standings, QStringLiteral("StandingsInForce"))->text();
    QCOMPARE(inForce.contains(QLatin1String("Labour Union")), game.Law.LabourUnion);
    QCOMPARE(inForce.contains(QLatin1String("Tavrin")), game.Law.TavrinHouseRules);
    const QString last = control<DesignLabel>(standings, QStringLiteral("StandingsLast"))->text();
    if (session.done() == 0)
        QCOMPARE(last, QString());
    else
        QVERIFY2(last.startsWith(
                     QStringLiteral("Last: %1, ")
                         .arg(QString::fromStdString(session.step(int(session.done()) - 1).Name))),
                 qPrintable(last));
    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank)
        QCOMPARE(control(standings, "StandingsRow", rank)->isVisibleTo(&standings),
                 rank <= game.PlayerCount);

    const QWidget &history = *window.findChild<QWidget *>(QStringLiteral("History"));
    const auto *list = control<QListView>(history, QStringLiteral("HistoryList"));
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        rows << list->model()->index(row, 0).data().toString();
    QStringList steps {QStringLiteral("START")};
    for (const HistoryStep *step : session.steps())
        steps << QString::fromStdString(step->Name);
    QCOMPARE(rows, steps);
    QCOMPARE(list->currentIndex().row(), int(session.done()));

    const QWidget &charts = *window.findChild<QWidget *>(QStringLiteral("ScoreCharts"));
    const QChart &chart = *control<QChartView>(charts, QStringLiteral("ScoreChart"))->chart();
    qsizetype named = 0;
    for (const QAbstractSeries *series : chart.series())
        named += series->name().isEmpty() ? 0 : 1;
    QCOMPARE(named, qsizetype(game.PlayerCount));
    for (int p = 1; p <= game.PlayerCount; ++p) {
        const QList<QPointF> line = linePoints(chart, p);
        QVERIFY(!line.isEmpty());
        QCOMPARE(line.last().x(), qreal(session.done()));
    }
}

} // namespace

class TestTableWindows : public QObject
{
    Q_OBJECT

private slots:
    void openWindows_followAStepAnUndoAndALoadedGame();
    void windowsOpenedLate_showTheGameAtOnce();
};

void TestTableWindows::openWindows_followAStepAnUndoAndALoadedGame()
{
    Corvane window(testCatalogue(20));
    window.show();
    choosePlayers(window, 3);
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    openAll(window);
    expectTheSessionsGame(window);

    command(window, "MenuLabour")->trigger();
    QCOMPARE(window.session().done(), std::size_t(1));
    expectTheSessionsGame(window);

    command(window, "Undo")->trigger();
    QCOMPARE(window.session().done(), std::size_t(0));
    expectTheSessionsGame(window);

    SavedGameResult loaded = savedGame(window.freshGame());
    QVERIFY(loaded.game);
    window.session().load(*loaded.game, std::move(loaded.history), loaded.done);
    QCOMPARE(window.session().done(), std::size_t(3));
    expectTheSessionsGame(window);

    // A jump from History itself is followed by every window, History too.
    window.session().goToStep(1);
    expectTheSessionsGame(window);
}

void TestTableWindows::windowsOpenedLate_showTheGameAtOnce()
{
    Corvane window(testCatalogue(20));
    window.show();
    SavedGameResult loaded = savedGame(window.freshGame());
    QVERIFY(loaded.game);
    window.session().load(*loaded.game, std::move(loaded.history), loaded.done);
    command(window, "MenuLabour")->trigger();
    command(window, "Undo")->trigger();
    openAll(window);
    expectTheSessionsGame(window);
}

QTEST_MAIN(TestTableWindows)
#include "tst_tablewindows.moc"
