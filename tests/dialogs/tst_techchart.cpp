// SPDX-License-Identifier: GPL-3.0-or-later
// The two technology flowcharts: every box as the board game's charts show it,
// the prerequisite graph read back from the drawn paths, paths that pass no box
// and end in visible arrowheads, and what a click closes.

#include "dialogs/techchart.h"
#include "dialogtest.h"
#include "widgets/designlabel.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Design = TechChartDesign;

// "TechForm" gives the standard chart; any other name gives the Hope's End one, so a misspelt name
// in a data row does not fail here.
std::unique_ptr<TechChart> makeChart(const QString &name)
{
    if (name == QLatin1String("TechForm"))
        return std::make_unique<TechChart>(standardTechChart());
    return std::make_unique<TechChart>(hopesEndTechChart());
}

// The pixels just outside a box, where paths start and arrowheads end.
bool onRing(const QRect &box, const QPoint &p)
{
    // Grows the box by one pixel on each side and leaves out the box itself. A box covering x 28
    // to 104 has its ring at x 27 and x 105; the ring's corner pixels count too.
    return box.adjusted(-1, -1, 1, 1).contains(p) && !box.contains(p);
}

// Returns the box's own index, the number used in "Label1(n)", and not its position in the vector;
// -1 if no box is touched.
int boxTouching(const Design &chart, const QPoint &p)
{
    for (const TechBox &box : chart.boxes) {
        if (onRing(box.geometry, p))
            return box.index;
    }
    return -1;
}

// dx and dy pick the corner: y grows downwards, so (0, 1) is the bottom and (-1, 0) the left one.
QPoint corner(const ChartDiamond &diamond, int dx, int dy)
{
    return diamond.centre + QPoint(dx, dy) * Design::DiamondReach;
}

// A diamond gives its output at the bottom corner and takes inputs at the other three, so the flag
// selects which end of a path is being matched. Returns the position in chart.diamonds, or -1.
int diamondAt(const Design &chart, const QPoint &p, bool bottomCorner)
{
    for (std::size_t d = 0; d < chart.diamonds.size(); ++d) {
        const ChartDiamond &diamond = chart.diamonds[d];
        const bool hit = bottomCorner ? p == corner(diamond, 0, 1)
                                      : (p == corner(diamond, 0, -1) || p == corner(diamond, -1, 0)
                                         || p == corner(diamond, 1, 0));
        if (hit)
            return static_cast<int>(d);
    }
    return -1;
}

// The pixels a run of a path covers: its line width across it, its ends exact.
QRect runPixels(const QPoint &a, const QPoint &b)
{
    const int half = Design::LineWidth / 2;
    // Paths may run left or up, so the corners are put in order before the rectangle is widened.
    const QRect run = QRect(a, b).normalized();
    return a.x() == b.x() ? run.adjusted(-half, 0, half, 0) : run.adjusted(0, -half, 0, half);
}

// The full square around the diamond, with one pixel more than its reach for the stroke. It is
// larger than the drawn shape, so keeping clear of it is the stricter test.
QRect diamondPixels(const ChartDiamond &diamond)
{
    const int r = Design::DiamondReach + 1;
    return QRect(diamond.centre - QPoint(r, r), diamond.centre + QPoint(r, r));
}

// Unit vector from an arrow's tip back along its last run.
QPoint arrowBack(const ChartPath &path)
{
    // Needs at least two points. Only the signs are kept: a last run from (10, 5) to (10, 20)
    // gives (0, -15) and so (0, -1), pointing up from the tip.
    const QPoint d = path.points.at(path.points.size() - 2) - path.points.last();
    return {d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0, d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0};
}

// One row of the box table. Positions and widths are in layout units, 15 to a pixel, so the
// default width of 1155 is 77 pixels.
struct Technology
{
    // Compared exactly, leading and double spaces included.
    const char *caption;
    QRgb colour;
    QPoint standard; // units; (-1, -1) where the standard chart lacks it
    QPoint hopesEnd;
    int hopesEndWidth = 1155;
};

