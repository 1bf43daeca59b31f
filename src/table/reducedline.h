// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A line's points as few as a chart needs to draw it: a line need not carry
// more points than the chart has pixels across. The x axis is cut into columns
// `width` wide from `origin` (column k holds origin + k * width <= x <
// origin + (k + 1) * width); of each run of points in one column the line keeps
// its first, its lowest, its highest and its last point (the first of equal
// ones), in their order, so that a line drawn through what is kept covers the
// same heights in each column and joins the next column from the same point:
// at columns no wider than a pixel it looks the same.
//   (0,5) (1,2) (2,9) (3,4) (4,6), width 4  ->  (0,5) (1,2) (2,9) (3,4) (4,6)
//   (0,5) (1,2) (2,9) (3,4) (3,7) (4,6)     ->  (0,5) (1,2) (2,9) (3,7) (4,6)
//   (0,5) (1,5) (2,5) (3,5), width 4        ->  (0,5) (3,5)
// A point added changes its column alone; an undo takes points off the end
// (the last column kept is made again from its points); when the game has
// grown and the columns double in width, the columns kept merge two by two
// without the points: each step costs the same whatever the line's length.
// Along the clock, where a step can be made before the one before it, a
// column that points leave and come back to is two runs.

#include <QList>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <vector>

class ReducedLine
{
public:
    // The n-th point added, for truncate().
    using Original = std::function<QPointF(std::size_t n)>;

    // No points, in columns `width` (> 0) wide from `origin`.
    void reset(double origin, double width);
    double origin() const { return m_origin; }
    double width() const { return m_width; }

    // How many points were added (and not taken off).
    std::size_t count() const { return m_count; }

    // The next point of the line.
    void append(QPointF point);
    // Keeps the first `count` points added: the last column they reach is made
    // again from `original`.
    void truncate(std::size_t count, const Original &original);
    // Columns 2^doublings times as wide, from the same origin: the same as the
    // points reduced afresh at that width.
    void widen(int doublings);

    // The points kept, in their order.
    QList<QPointF> points() const;

private:
    struct Kept
    {
        std::size_t n = 0; // its place among the points added
        QPointF point;
    };
    struct Run
    {
        std::int64_t column = 0;
        Kept first, lowest, highest, last;
    };

    std::int64_t columnOf(double x) const;

    std::vector<Run> m_runs;
    double m_origin = 0;
    double m_width = 1;
    std::size_t m_count = 0;
};
