// SPDX-License-Identifier: GPL-3.0-or-later
// The History list leaves out QListView's own handling of changed data, which
// lays out every row again: with rows of one size that moves nothing. These
// checks hold it to that against Qt's own list, so that a Qt whose list does
// more there (or no longer lays out) fails here rather than in the window.

#include "table/steplist.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QtTest>

#include <set>

namespace {

// Rows "Step n", some of them greyed, as the History window greys the steps undone.
class Rows : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 200; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return QStringLiteral("Step %1").arg(index.row());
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

private:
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

// Counts the layouts of every row.
template<typename List> class Counting : public List
{
public:
    int layouts = 0;

    void doItemsLayout() override
    {
        ++layouts;
        List::doItemsLayout();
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

QList<QRect> rowPlaces(const QListView &list, const Rows &rows)
{
    QList<QRect> places;
    for (int row = 0; row < rows.rowCount({}); ++row)
        places.append(list.visualRect(rows.index(row)));
    return places;
}

} // namespace

class TestStepList : public QObject
{
    Q_OBJECT

private slots:
    void changedRows_lookAndMeasureAsQtsOwnList_data();
    void changedRows_lookAndMeasureAsQtsOwnList();
};

void TestStepList::changedRows_lookAndMeasureAsQtsOwnList_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("one row") << 2 << 2;
    QTest::newRow("rows on screen") << 1 << 4;
    QTest::newRow("rows on and off screen") << 3 << 150;
}

void TestStepList::changedRows_lookAndMeasureAsQtsOwnList()
{
    QFETCH(int, first);
    QFETCH(int, last);
    Rows qtsRows;
    Rows stepsRows;
    Counting<QListView> qts;
    Counting<StepList> steps;
    setUp(qts, qtsRows);
    setUp(steps, stepsRows);
    QVERIFY(QTest::qWaitForWindowExposed(&qts));
    QVERIFY(QTest::qWaitForWindowExposed(&steps));
    const QImage before = steps.viewport()->grab().toImage();
    QCOMPARE(before, qts.viewport()->grab().toImage());

    qts.layouts = 0;
    steps.layouts = 0;
    qtsRows.grey(first, last);
    stepsRows.grey(first, last);
    QCoreApplication::processEvents(); // Qt lays its rows out on its next turn
    QCoreApplication::processEvents();

    // Qt's list lays every row out again: leaving that out still saves the work.
    QVERIFY(qts.layouts > 0);
    QCOMPARE(steps.layouts, 0);
    // And nothing else differs: the rows' places, the scroll bar, the pixels.
    QCOMPARE(rowPlaces(steps, stepsRows), rowPlaces(qts, qtsRows));
    QCOMPARE(steps.verticalScrollBar()->maximum(), qts.verticalScrollBar()->maximum());
    const QImage after = steps.viewport()->grab().toImage();
    QCOMPARE(after, qts.viewport()->grab().toImage());
    QVERIFY(after != before); // the greyed rows on screen are drawn anew
}

QTEST_MAIN(TestStepList)
#include "tst_steplist.moc"