// Marks a box the standard chart lacks. Real positions in the table are positive, so it cannot be
// mistaken for one.
const QPoint Absent(-1, -1);

} // namespace

// Expectations are written out as tables in the _data slots and checked against both the child
// widgets and the design the paths are painted from. Tests build their own charts and share no
// state.
class TestTechChart : public QObject
{
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
    void boxCounts_data();
    void boxCounts();
    void legend_data();
    void legend();
    void prerequisites_data();
    void prerequisites();
    void boxDescriptions_sayWhatEachNeeds_data();
    void boxDescriptions_sayWhatEachNeeds();
    void pathsPassNoBox_data();
    void pathsPassNoBox();
    void drawnInTheirColours_data();
    void drawnInTheirColours();
    void clicks_data();
    void clicks();
};

void TestTechChart::boxes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("standard");
    QTest::addColumn<QPoint>("hopesEnd");
    QTest::addColumn<int>("hopesEndWidth");
    constexpr QRgb Yellow = 0xC0C000, Green = 0x008000, Blue = 0x000080, Red = 0xC00000;
    // A row's place in this table is its box index: MICRO TECHNOLOGY is 2. The prerequisite lists
    // and the descriptions use the same numbers, so a row inserted in the middle would shift them
    // all.
    const Technology technologies[] = {
        {" ENVIRO COMPENSATOR", Yellow, {420, 105}, {105, 105}},
        {" SARWEEN TOOLS", Yellow, {435, 945}, {120, 945}},
        {" MICRO TECHNOLOGY", Yellow, {435, 1785}, {120, 1785}},
        {"INTEGRATED ECONOMY", Yellow, {435, 4410}, {120, 4410}},
        {" STASIS CAPSULES", Green, {1995, 945}, {1680, 945}},
        {" NEURAL MOTIVATOR", Green, {1995, 1785}, {1680, 1785}},
        {"DACXIVE ANIMATORS", Green, {1365, 2730}, {945, 2625}},
        {" TRANSIT  DIODES", Yellow, {1470, 6615}, {1155, 6615}},
        {"CYBERNETICS", Green, {3360, 1365}, {3045, 1365}},
        {"X-89 BACTERIAL WEAPON", Green, {3045, 6615}, {2730, 6615}},
        {" ANTIMASS DEFLECTOR", Blue, {4200, 105}, {3885, 105}},
        {" XRD TRANSPORTER", Blue, {4830, 945}, {4515, 945}},
        {"TYPE IV DRIVE", Blue, {4305, 2520}, {3990, 2520}, 1065},
        {"SPATIAL JUMP", Blue, {4305, 3675}, {3990, 3675}, 1065},
        {" LIGHT/WAVE DEFLECTOR", Blue, {5040, 4410}, {4305, 4410}},
        {" HYLAR V ASSAULT LASER", Red, {6615, 105}, {7035, 105}},
        {" DEEP SPACE CANNON", Red, {6615, 945}, {6300, 945}},
        {"MAGEN DEFENSE GRID", Red, {5880, 1785}, {5565, 1785}},
        {" ASSAULT CANNON", Red, {6615, 3570}, {6720, 3570}},
        {" GRAVITON NEGATOR", Red, {6615, 6615}, {7140, 5250}},
        {" GEN  SYNTHESIS", Green, Absent, {2520, 3990}},
        {" SHUTTLE LOGISTICS", Blue, Absent, {5460, 6615}},
        {"STRATEGIC MATHEMATICS", Blue, Absent, {5565, 4410}},
        {"GRAVITON LASER SYSTEM", Yellow, Absent, {7140, 1995}},
    };
    int k = 0;
    for (const Technology &t : technologies) {
        // The index in the tag tells the rows apart. fromRgb ignores the alpha byte, which the
        // colour constants leave at zero, and yields opaque colours.
        QTest::addRow("%d%s", k, t.caption)
            << k << QString::fromLatin1(t.caption) << QColor::fromRgb(t.colour) << t.standard
            << t.hopesEnd << t.hopesEndWidth;
        ++k;
    }
}

