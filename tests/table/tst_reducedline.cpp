// SPDX-License-Identifier: GPL-3.0-or-later
// A line reduced to the chart's columns: each column keeps the heights and the
// ends of the points in it, and however the line came to be (points added,
// taken off, the columns widened) it is the line reduced afresh.

#include "table/reducedline.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

// Checks ReducedLine against two plain references: the figures of each run of points in one
// column, and a line built from nothing with the same origin and width. Fixed small lines state
// exactly which points stay, and longer seeded ones compare the runs before and after the
// reduction. The last test keeps one line alive through random appends, truncations and widenings,
// and after each action compares it with a line built afresh from the points that should remain.
// Seeds are fixed, so a failure comes again on the next run.
struct RunFigures
{
    std::int64_t column = 0;
    QPointF first, last;
    double lowest = 0, highest = 0;
    bool operator==(const RunFigures &) const = default;
};

// What a line drawn through `points` shows in each run of them in one column.
std::vector<RunFigures> runsOf(const QList<QPointF> &points, double origin, double width)
{
    std::vector<RunFigures> runs;
    for (const QPointF &p : points) {
        // Rounded down, not towards zero, because a clock line may go back before its origin: 1 ms
        // before it, at a width of 4096, is column -1, where a bare cast would give 0 and join it
        // to the first column.
        const auto column = std::int64_t(std::floor((p.x() - origin) / width));
        // Only the run before is looked at, so a column left and entered again starts a second
        // run.
        if (runs.empty() || runs.back().column != column) {
            runs.push_back({column, p, p, p.y(), p.y()});
            continue;
        }
        RunFigures &run = runs.back();
        run.last = p;
        run.lowest = std::min(run.lowest, p.y());
        run.highest = std::max(run.highest, p.y());
    }
    return runs;
}

// A line of `count` points: along the steps one point a step, or along the
// clock a time that mostly goes on, sometimes stands still (several steps in
// one millisecond) and now and then goes back (the clock set back).
QList<QPointF> randomLine(quint32 seed, int count, bool clock)
{
    QRandomGenerator random(seed);
    QList<QPointF> points;
    double x = clock ? 1.7e12 : 0;
    for (int n = 0; n < count; ++n) {
        // Heights are whole numbers from 0 to 39, so equal heights within a column are common.
        points.append(QPointF(x, random.bounded(40)));
        // Along the clock, of the 20 rolls 0 goes back by up to 4999 ms, 1 to 5 stand still and 6
        // to 19 go on by up to 2999 ms: about 925 ms a point on average.
        if (!clock)
            x += 1;
        else if (const int roll = random.bounded(20); roll == 0)
            x -= random.bounded(5000);
        else if (roll > 5)
            x += random.bounded(3000);
    }
    return points;
}

ReducedLine reduced(const QList<QPointF> &points, double origin, double width)
{
    ReducedLine line;
    line.reset(origin, width);
    for (const QPointF &p : points)
        line.append(p);
    return line;
}

} // namespace

class TestReducedLine : public QObject
{
    Q_OBJECT

private slots:
    void reduce_keepsEachColumnsFirstLowestHighestLast_data();
    void reduce_keepsEachColumnsFirstLowestHighestLast();
    void everyColumn_showsTheHeightsOfTheWholeLine_data();
    void everyColumn_showsTheHeightsOfTheWholeLine();
    void addedUndoneAndWidened_isTheLineReducedAfresh_data();
    void addedUndoneAndWidened_isTheLineReducedAfresh();
};

void TestReducedLine::reduce_keepsEachColumnsFirstLowestHighestLast_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<QPointF>>("kept");

    // The header's lines.
    QTest::newRow("four in a column, all of them")
        << QList<QPointF> {{0, 5}, {1, 2}, {2, 9}, {3, 4}, {4, 6}} << 4.0
        << QList<QPointF> {{0, 5}, {1, 2}, {2, 9}, {3, 4}, {4, 6}};
    // Column 0 holds x from 0 to 3: first (0,5), lowest (1,2), highest (2,9) and last (3,7) stay,
    // and (3,4) is none of these.
    QTest::newRow("a fifth between the ends goes")
        << QList<QPointF> {{0, 5}, {1, 2}, {2, 9}, {3, 4}, {3, 7}, {4, 6}} << 4.0
        << QList<QPointF> {{0, 5}, {1, 2}, {2, 9}, {3, 7}, {4, 6}};
    // The first point is also the lowest and the highest, so two points say everything.
    QTest::newRow("a level line, its ends") << QList<QPointF> {{0, 5}, {1, 5}, {2, 5}, {3, 5}}
                                            << 4.0 << QList<QPointF> {{0, 5}, {3, 5}};
    QTest::newRow("columns of one point keep every point")
        << QList<QPointF> {{0, 1}, {1, 8}, {2, 1}, {3, 8}} << 1.0
        << QList<QPointF> {{0, 1}, {1, 8}, {2, 1}, {3, 8}};
    QTest::newRow("the first of equal heights")
        << QList<QPointF> {{0, 3}, {1, 1}, {2, 9}, {3, 1}, {4, 9}, {5, 3}} << 8.0
        << QList<QPointF> {{0, 3}, {1, 1}, {2, 9}, {5, 3}};
    // With a width of 8, x = 9 is column 1, so the points at 2 and 3 form a new run of column 0
    // and are not merged into the first.
    QTest::newRow("a column left and come back to is two runs")
        << QList<QPointF> {{0, 1}, {1, 2}, {9, 3}, {2, 4}, {3, 5}} << 8.0
        << QList<QPointF> {{0, 1}, {1, 2}, {9, 3}, {2, 4}, {3, 5}};
}

