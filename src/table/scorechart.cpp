// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/scorechart.h"

#include "table/tablelook.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>
#include <utility>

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

// A line's end holds the points of at least its last EndSteps steps, so that
// an undo or two, or a redo, changes the end alone; once it holds more than
// EndPoints, the points before its last EndSteps steps join the body.
constexpr std::size_t EndSteps = 16;
constexpr std::size_t EndPoints = 48;
// The body reaches back at least BodySteps steps before the end, and the
// steps of BodyPixels pixels of a chart `pixels` wide, so that a repaint of the
// end's strip (its pen and Qt's margins around it) does not reach the trunk;
// once it reaches back twice as far, the points before that join the trunk.
constexpr std::size_t BodySteps = 128;
constexpr double BodyPixels = 32;

std::size_t bodySteps(std::size_t points, double pixels)
{
    return std::max(BodySteps, std::size_t(BodyPixels * double(points) / pixels));
}

// The series of a line: chart.series() holds each player's trunk, body and
// end, player after player, so that each line lies whole over those before it.
constexpr qsizetype LineSeries = 3;

QLineSeries *trunkOf(const QChart &chart, int player)
{
    return static_cast<QLineSeries *>(chart.series().at(LineSeries * qsizetype(player - 1)));
}

QLineSeries *bodyOf(const QChart &chart, int player)
{
    return static_cast<QLineSeries *>(chart.series().at(LineSeries * qsizetype(player - 1) + 1));
}

QLineSeries *endOf(const QChart &chart, int player)
{
    return static_cast<QLineSeries *>(chart.series().at(LineSeries * qsizetype(player - 1) + 2));
}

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

QPointF pointOf(const ScoreHistory &scores, const std::vector<QDateTime> &made, ChartChoice choice,
                int player, std::size_t n)
{
    return {pointX(choice, made, n), qreal(scores.value(n, player, choice.measure))};
}

QList<QPointF> pointsOf(const ScoreHistory &scores, const std::vector<QDateTime> &made,
                        ChartChoice choice, int player, std::span<const std::size_t> indexes)
{
    QList<QPointF> points;
    points.reserve(qsizetype(indexes.size()));
    for (const std::size_t n : indexes)
        points.append(pointOf(scores, made, choice, player, n));
    return points;
}

// How many of `line`'s points its body holds: those before its last EndSteps
// steps, and always one fewer than all, so that the end has the last two.
std::size_t bodyPoints(const ShownLine &line)
{
    const std::size_t last = line.points.back();
    const auto before = std::lower_bound(line.points.begin(), line.points.end(),
                                         last < EndSteps ? 0 : last - EndSteps + 1);
    return std::min(line.points.size() - 1, std::size_t(before - line.points.begin()));
}

// How many of `line`'s points its trunk holds, once its body holds
// `line.body`: those before the body's last bodySteps() steps, and always one
// fewer than the body, so that the body has two at least.
std::size_t trunkPoints(const ShownLine &line, std::size_t points, double pixels)
{
    if (line.body < 2)
        return 0;
    const std::size_t last = line.points[line.body - 1];
    const std::size_t steps = bodySteps(points, pixels);
    const auto before = std::lower_bound(line.points.begin(), line.points.end(),
                                         last < steps ? 0 : last - steps + 1);
    return std::min(line.body - 1, std::size_t(before - line.points.begin()));
}

// Where the body begins: at the trunk's last point.
std::size_t bodyFrom(const ShownLine &line)
{
    return line.trunk == 0 ? 0 : line.trunk - 1;
}

void setPoints(QLineSeries &series, const QList<QPointF> &points)
{
    if (series.points() != points)
        series.replace(points);
}

// The top of an axis from `first` to `last`: a little past `last`, in a grain
// of a fiftieth of the span (1, 2 or 5 times a power of ten), so that the axis
// moves once in that many steps.
double axisTop(double first, double last, double least)
{
    const double span = std::max(last - first, least);
    const double grain = niceInterval(span, 50);
    return first + std::ceil(span / grain) * grain;
}

// The range of the axis along the history: steps from START, or milliseconds
// since the epoch from the first step's time, a minute at least.
std::pair<double, double> alongRange(ChartChoice choice, const ScoreHistory &scores,
                                     const std::vector<QDateTime> &made)
{
    const std::size_t points = scores.points();
    if (choice.along == ChartAxis::Steps)
        return {0, axisTop(0, double(points) - 1, 1)};
    const double from = pointX(choice, made, 0);
    return {from, axisTop(from, pointX(choice, made, points - 1), 60000)};
}