// Checks one box in both charts: it must be missing from the standard chart exactly when the table
// says so, and match caption, colours, frame and place wherever it exists.
void TestTechChart::boxes()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(QPoint, standard);
    QFETCH(QPoint, hopesEnd);
    QFETCH(int, hopesEndWidth);
    const TechChart standardChart(standardTechChart());
    const TechChart hopesEndChart(hopesEndTechChart());
    const QString name = QStringLiteral("Label1(%1)").arg(index);
    // Comparing the two conditions tests both directions: boxes 20 to 23 must not exist here, the
    // others must.
    QCOMPARE(standardChart.findChild<DesignLabel *>(name) != nullptr, standard != Absent);

    // A failed QCOMPARE returns from this lambda only, so the Hope's End check still runs after a
    // failure in the standard chart.
    auto check = [&](const TechChart &chart, QPoint at, int width) {
        auto *box = control<DesignLabel>(chart, name);
        QCOMPARE(box->text(), caption);
        QCOMPARE(box->backColour(), colour);
        QCOMPARE(box->textColour(), QColor(Qt::white));
        QVERIFY(box->hasFlatFrame());
        QVERIFY(box->wordWrap());
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        // Layout units to pixels: box 0 of the standard chart, at (420, 105), lands at (28, 7) and
        // is 77 by 33.
        QCOMPARE(box->geometry(), QRect(at / 15, QSize(width / 15, 495 / 15)));
        // The caption fits inside the frame, wrapped.
        const QRect inside = box->contentsRect();
        // The rectangle returned grows past the one passed in when the wrapped text does not fit,
        // which is what makes the containment check meaningful.
        const QRect text = box->fontMetrics().boundingRect(
            inside, Qt::AlignCenter | Qt::TextWordWrap, box->text());
        QVERIFY2(inside.contains(text), qPrintable(box->text()));
    };
    if (standard != Absent)
        check(standardChart, standard, 1155);
    check(hopesEndChart, hopesEnd, hopesEndWidth);
}

void TestTechChart::boxCounts_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<int>("count");
    // The table in boxes_data() has 24 rows, four of them absent from the standard chart.
    QTest::newRow("standard") << "TechForm" << 20;
    QTest::newRow("Hope's End") << "TechForm2" << 24;
}

// boxes() looks up only the names it knows, so a surplus box would go unnoticed there. Counting
// closes that gap.
void TestTechChart::boxCounts()
{
    QFETCH(QString, chart);
    QFETCH(int, count);
    const auto form = makeChart(chart);
    const QList<DesignLabel *> labels = form->findChildren<DesignLabel *>();
    // The legend is a DesignLabel too, so boxes are picked out by their name.
    const auto boxes = std::count_if(labels.begin(), labels.end(), [](const DesignLabel *l) {
        return l->objectName().startsWith(QLatin1String("Label1("));
    });
    QCOMPARE(int(boxes), count);
}

void TestTechChart::legend_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QPoint>("diamond");
    QTest::addColumn<QPoint>("label");
    QTest::newRow("standard") << "TechForm" << QPoint(630, 5880) << QPoint(810, 5760);
    QTest::newRow("Hope's End") << "TechForm2" << QPoint(315, 5775) << QPoint(495, 5655);
}

// The legend's text is a child widget, but its diamond is painted, so the diamond is read from the
// design instead.
void TestTechChart::legend()
{
    QFETCH(QString, chart);
    QFETCH(QPoint, diamond);
    QFETCH(QPoint, label);
    const auto form = makeChart(chart);
    auto *legend = control<DesignLabel>(*form, QStringLiteral("Label2"));
    QCOMPARE(legend->text(), QStringLiteral("= AND"));
    QCOMPARE(legend->geometry(), QRect(label / 15, QSize(495 / 15, 255 / 15)));
    QCOMPARE(form->design().legendDiamond.centre, diamond / 15);
    QCOMPARE(form->design().legendDiamond.colour, QColor(Qt::black));
}

