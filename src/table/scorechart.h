// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score chart: one line per player of the game over its history, in the
// player's colour and named in the legend as the table knows the player, for
// one measure (influence, resources, credits received or planets held), along
// the steps or along the clock. The same chart is shown in the Score Charts
// window and printed with the standings.

#include "model/scorehistory.h"
#include "table/chartchoice.h"
#include "table/reducedline.h"

#include <QDateTime>
#include <QList>
#include <QPointF>

#include <utility>
#include <vector>

class QChart;
class TableLook;

// What a chart shows of each player's line, as showScores and extendScores
// made it: the points it holds (ascending), how many of them, from the first,
// its trunk and its trunk and body hold, and those points as the trunk and the
// body draw them.
struct ShownLine
{
    std::vector<std::size_t> points;
    std::size_t trunk = 0;
    std::size_t body = 0;
    ReducedLine reducedTrunk;
    ReducedLine reducedBody;
};
using ShownPoints = std::vector<ShownLine>; // [player - 1]

// Shows the figures of `scores` (updated with `game` and its steps) in the
// chart, whose lines and axes it makes or reuses. A line holds the points where
// it turns (the figure before and after a change, START and now); between two
// points the figure stays the same. `made` holds when each step
// was made; along the clock the game at START stands at the first step's time.
// The players' colours are shown as `look` shows them on the desktop.
// `shownPoints`, when given, is told which points each line holds.
//
// A chart that follows the game (`shownPoints` given) draws each line's trunk
// and body reduced to columns no wider than a pixel of the chart
// (ReducedLine), so that a long game costs a repaint no more than the chart is
// wide; a chart drawn once (for paper) draws every point, in its body.
//
// Each line is drawn as three series, one after the other: its trunk, which
// changes once in hundreds of steps, its body, which changes once in tens of
// steps, and its end, the few points since a point some steps back, which
// follows each step; a repaint of the end's strip paints no trunk. The legend
// names the trunks alone. The steps axis reaches
// a little past the last step, by a fiftieth of the game's length at most, so
// that most new steps neither move the axis nor make the lines be drawn anew.
void showScores(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look,
                ShownPoints *shownPoints = nullptr);

// As showScores, when the chart shows `choice` for the same players and the
// first `unchanged` points of `scores` are those it shows
// (ScoreHistory::unchanged): only the ends of the lines are drawn again, each
// series in one change of its points, and `shownPoints` (as showScores told it)
// follows. With every point unchanged it draws again only the trunks and
// bodies whose columns the chart's width changed (after a resize).
void extendScores(QChart &chart, const GameModel &game, const ScoreHistory &scores,
                  const std::vector<QDateTime> &made, ChartChoice choice, const TableLook &look,
                  std::size_t unchanged, ShownPoints &shownPoints);

// The columns a following chart reduces its lines' trunks and bodies to, from
// the range of its axis along the history and its width: their origin and
// width. A line reduced to them afresh (ReducedLine) is the same whatever part
// of it the trunk and the body held.
std::pair<double, double> lineColumns(const QChart &chart);

// Whether the trunks and bodies of the lines `shownPoints` tells were reduced to other
// columns than the chart's width now gives (after a resize).
bool columnsChanged(const QChart &chart, ChartChoice choice, const ScoreHistory &scores,
                    const std::vector<QDateTime> &made, const ShownPoints &shownPoints);

// The points of the line of `player` (1..10) as the chart draws it, its trunk,
// body and end as one.
QList<QPointF> linePoints(const QChart &chart, int player);

// Where the chart is seen: on the screen, its plot area a mid grey on which
// both a white and a black line show; on paper, white.
enum class ChartLook { Screen, Paper };

// A new chart for the score chart: its background, fonts and legend.
QChart *makeScoreChart(ChartLook look = ChartLook::Screen);

// For paper, once the lines are shown: each line becomes one series, and a line
// too light to show on white (a white or yellow player) is drawn over a dark
// outline of its own, which the legend leaves out (the contrast as `look`
// measures it). The legend keeps the players' order.
void outlineLightLines(QChart &chart, const TableLook &look);
