// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The History window's list of steps (HistoryList). Its rows are all of one
// size (uniformItemSizes), so a row whose data changes (a step undone is
// greyed) never moves another, and the list does not lay out every row of a
// long game again: it repaints that row alone. QListView itself lays out all
// rows after any change of data; with rows of one size that layout moves
// nothing, and this list leaves it out (tst_steplist checks that Qt's own list
// still looks and measures the same without it).
//
// Each row paints its own background, and the list only the part below the last
// row: Qt fills a large area such as the whole list with the help of other
// threads, whose waking costs a repaint more than the fill itself.

#include <QListView>

class StepList : public QListView
{
public:
    explicit StepList(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override;
};