void TestTechChart::prerequisites_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QStringList>("graph");
    // Edges found in both charts with the same colour. Two separate arrows into one box are
    // alternatives: 2 -> 5 and 4 -> 5 mean that either will do. Technologies needed together meet
    // in a diamond and are listed for each chart, since the centres differ.
    const QStringList both = {
        "0 -> 1 #000000",   "0 -> 4 #000000",   "1 -> 2 #000000",   "4 -> 2 #ff8000",
        "2 -> 5 #000000",   "4 -> 5 #000000",   "4 -> 8 #000000",   "10 -> 8 #000000",
        "10 -> 11 #000000", "15 -> 16 #000000", "16 -> 17 #000000", "5 -> 6 #000000",
        "12 -> 13 #000000", "6 -> 7 #ff0000",   "14 -> 7 #0000ff",  "6 -> 19 #000000",
    };
    // The edge 18 -> 19 exists in both charts but in different colours, so it cannot go into the
    // shared list.
    QTest::newRow("standard") << "TechForm"
                              << both
            + QStringList {
                "18 -> 19 #ff0000",
                "11 + 17 -> 14 #000000 at 5670,1995",
                "5 + 11 -> 12 #008000 at 5040,2100",
                "2 + 8 -> 3 #0000ff at 945,3675",
                "8 + 16 -> 18 #ff8000 at 7245,3255",
                "5 + 18 -> 9 #008000 at 3570,5880",
            };
    // Adds two plain arrows and two diamonds that lead to boxes 20 to 23, which only this chart
    // has.
    QTest::newRow("Hope's End") << "TechForm2"
                                << both
            + QStringList {
                "18 -> 19 #000000",
                "8 -> 20 #000000",
                "16 -> 23 #000000",
                "11 + 17 -> 14 #000000 at 5355,1995",
                "5 + 11 -> 12 #008000 at 4725,2100",
                "2 + 8 -> 3 #0000ff at 630,3465",
                "8 + 16 -> 18 #ff8000 at 6930,3255",
                "5 + 18 -> 9 #008000 at 3255,5880",
                "11 + 18 -> 22 #0000ff at 6090,3780",
                "8 + 19 -> 21 #ff0000 at 6090,6300",
            };
}

