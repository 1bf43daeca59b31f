// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/historyview.h"

#include "table/steplist.h"
#include "widgets/picturecache.h"
#include "widgets/windowdesign.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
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
// the row's colour (greyed when undone). Each text is drawn once into a picture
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
            const QPixmap shown = laidOut(time, -1, row, painter);
            const int space = row.fontMetrics.horizontalAdvance(QLatin1Char(' '));
            const QRect place(room.right() - space - widthOf(shown) + 1, room.top(), widthOf(shown),
                              room.height());
            draw(painter, shown, QStyle::visualRect(row.direction, row.rect, place));
            nameRoom -= place.width() + 3 * space;
        }
        const QPixmap shown = laidOut(name, nameRoom, row, painter);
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
    // pixels (-1: whole), drawn once into a picture that each repaint copies.
    QPixmap laidOut(const QString &text, int width, const QStyleOptionViewItem &row,
                    const QPainter *painter) const
    {
        if (row.font != m_font) {
            m_font = row.font;
            m_fontKey = row.font.key();
        }
        const QRgb colour = painter->pen().color().rgba();
        static const PictureCache texts(QLatin1String("HistoryText"));
        const QStyle *style = row.widget ? row.widget->style() : QApplication::style();
        const qreal ratio = painter->device()->devicePixelRatioF();
        PictureCache::Key key = texts.key(style, ratio);
        key << text << width << qint64(colour) << m_fontKey;
        return texts.picture(key, [&] {
            const QString shown
                = width < 0 ? text : row.fontMetrics.elidedText(text, Qt::ElideRight, width);
            const QSize size(std::max(1, row.fontMetrics.horizontalAdvance(shown)),
                             row.fontMetrics.height());
            QPixmap picture = PictureCache::blank(size, ratio);
            picture.fill(Qt::transparent);
            QPainter onto(&picture);
            onto.setFont(row.font);
            onto.setPen(QColor::fromRgba(colour));
            onto.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignVCenter, shown);
            onto.end();
            return picture;
        });
    }

    static int widthOf(const QPixmap &picture)
    {
        return int(picture.width() / picture.devicePixelRatio());
    }

    static void draw(QPainter *painter, const QPixmap &text, const QRect &place)
    {
        const qreal top
            = place.top() + (place.height() - text.height() / text.devicePixelRatio()) / 2;
        painter->drawPixmap(QPointF(place.left(), std::round(top)), text);
    }

    mutable QFont m_font; // of the rows
    mutable QString m_fontKey; // m_font.key()
};

} // namespace

// The rows of the list: START and then every step of the history.
class HistoryView::Steps : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int done() const { return m_done; }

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
        if (!index.isValid() || row > int(m_shown.size()))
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
        const HistoryStep &step = *m_shown[std::size_t(row - 1)].step;
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(step.Name);
        case Qt::ForegroundRole:
            // The steps undone, which Redo brings again, are greyed.
            return undone
                ? QVariant(QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text))
                : QVariant();
        case MadeRole: {
            // Kept once read: turning a time to local time reads the time zone anew.
            QString &time = m_shown[std::size_t(row - 1)].time;
            if (time.isNull())
                time = shownTime(step.Made);
            return time;
        }
        case Qt::AccessibleTextRole: {
            const QString spoken = spokenStep(row, QString::fromStdString(step.Name), step.Made);
            return undone ? HistoryView::tr("%1, undone").arg(spoken) : spoken;
        }
        case Qt::ToolTipRole:
            return step.Made.toLocalTime().toString(Qt::TextDate);
        default:
            return {};
        }
    }

    // The history changed as `change` says. Only what changed is signalled, so
    // that the list lays out and repaints only the rows concerned: a long game
    // has thousands of them, and a reset costs every action a full layout and
    // repaint.
    //   a step made          -> its row inserted at the end
    //   a step after Undo    -> the rows undone removed, the first replaced
    //   Undo, Redo, a choice -> the rows between the two current rows changed
    //   New Game, loading    -> every row read anew
    void follow(const SessionChange &change, const std::vector<const HistoryStep *> &steps,
                std::size_t done)
    {
        const int count = int(steps.size());
        const int wasDone = m_done;
        m_done = int(done);
        // The steps shown before that still are: a step made replaces the last
        // row, a game replaced every row.
        int same = count;
        if (change.kind == SessionChange::Kind::Replaced
            || change.kind == SessionChange::Kind::Started)
            same = 0;
        else if (change.kind == SessionChange::Kind::Step && change.recorded)
            same = count - 1;
        same = std::min<int>(same, int(m_shown.size()));
        // Rows are step + 1; rows 1..same are unchanged steps. The rows that
        // stay take their steps before any row goes: the list reads the rows
        // left as the others go, and the session's old steps are gone.
        const int shownSteps = int(m_shown.size());
        for (int step = same; step < std::min(count, shownSteps); ++step)
            m_shown[std::size_t(step)] = {steps[std::size_t(step)], {}};
        if (count < shownSteps) {
            beginRemoveRows({}, count + 1, shownSteps);
            m_shown.resize(std::size_t(count));
            endRemoveRows();
        }
        if (same < std::min(count, shownSteps))
            emit dataChanged(index(same + 1), index(std::min(count, shownSteps)));
        if (count > shownSteps) {
            beginInsertRows({}, shownSteps + 1, count);
            for (int step = shownSteps; step < count; ++step)
                m_shown.push_back({steps[std::size_t(step)], {}});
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
    struct Shown
    {
        const HistoryStep *step; // the session's, valid until the next change
        QString time; // hh:mm:ss, null until first shown
    };
    mutable std::vector<Shown> m_shown; // each row after START
    int m_done = 0; // the current row
};

QString HistoryView::spokenStep(int done, const QString &name, const QDateTime &made)
{
    return tr("Step %1, %2, made at %3").arg(done).arg(name, shownTime(made));
}

HistoryView::HistoryView(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_steps(new Steps(this))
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

    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_following && current.isValid() && current.row() != m_steps->done())
                    emit stepChosen(current.row());
            });
}

HistoryView::~HistoryView() = default;

void HistoryView::follow(const SessionChange &change, const std::vector<const HistoryStep *> &steps,
                         std::size_t done)
{
    m_following = true;
    m_steps->follow(change, steps, done);
    const QModelIndex current = m_steps->index(int(done));
    m_list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(current);
    m_following = false;
}
