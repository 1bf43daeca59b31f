// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/scorechart.h"

#include "table/tablelook.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The players' default colours run from white to black, so the lines lie on a
// mid grey where both show.
const QColor PlotBackground(0x9c, 0x9c, 0x9c);
// On paper a line shows by itself from 3:1 against the white; a lighter one
// gets this outline, a pixel and a half wide on either side.
constexpr double PaperContrast = 3.0;
const QColor Outline(0x30, 0x30, 0x30);
constexpr qreal OutlineWidth = 1.5;

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// A tick interval of 1, 2 or 5 times a power of ten giving at most about
// `ticks` intervals over `span`.
double niceInterval(double span, int ticks)
{
    const double raw = std::max(span / ticks, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0}) {
        if (step * power >= raw)
            return step * power;
    }
    return 10.0 * power;
}

// The chart's axis along the history, made anew when the choice changes.
QAbstractAxis *horizontalAxis(QChart &chart, ChartAxis along)
{
    const QList<QAbstractAxis *> axes = chart.axes(Qt::Horizontal);
    const QAbstractAxis::AxisType type = along == ChartAxis::Steps
        ? QAbstractAxis::AxisTypeValue
        : QAbstractAxis::AxisTypeDateTime;
    if (!axes.isEmpty() && axes.first()->type() == type)
        return axes.first();
    for (QAbstractAxis *old : axes) {
        chart.removeAxis(old);
        delete old;
    }
    QAbstractAxis *axis = nullptr;
    if (along == ChartAxis::Steps) {
        auto *steps = new QValueAxis;
        steps->setLabelFormat(QStringLiteral("%d"));
        steps->setTickType(QValueAxis::TicksDynamic);
        steps->setTickAnchor(0);
        steps->setTitleText(QObject::tr("Step"));
        axis = steps;
    } else {
        auto *clock = new QDateTimeAxis;
        clock->setFormat(QStringLiteral("HH:mm"));
        clock->setTitleText(QObject::tr("Time"));
        axis = clock;
    }
    chart.addAxis(axis, Qt::AlignBottom);
    for (QAbstractSeries *series : chart.series())
        series->attachAxis(axis);
    return axis;
}

QValueAxis *verticalAxis(QChart &chart)
{
    const QList<QAbstractAxis *> axes = chart.axes(Qt::Vertical);
    if (!axes.isEmpty())
        return static_cast<QValueAxis *>(axes.first());
    auto *axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    chart.addAxis(axis, Qt::AlignLeft);
    return axis;
}

// Makes `line` hold `shown`. A new step changes the end of a line alone (its
// last point and one or two after it): those points go one by one. Anything
// else, the first fill included, is one replace(): Qt 6.4 adds a list of points
// one at a time and strokes the whole line again after each, so a list appended
// takes time as the square of its length.
void fillLine(QLineSeries &line, const QList<QPointF> &shown)
{
    const QList<QPointF> &had = line.points();
    const auto common = static_cast<qsizetype>(
        std::mismatch(had.begin(), had.end(), shown.begin(), shown.end()).first - had.begin());
    const qsizetype dropped = had.size() - common;
    const qsizetype added = shown.size() - common;
    constexpr qsizetype FewPoints = 3;
    if (common == 0 || dropped + added > FewPoints) {
        if (had != shown)
            line.replace(shown);
        return;
    }
    if (dropped > 0)
        line.removePoints(int(common), int(dropped));
    for (qsizetype n = common; n < shown.size(); ++n)
        line.append(shown[n]);
}

} // namespace

QChart *makeScoreChart(ChartLook look)
{
    auto *chart = new QChart;
    chart->setPlotAreaBackgroundBrush(look == ChartLook::Paper ? QColor(Qt::white)
                                                               : PlotBackground);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setShowToolTips(true);
    chart->setMargins(QMargins(6, 6, 6, 6));
    return chart;
}

namespace {

// Along the clock: milliseconds since the epoch, START at the first step.
qreal pointX(ChartChoice choice, const std::vector<QDateTime> &made, std::size_t point)
{
    if (choice.along == ChartAxis::Steps)
        return qreal(point);
    const QDateTime when
        = made.empty() ? QDateTime::currentDateTimeUtc() : made[point == 0 ? 0 : point - 1];
    return qreal(when.toMSecsSinceEpoch());
}

// Whether the line of `player` turns at `point` (or begins or ends there):
// only those points are drawn, so that a figure that stays the same over many
// steps is one straight piece, and a long game draws as quickly as a short one.
bool turns(const ScoreHistory &scores, std::size_t point, int player, ScoreMeasure measure)
{
    const int value = scores.value(point, player, measure);
    return point == 0 || point + 1 == scores.points()
        || value != scores.value(point - 1, player, measure)
        || value != scores.value(point + 1, player, measure);
}

// The names, the pens and the axes, once the lines hold their points.
void finishChart(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                 const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look)
{
    for (int p = 1; p <= game.PlayerCount; ++p) {
        auto *line = static_cast<QLineSeries *>(chart.series().at(p - 1));
        const QString name = toQString(tableName(game, p));
        if (line->name() != name)
            line->setName(name);
        QPen pen(look.shown(game.Setup[static_cast<std::size_t>(p)].NameBack));
        pen.setWidthF(2.5);
        if (line->pen() != pen) {
            line->setPen(pen);
            // A white player's marker shows on the legend's white by its outline.
            for (QLegendMarker *marker : chart.legend()->markers(line))
                marker->setPen(QPen(Qt::black));
        }
    }

    // The top tick above the highest figure, so that no line runs along the edge.
    const int highest = std::max(1, scores.highest(choice.measure));
    QValueAxis *values = verticalAxis(chart);
    const double interval = niceInterval(highest, 8);
    values->setRange(0, (std::floor(highest / interval) + 1) * interval);
    values->setTickInterval(interval);
    values->setTitleText(toQString(std::string(measureName(choice.measure))));
    const std::size_t points = scores.points();
    QAbstractAxis *along = horizontalAxis(chart, choice.along);
    if (auto *steps = qobject_cast<QValueAxis *>(along)) {
        const double last = std::max<double>(1.0, double(points) - 1);
        steps->setRange(0, last);
        steps->setTickInterval(niceInterval(last, 10));
    } else if (auto *clock = qobject_cast<QDateTimeAxis *>(along)) {
        QDateTime first = QDateTime::fromMSecsSinceEpoch(qint64(pointX(choice, made, 0)));
        QDateTime last = QDateTime::fromMSecsSinceEpoch(qint64(pointX(choice, made, points - 1)));
        if (last.secsTo(first) > -60)
            last = first.addSecs(60);
        clock->setRange(first, last);
        // Fine enough that no two ticks read alike: seconds over a few minutes,
        // the day over a game that went past midnight.
        const qint64 span = first.secsTo(last);
        clock->setFormat(first.daysTo(last) > 0 ? QStringLiteral("d MMM HH:mm")
                             : span < 600       ? QStringLiteral("HH:mm:ss")
                                                : QStringLiteral("HH:mm"));
    }
}

} // namespace

