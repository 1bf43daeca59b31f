// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two technology flowcharts as data: the boxes, the prerequisite paths, the
// diamonds that join two prerequisites, and the legend.
//
// Boxes, diamonds and the legend stand where the charts of the board game put
// them (in pixels here, 1/15 of the layout units). The routes of the paths are
// ours: horizontal and vertical runs that pass no box. A path starts on the edge
// of its prerequisite's box or at a diamond's bottom corner and ends at a
// diamond's corner or at the tip of an arrowhead on the edge of the box it leads
// to (the pixels just outside the box: a box's frame is drawn over the lines).

#include <QColor>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <vector>

struct TechBox
{
    int index = 0; // k of Label1(k)
    QString caption; // in capitals, leading and doubled spaces kept
    QColor colour; // the box's background; the caption is white
    QRect geometry;
};

struct ChartPath
{
    QColor colour;
    QPolygon points; // two or more, each run horizontal or vertical
    bool arrow = true; // ends in an arrowhead; otherwise at a diamond's corner
};

struct ChartDiamond
{
    QPoint centre;
    QColor colour;
};

struct TechChartDesign
{
    static constexpr int LineWidth = 3; // the paths
    static constexpr int StrokeWidth = 2; // arrowheads and diamonds
    static constexpr int ArrowReach = 7; // each stroke spans 7 pixels across and 7 back
    static constexpr int DiamondReach = 7; // from the centre to each corner

    const char *objectName = "";
    QString caption;
    std::vector<TechBox> boxes;
    std::vector<ChartPath> paths;
    std::vector<ChartDiamond> diamonds; // each joins two prerequisites
    ChartDiamond legendDiamond;
    QRect legendLabel; // "= AND", right of the legend diamond
};

// What box `index` needs, read from the paths drawn to it: each entry is one way to
// it, the box a path comes from or the two a diamond joins; none for a box no path
// leads to. In the standard tree Neural Motivator (5) gives {{2}, {4}}, Spatial Jump
// (14) {{11, 17}}, Enviro Compensator (0) nothing.
std::vector<std::vector<int>> prerequisites(const TechChartDesign &chart, int index);

// The standard tree, 20 technologies.
TechChartDesign standardTechChart();
// The tree of the "Hope's End" expansion: the same 20, partly moved, and 4 more.
TechChartDesign hopesEndTechChart();
