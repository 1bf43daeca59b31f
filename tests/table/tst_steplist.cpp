// SPDX-License-Identifier: GPL-3.0-or-later
// The History list places its rows by arithmetic instead of Qt's layout of
// every row. These checks hold it to Qt's own list with rows of one size: after
// rows come and go, a scroll, the keys and a click, both show the same pixels,
// the same rows in the same places, the same scroll bars and the same current
// row; and a new row at the end costs no layout of every row and repaints only
// the rows it changes.

#include "table/steplist.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QtTest>

#include <set>
#include <tuple>

namespace {

// Rows "Step n", some of them greyed, as the History window greys the steps
// undone; the last row may be long, wider than the list.
class Rows : public QAbstractListModel
{
public:
    explicit Rows(int count)
        : m_count(count)
    {
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_count;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole) {
            return index.row() == m_count - 1 && m_longLast
                ? QStringLiteral("Step %1, a step whose name is longer than the list")
                      .arg(index.row())
                : QStringLiteral("Step %1").arg(index.row());
        }
        if (role == Qt::ForegroundRole && m_greyed.count(index.row()))
            return QColor(Qt::gray);
        return {};
    }

    void grey(int first, int last)
    {
        for (int row = first; row <= last; ++row)
            m_greyed.insert(row);
        emit dataChanged(index(first), index(last), {Qt::ForegroundRole});
    }

    void append(int count, bool longLast = false)
    {
        beginInsertRows({}, m_count, m_count + count - 1);
        m_count += count;
        m_longLast = longLast;
        endInsertRows();
    }

    void removeLast(int count)
    {
        beginRemoveRows({}, m_count - count, m_count - 1);
        m_count -= count;
        m_longLast = false;
        endRemoveRows();
    }

private:
    int m_count;
    bool m_longLast = false;
    std::set<int> m_greyed;
};

// Rows that fill their own background, as the History window's do.
class FilledRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// Counts the layouts of every row and the parts of the list painted.
template<typename List> class Counting : public List
{
public:
    int layouts = 0;
    QRegion painted;

    void doItemsLayout() override
    {
        ++layouts;
        List::doItemsLayout();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        List::paintEvent(event);
    }
};

template<typename List> void setUp(List &list, Rows &rows)
{
    list.setUniformItemSizes(true);
    list.setItemDelegate(new FilledRows(&list));
    list.setModel(&rows);
    list.resize(200, 150);
    list.show();
}

// Qt lays its rows out and shows or hides its scroll bars on its next turns.
void settle()
{
    for (int n = 0; n < 3; ++n)
        QCoreApplication::processEvents();
}

QList<QRect> rowPlaces(const QListView &list, const Rows &rows)
{
    QList<QRect> places;
    for (int row = 0; row < rows.rowCount({}); ++row)
        places.append(list.visualRect(rows.index(row)));
    return places;
}

// What a scroll bar shows: shown or not, its range, page and place.
QList<int> barOf(const QScrollBar *bar)
{
    return {bar->isVisible(), bar->minimum(), bar->maximum(), bar->pageStep(), bar->value()};
}

// The row under each of a few points of the viewport.
QList<int> rowsUnder(const QListView &list)
{
    QList<int> under;
    for (const QPoint at : {QPoint(3, 1), QPoint(50, 40), QPoint(190, 100), QPoint(10, 149)})
        under.append(list.indexAt(at).row());
    return under;
}

// All a list shows of itself, and where its keyboard and selection are. The
// pixels are those painted, as the screen has them: a part not painted again
// after a change shows there, not in a fresh rendering (grab()).
struct Look
{
    QList<QRect> places;
    QList<int> down;
    QList<int> across;
    QList<int> under;
    int current = -1;
    QList<int> selected;
    QImage pixels;
};

Look lookOf(QListView &list, const Rows &rows)
{
    QList<int> selected;
    for (const QModelIndex &index : list.selectionModel()->selectedIndexes())
        selected.append(index.row());
    return {rowPlaces(list, rows),
            barOf(list.verticalScrollBar()),
            barOf(list.horizontalScrollBar()),
            rowsUnder(list),
            list.currentIndex().row(),
            selected,
            list.screen()->grabWindow(list.winId()).toImage()};
}

