// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/steplist.h"

#include <QAccessible>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStylePainter>

#include <algorithm>

// Several overrides below leave out QListView's own step on purpose: that step
// lays out every row (or asks for every row's place), which this list never
// needs. QAbstractItemView's part of the same step still runs.
// NOLINTBEGIN(bugprone-parent-virtual-call)

StepList::StepList(QWidget *parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
    // Whole rows, as the style gives Qt's list on this desktop.
    setVerticalScrollMode(ScrollPerItem);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void StepList::setModel(QAbstractItemModel *model)
{
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::rowsRemoved, this, nullptr);
    QListView::setModel(model);
    m_rowSize = {};
    if (model) {
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &parent, int first) {
                    if (parent == rootIndex())
                        rowsMoved(first);
                });
    }
}

int StepList::rows() const
{
    return model() && model()->columnCount(rootIndex()) > 0 ? model()->rowCount(rootIndex()) : 0;
}

QSize StepList::rowSize() const
{
    if (!m_rowSize.isValid() && rows() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex last = model()->index(rows() - 1, modelColumn(), rootIndex());
        m_rowSize = itemDelegateForIndex(last)->sizeHint(option, last);
    }
    return m_rowSize;
}

bool StepList::isRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == model() && index.parent() == rootIndex()
        && index.column() == modelColumn() && index.row() < rows();
}

int StepList::rowAt(int y) const
{
    const int height = rowHeight();
    if (height <= 0 || y + verticalOffset() < 0)
        return -1;
    const int row = (y + verticalOffset()) / height;
    return row < rows() ? row : -1;
}

QRect StepList::visualRect(const QModelIndex &index) const
{
    if (!isRow(index))
        return {};
    const QSize row = rowSize();
    return {-horizontalOffset(), index.row() * row.height() - verticalOffset(),
            std::max(row.width(), viewport()->width()), row.height()};
}

QModelIndex StepList::indexAt(const QPoint &point) const
{
    const int row = rowAt(point.y());
    if (row < 0)
        return {};
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    return visualRect(index).contains(point) ? index : QModelIndex();
}

int StepList::horizontalOffset() const
{
    const QScrollBar *bar = horizontalScrollBar();
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int StepList::verticalOffset() const
{
    return std::clamp(verticalScrollBar()->value(), 0, rows()) * std::max(rowHeight(), 0);
}

void StepList::scrollContentsBy(int dx, int dy)
{
    // The vertical bar counts rows, the horizontal one pixels. The rows shown
    // before are moved, and only those scrolled in are painted (the scroll
    // area's own step paints them all).
    viewport()->scroll(isRightToLeft() ? -dx : dx, dy * std::max(rowHeight(), 0));
}

void StepList::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    if (hint == EnsureVisible && rect.top() < area.top())
        hint = PositionAtTop;
    else if (hint == EnsureVisible && rect.bottom() > area.bottom())
        hint = PositionAtBottom;
    if (hint == EnsureVisible)
        return;
    // The rows shown whole with this one at the bottom, at least this one.
    const int row = index.row();
    const int shown = std::clamp(area.height() / std::max(rect.height(), 1), 1, row + 1);
    switch (hint) {
    case PositionAtTop:
        verticalScrollBar()->setValue(row);
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(row - shown + 1);
        break;
    default: // PositionAtCenter
        verticalScrollBar()->setValue(row - shown / 2);
        break;
    }
}

void StepList::updateGeometries()
{
    const int count = rows();
    const QSize row = rowSize();
    if (geometry().isEmpty() || count <= 0 || !row.isValid() || row.height() <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        const QSize contents(row.width(), count * row.height());
        // Across in pixels, as Qt's list: a scroll bar only when the rows are
        // wider than the list.
        QScrollBar *across = horizontalScrollBar();
        across->setSingleStep(row.width());
        across->setPageStep(viewport()->width());
        const QSize room = contentsRect().marginsRemoved(viewportMargins()).size();
        const bool downShown = contents.height() > room.height();
        const bool acrossWanted
            = contents.width() > room.width() - (downShown ? verticalScrollBar()->width() : 0);
        const bool bothAsNeeded = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
            && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        across->setRange(
            0, bothAsNeeded && !acrossWanted ? 0 : contents.width() - viewport()->width());
        // Down in whole rows: a page is the rows the list shows whole.
        QScrollBar *down = verticalScrollBar();
        const int page = contents.height() <= viewport()->height()
            ? count + 1
            : viewport()->height() / row.height();
        down->setSingleStep(1);
        down->setPageStep(page);
        down->setRange(0, std::max(count - page, 0));
    }
    QAbstractItemView::updateGeometries();
    // Every row is as wide as the list or the rows' size hint: when that
    // changes (or the height), all are painted again.
    const QSize shown(std::max(row.width(), viewport()->width()), row.height());
    if (shown != m_laidOut) {
        m_laidOut = shown;
        viewport()->update();
    }
}

void StepList::doItemsLayout()
{
    // A whole new list (a model, a reset, a new style): nothing is kept but the
    // rows' size, read again.
    m_rowSize = {};
    QAbstractItemView::doItemsLayout();
    viewport()->update();
}

void StepList::rowsMoved(int first)
{
    m_rowSize = {}; // another row is the last
    updateGeometries();
    repaintFrom(first);
}

