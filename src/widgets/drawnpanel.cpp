// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drawnpanel.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal CornerRadius = 8.0;
}

DrawnPanel::DrawnPanel(QWidget *parent)
    : QWidget(parent)
{
}

void DrawnPanel::addShape(const DesignShape &shape)
{
    m_shapes.push_back(shape);
    update();
}

void DrawnPanel::addLine(const DesignLine &line)
{
    m_lines.push_back(line);
    update();
}

void DrawnPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintDesign(painter, event->region());
}

void DrawnPanel::paintDesign(QPainter &painter, const QRegion &dirty) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const DesignShape &shape : m_shapes) {
        // Inside a filled shape, clear of its outline and its rounded corners, the
        // shape is its fill: filling is much cheaper than the rounded outline.
        const int corner = int(std::ceil(CornerRadius));
        const QRect tall = shape.rect.adjusted(1, corner, -1, -corner);
        const QRect wide = shape.rect.adjusted(corner, 1, -corner, -1);
        if (shape.fill && std::all_of(dirty.begin(), dirty.end(), [&](const QRect &part) {
                return tall.contains(part) || wide.contains(part);
            })) {
            // Painting is clipped to the part to paint.
            const QRect around = dirty.boundingRect();
            painter.fillRect(around & tall, *shape.fill);
            painter.fillRect(around & wide, *shape.fill);
            continue;
        }
        painter.setPen(QPen(shape.outline, 1));
        painter.setBrush(shape.fill ? QBrush(*shape.fill) : QBrush(Qt::NoBrush));
        // Half-pixel inset keeps the one-pixel outline crisp inside the rectangle.
        painter.drawRoundedRect(QRectF(shape.rect).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius,
                                CornerRadius);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const DesignLine &line : m_lines) {
        painter.setPen(QPen(line.colour, 1, line.style));
        painter.drawLine(line.line);
    }
    painter.restore();
}

LineControl::LineControl(const QColor &colour, QWidget *parent)
    : QWidget(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
    setAutoFillBackground(true);
}
