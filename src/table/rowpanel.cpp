// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/rowpanel.h"

#include <QPainter>

#include <algorithm>

// Paints a row's bottom rule and, once a swatch is set, a ring around it from the swatch's current
// geometry.
RowPanel::RowPanel(const QColor &rule, const QColor &ring, QWidget *parent)
    : QWidget(parent)
    , m_rule(rule)
    , m_ring(ring)
{
}

void RowPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_rule, 1));
    painter.drawLine(0, height() - 1, width(), height() - 1);
    if (m_swatch) {
        // A ring as thick as the swatch is large, drawn just outside it.
        const int ring = std::max(1, m_swatch->height() / 24);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_ring, ring));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles its path, so half its width outwards keeps the ring off the swatch: 48
        // high gives a ring of 2, moved out by 1.
        const qreal out = ring / 2.0;
        painter.drawRect(QRectF(m_swatch->geometry()).adjusted(-out, -out, out, out));
    }
}
