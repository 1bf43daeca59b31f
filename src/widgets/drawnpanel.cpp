// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/drawnpanel.h"

#include <QPainter>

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

void DrawnPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintDesign(painter);
}

void DrawnPanel::paintDesign(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const DesignShape &shape : m_shapes) {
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