void TestReducedLine::reduce_keepsEachColumnsFirstLowestHighestLast()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(double, width);
    QFETCH(QList<QPointF>, kept);
    QCOMPARE(reduced(points, 0, width).points(), kept);
}

void TestReducedLine::everyColumn_showsTheHeightsOfTheWholeLine_data()
{
    QTest::addColumn<bool>("clock");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("fewer"); // whether columns this wide hold many points

    QTest::newRow("steps, 1 a column") << false << 1.0 << false;
    QTest::newRow("steps, 8 a column") << false << 8.0 << true;
    QTest::newRow("steps, 64 a column") << false << 64.0 << true;
    // About four points fall in a column here, no more than a run may keep, so a line half as long
    // can't be expected; a minute's column holds about 70.
    QTest::newRow("clock, 4 seconds a column") << true << 4096.0 << false;
    QTest::newRow("clock, a minute a column") << true << 65536.0 << true;
}

void TestReducedLine::everyColumn_showsTheHeightsOfTheWholeLine()
{
    QFETCH(bool, clock);
    QFETCH(double, width);
    QFETCH(bool, fewer);
    const QList<QPointF> line = randomLine(11, 5000, clock);
    const double origin = line.first().x();
    const QList<QPointF> kept = reduced(line, origin, width).points();
    const std::vector<RunFigures> runs = runsOf(line, origin, width);
    // Equal runs mean that the kept points enter the same columns in the same order, with the same
    // ends and heights.
    QCOMPARE(runsOf(kept, origin, width), runs);
    QVERIFY(kept.size() <= 4 * qsizetype(runs.size()));
    if (fewer)
        QVERIFY2(kept.size() < line.size() / 2, "the line is reduced");
}

void TestReducedLine::addedUndoneAndWidened_isTheLineReducedAfresh_data()
{
    QTest::addColumn<bool>("clock");
    QTest::addColumn<quint32>("seed");

    QTest::newRow("steps") << false << 3u;
    QTest::newRow("steps, another game") << false << 4u;
    QTest::newRow("clock") << true << 5u;
}

void TestReducedLine::addedUndoneAndWidened_isTheLineReducedAfresh()
{
    QFETCH(bool, clock);
    QFETCH(quint32, seed);
    const QList<QPointF> all = randomLine(seed, 4000, clock);
    const double origin = all.first().x();
    // Looks a point up by its place in the whole line, for truncate.
    const auto original = [&all](std::size_t n) { return all[qsizetype(n)]; };
    QRandomGenerator random(seed);
    ReducedLine line;
    line.reset(origin, clock ? 1024 : 2);
    std::size_t count = 0;
    for (int action = 0; action < 600; ++action) {
        const int roll = random.bounded(10);
        // Of ten rolls, 0 to 5 add points, 6 to 8 take some off and 9 widens.
        if (roll < 6) {
            // A step or a redo: a few points more.
            for (int k = random.bounded(1, 30); k > 0 && count < std::size_t(all.size()); --k)
                line.append(all[qsizetype(count++)]);
        } else if (roll < 9) {
            // An undo, or a jump back through the history.
            count -= std::min(count, std::size_t(random.bounded(roll == 8 ? 400 : 6)));
            // Takes the number of points that remain, not the number taken off. The count was held
            // at 0 above, as it is unsigned and would wrap. Later appends go on from here with the
            // same points, as a redo does.
            line.truncate(count, original);
        } else if (line.width() < (clock ? 65536 : 64)) {
            // At the widest the roll does nothing, but the checks below still run.
            line.widen(random.bounded(1, 3));
        }
        // Counts the points added, not the fewer ones kept.
        QCOMPARE(line.count(), count);
        const QString where = QStringLiteral("action %1, %2 points, width %3")
                                  .arg(action)
                                  .arg(count)
                                  .arg(line.width());
        // The fresh line takes its width from the widened one, so the check holds for whatever
        // width widen arrives at.
        QVERIFY2(line.points()
                     == reduced(all.first(qsizetype(count)), origin, line.width()).points(),
                 qPrintable(where));
    }
}

QTEST_APPLESS_MAIN(TestReducedLine)
#include "tst_reducedline.moc"
