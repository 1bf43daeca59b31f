// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/reducedline.h"

#include <algorithm>
#include <array>
#include <cmath>

// Sorts a line's points into runs by column as they arrive and gives back at most four points for
// each run. Points are numbered by m_count in order of arrival, so the numbers rise from run to
// run. append() touches only the last run, truncate() cuts runs off the end and feeds points back
// through append(), and widen() merges neighbouring runs from their kept points alone.
void ReducedLine::reset(double origin, double width)
{
    m_runs.clear();
    m_origin = origin;
    m_width = width;
    m_count = 0;
}

std::int64_t ReducedLine::columnOf(double x) const
{
    return std::int64_t(std::floor((x - m_origin) / m_width));
}

void ReducedLine::append(QPointF point)
{
    const Kept kept {m_count++, point};
    const std::int64_t column = columnOf(point.x());
    if (m_runs.empty() || m_runs.back().column != column) {
        m_runs.push_back({column, kept, kept, kept, kept});
        return;
    }
    Run &run = m_runs.back();
    run.last = kept;
    if (point.y() < run.lowest.point.y())
        run.lowest = kept;
    if (point.y() > run.highest.point.y())
        run.highest = kept;
}

void ReducedLine::truncate(std::size_t count, const Original &original)
{
    if (count >= m_count)
        return;
    // The first run that holds a point from `count` on goes, and what it held
    // before `count` comes again.
    const auto from
        = std::lower_bound(m_runs.begin(), m_runs.end(), count,
                           [](const Run &run, std::size_t n) { return run.last.n < n; });
    // Read before the erase, which invalidates `from`. With runs holding points 0 to 3 and 4 to 6,
    // a count of 5 drops the second run and appends point 4 again.
    const std::size_t again = from == m_runs.end() ? count : from->first.n;
    m_runs.erase(from, m_runs.end());
    m_count = again;
    for (std::size_t n = again; n < count; ++n)
        append(original(n));
}

void ReducedLine::widen(int doublings)
{
    for (int d = 0; d < doublings; ++d) {
        m_width *= 2;
        std::vector<Run> merged;
        merged.reserve(m_runs.size() / 2 + 1);
        // The shift rounds down for negative columns too: -3 becomes -2, where -3 / 2 would give
        // -1.
        for (Run run : m_runs) {
            // floor(t / 2) of the column floor(t) is the column at twice the width.
            run.column >>= 1;
            if (merged.empty() || merged.back().column != run.column) {
                merged.push_back(run);
                continue;
            }
            // Runs come in point order, so the earlier run's first point stays and the later one's
            // last point replaces its own.
            Run &into = merged.back();
            into.last = run.last;
            if (run.lowest.point.y() < into.lowest.point.y())
                into.lowest = run.lowest;
            if (run.highest.point.y() > into.highest.point.y())
                into.highest = run.highest;
        }
        m_runs = std::move(merged);
    }
}

QList<QPointF> ReducedLine::points() const
{
    QList<QPointF> points;
    points.reserve(4 * qsizetype(m_runs.size()));
    for (const Run &run : m_runs) {
        std::array<Kept, 4> kept {run.first, run.lowest, run.highest, run.last};
        // One point may fill several of the four places; sorting by number puts its copies side by
        // side, so a run of one point yields one.
        std::sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) { return a.n < b.n; });
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (k == 0 || kept[k].n != kept[k - 1].n)
                points.append(kept[k].point);
        }
    }
    return points;
}