// The graph as the paths draw it: which box each path leaves and which box or
// diamond it reaches. A diamond with its two inputs and its one output reads
// "a + b -> c colour at x,y" (the centre in the chart's layout units).
void TestTechChart::prerequisites()
{
    QFETCH(QString, chart);
    QFETCH(QStringList, graph);
    const auto form = makeChart(chart);
    const Design &design = form->design();

    QStringList drawn;
    // Gathers what the paths say about one diamond; joints[d] belongs to design.diamonds[d].
    struct Joint
    {
        QList<int> inputs;
        QList<int> outputs;
        QStringList colours;
    };
    std::vector<Joint> joints(design.diamonds.size());
    // The text of an edge does not say which side of the box it enters, so this one case is noted
    // separately.
    bool twoIntoLeftOfFive = false;
    for (const ChartPath &path : design.paths) {
        const QPoint first = path.points.first();
        const QPoint last = path.points.last();
        const QString colour = path.colour.name();
        const int from = boxTouching(design, first);
        // Diamonds are tried only if no box touches the start, and only by their bottom corner,
        // where outputs leave.
        const int fromDiamond = from < 0 ? diamondAt(design, first, true) : -1;
        // Has to hold before the code below uses either index.
        QVERIFY2(
            from >= 0 || fromDiamond >= 0,
            qPrintable(
                QStringLiteral("a path starts nowhere at %1,%2").arg(first.x()).arg(first.y())));
        // An arrow ends at a box. A path without an arrowhead has to lead from a box into a
        // diamond's input corner, so one diamond cannot feed another.
        if (path.arrow) {
            const int to = boxTouching(design, last);
            QVERIFY2(to >= 0,
                     qPrintable(QStringLiteral("an arrow points at nothing at %1,%2")
                                    .arg(last.x())
                                    .arg(last.y())));
            if (fromDiamond >= 0) {
                joints[static_cast<std::size_t>(fromDiamond)].outputs << to;
                joints[static_cast<std::size_t>(fromDiamond)].colours << colour;
            } else {
                drawn << QStringLiteral("%1 -> %2 %3").arg(from).arg(to).arg(colour);
            }
            // The arrow has to end on the pixel column just left of box 5: 132 in the standard
            // chart, where the box starts at 133.
            if (from == 2 && to == 5)
                twoIntoLeftOfFive = last.x() == design.boxes[5].geometry.left() - 1;
        } else {
            const int to = diamondAt(design, last, false);
            QVERIFY2(from >= 0 && to >= 0, "a path to a diamond misses its corner");
            joints[static_cast<std::size_t>(to)].inputs << from;
            joints[static_cast<std::size_t>(to)].colours << colour;
        }
    }
    for (std::size_t d = 0; d < joints.size(); ++d) {
        Joint &joint = joints[d];
        // Sorted as numbers, so that "8 + 16" comes out in that order; as text, "16" would come
        // first.
        std::sort(joint.inputs.begin(), joint.inputs.end());
        // The inputs, the output and the diamond itself should share one colour. If they do, one
        // name is left; if not, the names are joined by "/" and match no expected line.
        joint.colours << design.diamonds[d].colour.name();
        joint.colours.removeDuplicates();
        QStringList inputs;
        for (int input : joint.inputs)
            inputs << QString::number(input);
        // A second output would show as "a, b", which no expected line has.
        QStringList outputs;
        for (int output : joint.outputs)
            outputs << QString::number(output);
        // Back from pixels to layout units: a centre at x 378 reads 5670.
        const QPoint centre = design.diamonds[d].centre * 15;
        drawn << QStringLiteral("%1 -> %2 %3 at %4,%5")
                     .arg(inputs.join(QLatin1String(" + ")), outputs.join(QLatin1String(", ")),
                          joint.colours.join(QLatin1Char('/')))
                     .arg(centre.x())
                     .arg(centre.y());
    }
    // The order in which the design lists its paths does not matter. Both lists keep duplicates,
    // though, so an edge drawn twice fails.
    drawn.sort();
    graph.sort();
    QCOMPARE(drawn, graph);
    QVERIFY2(twoIntoLeftOfFive, "the arrow from 2 enters 5 through its left side");
}

// "or" stands for separate arrows and "and" for a diamond: box 7 is reached from 6 and from 14,
// box 14 through the diamond of 11 and 17. Captions appear without their leading space, and the
// order of the names counts: for box 21, 19 comes before 8.
void TestTechChart::boxDescriptions_sayWhatEachNeeds_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("description");
    QTest::newRow("standard: the root") << "TechForm" << 0 << "Needs no other technology";
    QTest::newRow("standard: either of two")
        << "TechForm" << 5 << "Needs MICRO TECHNOLOGY or STASIS CAPSULES";
    QTest::newRow("standard: two together")
        << "TechForm" << 14 << "Needs XRD TRANSPORTER and MAGEN DEFENSE GRID";
    QTest::newRow("standard: from far away")
        << "TechForm" << 7 << "Needs DACXIVE ANIMATORS or LIGHT/WAVE DEFLECTOR";
    QTest::newRow("Hope's End: two together")
        << "TechForm2" << 21 << "Needs GRAVITON NEGATOR and CYBERNETICS";
    QTest::newRow("Hope's End: a box of its own") << "TechForm2" << 23 << "Needs DEEP SPACE CANNON";
}

// First the exact wording for one box, then for all boxes of the chart whether the words agree
// with the arrows drawn.
void TestTechChart::boxDescriptions_sayWhatEachNeeds()
{
    QFETCH(QString, chart);
    QFETCH(int, box);
    QFETCH(QString, description);
    const auto form = makeChart(chart);
    auto *label = control<DesignLabel>(*form, QStringLiteral("Label1(%1)").arg(box));
    QCOMPARE(label->accessibleDescription(), description);

    // Every box an arrow reaches says what it needs; the others need nothing.
    const Design &design = form->design();
    for (const TechBox &each : design.boxes) {
        const bool reached
            = std::any_of(design.paths.begin(), design.paths.end(), [&](const ChartPath &path) {
                  return path.arrow && boxTouching(design, path.points.last()) == each.index;
              });
        const QString said
            = control<DesignLabel>(*form, QStringLiteral("Label1(%1)").arg(each.index))
                  ->accessibleDescription();
        QVERIFY2(said.startsWith(QLatin1String("Needs ")), qPrintable(each.caption));
        // Works both ways: a box with an arrow must name something, and one without, such as box
        // 0, must say it needs nothing.
        QCOMPARE(said == QLatin1String("Needs no other technology"), !reached);
    }
}

