// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/techchartdesign.h"

#include "widgets/windowdesign.h"

#include <QCoreApplication>

#include <array>
#include <initializer_list>

using WindowDesign::px;

namespace {

// Box colours.
constexpr QRgb Yellow = 0xC0C000;
constexpr QRgb Green = 0x008000;
constexpr QRgb Blue = 0x000080;
constexpr QRgb Red = 0xC00000;

// Path colours.
constexpr QRgb Black = 0x000000;
constexpr QRgb Orange = 0xFF8000;
constexpr QRgb PathRed = 0xFF0000;
constexpr QRgb PathBlue = 0x0000FF;
constexpr QRgb PathGreen = 0x008000;

// Caption and colour of one technology, shared by both charts; only the placement differs between
// them.
struct Technology
{
    const char *caption;
    QRgb colour;
};

// Label1(k) of both charts; 20..23 are the expansion's.
constexpr std::array<Technology, 24> Technologies {{
    {" ENVIRO COMPENSATOR", Yellow}, {" SARWEEN TOOLS", Yellow},
    {" MICRO TECHNOLOGY", Yellow},   {"INTEGRATED ECONOMY", Yellow},
    {" STASIS CAPSULES", Green},     {" NEURAL MOTIVATOR", Green},
    {"DACXIVE ANIMATORS", Green},    {" TRANSIT  DIODES", Yellow},
    {"CYBERNETICS", Green},          {"X-89 BACTERIAL WEAPON", Green},
    {" ANTIMASS DEFLECTOR", Blue},   {" XRD TRANSPORTER", Blue},
    {"TYPE IV DRIVE", Blue},         {"SPATIAL JUMP", Blue},
    {" LIGHT/WAVE DEFLECTOR", Blue}, {" HYLAR V ASSAULT LASER", Red},
    {" DEEP SPACE CANNON", Red},     {"MAGEN DEFENSE GRID", Red},
    {" ASSAULT CANNON", Red},        {" GRAVITON NEGATOR", Red},
    {" GEN  SYNTHESIS", Green},      {" SHUTTLE LOGISTICS", Blue},
    {"STRATEGIC MATHEMATICS", Blue}, {"GRAVITON LASER SYSTEM", Yellow},
}};

// Where a chart puts box k, in the chart's layout units.
struct Placement
{
    // In units of 1/1440 inch, 15 to the pixel: the default width of 1155 gives 77 pixels. A chart
    // names a width only for a narrower box.
    int left;
    int top;
    int width = 1155;
};

// 33 pixels, the same for each box of both charts.
constexpr int BoxHeight = 495;

// Builds the boxes in the order of the placements, and that order is the numbering: the k-th
// placement gets index k and the caption and colour of Technologies[k]. Leaving one out in the
// middle would shift all that follow. There may be at most 24 placements, the size of the table.
std::vector<TechBox> boxes(std::initializer_list<Placement> placements)
{
    std::vector<TechBox> result;
    int k = 0;
    for (const Placement &p : placements) {
        const Technology &tech = Technologies[static_cast<std::size_t>(k)];
        // fromRgb ignores the alpha byte, so the colour constants, written without one, still come
        // out opaque.
        result.push_back({k, QString::fromLatin1(tech.caption), QColor::fromRgb(tech.colour),
                          px(p.left, p.top, p.width, BoxHeight)});
        ++k;
    }
    return result;
}

// A path that ends at a box and gets an arrowhead. It may start at a box or at a diamond's bottom
// corner. The points are pixels, unlike the units that boxes and diamonds are given in.
ChartPath arrow(QRgb colour, std::initializer_list<QPoint> points)
{
    return {QColor::fromRgb(colour), QPolygon(QList<QPoint>(points)), true};
}

// A path from a box into a diamond, drawn without an arrowhead. The false flag is also how
// prerequisites() knows it as one half of a joint requirement.
ChartPath toDiamond(QRgb colour, std::initializer_list<QPoint> points)
{
    return {QColor::fromRgb(colour), QPolygon(QList<QPoint>(points)), false};
}

// Converts the centre from units to pixels: (5670, 1995) becomes (378, 133), and a reach of 7 puts
// the corners at (378, 126), (385, 133), (378, 140) and (371, 133). Path ends have to hit these
// exactly.
ChartDiamond diamond(int x, int y, QRgb colour)
{
    return {px(x, y), QColor::fromRgb(colour)};
}

// The box whose edge a path's end touches (the pixels just outside it), or -1.
int boxTouching(const TechChartDesign &chart, const QPoint &end)
{
    for (const TechBox &box : chart.boxes) {
        // Growing the box by one pixel and leaving out the box itself keeps a ring one pixel wide.
        // The standard chart's box 0 covers x 28..104 and y 7..39, so {66, 40} touches it, while
        // {66, 39} and {66, 41} do not.
        if (box.geometry.adjusted(-1, -1, 1, 1).contains(end) && !box.geometry.contains(end))
            return box.index;
    }
    return -1;
}

// The diamond a path ends at (a corner other than the bottom one) or starts from
// (the bottom corner), or -1.
int diamondAt(const TechChartDesign &chart, const QPoint &end, bool bottom)
{
    // The same reach draws the diamond, so changing it means moving the path ends that meet one.
    const int r = TechChartDesign::DiamondReach;
    for (std::size_t d = 0; d < chart.diamonds.size(); ++d) {
        const QPoint c = chart.diamonds[d].centre;
        // The bottom corner is kept for the path that leaves. Telling the corners apart this way
        // stops an outgoing path from being taken for an incoming one.
        const bool at = bottom
            ? end == c + QPoint(0, r)
            : (end == c + QPoint(0, -r) || end == c + QPoint(-r, 0) || end == c + QPoint(r, 0));
        if (at)
            return static_cast<int>(d);
    }
    return -1;
}

} // namespace

