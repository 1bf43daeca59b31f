// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The History window's list of steps (HistoryList): a QListView whose rows are
// all of one size, placed by arithmetic rather than laid out. Qt's own list
// keeps the place of every row and works them all out again whenever a row
// comes or goes (and when one is scrolled to), so that a step of a long game
// cost it thousands of rows; this list works out only the rows it shows, and a
// new step repaints only the rows that change: the new one and the one that was
// current. It is still a QListView to the style and to assistive technology,
// and it places, scrolls, selects and moves the keyboard through the rows as
// Qt's list does with uniformItemSizes and ScrollPerItem (tst_steplist holds it
// to Qt's own list): each row as tall as the rows' size hint, as wide as the
// list or the last row's size hint, the scroll bar counting whole rows.
//
// Each row paints its own background, and the list only the part below the last
// row: Qt fills a large area such as the whole list with the help of other
// threads, whose waking costs a repaint more than the fill itself.

#include <QListView>
#include <QPersistentModelIndex>

class StepList : public QListView
{
public:
    explicit StepList(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    int rows() const;
    // The size of every row: the size hint of the last one, as Qt's list takes
    // it; read again after rows came or went.
    QSize rowSize() const;
    int rowHeight() const { return rowSize().height(); }
    // The row at `y` in the viewport, or -1.
    int rowAt(int y) const;
    bool isRow(const QModelIndex &index) const;
    // The rows from `first` on, to the foot of the list, painted again.
    void repaintFrom(int first);
    // After rows came or went: the rows' size again, the scroll bars.
    void rowsMoved(int first);

    mutable QSize m_rowSize; // invalid until read
    QSize m_laidOut; // the size of a row as last shown
    QPersistentModelIndex m_hover; // the row under the mouse
};
