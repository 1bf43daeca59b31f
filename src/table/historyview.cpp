// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/historyview.h"

#include "dialogs/windowdesign.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QString shownTime(const QDateTime &made)
{
    return made.toLocalTime().toString(QStringLiteral("hh:mm:ss"));
}

constexpr int MadeRole = Qt::UserRole;

// The name on the left of a row, the time it was made on the right, both in
// the row's colour (greyed when undone). Each text is drawn once into an image
// that is kept: the list repaints all its rows whenever a step is added, and
// laying their texts out and drawing their glyphs anew was most of that work.
class StepDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString name = row.text;
        // The style draws the row without its text: the selection, the focus
        // frame, the hover; a plain row has none of them, and the list's
        // background is already there.
        row.text.clear();
        const QWidget *widget = row.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
            : !(row.state & QStyle::State_Active)                               ? QPalette::Inactive
                                                                                : QPalette::Normal;
        painter->fillRect(row.rect, row.palette.brush(group, QPalette::Base)); // see StepList
        constexpr QStyle::State marked
            = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
        if ((row.state & marked) || row.backgroundBrush.style() != Qt::NoBrush)
            style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

        const bool selected = row.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(
            row.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(row.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect room = row.rect.adjusted(margin, 0, -margin, 0);
        const QString time = index.data(MadeRole).toString();
        int nameRoom = room.width();
        if (!time.isEmpty()) {
            const QImage shown = laidOut(time, -1, row, painter);
            const int space = row.fontMetrics.horizontalAdvance(QLatin1Char(' '));
            const QRect place(room.right() - space - widthOf(shown) + 1, room.top(), widthOf(shown),
                              room.height());
            draw(painter, shown, QStyle::visualRect(row.direction, row.rect, place));
            nameRoom -= place.width() + 3 * space;
        }
        const QImage shown = laidOut(name, nameRoom, row, painter);
        draw(painter, shown,
             QStyle::visualRect(row.direction, row.rect,
                                QRect(room.topLeft(), QSize(nameRoom, room.height()))));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += option.fontMetrics.horizontalAdvance(QStringLiteral("  00:00:00  "));
        return size;
    }

private:
    // `text` in the row's font and the painter's colour, cut with "…" to `width`
    // pixels (-1: whole), drawn once into an image that each repaint copies.
    QImage laidOut(const QString &text, int width, const QStyleOptionViewItem &row,
                   const QPainter *painter) const
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        if (row.font != m_font || ratio != m_ratio || m_kept > 300) {
            m_texts.clear(); // a few dozen rows on screen
            m_kept = 0;
            m_font = row.font;
            m_ratio = ratio;
        }
        const QRgb colour = painter->pen().color().rgba();
        QList<Drawn> &drawn = m_texts[text]; // the same text in other widths and colours
        for (const Drawn &kept : std::as_const(drawn)) {
            if (kept.width == width && kept.colour == colour)
                return kept.image;
        }
        const QString shown
            = width < 0 ? text : row.fontMetrics.elidedText(text, Qt::ElideRight, width);
        const QSize size(std::max(1, row.fontMetrics.horizontalAdvance(shown)),
                         row.fontMetrics.height());
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter onto(&image);
        onto.setFont(row.font);
        onto.setPen(QColor::fromRgba(colour));
        onto.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignVCenter, shown);
        onto.end();
        ++m_kept;
        drawn.append({width, colour, image});
        return drawn.last().image;
    }

    static int widthOf(const QImage &image)
    {
        return int(image.width() / image.devicePixelRatio());
    }

    static void draw(QPainter *painter, const QImage &text, const QRect &place)
    {
        const qreal top
            = place.top() + (place.height() - text.height() / text.devicePixelRatio()) / 2;
        painter->drawImage(QPointF(place.left(), std::round(top)), text);
    }

    struct Drawn
    {
        int width;
        QRgb colour;
        QImage image;
    };
    mutable QHash<QString, QList<Drawn>> m_texts;
    mutable int m_kept = 0; // images in m_texts
    mutable QFont m_font;
    mutable qreal m_ratio = 1;
};