// Reads the requirements of a box from the drawn geometry, so the picture and the described needs
// have one source. The outer list holds alternatives, the inner ones boxes needed together. In the
// standard chart box 2 gives {{1}, {4}}, from two arrows of its own, and box 14 gives {{11, 17}},
// through a diamond. A path end moved by a single pixel loses its connection here although the
// drawing hardly changes.
std::vector<std::vector<int>> prerequisites(const TechChartDesign &chart, int index)
{
    // Runs parallel to chart.diamonds: joined[d] collects the boxes whose paths end at diamond d.
    // It is filled completely before any arrow is followed, so the order of the paths does not
    // decide what is found.
    std::vector<std::vector<int>> joined(chart.diamonds.size());
    for (const ChartPath &path : chart.paths) {
        const int diamond = path.arrow ? -1 : diamondAt(chart, path.points.last(), false);
        if (diamond >= 0)
            joined[static_cast<std::size_t>(diamond)].push_back(
                boxTouching(chart, path.points.first()));
    }
    std::vector<std::vector<int>> ways;
    for (const ChartPath &path : chart.paths) {
        // Only arrowheads at this box count; paths into diamonds were dealt with above.
        if (!path.arrow || boxTouching(chart, path.points.last()) != index)
            continue;
        const int from = boxTouching(chart, path.points.first());
        // The diamond is looked up only when the arrow starts at no box. Standard box 14: its
        // arrow starts at {378, 140}, the bottom corner of diamond 0, so joined[0] is added as one
        // way.
        const int diamond = from < 0 ? diamondAt(chart, path.points.first(), true) : -1;
        if (from >= 0)
            ways.push_back({from});
        else if (diamond >= 0)
            ways.push_back(joined[static_cast<std::size_t>(diamond)]);
    }
    // Empty for a box no arrow reaches, such as 0, 10 and 15; ways stand in the order of the
    // paths.
    return ways;
}

