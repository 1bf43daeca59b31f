// SPDX-License-Identifier: GPL-3.0-or-later
// The Score Charts window as it follows the session: after every kind of change
// (steps, undos deep and shallow, redos, History jumps, a name typed and a
// planet given in a step still open, another game) its chart is the chart a
// window opened afresh draws: the same points on every line, the same names,
// colours and axes; and a jump changes each line once.

#include "mainwindow/testcatalogue.h"
#include "model/gamecommands.h"
#include "model/planetview.h"
#include "session/gamesession.h"
#include "table/programlook.h"
#include "table/scorechartsform.h"
#include "table/tablelook.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QValueAxis>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A game in play: each step a player's docks, a planet handed over (never the
// last one), or a law.
struct Table
{
    GameSession session {startState(testCatalogue(30))};
    QRandomGenerator random {11};

    explicit Table(int players)
    {
        session.act(QStringLiteral("Players"),
                    [players](GameModel &game) { setPlayerCount(game, players); });
        session.startPlay();
    }

    GameHistory history() const { return session.stepsDone(); }

    void step()
    {
        const int players = session.game().PlayerCount;
        const int player = random.bounded(1, players + 1);
        switch (random.bounded(5)) {
        case 0:
            session.act(QStringLiteral("Docks"), [player](GameModel &game) {
                setSpaceDocks(game, player, (game.Setup[std::size_t(player)].SpaceDocks + 1) % 11);
            });
            break;
        case 1:
            session.act(QStringLiteral("Law"),
                        [](GameModel &game) { setLabourUnion(game, !game.Law.LabourUnion); });
            break;
        default: {
            // The last planet is never given in a step.
            const int slot = random.bounded(session.game().PlanetCount - 1);
            session.act(QStringLiteral("Give"),
                        [slot, player](GameModel &game) { handOver(game, slot, player); });
            break;
        }
        }
    }
    void steps(int count)
    {
        for (int n = 0; n < count; ++n)
            step();
    }
};

QChart &chartOf(const ScoreChartsForm &form)
{
    return *form.findChild<QChartView *>(QStringLiteral("ScoreChart"))->chart();
}

// What a chart shows, in values: each player's line (reduced to the chart's
// columns, which makes it the same whichever of its points the line's trunk
// and body hold), its name and colour, the legend's entries and both axes'
// ranges.
struct Shown
{
    QList<QList<QPointF>> lines;
    QStringList names;
    QList<QColor> colours;
    QStringList legend;
    QList<QVariant> axes;
    std::pair<double, double> columns;

    explicit Shown(const QChart &chart)
        : columns(lineColumns(chart))
    {
        for (QAbstractSeries *series : chart.series()) {
            if (series->name().isEmpty())
                continue;
            names << series->name();
            colours << static_cast<QLineSeries *>(series)->pen().color();
            ReducedLine line;
            line.reset(columns.first, columns.second);
            for (const QPointF &point : linePoints(chart, int(lines.size() + 1)))
                line.append(point);
            lines << line.points();
        }
        for (QLegendMarker *marker : chart.legend()->markers()) {
            if (marker->isVisible())
                legend << marker->label();
        }
        for (QAbstractAxis *axis : chart.axes()) {
            if (auto *values = qobject_cast<QValueAxis *>(axis))
                axes << values->min() << values->max() << values->tickInterval();
            else if (auto *clock = qobject_cast<QDateTimeAxis *>(axis))
                axes << clock->min() << clock->max() << clock->format();
        }
    }
};

// The chart `form` shows against the one a window opened now draws.
void compareWithFresh(const ScoreChartsForm &form, const Table &table, const TableLook &look)
{
    ScoreChartsForm fresh([&table] { return table.history(); }, look);
    fresh.setChoice(form.choice());
    fresh.resize(form.size());
    fresh.show();
    QCoreApplication::processEvents(); // the legend laid out
    const Shown expected(chartOf(fresh));
    const Shown shown(chartOf(form));
    QCOMPARE(shown.names, expected.names);
    QCOMPARE(shown.colours, expected.colours);
    QCOMPARE(shown.legend, expected.legend);
    QCOMPARE(shown.lines.size(), qsizetype(table.session.game().PlayerCount));
    // Along the clock, a game at START stands at the time it is shown.
    if (form.choice().along == ChartAxis::Clock && table.session.done() == 0) {
        for (qsizetype p = 0; p < shown.lines.size(); ++p) {
            QCOMPARE(shown.lines[p].size(), qsizetype(1));
            QCOMPARE(shown.lines[p].first().y(), expected.lines[p].first().y());
        }
        return;
    }
    QCOMPARE(shown.axes, expected.axes);
    QCOMPARE(shown.columns, expected.columns);
    for (qsizetype p = 0; p < shown.lines.size(); ++p)
        QCOMPARE(shown.lines[p], expected.lines[p]);
}