void TestTechChart::pathsPassNoBox_data()
{
    QTest::addColumn<QString>("chart");
    QTest::newRow("standard") << "TechForm";
    QTest::newRow("Hope's End") << "TechForm2";
}

// Every run is horizontal or vertical and stays inside the chart, clear of the
// boxes, the legend and the diamonds it does not meet; parallel runs of
// different paths keep apart; each arrowhead has a stretch of line behind it
// and stays clear of the boxes.
void TestTechChart::pathsPassNoBox()
{
    QFETCH(QString, chart);
    const auto form = makeChart(chart);
    const Design &design = form->design();
    const QRect client = form->rect();
    std::vector<QRect> obstacles;
    for (const TechBox &box : design.boxes)
        obstacles.push_back(box.geometry);
    // The legend is an obstacle like the boxes. The other diamonds are left out of this list
    // because some paths rightly end or start at them.
    obstacles.push_back(design.legendLabel);
    obstacles.push_back(diamondPixels(design.legendDiamond));

    // Remembers its path, so the spacing check below can leave out runs of the same path.
    struct Run
    {
        std::size_t path;
        QPoint a, b;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < design.paths.size(); ++i) {
        const ChartPath &path = design.paths[i];
        const QString where = QStringLiteral("path from %1,%2")
                                  .arg(path.points.first().x())
                                  .arg(path.points.first().y());
        // Guards the look-ups of the second-to-last point further down.
        QVERIFY2(path.points.size() >= 2, qPrintable(where));
        for (qsizetype p = 1; p < path.points.size(); ++p) {
            const QPoint a = path.points[p - 1];
            const QPoint b = path.points[p];
            // No empty runs and no slanted ones: the pixel and spacing sums below rely on that.
            QVERIFY2(a != b && (a.x() == b.x() || a.y() == b.y()), qPrintable(where));
            const QRect pixels = runPixels(a, b);
            QVERIFY2(client.contains(pixels), qPrintable(where));
            // A path that starts on a box's ring passes this, since runPixels() widens a run only
            // across its direction and not beyond its ends.
            for (const QRect &obstacle : obstacles)
                QVERIFY2(!pixels.intersects(obstacle), qPrintable(where));
            for (const ChartDiamond &diamond : design.diamonds) {
                // A run may touch a diamond in two cases: as the first run, leaving its bottom
                // corner, or as the last run, ending on an input corner. diamondAt() says that the
                // point is such a corner, and the rectangle test that it belongs to this diamond.
                const bool meets = (p == 1 && a == corner(diamond, 0, 1))
                    || (p == path.points.size() - 1 && diamondAt(design, b, false) >= 0
                        && diamondPixels(diamond).contains(b));
                if (!meets)
                    QVERIFY2(!pixels.intersects(diamondPixels(diamond)), qPrintable(where));
            }
            runs.push_back({i, a, b});
        }
        if (path.arrow) {
            const QPoint tip = path.points.last();
            const QPoint before = path.points.at(path.points.size() - 2);
            // The run is straight along one axis, so this is its plain length.
            const int lastRun = (tip - before).manhattanLength();
            // At least four pixels of line have to show behind the head.
            QVERIFY2(lastRun >= Design::ArrowReach + 4, qPrintable(where));
            const QPoint back = arrowBack(path);
            // Swapping the coordinates of a unit vector along an axis turns it by a right angle or
            // its mirror: (0, -1) gives (-1, 0). Either sign will do, as both are used.
            const QPoint across(back.y(), back.x());
            // The outer ends of the two barbs. For an arrow pointing down they lie up and to the
            // left and up and to the right of the tip.
            for (const QPoint end : {tip + (back + across) * Design::ArrowReach,
                                     tip + (back - across) * Design::ArrowReach}) {
                QVERIFY2(client.contains(end), qPrintable(where));
                // Includes the box the arrow points at: the tip stops just outside it and the
                // barbs lead away.
                for (const TechBox &box : design.boxes)
                    QVERIFY2(!box.geometry.contains(end), qPrintable(where));
            }
        }
    }

    constexpr int MinimumGap = 8; // centre to centre: 5 clear pixels between 3-pixel lines
    // Takes each pair of runs once.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            const Run &r = runs[i];
            const Run &s = runs[j];
            // Runs of one path meet at its bends.
            if (r.path == s.path)
                continue;
            const bool vertical = r.a.x() == r.b.x();
            // Paths may cross; only parallel runs are held apart.
            if (vertical != (s.a.x() == s.b.x()))
                continue;
            const int offset = vertical ? std::abs(r.a.x() - s.a.x()) : std::abs(r.a.y() - s.a.y());
            // A path may run in either direction, so the ends are ordered before the spans are
            // compared.
            const auto span = [vertical](const Run &run) {
                const int a = vertical ? run.a.y() : run.a.x();
                const int b = vertical ? run.b.y() : run.b.x();
                return std::pair {std::min(a, b), std::max(a, b)};
            };
            const auto [r0, r1] = span(r);
            const auto [s0, s1] = span(s);
            // Runs that only meet end to end do not overlap: 10 to 20 and 20 to 30 give 0.
            const bool overlap = std::min(r1, s1) - std::max(r0, s0) > 0;
            // Seven pixels apart fails and eight passes. Runs lying on the same line have offset 0
            // and fail as well if they overlap.
            QVERIFY2(!(overlap && offset < MinimumGap),
                     qPrintable(QStringLiteral("runs at %1,%2 and %3,%4 run too close")
                                    .arg(r.a.x())
                                    .arg(r.a.y())
                                    .arg(s.a.x())
                                    .arg(s.a.y())));
        }
    }
}

