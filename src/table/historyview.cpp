// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/historyview.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

QString shownTime(const QDateTime &made)
{
    return made.toLocalTime().toString(QStringLiteral("hh:mm:ss"));
}

constexpr int MadeRole = Qt::UserRole;

// The name on the left of a row, the time it was made on the right.
class StepDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QString time = index.data(MadeRole).toString();
        if (time.isEmpty())
            return;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        const int margin = option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        painter->drawText(option.rect.adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter,
                          time);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += option.fontMetrics.horizontalAdvance(QStringLiteral("  00:00:00  "));
        return size;
    }
};

} // namespace

// The rows of the list: START and then every step of the stack.
class HistoryView::Steps : public QAbstractListModel
{
public:
    Steps(QUndoStack *history, MadeAt madeAt, QObject *parent)
        : QAbstractListModel(parent)
        , m_history(history)
        , m_madeAt(std::move(madeAt))
        , m_rows(history->count() + 1)
    {
    }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_rows; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        if (!index.isValid() || row >= m_rows)
            return {};
        if (row == 0) {
            switch (role) {
            case Qt::DisplayRole:
                return HistoryView::tr("START");
            case Qt::AccessibleTextRole:
                return HistoryView::tr("START, before the first step");
            default:
                return {};
            }
        }
        const bool undone = row > m_history->index();
        switch (role) {
        case Qt::DisplayRole:
            return m_history->text(row - 1);
        case Qt::ForegroundRole:
            // The steps undone, which Redo brings again, are greyed.
            return undone
                ? QVariant(QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text))
                : QVariant();
        case MadeRole:
            return shownTime(m_madeAt(row - 1));
        case Qt::AccessibleTextRole: {
            const QString spoken = spokenStep(row, m_history->text(row - 1), m_madeAt(row - 1));
            return undone ? HistoryView::tr("%1, undone").arg(spoken) : spoken;
        }
        case Qt::ToolTipRole:
            return m_madeAt(row - 1).toLocalTime().toString(Qt::TextDate);
        default:
            return {};
        }
    }

    // The stack changed: rows are added or dropped, and any row from the first
    // step that may have been replaced is shown anew.
    void follow()
    {
        const int rows = m_history->count() + 1;
        if (rows != m_rows) {
            // A step made after Undo replaces the steps undone: the rows are new.
            beginResetModel();
            m_rows = rows;
            endResetModel();
            return;
        }
        emit dataChanged(index(0), index(m_rows - 1));
    }

private:
    QUndoStack *m_history;
    MadeAt m_madeAt;
    int m_rows;
};

QString HistoryView::spokenStep(int done, const QString &name, const QDateTime &made)
{
    return tr("Step %1, %2, made at %3").arg(done).arg(name, shownTime(made));
}

HistoryView::HistoryView(QUndoStack *history, MadeAt madeAt, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_history(history)
    , m_steps(new Steps(history, std::move(madeAt), this))
    , m_list(new QListView(this))
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(tr("History"));
    m_list->setObjectName(QStringLiteral("HistoryList"));
    m_list->setAccessibleName(tr("Steps of the game"));
    m_list->setUniformItemSizes(true); // a long game has thousands of steps
    m_list->setItemDelegate(new StepDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_steps);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setFocusProxy(m_list);
    resize(360, 420);

    connect(m_history, &QUndoStack::indexChanged, this, &HistoryView::follow);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_following && current.isValid() && current.row() != m_history->index())
                    emit stepChosen(current.row());
            });
    follow();
}

HistoryView::~HistoryView() = default;

void HistoryView::follow()
{
    m_following = true;
    m_steps->follow();
    const QModelIndex current = m_steps->index(m_history->index());
    m_list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(current);
    m_following = false;
}

void HistoryView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (isFullScreen()) {
            showNormal();
            return;
        }
        // The keyboard goes back to the main window.
        QWidget *beside = parentWidget() ? parentWidget()->window() : nullptr;
        close();
        if (beside) {
            beside->raise();
            beside->activateWindow();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}