// The columns a following chart reduces its lines' trunks and bodies to: the
// widest that are a power of two of the axis' unit and no wider than a pixel
// of the chart (the plot area is narrower than the chart). Before the chart
// has a width, columns as fine as for a chart of 65,536 pixels.
struct Columns
{
    double origin = 0;
    double width = 1;
    double pixels = 65536; // the chart's width
};

Columns columnsAlong(const QChart &chart, double first, double last)
{
    const QList<QGraphicsView *> views
        = chart.scene() ? chart.scene()->views() : QList<QGraphicsView *>();
    const qreal ratio = views.isEmpty() ? 1 : views.first()->devicePixelRatioF();
    const double pixels = chart.size().width() >= 1 ? chart.size().width() * ratio : 65536;
    return {first, std::exp2(std::floor(std::log2((last - first) / pixels))), pixels};
}

Columns columnsOf(const QChart &chart, ChartChoice choice, const ScoreHistory &scores,
                  const std::vector<QDateTime> &made)
{
    const auto [first, last] = alongRange(choice, scores, made);
    return columnsAlong(chart, first, last);
}

// `line`'s points from `from` to `to` reduced to `columns` in `reduced`, of
// which the first `valid` are those reduced before.
QList<QPointF> reducedPart(const ScoreHistory &scores, const std::vector<QDateTime> &made,
                           ChartChoice choice, int player, const ShownLine &line,
                           ReducedLine &reduced, std::size_t from, std::size_t to,
                           std::size_t valid, const Columns &columns)
{
    const auto original = [&](std::size_t n) {
        return pointOf(scores, made, choice, player, line.points[from + n]);
    };
    if (valid == 0 || reduced.origin() != columns.origin || reduced.width() > columns.width)
        reduced.reset(columns.origin, columns.width);
    else if (reduced.width() < columns.width)
        reduced.widen(int(std::lround(std::log2(columns.width / reduced.width()))));
    reduced.truncate(std::min(valid, to - from), original);
    for (std::size_t n = reduced.count(); n < to - from; ++n)
        reduced.append(original(n));
    return reduced.points();
}

// The trunk and the body of a line from its points (line.trunk, line.body),
// reduced to `columns`, of which the first `keep` are those reduced before.
std::pair<QList<QPointF>, QList<QPointF>>
reducedTrunkAndBody(const ScoreHistory &scores, const std::vector<QDateTime> &made,
                    ChartChoice choice, int player, ShownLine &line, std::size_t oldTrunk,
                    std::size_t oldBody, std::size_t keep, const Columns &columns)
{
    const ReducedLine &drawn = line.reducedTrunk;
    const bool same = line.trunk == oldTrunk && keep >= oldTrunk && drawn.count() == line.trunk
        && drawn.width() == columns.width && drawn.origin() == columns.origin;
    QList<QPointF> trunk = same ? drawn.points()
                                : reducedPart(scores, made, choice, player, line, line.reducedTrunk,
                                              0, line.trunk, std::min(keep, oldTrunk), columns);
    // A body that begins elsewhere is reduced anew.
    const std::size_t from = bodyFrom(line);
    const std::size_t valid = line.trunk == oldTrunk && std::min(keep, oldBody) > from
        ? std::min(keep, oldBody) - from
        : 0;
    return {std::move(trunk),
            reducedPart(scores, made, choice, player, line, line.reducedBody, from, line.body,
                        valid, columns)};
}

// Draws the trunk and the body (from their first `keep` points on, when they
// are the same, and at the columns they were drawn at) and the end of the line
// of `player`.
void drawLine(const QChart &chart, const ScoreHistory &scores, const std::vector<QDateTime> &made,
              ChartChoice choice, int player, ShownLine &line, std::size_t keep,
              const Columns &columns)
{
    const bool moved = line.reducedTrunk.width() != columns.width
        || line.reducedTrunk.origin() != columns.origin;
    if (line.body > keep || line.points.size() - line.body > EndPoints || moved) {
        // The body changes: it takes all but the last EndSteps steps, and
        // gives the trunk what it holds past twice its steps.
        const std::size_t oldTrunk = line.trunk;
        const std::size_t oldBody = line.body;
        line.body = bodyPoints(line);
        const std::size_t steps = scores.points();
        // The trunk is made again when its points changed, when the body left
        // it fewer than two, or when the body reaches back too far.
        const std::size_t trunkAtMost = std::min(keep, line.body == 0 ? 0 : line.body - 1);
        const bool bodyTooLong = line.body > 0
            && line.points[line.body - 1] - line.points[bodyFrom(line)]
                > 2 * bodySteps(steps, columns.pixels);
        if (line.trunk > trunkAtMost || moved || bodyTooLong)
            line.trunk = trunkPoints(line, steps, columns.pixels);
        const auto [trunk, body] = reducedTrunkAndBody(scores, made, choice, player, line, oldTrunk,
                                                       oldBody, keep, columns);
        if (line.trunk != oldTrunk || keep < oldTrunk || moved)
            setPoints(*trunkOf(chart, player), trunk);
        setPoints(*bodyOf(chart, player), body);
    }
    const std::size_t joint = line.body == 0 ? 0 : line.body - 1;
    const std::span<const std::size_t> points(line.points);
    setPoints(*endOf(chart, player), pointsOf(scores, made, choice, player, points.subspan(joint)));
}

