// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/steplist.h"

#include <QPaintEvent>
#include <QPainter>

StepList::StepList(QWidget *parent)
    : QListView(parent)
{
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void StepList::paintEvent(QPaintEvent *event)
{
    const int rows = model() ? model()->rowCount() : 0;
    const int below = rows > 0 ? visualRect(model()->index(rows - 1, 0)).bottom() + 1 : 0;
    if (below < viewport()->height()) {
        QPainter painter(viewport());
        painter.fillRect(QRect(0, below, viewport()->width(), viewport()->height() - below),
                         palette().brush(QPalette::Base));
    }
    QListView::paintEvent(event);
}

void StepList::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles)
{
    // QListView's own step is a layout of every row, which rows of one size do
    // not need; the rest (repainting the rows, telling assistive technology) is
    // QAbstractItemView's.
    if (uniformItemSizes())
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): tst_steplist holds this to Qt's list
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}