void compareLooks(const Look &steps, const Look &qts)
{
    QCOMPARE(steps.places, qts.places);
    QCOMPARE(steps.down, qts.down);
    QCOMPARE(steps.across, qts.across);
    QCOMPARE(steps.under, qts.under);
    QCOMPARE(steps.current, qts.current);
    QCOMPARE(steps.selected, qts.selected);
    QCOMPARE(steps.pixels, qts.pixels);
}

} // namespace

class TestStepList : public QObject
{
    Q_OBJECT

private slots:
    void changedRows_lookAndMeasureAsQtsOwnList_data();
    void changedRows_lookAndMeasureAsQtsOwnList();
    void list_looksAndMovesAsQtsOwnList_data();
    void list_looksAndMovesAsQtsOwnList();
    void newRowAtTheEnd_repaintsOnlyTheRowsItChanges();
};

void TestStepList::changedRows_lookAndMeasureAsQtsOwnList_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("one row") << 2 << 2;
    QTest::newRow("rows on screen") << 1 << 4;
    QTest::newRow("rows on and off screen") << 3 << 150;
}

// The list greys rows as the History window greys the steps undone, and
// returns how it looked before and after, and how often it laid out every row.
template<typename List> std::tuple<Look, Look, int> greyed(int first, int last)
{
    Rows rows(200);
    Counting<List> list;
    setUp(list, rows);
    if (!QTest::qWaitForWindowActive(&list))
        return {};
    settle();
    const Look before = lookOf(list, rows);
    list.layouts = 0;
    rows.grey(first, last);
    settle();
    return {before, lookOf(list, rows), list.layouts};
}

void TestStepList::changedRows_lookAndMeasureAsQtsOwnList()
{
    QFETCH(int, first);
    QFETCH(int, last);
    const auto [qtsBefore, qts, qtsLayouts] = greyed<QListView>(first, last);
    const auto [stepsBefore, steps, stepsLayouts] = greyed<StepList>(first, last);
    compareLooks(stepsBefore, qtsBefore);
    // Qt's list lays every row out again: leaving that out still saves the work.
    QVERIFY(qtsLayouts > 0);
    QCOMPARE(stepsLayouts, 0);
    // And nothing else differs: the rows' places, the scroll bar, the pixels.
    compareLooks(steps, qts);
    QVERIFY(steps.pixels != stepsBefore.pixels); // the greyed rows are drawn anew
}

void TestStepList::list_looksAndMovesAsQtsOwnList_data()
{
    QTest::addColumn<int>("rows"); // at first
    QTest::addColumn<int>("added"); // then, at the end
    QTest::addColumn<int>("removed"); // then, from the end
    QTest::addColumn<bool>("longLast"); // the last row added is wider than the list
    QTest::addColumn<int>("current"); // the row made current and scrolled to, -1 none
    QTest::addColumn<int>("hint"); // how it is scrolled to
    QTest::addColumn<QString>("keys"); // then pressed: u(p), d(own), U, D (page), h(ome), e(nd)
    QTest::newRow("a few rows") << 3 << 0 << 0 << false << 1
                                << int(QAbstractItemView::EnsureVisible) << "du";
    QTest::newRow("no rows") << 0 << 0 << 0 << false << -1 << int(QAbstractItemView::EnsureVisible)
                             << "d";
    QTest::newRow("rows that come to fill the list")
        << 3 << 40 << 0 << false << 42 << int(QAbstractItemView::EnsureVisible) << "";
    QTest::newRow("the newest row of a long list")
        << 500 << 1 << 0 << false << 500 << int(QAbstractItemView::EnsureVisible) << "uuu";
    QTest::newRow("rows removed at the end")
        << 60 << 0 << 25 << false << 34 << int(QAbstractItemView::EnsureVisible) << "U";
    QTest::newRow("all but one removed")
        << 60 << 0 << 59 << false << 0 << int(QAbstractItemView::EnsureVisible) << "d";
    QTest::newRow("a row scrolled to the top")
        << 80 << 0 << 0 << false << 30 << int(QAbstractItemView::PositionAtTop) << "";
    QTest::newRow("a row scrolled to the middle")
        << 80 << 0 << 0 << false << 30 << int(QAbstractItemView::PositionAtCenter) << "";
    QTest::newRow("a row scrolled to the bottom")
        << 80 << 0 << 0 << false << 30 << int(QAbstractItemView::PositionAtBottom) << "";
    QTest::newRow("a row above the rows shown")
        << 80 << 0 << 0 << false << 70 << int(QAbstractItemView::EnsureVisible) << "UUUU";
    QTest::newRow("page down and up")
        << 80 << 0 << 0 << false << 5 << int(QAbstractItemView::EnsureVisible) << "DDUd";
    QTest::newRow("home and end") << 80 << 0 << 0 << false << 40
                                  << int(QAbstractItemView::EnsureVisible) << "ehdeu";
    QTest::newRow("a last row wider than the list")
        << 30 << 1 << 0 << true << 30 << int(QAbstractItemView::EnsureVisible) << "u";
    QTest::newRow("the wide last row removed")
        << 30 << 1 << 1 << true << 29 << int(QAbstractItemView::EnsureVisible) << "";
}