// The names, the pens and the axes, for the lines' points to be shown.
void finishChart(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                 const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look)
{
    for (int p = 1; p <= game.PlayerCount; ++p) {
        QLineSeries *trunk = trunkOf(chart, p);
        const QString name = toQString(tableName(game, p));
        if (trunk->name() != name)
            trunk->setName(name);
        QPen pen(look.shown(game.Setup[static_cast<std::size_t>(p)].NameBack));
        pen.setWidthF(2.5);
        if (trunk->pen() != pen) {
            trunk->setPen(pen);
            bodyOf(chart, p)->setPen(pen);
            endOf(chart, p)->setPen(pen);
            // A white player's marker shows on the legend's white by its outline.
            for (QLegendMarker *marker : chart.legend()->markers(trunk))
                marker->setPen(QPen(Qt::black));
        }
    }

    // The top tick above the highest figure, so that no line runs along the edge.
    const int highest = std::max(1, scores.highest(choice.measure));
    QValueAxis *values = verticalAxis(chart);
    const double interval = niceInterval(highest, 8);
    const double top = (std::floor(highest / interval) + 1) * interval;
    if (values->min() != 0 || values->max() != top)
        values->setRange(0, top);
    if (values->tickInterval() != interval)
        values->setTickInterval(interval);
    values->setTitleText(shownMeasureName(choice.measure));
    QAbstractAxis *along = horizontalAxis(chart, choice.along);
    const auto [from, to] = alongRange(choice, scores, made);
    if (auto *steps = qobject_cast<QValueAxis *>(along)) {
        if (steps->min() != from || steps->max() != to)
            steps->setRange(from, to);
        if (const double ticks = niceInterval(to, 10); steps->tickInterval() != ticks)
            steps->setTickInterval(ticks);
    } else if (auto *clock = qobject_cast<QDateTimeAxis *>(along)) {
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(qint64(from));
        const QDateTime last = QDateTime::fromMSecsSinceEpoch(qint64(to));
        if (clock->min() != first || clock->max() != last)
            clock->setRange(first, last);
        // Fine enough that no two ticks read alike: seconds over a few minutes,
        // the day over a game that went past midnight.
        const qint64 span = first.secsTo(last);
        const QString format = first.daysTo(last) > 0 ? QStringLiteral("d MMM HH:mm")
            : span < 600                              ? QStringLiteral("HH:mm:ss")
                                                      : QStringLiteral("HH:mm");
        if (clock->format() != format)
            clock->setFormat(format);
    }
}

// One trunk, body and end for each player of the game: players are neither
// added nor removed in play, but a game loaded may have another number of them.
void makeLines(QChart &chart, const GameModel &game)
{
    const qsizetype series = LineSeries * qsizetype(game.PlayerCount);
    while (chart.series().size() > series) {
        QAbstractSeries *last = chart.series().last();
        chart.removeSeries(last);
        delete last;
    }
    QValueAxis *values = verticalAxis(chart);
    while (chart.series().size() < series) {
        auto *line = new QLineSeries;
        chart.addSeries(line);
        line->attachAxis(values);
        for (QAbstractAxis *axis : chart.axes(Qt::Horizontal))
            line->attachAxis(axis);
        // A body and an end are part of their trunk's line: no name of their own.
        if (chart.series().size() % LineSeries != 1) {
            for (QLegendMarker *marker : chart.legend()->markers(line))
                marker->setVisible(false);
        }
    }
}

} // namespace