// The list of steps. Its rows are all of one size, so a row whose data changes
// (a step undone is greyed) never moves another: QListView would lay out every
// row of a long game again and repaint them all, where only that row is drawn anew.
//
// Each row paints its own background, and the list only the part below the last
// row: Qt fills a large area such as the whole list with the help of other
// threads, whose waking costs a repaint more than the fill itself.
class StepList : public QListView
{
public:
    explicit StepList(QWidget *parent)
        : QListView(parent)
    {
        viewport()->setAutoFillBackground(false);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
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

    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override
    {
        // Leaving QListView's own out, which lays out every row again, is the point
        // (see the class's comment): clang-tidy takes it for a slip.
        if (uniformItemSizes())
            // NOLINTNEXTLINE(bugprone-parent-virtual-call)
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        else
            QListView::dataChanged(topLeft, bottomRight, roles);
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
    {
    }

    // The list asks for the index of every row each time it lays them out.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override
    {
        return !parent.isValid() && column == 0 && row >= 0 && row <= int(m_shown.size())
            ? createIndex(row, 0)
            : QModelIndex();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_shown.size()) + 1;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        // (While the rows of dropped steps are removed, the stack no longer has them.)
        if (!index.isValid() || row > int(m_shown.size()) || row > m_history->count())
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
        const bool undone = row > m_done;
        switch (role) {
        case Qt::DisplayRole:
            return m_history->text(row - 1);
        case Qt::ForegroundRole:
            // The steps undone, which Redo brings again, are greyed.
            return undone
                ? QVariant(QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text))
                : QVariant();
        case MadeRole: {
            // Kept once read: turning a time to local time reads the time zone anew.
            QString &time = m_shown[std::size_t(row - 1)].time;
            if (time.isNull())
                time = shownTime(m_madeAt(row - 1));
            return time;
        }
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

    // The stack changed. Only what changed is signalled, so that the list lays
    // out and repaints only the rows concerned: a long game has thousands of
    // them, and a reset costs every action a full layout and repaint.
    //   a step made          -> its row inserted at the end
    //   a step after Undo    -> the rows undone removed, the first replaced
    //   Undo, Redo, a choice -> the rows between the two current rows changed
    //   New Game, loading    -> the rows from the first step that differs
    // A step is known by its command: a command lives as long as its step, and
    // its name and time are fixed when it is made.
    void follow()
    {
        const int count = m_history->count();
        const int wasDone = m_done;
        m_done = m_history->index();
        const int kept = std::min<int>(count, int(m_shown.size()));
        int same = 0; // the steps shown before that still are
        while (same < kept && m_shown[std::size_t(same)].step == m_history->command(same))
            ++same;
        // Rows are step + 1; rows 1..same are unchanged steps.
        const int shownSteps = int(m_shown.size());
        if (count < shownSteps) {
            beginRemoveRows({}, count + 1, shownSteps);
            m_shown.resize(std::size_t(count));
            endRemoveRows();
        }
        for (int step = same; step < std::min(count, shownSteps); ++step)
            m_shown[std::size_t(step)] = {m_history->command(step), {}};
        if (same < std::min(count, shownSteps))
            emit dataChanged(index(same + 1), index(std::min(count, shownSteps)));
        if (count > shownSteps) {
            beginInsertRows({}, shownSteps + 1, count);
            for (int step = shownSteps; step < count; ++step)
                m_shown.push_back({m_history->command(step), {}});
            endInsertRows();
        }
        // The steps done before and undone now, or the reverse, are read and
        // greyed anew; those replaced above were already.
        const int first = std::min(wasDone, m_done) + 1;
        const int last = std::min({std::max(wasDone, m_done), same, count});
        if (first <= last)
            emit dataChanged(index(first), index(last),
                             {Qt::ForegroundRole, Qt::AccessibleTextRole});
    }

private:
    QUndoStack *m_history;
    MadeAt m_madeAt;
    struct Shown
    {
        const QUndoCommand *step;
        QString time; // hh:mm:ss, null until first shown
    };
    mutable std::vector<Shown> m_shown; // each row after START
    int m_done = 0; // the current row
};

QString HistoryView::spokenStep(int done, const QString &name, const QDateTime &made)
{
    return tr("Step %1, %2, made at %3").arg(done).arg(name, shownTime(made));
}

HistoryView::HistoryView(QUndoStack *history, MadeAt madeAt, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_history(history)
    , m_steps(new Steps(history, std::move(madeAt), this))
    , m_list(new StepList(this))
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(tr("History"));
    WindowDesign::closeOnEscape(this);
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