TechChartDesign standardTechChart()
{
    TechChartDesign chart;
    chart.objectName = "TechForm";
    chart.caption
        = QCoreApplication::translate("TechChart", "Quellar Technology Flowchart (Standard)");
    // Boxes 0 to 19 in order. Moving one means moving each path end that touches it.
    chart.boxes = boxes({
        {420, 105},   {435, 945},   {435, 1785},  {435, 4410},  {1995, 945},
        {1995, 1785}, {1365, 2730}, {1470, 6615}, {3360, 1365}, {3045, 6615},
        {4200, 105},  {4830, 945},  {4305, 2520}, {4305, 3675}, {5040, 4410},
        {6615, 105},  {6615, 945},  {5880, 1785}, {6615, 3570}, {6615, 6615},
    });
    // Each end lies one pixel outside its box or exactly on a diamond's corner, and each run is
    // horizontal or vertical, as drawArrowhead needs. The numbers in the remarks are for the
    // reader; the code goes by the points alone.
    chart.paths = {
        // Single prerequisites, each an arrow of its own.
        arrow(Black, {{66, 40}, {66, 62}}), // 0 -> 1
        arrow(Black, {{105, 24}, {171, 24}, {171, 62}}), // 0 -> 4
        arrow(Black, {{66, 96}, {66, 118}}), // 1 -> 2
        arrow(Orange, {{150, 96}, {150, 107}, {90, 107}, {90, 118}}), // 4 -> 2
        arrow(Black, {{106, 135}, {132, 135}}), // 2 -> 5, into its left side
        arrow(Black, {{171, 96}, {171, 118}}), // 4 -> 5
        arrow(Black, {{210, 72}, {245, 72}, {245, 90}}), // 4 -> 8
        arrow(Black, {{290, 40}, {290, 90}}), // 10 -> 8
        arrow(Black, {{340, 40}, {340, 62}}), // 10 -> 11
        arrow(Black, {{479, 40}, {479, 62}}), // 15 -> 16
        arrow(Black, {{455, 96}, {455, 118}}), // 16 -> 17
        arrow(Black, {{150, 152}, {150, 181}}), // 5 -> 6
        arrow(Black, {{325, 201}, {325, 244}}), // 12 -> 13
        arrow(PathRed, {{120, 215}, {120, 440}}), // 6 -> 7
        arrow(PathBlue, {{350, 327}, {350, 425}, {140, 425}, {140, 440}}), // 14 -> 7
        arrow(Black, {{160, 215}, {160, 410}, {455, 410}, {455, 440}}), // 6 -> 19
        arrow(PathRed, {{500, 271}, {500, 440}}), // 18 -> 19
        // Joint prerequisites through a diamond.
        toDiamond(Black, {{378, 96}, {378, 126}}), // 11 -> diamond 14
        toDiamond(Black, {{391, 133}, {385, 133}}), // 17 -> diamond 14
        arrow(Black, {{378, 140}, {378, 293}}), // diamond -> 14
        toDiamond(PathGreen, {{336, 96}, {336, 133}}), // 11 -> diamond 12
        toDiamond(PathGreen, {{210, 140}, {329, 140}}), // 5 -> diamond 12
        arrow(PathGreen, {{336, 147}, {336, 167}}), // diamond -> 12
        toDiamond(PathBlue, {{63, 152}, {63, 238}}), // 2 -> diamond 3
        toDiamond(PathBlue, {{240, 124}, {240, 245}, {70, 245}}), // 8 -> diamond 3
        arrow(PathBlue, {{63, 252}, {63, 293}}), // diamond -> 3
        toDiamond(Orange, {{483, 96}, {483, 210}}), // 16 -> diamond 18
        toDiamond(Orange, {{270, 124}, {270, 217}, {476, 217}}), // 8 -> diamond 18
        arrow(Orange, {{483, 224}, {483, 237}}), // diamond -> 18
        toDiamond(PathGreen, {{200, 152}, {200, 392}, {231, 392}}), // 5 -> diamond 9
        toDiamond(PathGreen, {{470, 271}, {470, 392}, {245, 392}}), // 18 -> diamond 9
        arrow(PathGreen, {{238, 399}, {238, 440}}), // diamond -> 9
    };
    // The remarks name the box each diamond leads to, not its place in the list. The order here is
    // free, since paths find their diamond by position.
    chart.diamonds = {
        diamond(5670, 1995, Black), // 14
        diamond(5040, 2100, PathGreen), // 12
        diamond(945, 3675, PathBlue), // 3
        diamond(7245, 3255, Orange), // 18
        diamond(3570, 5880, PathGreen), // 9
    };
    // Kept out of chart.diamonds: it is drawn like the others but never takes part in the search
    // for prerequisites.
    chart.legendDiamond = diamond(630, 5880, Black);
    chart.legendLabel = px(810, 5760, 495, 255);
    return chart;
}