// `count` changes, each followed before the next.
void oneByOne(int count, const std::function<void()> &change)
{
    for (int n = 0; n < count; ++n) {
        change();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestScoreChartsForm : public QObject
{
    Q_OBJECT

private slots:
    void chart_equalsAFreshChartAfterEachChange_data();
    void chart_equalsAFreshChartAfterEachChange();
    void jump_changesEachLineOnce();

private:
    const TableLook &m_look = programLook();
};

void TestScoreChartsForm::chart_equalsAFreshChartAfterEachChange_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("measure");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<int>("played"); // steps before the window opens
    QTest::newRow("2 players, influence along the steps") << 2 << 0 << false << 30;
    QTest::newRow("10 players, planets along the steps") << 10 << 3 << false << 30;
    QTest::newRow("10 players, resources along the clock") << 10 << 1 << true << 30;
    // Columns of several steps: the lines' trunks and bodies are reduced.
    QTest::newRow("10 players, planets along the steps of a long game") << 10 << 3 << false << 3000;
}

void TestScoreChartsForm::chart_equalsAFreshChartAfterEachChange()
{
    QFETCH(int, players);
    QFETCH(int, measure);
    QFETCH(bool, clock);
    QFETCH(int, played);
    Table table(players);
    table.steps(played);
    ScoreChartsForm form([&table] { return table.history(); }, m_look);
    form.setChoice(
        {ScoreMeasures[std::size_t(measure)], clock ? ChartAxis::Clock : ChartAxis::Steps});
    form.show();
    connect(&table.session, &GameSession::changed, &form, &ScoreChartsForm::gameChanged);
    GameSession &session = table.session;
    QUndoStack &undo = *session.history();
    std::unique_ptr<GameSession::Step> typing;

    const std::vector<std::pair<const char *, std::function<void()>>> changes {
        {"a step", [&] { table.step(); }},
        {"three steps at once", [&] { table.steps(3); }},
        {"a hundred steps, one by one", [&] { oneByOne(100, [&] { table.step(); }); }},
        {"an undo", [&] { undo.undo(); }},
        {"two undos at once",
         [&] {
             undo.undo();
             undo.undo();
         }},
        {"a redo", [&] { undo.redo(); }},
        {"sixty undos, one by one", [&] { oneByOne(60, [&] { undo.undo(); }); }},
        {"a step after the undos", [&] { table.step(); }},
        {"a jump back far into the game", [&] { session.goToStep(7); }},
        {"a jump forward", [&] { session.goToStep(70); }},
        {"a jump to START", [&] { session.goToStep(0); }},
        {"a jump to the end and a step at once",
         [&] {
             session.goToStep(int(undo.count()));
             table.step();
         }},
        {"a name typed in a step still open",
         [&] {
             typing = std::make_unique<GameSession::Step>(session, QStringLiteral("Name"));
             session.edit([](GameModel &game) { setPlayerName(game, 2, "Bo"); });
         }},
        {"a planet given in the same step, none given before",
         [&] { session.edit([](GameModel &game) { handOver(game, game.PlanetCount - 1, 1); }); }},
        {"the step closed", [&] { typing.reset(); }},
        // The lines follow the chart's columns, wider and narrower.
        {"the window made narrower", [&] { form.resize(form.width() - 300, form.height()); }},
        {"a step in it", [&] { table.step(); }},
        {"the window made wider", [&] { form.resize(form.width() + 800, form.height()); }},
        {"another game, of other players",
         [&] {
             GameModel other = startState(testCatalogue(30));
             setPlayerCount(other, players == 10 ? 3 : 10);
             startPlay(other);
             session.replace(other);
         }},
        {"a step of that game", [&] { table.step(); }},
    };
    for (const auto &[what, change] : changes) {
        change();
        QCoreApplication::processEvents();
        compareWithFresh(form, table, m_look);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("the chart after %1").arg(QLatin1String(what))));
    }
}

// A jump over many steps draws each line again once, not once a step.
void TestScoreChartsForm::jump_changesEachLineOnce()
{
    Table table(10);
    table.steps(200);
    ScoreChartsForm form([&table] { return table.history(); }, m_look);
    form.show();
    connect(&table.session, &GameSession::changed, &form, &ScoreChartsForm::gameChanged);
    int changes = 0;
    for (QAbstractSeries *series : chartOf(form).series()) {
        auto *line = static_cast<QLineSeries *>(series);
        connect(line, &QXYSeries::pointsReplaced, this, [&changes] { ++changes; });
        connect(line, &QXYSeries::pointsRemoved, this, [&changes] { ++changes; });
        connect(line, &QXYSeries::pointAdded, this, [&changes] { ++changes; });
        connect(line, &QXYSeries::pointReplaced, this, [&changes] { ++changes; });
    }
    table.session.goToStep(20);
    QCoreApplication::processEvents();
    QVERIFY(changes > 0);
    QVERIFY2(changes <= chartOf(form).series().size(), qPrintable(QString::number(changes)));
    compareWithFresh(form, table, m_look);
}

QTEST_MAIN(TestScoreChartsForm)
#include "tst_scorechartsform.moc"
