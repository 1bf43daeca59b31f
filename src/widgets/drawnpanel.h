// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <optional>
#include <vector>

// A straight line of a window, drawn on its container beneath the controls.
struct DesignLine
{
    QLine line;
    QColor colour = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

// A rounded rectangle of a window: outline only, or filled.
struct DesignShape
{
    QRect rect;
    std::optional<QColor> fill; // no value: outline only
    QColor outline = Qt::black;
};

// A borderless panel of a window. It holds controls and paints its
// shapes, then its lines, beneath all of them.
class DrawnPanel : public QWidget
{
    Q_OBJECT

public:
    explicit DrawnPanel(QWidget *parent = nullptr);

    void addShape(const DesignShape &shape);
    void addLine(const DesignLine &line);

    const std::vector<DesignShape> &shapes() const { return m_shapes; }
    const std::vector<DesignLine> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Paints the shapes and lines where they meet `dirty`, the part to paint;
    // panels that draw more call it first.
    void paintDesign(QPainter &painter, const QRegion &dirty) const;

private:
    std::vector<DesignShape> m_shapes;
    std::vector<DesignLine> m_lines;
};

// A vertical line control of a window: a one-pixel widget, so that it can
// be moved and hidden like the other controls of its column.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    explicit LineControl(const QColor &colour, QWidget *parent = nullptr);
};