// The list after rows came and went, a row was made current and scrolled to,
// each key and a click in its middle: how it looked after each.
template<typename List>
QList<Look> played(int count, int added, int removed, bool longLast, int current, int hint,
                   const QString &keys)
{
    Rows rows(count);
    List list;
    setUp(list, rows);
    if (!QTest::qWaitForWindowActive(&list))
        return {};
    settle();
    if (added > 0)
        rows.append(added, longLast);
    settle();
    if (removed > 0)
        rows.removeLast(removed);
    settle();
    if (current >= 0) {
        list.setCurrentIndex(rows.index(current));
        list.scrollTo(rows.index(current), QAbstractItemView::ScrollHint(hint));
    }
    settle();
    QList<Look> looks {lookOf(list, rows)};
    for (const QChar key : keys) {
        const Qt::Key pressed = key == u'u' ? Qt::Key_Up
            : key == u'd'                   ? Qt::Key_Down
            : key == u'U'                   ? Qt::Key_PageUp
            : key == u'D'                   ? Qt::Key_PageDown
            : key == u'h'                   ? Qt::Key_Home
                                            : Qt::Key_End;
        QTest::keyClick(&list, pressed);
        settle();
        looks.append(lookOf(list, rows));
    }
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.viewport()->rect().center());
    settle();
    looks.append(lookOf(list, rows));
    return looks;
}

void TestStepList::list_looksAndMovesAsQtsOwnList()
{
    QFETCH(int, rows);
    QFETCH(int, added);
    QFETCH(int, removed);
    QFETCH(bool, longLast);
    QFETCH(int, current);
    QFETCH(int, hint);
    QFETCH(QString, keys);
    const QList<Look> qts = played<QListView>(rows, added, removed, longLast, current, hint, keys);
    const QList<Look> steps = played<StepList>(rows, added, removed, longLast, current, hint, keys);
    QCOMPARE(qts.size(), keys.size() + 2);
    QCOMPARE(steps.size(), qts.size());
    for (int n = 0; n < qts.size(); ++n) {
        qInfo("after %s",
              n == 0                 ? "the rows came and went"
                  : n <= keys.size() ? qPrintable(QStringLiteral("key %1").arg(keys[n - 1]))
                                     : "the click");
        compareLooks(steps[n], qts[n]);
    }
}

// A long game: a new step is one row at the end, shown as the current one.
void TestStepList::newRowAtTheEnd_repaintsOnlyTheRowsItChanges()
{
    Rows rows(2000);
    Counting<StepList> steps;
    setUp(steps, rows);
    QCursor::setPos(steps.mapToGlobal(QPoint(-500, -500))); // no row under the mouse
    QVERIFY(QTest::qWaitForWindowExposed(&steps));
    steps.setCurrentIndex(rows.index(1999));
    steps.scrollTo(rows.index(1999));
    settle();
    const int rowHeight = steps.visualRect(rows.index(0)).height();
    QVERIFY(rowHeight > 0);

    steps.layouts = 0;
    steps.painted = {};
    rows.append(1);
    steps.setCurrentIndex(rows.index(2000));
    steps.scrollTo(rows.index(2000));
    settle();

    QCOMPARE(steps.layouts, 0);
    QCOMPARE(steps.currentIndex().row(), 2000);
    QVERIFY(steps.viewport()->rect().contains(steps.visualRect(rows.index(2000))));
    // The list moved up a row: the new row and the one that was current are
    // painted (with the part of a row below them), and no more.
    QVERIFY(!steps.painted.isEmpty());
    QVERIFY2(steps.painted.boundingRect().height() < 3 * rowHeight,
             qPrintable(QStringLiteral("%1 rows of %2 pixels painted")
                            .arg(double(steps.painted.boundingRect().height()) / rowHeight)
                            .arg(rowHeight)));
}

QTEST_MAIN(TestStepList)
#include "tst_steplist.moc"