void TestTechChart::drawnInTheirColours_data()
{
    pathsPassNoBox_data();
}

// On the painted chart each path shows its colour where no other path runs,
// and so do its arrowhead, its diamond and the legend's.
void TestTechChart::drawnInTheirColours()
{
    QFETCH(QString, chart);
    const auto form = makeChart(chart);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage image = form->grab().toImage();
    const Design &design = form->design();

    // Strokes are smoothed, so their pixels mix with the background: closer to
    // the stroke's colour than to the background counts.
    auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
            + std::abs(a.blue() - b.blue());
    };
    const QColor background = form->palette().color(QPalette::Window);
    // On a grey background of 240, a pixel of grey 100 is 300 away from black and 420 from the
    // background, so it counts as black. A tie does not count.
    auto near = [&](const QColor &seen, const QColor &wanted) {
        return distance(seen, wanted) < distance(seen, background);
    };
    // Takes two pixels more than the lines and diamonds themselves, so that smoothed edges cannot
    // tint the sample. The path's own diamond is avoided as well.
    auto clearOfOthers = [&design](std::size_t self, const QPoint &p) {
        for (std::size_t i = 0; i < design.paths.size(); ++i) {
            if (i == self)
                continue;
            const QPolygon &points = design.paths[i].points;
            for (qsizetype k = 1; k < points.size(); ++k) {
                if (runPixels(points[k - 1], points[k]).adjusted(-2, -2, 2, 2).contains(p))
                    return false;
            }
        }
        for (const ChartDiamond &diamond : design.diamonds) {
            if (diamondPixels(diamond).adjusted(-2, -2, 2, 2).contains(p))
                return false;
        }
        return true;
    };

    // Walks along each path to the first point that nothing else covers, and samples the colour
    // there. One such point is enough.
    for (std::size_t i = 0; i < design.paths.size(); ++i) {
        const ChartPath &path = design.paths[i];
        bool seen = false;
        for (qsizetype k = 1; k < path.points.size() && !seen; ++k) {
            const QPoint a = path.points[k - 1];
            const QPoint b = path.points[k];
            const int length = (b - a).manhattanLength();
            // Keeps off the ends of the run, where bends, boxes and arrow tips are: a run of 10
            // pixels is sampled at steps 2 to 8.
            for (int step = 2; step < length - 1 && !seen; ++step) {
                // Multiplying before dividing lands exactly on the line: from (10, 5) to (10, 25),
                // step 2 gives (0, 40) / 20 and so (10, 7).
                const QPoint p = a + (b - a) * step / length;
                if (clearOfOthers(i, p)) {
                    // An exact match is asked for here, since the middle of a straight run is not
                    // mixed with the background. The slanted strokes below need near().
                    QCOMPARE(image.pixelColor(p), path.colour);
                    seen = true;
                }
            }
        }
        // Fails if the path is nowhere clear of the others, so that no path goes unchecked.
        QVERIFY2(seen, qPrintable(path.colour.name()));
        if (path.arrow) {
            const QPoint tip = path.points.last();
            const QPoint back = arrowBack(path);
            const QPoint across(back.y(), back.x());
            // One sample on each barb, four pixels out from the tip in both directions.
            for (const QPoint stroke : {tip + (back + across) * 4, tip + (back - across) * 4})
                QVERIFY2(near(image.pixelColor(stroke), path.colour),
                         qPrintable(QStringLiteral("arrowhead at %1,%2: %3 at %4,%5")
                                        .arg(tip.x())
                                        .arg(tip.y())
                                        .arg(image.pixelColor(stroke).name())
                                        .arg(stroke.x())
                                        .arg(stroke.y())));
        }
    }
    // A copy, so that the legend's diamond can go through the same check without changing the
    // chart's design.
    std::vector<ChartDiamond> diamonds = design.diamonds;
    diamonds.push_back(design.legendDiamond);
    for (const ChartDiamond &diamond : diamonds) {
        // The middle of the upper-left stroke.
        const QPoint stroke = diamond.centre + QPoint(-Design::DiamondReach / 2, -4);
        QVERIFY2(near(image.pixelColor(stroke), diamond.colour),
                 qPrintable(QStringLiteral("diamond at %1,%2")
                                .arg(diamond.centre.x())
                                .arg(diamond.centre.y())));
    }
}

