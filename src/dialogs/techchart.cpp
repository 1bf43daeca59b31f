// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/techchart.h"

#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/windowdesign.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

using Design = TechChartDesign;

// Outlines a diamond whose corners lie DiamondReach pixels from its centre. No brush is set, so it
// is not filled.
void drawDiamond(QPainter &painter, const ChartDiamond &diamond)
{
    const QPoint c = diamond.centre;
    const int r = Design::DiamondReach;
    painter.setPen(QPen(diamond.colour, Design::StrokeWidth, Qt::SolidLine, Qt::RoundCap));
    const QPoint corners[]
        = {c + QPoint(0, -r), c + QPoint(r, 0), c + QPoint(0, r), c + QPoint(-r, 0)};
    painter.drawPolygon(corners, 4);
}

// Two strokes meeting at the path's last point, opening back along its last run.
void drawArrowhead(QPainter &painter, const ChartPath &path)
{
    const QPoint tip = path.points.last();
    const QPoint from = path.points.at(path.points.size() - 2);
    // One step from the tip back along the last run, which must be horizontal or vertical. For
    // {66, 40} -> {66, 62}, back is (0, -1) and across (-1, 0), so the strokes start up-left and
    // up-right of the tip. On a diagonal run across would equal back or its opposite, and one
    // stroke would shrink to a point.
    const QPoint back(from.x() == tip.x() ? 0 : (from.x() < tip.x() ? -1 : 1),
                      from.y() == tip.y() ? 0 : (from.y() < tip.y() ? -1 : 1));
    const QPoint across(back.y(), back.x());
    const int reach = Design::ArrowReach;
    painter.setPen(QPen(path.colour, Design::StrokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(tip + (back + across) * reach, tip);
    painter.drawLine(tip + (back - across) * reach, tip);
}

// What a box needs, in words: "Needs MICRO TECHNOLOGY or STASIS CAPSULES",
// "Needs XRD TRANSPORTER and MAGEN DEFENSE GRID", "Needs no other technology".
QString needsOf(const TechChartDesign &design, int index)
{
    // Looks the box up by its index, not its place in the list. simplified() drops the leading and
    // doubled spaces that some captions carry.
    auto caption = [&design](int box) {
        for (const TechBox &other : design.boxes) {
            if (other.index == box)
                return other.caption.simplified();
        }
        return QString();
    };
    QStringList ways;
    // Each way is a set of boxes needed together, and any one way is enough: {{2}, {4}} reads "2
    // or 4", {{11, 17}} reads "11 and 17".
    for (const std::vector<int> &way : prerequisites(design, index)) {
        QStringList together;
        for (int box : way)
            together << caption(box);
        ways << together.join(TechChart::tr(" and "));
    }
    if (ways.isEmpty())
        return TechChart::tr("Needs no other technology");
    return TechChart::tr("Needs %1").arg(ways.join(TechChart::tr(" or ")));
}

} // namespace

TechChart::TechChart(TechChartDesign design, QWidget *parent)
    : QDialog(parent)
    , m_design(std::move(design))
{
    // From here on only m_design may be read; the parameter has been moved from.
    WindowDesign::setUp(this, m_design.objectName, m_design.caption,
                        QSize(WindowDesign::px(8295), WindowDesign::px(7125)),
                        WindowDesign::Frame::FixedSingle);

    const QFont boxFont = DesignFonts::arialNarrow();
    for (const TechBox &box : m_design.boxes) {
        DesignLabel *label
            = WindowDesign::makeLabel(this, WindowDesign::arrayName("Label1", box.index),
                                      box.caption, box.geometry, boxFont, Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFlatFrame(true);
        label->setColours(box.colour, Qt::white);
        // The paths drawn to the box, for those who do not see them.
        label->setAccessibleDescription(needsOf(m_design, box.index));
    }

    DesignLabel *legend
        = WindowDesign::makeLabel(this, QStringLiteral("Label2"), tr("= AND"), m_design.legendLabel,
                                  DesignFonts::arialNarrow(true, 9.75));
    legend->setAccessibleDescription(tr("A diamond joins two technologies needed together"));
    legend->installEventFilter(this);
    m_legend = legend;

    if (parent)
        move(parent->window()->frameGeometry().topLeft());
}

void TechChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Lines go first and without antialiasing, so that horizontal and vertical runs keep sharp
    // edges. Later paths cover earlier ones where they cross.
    for (const ChartPath &path : m_design.paths) {
        painter.setPen(
            QPen(path.colour, Design::LineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPolyline(path.points);
    }
    // The slanting strokes of arrowheads and diamonds need smoothing. They are drawn after all the
    // lines, so no path runs over them.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const ChartPath &path : m_design.paths) {
        if (path.arrow)
            drawArrowhead(painter, path);
    }
    for (const ChartDiamond &diamond : m_design.diamonds)
        drawDiamond(painter, diamond);
    drawDiamond(painter, m_design.legendDiamond);
}

// The boxes let mouse events through, so a click anywhere but the legend
// reaches the chart.
void TechChart::mousePressEvent(QMouseEvent *event)
{
    // Only claims the press, which QWidget's own handler would ignore; closing waits for the
    // release.
    event->accept();
}

void TechChart::mouseReleaseEvent(QMouseEvent *event)
{
    // The widget pressed keeps receiving the mouse until the button is up, so a release can arrive
    // from outside the window. Dragging off the chart before letting go therefore leaves it open.
    // The button is not checked: each one closes the chart.
    if (rect().contains(event->position().toPoint()))
        close();
}

// The legend keeps its clicks: reading it does not close the chart.
bool TechChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_legend) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        // The second press of a double-click arrives as this type, so it has to be held back as
        // well.
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