void StepList::repaintFrom(int first)
{
    const int height = rowHeight();
    const int top = first * std::max(height, 0) - verticalOffset();
    if (top < viewport()->height())
        viewport()->update(QRect(0, std::max(top, 0), viewport()->width(), viewport()->height()));
}

void StepList::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent == rootIndex())
        rowsMoved(start);
}

void StepList::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    // The rows' places follow from the rows left (rowsMoved, once they are gone).
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void StepList::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles)
{
    // Rows of one size move nothing: the rows are painted again, and assistive
    // technology told, by QAbstractItemView.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void StepList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Assistive technology follows the keyboard to the row (QListView tells it
    // the row's place in its own layout, which this list does not keep).
    if (QAccessible::isActive() && isRow(current) && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void StepList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        const auto tell = [this](const QItemSelection &rows, QAccessible::Event kind) {
            const QModelIndex row = rows.indexes().value(0);
            if (!isRow(row))
                return;
            QAccessibleEvent event(this, kind);
            event.setChild(row.row());
            QAccessible::updateAccessibility(&event);
        };
        tell(selected, QAccessible::SelectionAdd);
        tell(deselected, QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

QModelIndex StepList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = rows();
    const auto usable = [this](int row) {
        return (model()->flags(model()->index(row, modelColumn(), rootIndex())) & Qt::ItemIsEnabled)
            != 0;
    };
    const auto at = [this](int row) { return model()->index(row, modelColumn(), rootIndex()); };
    const QModelIndex current = currentIndex();
    if (count == 0)
        return {};
    if (!isRow(current)) {
        int row = 0;
        while (row < count && !usable(row))
            ++row;
        return row < count ? at(row) : QModelIndex();
    }
    const int row = current.row();
    const int height = std::max(rowHeight(), 1);
    const int page = viewport()->height() / height; // rows shown whole
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious: {
        int up = row - 1;
        while (up >= 0 && !usable(up))
            --up;
        return up >= 0 ? at(up) : current;
    }
    case MoveDown:
    case MoveNext: {
        int down = row + 1;
        while (down < count && !usable(down))
            ++down;
        return down < count ? at(down) : current;
    }
    case MovePageUp:
        if (page < 1)
            return moveCursor(MoveUp, {});
        return at(std::max(row + 1 - page, 0));
    case MovePageDown:
        if (page < 1)
            return moveCursor(MoveDown, {});
        return at(std::min(row - 1 + page, count - 1));
    case MoveHome:
        return at(0);
    case MoveEnd:
        return at(count - 1);
    default:
        return current; // no row is beside another
    }
}

void StepList::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    // The rows the rectangle reaches; a click selects the one under it.
    const QRect shown = rect.normalized();
    const int height = std::max(rowHeight(), 1);
    const int first = std::max((shown.top() + verticalOffset()) / height, 0);
    const int last = std::min((shown.bottom() + verticalOffset()) / height, rows() - 1);
    QItemSelection selection;
    if (shown.bottom() + verticalOffset() >= 0 && first <= last) {
        const QModelIndex top = model()->index(shown.size() == QSize(1, 1) ? last : first,
                                               modelColumn(), rootIndex());
        const QModelIndex bottom = model()->index(last, modelColumn(), rootIndex());
        if ((model()->flags(top) & Qt::ItemIsEnabled)
            && (model()->flags(bottom) & Qt::ItemIsEnabled))
            selection.select(top, bottom);
    }
    selectionModel()->select(selection, command);
}

QRegion StepList::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const QRect area = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const QRect rows(
            visualRect(model()->index(range.top(), modelColumn(), rootIndex())).topLeft(),
            visualRect(model()->index(range.bottom(), modelColumn(), rootIndex())).bottomRight());
        if (area.intersects(rows))
            region += rows;
    }
    return region;
}

bool StepList::viewportEvent(QEvent *event)
{
    // The row under the mouse, which the style may mark; QAbstractItemView
    // keeps its own but does not say which it is.
    const auto hover = [this](const QPersistentModelIndex &row) {
        if (row == m_hover)
            return;
        viewport()->update(visualRect(m_hover));
        m_hover = row;
        viewport()->update(visualRect(m_hover));
    };
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        hover(indexAt(static_cast<QHoverEvent *>(event)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        hover({});
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void StepList::paintEvent(QPaintEvent *event)
{
    if (!itemDelegate())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());
    const QRect dirty = event->rect();
    const int count = rows();
    const int height = std::max(rowHeight(), 1);
    const int below = count * height - verticalOffset();
    if (below <= dirty.bottom()) {
        painter.fillRect(QRect(0, std::max(below, 0), viewport()->width(), viewport()->height()),
                         palette().brush(QPalette::Base));
    }
    if (count == 0)
        return;
    const int first = std::max(rowAt(std::max(dirty.top(), 0)), 0);
    const int last = std::min((dirty.bottom() + verticalOffset()) / height, count - 1);

    // As QListView paints its rows: the state of each, then its delegate.
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        if (alternatingRowColors()) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
            const QStyle::State wasState = option.state;
            option.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
            option.state = wasState;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

// NOLINTEND(bugprone-parent-virtual-call)