// A click on a box, on the background or on a path closes the chart; one on the legend's text
// leaves it open.
void TestTechChart::clicks_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("target"); // a control, or "" for the chart itself
    QTest::addColumn<QPoint>("at"); // on the chart; ignored for a control (its centre)
    QTest::addColumn<bool>("closes");
    QTest::newRow("standard: a box") << "TechForm"
                                     << "Label1(5)" << QPoint() << true;
    QTest::newRow("Hope's End: a box of its own") << "TechForm2"
                                                  << "Label1(21)" << QPoint() << true;
    QTest::newRow("standard: the background")
        << "TechForm" << QString() << QPoint(530, 300) << true;
    // The point lies in the gap between box 10, whose last row is y 39, and box 11, which starts
    // at y 63.
    QTest::newRow("Hope's End: a path") << "TechForm2" << QString() << QPoint(319, 50) << true;
    QTest::newRow("standard: the legend text") << "TechForm"
                                               << "Label2" << QPoint() << false;
    QTest::newRow("Hope's End: the legend text") << "TechForm2"
                                                 << "Label2" << QPoint() << false;
}

void TestTechChart::clicks()
{
    QFETCH(QString, chart);
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(bool, closes);
    const auto form = makeChart(chart);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QWidget *clicked = target.isEmpty() ? form.get() : control(*form, target);
    // The position is relative to the widget clicked, so a control gets its own centre and the
    // chart the point from the row.
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier,
                      target.isEmpty() ? at : clicked->rect().center());
    QCOMPARE(form->isVisible(), !closes);
    // Still needed for the legend rows, where the chart is open at this point.
    form->close();
}

QTEST_MAIN(TestTechChart)
#include "tst_techchart.moc"