void showScores(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look,
                ShownPoints *shownPoints)
{
    makeLines(chart, game);
    horizontalAxis(chart, choice.along);
    const Columns columns = columnsOf(chart, choice, scores, made);

    ShownPoints lines(std::size_t(game.PlayerCount));
    // Each player's trunk, body and end.
    std::vector<std::array<QList<QPointF>, LineSeries>> shown;
    for (int p = 1; p <= game.PlayerCount; ++p) {
        ShownLine &line = lines[std::size_t(p - 1)];
        for (std::size_t n = 0; n < scores.points(); ++n) {
            if (turns(scores, n, p, choice.measure))
                line.points.push_back(n);
        }
        line.body = bodyPoints(line);
        const std::span<const std::size_t> points(line.points);
        const std::size_t joint = line.body == 0 ? 0 : line.body - 1;
        auto &[trunk, body, end] = shown.emplace_back();
        if (shownPoints) {
            line.trunk = trunkPoints(line, scores.points(), columns.pixels);
            std::tie(trunk, body)
                = reducedTrunkAndBody(scores, made, choice, p, line, 0, 0, 0, columns);
        } else {
            // Drawn once: the body holds it all.
            body = pointsOf(scores, made, choice, p, points.first(line.body));
        }
        end = pointsOf(scores, made, choice, p, points.subspan(joint));
        // A line about to change lets go of its points first, so that a move of
        // the axes below does not draw its old points anew.
        for (qsizetype k = 0; k < LineSeries; ++k) {
            QXYSeries *series
                = static_cast<QXYSeries *>(chart.series().at(LineSeries * (p - 1) + k));
            if (series->count() > 0 && series->points() != shown.back()[std::size_t(k)])
                series->clear();
        }
    }
    finishChart(chart, game, scores, made, choice, look);
    for (int p = 1; p <= game.PlayerCount; ++p) {
        const auto &[trunk, body, end] = shown[std::size_t(p - 1)];
        setPoints(*trunkOf(chart, p), trunk);
        setPoints(*bodyOf(chart, p), body);
        setPoints(*endOf(chart, p), end);
    }
    if (shownPoints)
        *shownPoints = std::move(lines);
}

void extendScores(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                  const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look,
                  std::size_t unchanged, ShownPoints &shownPoints)
{
    finishChart(chart, game, scores, made, choice, look);
    const Columns columns = columnsOf(chart, choice, scores, made);
    // A point before the last one unchanged turns as it did: its neighbours are
    // the same. The last one may have ended the line, and turns anew.
    const std::size_t from = unchanged == 0 ? 0 : unchanged - 1;
    for (int p = 1; p <= game.PlayerCount; ++p) {
        ShownLine &line = shownPoints[std::size_t(p - 1)];
        const auto first = std::lower_bound(line.points.begin(), line.points.end(), from);
        const auto keep = std::size_t(first - line.points.begin());
        line.points.erase(first, line.points.end());
        for (std::size_t n = from; n < scores.points(); ++n) {
            if (turns(scores, n, p, choice.measure))
                line.points.push_back(n);
        }
        drawLine(chart, scores, made, choice, p, line, keep, columns);
    }
}

std::pair<double, double> lineColumns(const QChart &chart)
{
    const QList<QAbstractAxis *> axes = chart.axes(Qt::Horizontal);
    if (axes.isEmpty())
        return {};
    Columns columns;
    if (const auto *steps = qobject_cast<const QValueAxis *>(axes.first()))
        columns = columnsAlong(chart, steps->min(), steps->max());
    else if (const auto *clock = qobject_cast<const QDateTimeAxis *>(axes.first()))
        columns = columnsAlong(chart, double(clock->min().toMSecsSinceEpoch()),
                               double(clock->max().toMSecsSinceEpoch()));
    return {columns.origin, columns.width};
}

bool columnsChanged(const QChart &chart, ChartChoice choice, const ScoreHistory &scores,
                    const std::vector<QDateTime> &made, const ShownPoints &shownPoints)
{
    const Columns columns = columnsOf(chart, choice, scores, made);
    return std::any_of(shownPoints.begin(), shownPoints.end(), [&columns](const ShownLine &line) {
        return line.reducedTrunk.width() != columns.width
            || line.reducedTrunk.origin() != columns.origin;
    });
}

QList<QPointF> linePoints(const QChart &chart, int player)
{
    QList<QPointF> points;
    for (const QLineSeries *part :
         {trunkOf(chart, player), bodyOf(chart, player), endOf(chart, player)}) {
        // Each part begins where the one before ends.
        const QList<QPointF> more = part->points();
        points.append(points.isEmpty() ? more : more.mid(1));
    }
    return points;
}

void outlineLightLines(QChart &chart, const TableLook &look)
{
    // Each line whole in its trunk, its body and end empty.
    for (int p = 1; LineSeries * qsizetype(p) <= chart.series().size(); ++p) {
        trunkOf(chart, p)->replace(linePoints(chart, p));
        bodyOf(chart, p)->clear();
        endOf(chart, p)->clear();
    }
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
        if (line && line->count() == 0) {
            delete line;
            continue;
        }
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