void showScores(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look,
                ShownPoints *shownPoints)
{
    // One line per player of the game: players are neither added nor removed in
    // play, but a game loaded may have another number of them.
    const auto players = static_cast<qsizetype>(game.PlayerCount);
    while (chart.series().size() > players) {
        QAbstractSeries *last = chart.series().last();
        chart.removeSeries(last);
        delete last;
    }
    QValueAxis *values = verticalAxis(chart);
    while (chart.series().size() < players) {
        auto *line = new QLineSeries;
        chart.addSeries(line);
        line->attachAxis(values);
        for (QAbstractAxis *axis : chart.axes(Qt::Horizontal))
            line->attachAxis(axis);
    }
    horizontalAxis(chart, choice.along);

    if (shownPoints)
        shownPoints->assign(std::size_t(players), {});
    for (int p = 1; p <= game.PlayerCount; ++p) {
        auto *line = static_cast<QLineSeries *>(chart.series().at(p - 1));
        QList<QPointF> shown;
        for (std::size_t n = 0; n < scores.points(); ++n) {
            if (turns(scores, n, p, choice.measure)) {
                shown.append(QPointF(pointX(choice, made, n), scores.value(n, p, choice.measure)));
                if (shownPoints)
                    (*shownPoints)[std::size_t(p - 1)].push_back(n);
            }
        }
        fillLine(*line, shown);
    }
    finishChart(chart, game, scores, made, choice, look);
}

void extendScores(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                  const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look,
                  std::size_t kept, ShownPoints &shownPoints)
{
    // A point before the last one kept turns as it did: its neighbours are kept.
    // The last one kept may have ended the line, and turns anew.
    const std::size_t from = kept == 0 ? 0 : kept - 1;
    for (int p = 1; p <= game.PlayerCount; ++p) {
        auto *line = static_cast<QLineSeries *>(chart.series().at(p - 1));
        std::vector<std::size_t> &indexes = shownPoints[std::size_t(p - 1)];
        const auto first = std::lower_bound(indexes.begin(), indexes.end(), from);
        const auto keep = static_cast<qsizetype>(first - indexes.begin());
        const qsizetype dropped = line->count() - keep;
        indexes.erase(first, indexes.end());
        QList<QPointF> added;
        for (std::size_t n = from; n < scores.points(); ++n) {
            if (turns(scores, n, p, choice.measure)) {
                added.append(QPointF(pointX(choice, made, n), scores.value(n, p, choice.measure)));
                indexes.push_back(n);
            }
        }
        // The line is stroked again whole at each change of its points: a point
        // added alone goes by itself, more (a step that moved a turn, an undo, a
        // jump) in one replace().
        if (dropped + added.size() > 1) {
            QList<QPointF> all = line->points().mid(0, keep);
            all.append(added);
            line->replace(all);
        } else {
            if (dropped > 0)
                line->removePoints(int(keep), int(dropped));
            for (const QPointF &point : added)
                line->append(point);
        }
    }
    finishChart(chart, game, scores, made, choice, look);
}

void outlineLightLines(QChart &chart, const TableLook &look)
{
    // Series are drawn in the order they were added: each outline goes in just
    // before its line, so every line is whole on top of its own outline.
    const QList<QAbstractSeries *> all = chart.series();
    const QList<QAbstractAxis *> axes = chart.axes();
    for (QAbstractSeries *series : all)
        chart.removeSeries(series);
    const auto add = [&chart, &axes](QAbstractSeries *series) {
        chart.addSeries(series);
        for (QAbstractAxis *axis : axes)
            series->attachAxis(axis);
    };
    for (QAbstractSeries *series : all) {
        auto *line = qobject_cast<QLineSeries *>(series);
        if (line && look.contrastRatio(line->pen().color(), Qt::white) < PaperContrast) {
            auto *outline = new QLineSeries;
            outline->replace(line->points());
            QPen pen(Outline);
            pen.setWidthF(line->pen().widthF() + 2 * OutlineWidth);
            outline->setPen(pen);
            add(outline);
            for (QLegendMarker *marker : chart.legend()->markers(outline))
                marker->setVisible(false);
        }
        add(series);
        // Added again, the line has a new marker: outlined, as on the screen.
        for (QLegendMarker *marker : chart.legend()->markers(series))
            marker->setPen(QPen(Qt::black));
    }
}