// The larger chart, with boxes 20 to 23 added and its own layout. Coordinates cannot be carried
// over from the standard chart, even for a connection that both have.
TechChartDesign hopesEndTechChart()
{
    TechChartDesign chart;
    chart.objectName = "TechForm2";
    chart.caption
        = QCoreApplication::translate("TechChart", "Quellar Technology Flowchart (Hope's End)");
    // Boxes 12 and 13 are 1065 units wide, 71 pixels instead of 77.
    chart.boxes = boxes({
        {105, 105},   {120, 945},   {120, 1785},        {120, 4410},        {1680, 945},
        {1680, 1785}, {945, 2625},  {1155, 6615},       {3045, 1365},       {2730, 6615},
        {3885, 105},  {4515, 945},  {3990, 2520, 1065}, {3990, 3675, 1065}, {4305, 4410},
        {7035, 105},  {6300, 945},  {5565, 1785},       {6720, 3570},       {7140, 5250},
        {2520, 3990}, {5460, 6615}, {5565, 4410},       {7140, 1995},
    });
    chart.paths = {
        arrow(Black, {{45, 40}, {45, 62}}), // 0 -> 1
        arrow(Black, {{84, 24}, {150, 24}, {150, 62}}), // 0 -> 4
        arrow(Black, {{45, 96}, {45, 118}}), // 1 -> 2
        arrow(Orange, {{129, 96}, {129, 107}, {69, 107}, {69, 118}}), // 4 -> 2
        arrow(Black, {{85, 135}, {111, 135}}), // 2 -> 5, into its left side
        arrow(Black, {{150, 96}, {150, 118}}), // 4 -> 5
        arrow(Black, {{189, 72}, {224, 72}, {224, 90}}), // 4 -> 8
        arrow(Black, {{269, 40}, {269, 90}}), // 10 -> 8
        arrow(Black, {{319, 40}, {319, 62}}), // 10 -> 11
        arrow(Black, {{483, 40}, {483, 62}}), // 15 -> 16
        arrow(Black, {{434, 96}, {434, 118}}), // 16 -> 17
        arrow(Black, {{126, 152}, {126, 174}}), // 5 -> 6
        arrow(Black, {{301, 201}, {301, 244}}), // 12 -> 13
        arrow(PathRed, {{95, 208}, {95, 440}}), // 6 -> 7
        arrow(PathBlue, {{300, 327}, {300, 410}, {135, 410}, {135, 440}}), // 14 -> 7
        arrow(Black, {{130, 208}, {130, 375}, {475, 375}}), // 6 -> 19, into its left side
        arrow(Black, {{500, 271}, {500, 349}}), // 18 -> 19
        arrow(Black, {{225, 124}, {225, 265}}), // 8 -> 20
        arrow(Black, {{490, 96}, {490, 132}}), // 16 -> 23
        toDiamond(Black, {{357, 96}, {357, 126}}), // 11 -> diamond 14
        toDiamond(Black, {{370, 133}, {364, 133}}), // 17 -> diamond 14
        arrow(Black, {{357, 140}, {357, 293}}), // diamond -> 14
        toDiamond(PathGreen, {{315, 96}, {315, 133}}), // 11 -> diamond 12
        toDiamond(PathGreen, {{189, 140}, {308, 140}}), // 5 -> diamond 12
        arrow(PathGreen, {{315, 147}, {315, 167}}), // diamond -> 12
        toDiamond(PathBlue, {{42, 152}, {42, 224}}), // 2 -> diamond 3
        toDiamond(PathBlue, {{208, 124}, {208, 231}, {49, 231}}), // 8 -> diamond 3
        arrow(PathBlue, {{42, 238}, {42, 293}}), // diamond -> 3
        toDiamond(Orange, {{462, 96}, {462, 210}}), // 16 -> diamond 18
        toDiamond(Orange, {{240, 124}, {240, 217}, {455, 217}}), // 8 -> diamond 18
        arrow(Orange, {{462, 224}, {462, 237}}), // diamond -> 18
        toDiamond(PathGreen, {{155, 152}, {155, 392}, {210, 392}}), // 5 -> diamond 9
        toDiamond(PathGreen, {{458, 271}, {458, 392}, {224, 392}}), // 18 -> diamond 9
        arrow(PathGreen, {{217, 399}, {217, 440}}), // diamond -> 9
        toDiamond(PathBlue, {{447, 252}, {413, 252}}), // 18 -> diamond 22
        toDiamond(PathBlue, {{340, 96}, {340, 162}, {406, 162}, {406, 245}}), // 11 -> diamond 22
        arrow(PathBlue, {{406, 259}, {406, 293}}), // diamond -> 22
        toDiamond(PathRed, {{490, 383}, {490, 420}, {413, 420}}), // 19 -> diamond 21
        toDiamond(PathRed, {{255, 124}, {255, 420}, {399, 420}}), // 8 -> diamond 21
        arrow(PathRed, {{406, 427}, {406, 440}}), // diamond -> 21
    };
    // The last two join needs of boxes 22 and 21. For 21 the centre is (406, 420); paths from 19
    // and 8 end at its right corner {413, 420} and left corner {399, 420}, so prerequisites()
    // gives {{19, 8}}.
    chart.diamonds = {
        diamond(5355, 1995, Black), // 14
        diamond(4725, 2100, PathGreen), // 12
        diamond(630, 3465, PathBlue), // 3
        diamond(6930, 3255, Orange), // 18
        diamond(3255, 5880, PathGreen), // 9
        diamond(6090, 3780, PathBlue), // 22
        diamond(6090, 6300, PathRed), // 21
    };
    chart.legendDiamond = diamond(315, 5775, Black);
    chart.legendLabel = px(495, 5655, 495, 255);
    return chart;
}
