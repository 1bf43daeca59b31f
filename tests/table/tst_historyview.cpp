// SPDX-License-Identifier: GPL-3.0-or-later
// The History window: every step since START with its name and time, the game
// as it is marked; choosing a step gives the game that as many Undo or Redo
// give, and the window follows every change of the history.

#include "mainwindow/controls.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "mainwindow/testcatalogue.h"
#include "model/gamecommands.h"
#include "model/savedgame.h"
#include "session/gamesession.h"
#include "table/historyview.h"
#include "widgets/designlabel.h"

#include <QAccessible>
#include <QAction>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QAction *command(const QObject &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

// Six steps after START: two boxes, two laws, two docks.
void play(Corvane &window)
{
    chooseRace(window, 1, QStringLiteral("Letnev"));
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    QTest::mouseClick(control(window, "Enviro", 1), Qt::LeftButton);
    command(window, "MenuLabour")->trigger();
    QTest::mouseClick(control(window, "Enviro", 2), Qt::LeftButton);
    control<QScrollBar>(window, "DockScroll", 3)
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    command(window, "MenuTavrin")->trigger();
    control<QScrollBar>(window, "DockScroll", 3)
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

struct Opened
{
    QWidget *window = nullptr;
    QListView *list = nullptr;
};

Opened openHistory(Corvane &main)
{
    command(main, "ViewHistory")->trigger();
    auto *history = main.findChild<QWidget *>(QStringLiteral("History"));
    if (!history || !QTest::qWaitForWindowExposed(history))
        return {};
    return {history, control<QListView>(*history, QStringLiteral("HistoryList"))};
}

QStringList rows(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

QStringList spokenRows(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
    return texts;
}

int currentRow(const QListView *list)
{
    return list->currentIndex().row();
}

void clickRow(QListView *list, int row)
{
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// What the History window shows and says of each row: its text, the row as a
// screen reader hears it (from the list's accessible interface), greyed or not;
// the current and selected rows; how far it is scrolled and the window's pixels.
struct Shown
{
    QStringList texts;
    QStringList heard;
    QList<bool> greyed;
    int current = -1;
    QList<int> selected;
    int scrolled = -1;
    QImage pixels;
};

// What the window shows, scrolled first to the row `scrolled` at the top when
// one is given.
Shown shownBy(QWidget &window, int scrolled = -1)
{
    auto *list = window.findChild<QListView *>(QStringLiteral("HistoryList"));
    Shown shown;
    if (!list)
        return shown;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return shown;
    QCoreApplication::processEvents();
    shown.texts = rows(list);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list);
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QAccessibleInterface *cell = read ? read->child(row) : nullptr;
        shown.heard << (cell ? cell->text(QAccessible::Name) : QString());
        shown.greyed << list->model()->index(row, 0).data(Qt::ForegroundRole).isValid();
    }
    shown.current = currentRow(list);
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        shown.selected << index.row();
    if (scrolled >= 0) {
        list->verticalScrollBar()->setValue(scrolled);
        QCoreApplication::processEvents();
    }
    shown.scrolled = list->verticalScrollBar()->value();
    // What was painted into the window, as the screen has it: a row left
    // unpainted after a change shows there, not in a fresh rendering (grab()).
    shown.pixels = window.screen()->grabWindow(window.winId()).toImage();
    return shown;
}

using SessionAction = std::function<void(GameSession &)>;

const QStringList PlayedSteps {"START",
                               "Enviro Comp. of Player 1",
                               "Labour Union",
                               "Enviro Comp. of Player 2",
                               "Space Docks of Player 3",
                               "Tavrin house rules",
                               "Space Docks of Player 3"};

} // namespace

Q_DECLARE_METATYPE(SessionAction)

class TestHistoryView : public QObject
{
    Q_OBJECT

private slots:
    void window_showsEveryStepWithItsTime();
    void choosingAStep_givesTheGameOfAsManyUndo_data();
    void choosingAStep_givesTheGameOfAsManyUndo();
    void window_followsEveryChangeOfTheHistory();
    void list_isToldOnlyOfTheRowsThatChange();
    void keys_escapeClosesAndTheMainWindowsKeysWork();
    void viewFollowingTheChanges_showsWhatAFreshViewShows_data();
    void viewFollowingTheChanges_showsWhatAFreshViewShows();
};

void TestHistoryView::window_showsEveryStepWithItsTime()
{
    Corvane main(shippedCatalogue());
    main.show();
    QVERIFY(!main.findChild<QWidget *>(QStringLiteral("History"))); // built when first opened
    play(main);
    const Opened history = openHistory(main);
    QVERIFY(history.list);
    QCOMPARE(history.window->windowTitle(), QStringLiteral("History"));
    QCOMPARE(rows(history.list), PlayedSteps);
    QCOMPARE(currentRow(history.list), 6);

    // Each step read with its number, its name and its time, local, to the second.
    const QStringList spoken = spokenRows(history.list);
    QCOMPARE(spoken[0], QStringLiteral("START, before the first step"));
    for (int n = 1; n < spoken.size(); ++n) {
        const QString time
            = main.session().step(n - 1).Made.toLocalTime().toString(QStringLiteral("hh:mm:ss"));
        QCOMPARE(spoken[n],
                 QStringLiteral("Step %1, %2, made at %3").arg(n).arg(PlayedSteps[n], time));
    }
    QVERIFY(QRegularExpression(QStringLiteral("made at \\d\\d:\\d\\d:\\d\\d$"))
                .match(spoken[3])
                .hasMatch());
}

void TestHistoryView::choosingAStep_givesTheGameOfAsManyUndo_data()
{
    QTest::addColumn<int>("undoneFirst"); // Undo before the window is used
    QTest::addColumn<QString>("how"); // "click", "up", "home" or "down"
    QTest::addColumn<int>("row"); // the row chosen
    QTest::newRow("a click three steps back") << 0 << "click" << 3;
    QTest::newRow("a click on START") << 0 << "click" << 0;
    QTest::newRow("the up arrow") << 0 << "up" << 5;
    QTest::newRow("Home goes to START") << 0 << "home" << 0;
    QTest::newRow("a click on a step undone, as Redo") << 4 << "click" << 5;
    QTest::newRow("the down arrow, as one Redo") << 2 << "down" << 5;
}

void TestHistoryView::choosingAStep_givesTheGameOfAsManyUndo()
{
    QFETCH(int, undoneFirst);
    QFETCH(QString, how);
    QFETCH(int, row);
    Corvane main(shippedCatalogue());
    main.show();
    play(main);
    for (int n = 0; n < undoneFirst; ++n)
        command(main, "Undo")->trigger();
    // The same game, taken there by Undo and Redo.
    Corvane undone(shippedCatalogue());
    undone.show();
    play(undone);
    const int steps = undone.session().history()->count();
    for (int n = steps; n > row; --n)
        command(undone, "Undo")->trigger();

    const Opened history = openHistory(main);
    QVERIFY(history.list);
    history.list->setFocus();
    if (how == QLatin1String("click"))
        clickRow(history.list, row);
    else if (how == QLatin1String("up"))
        QTest::keyClick(history.list, Qt::Key_Up);
    else if (how == QLatin1String("down"))
        QTest::keyClick(history.list, Qt::Key_Down);
    else
        QTest::keyClick(history.list, Qt::Key_Home);

    QCOMPARE(main.session().history()->index(), row);
    QCOMPARE(currentRow(history.list), row);
    QCOMPARE(saveGame(main.game()), saveGame(undone.game()));
    QCOMPARE(command(main, "Undo")->text(), command(undone, "Undo")->text());
    QCOMPARE(command(main, "Redo")->text(), command(undone, "Redo")->text());
    QCOMPARE(control<DesignLabel>(main, "SpaceDocks", 3)->text(),
             control<DesignLabel>(undone, "SpaceDocks", 3)->text());
    // Every step is still there to go back to.
    QCOMPARE(rows(history.list), PlayedSteps);
}

void TestHistoryView::window_followsEveryChangeOfTheHistory()
{
    QTemporaryDir folder;
    Corvane main(shippedCatalogue());
    main.show();
    play(main);
    const QByteArray played = main.session().savedGame();
    const Opened history = openHistory(main);
    QVERIFY(history.list);

    command(main, "Undo")->trigger();
    command(main, "Undo")->trigger();
    QCOMPARE(currentRow(history.list), 4);
    QVERIFY(spokenRows(history.list)[5].endsWith(QStringLiteral(", undone")));
    QVERIFY(!spokenRows(history.list)[4].endsWith(QStringLiteral(", undone")));
    command(main, "Redo")->trigger();
    QCOMPARE(currentRow(history.list), 5);
    // A change from here drops the step undone.
    command(main, "TFree")->trigger();
    QStringList expected = PlayedSteps.mid(0, 6);
    expected << QStringLiteral("Free Trade");
    QCOMPARE(rows(history.list), expected);
    QCOMPARE(currentRow(history.list), 6);

    // New Game: only START.
    answerNext(&main, QMessageBox::Yes);
    command(main, "new")->trigger();
    QCOMPARE(rows(history.list), QStringList {"START"});
    QCOMPARE(currentRow(history.list), 0);

    // A loaded game brings its history, where it was.
    const QString path = folder.filePath(QStringLiteral("played.kor"));
    QCOMPARE(writeSavedGame(path, played), std::string());
    main.keeper().openGame(path);
    QCOMPARE(rows(history.list), PlayedSteps);
    QCOMPARE(currentRow(history.list), 6);
    QCOMPARE(spokenRows(history.list)[2].section(QStringLiteral(", made at "), 1),
             main.session().step(1).Made.toLocalTime().toString(QStringLiteral("hh:mm:ss")));
}

// A long game has thousands of rows: each action must tell the list of the rows
// it changes, not have it read, lay out and repaint them all.
void TestHistoryView::list_isToldOnlyOfTheRowsThatChange()
{
    Corvane main(shippedCatalogue());
    main.show();
    play(main);
    const Opened history = openHistory(main);
    QVERIFY(history.list);
    const QAbstractItemModel *steps = history.list->model();
    QSignalSpy resets(steps, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(steps, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(steps, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(steps, &QAbstractItemModel::dataChanged);
    // Each signal's first and last row.
    const auto span = [](QSignalSpy &spy) {
        QList<QPair<int, int>> rows;
        for (const QList<QVariant> &signal : std::as_const(spy)) {
            // (parent, first, last) or (from, to, roles)
            const bool counted = signal[1].typeId() == QMetaType::Int;
            rows << (counted ? qMakePair(signal[1].toInt(), signal[2].toInt())
                             : qMakePair(signal[0].toModelIndex().row(),
                                         signal[1].toModelIndex().row()));
        }
        spy.clear();
        return rows;
    };
    using Rows = QList<QPair<int, int>>;

    // A new step: its row comes at the end.
    command(main, "TFree")->trigger();
    QCOMPARE(span(inserted), Rows({{7, 7}}));
    QCOMPARE(span(changed), Rows());
    // Undo twice, Redo once: only the row whose step is undone or done again.
    command(main, "Undo")->trigger();
    QCOMPARE(span(changed), Rows({{7, 7}}));
    command(main, "Undo")->trigger();
    QCOMPARE(span(changed), Rows({{6, 6}}));
    command(main, "Redo")->trigger();
    QCOMPARE(span(changed), Rows({{6, 6}}));
    QVERIFY(spokenRows(history.list)[7].endsWith(QStringLiteral(", undone")));
    QVERIFY(!spokenRows(history.list)[6].endsWith(QStringLiteral(", undone")));
    // Choosing START: every step between is undone.
    clickRow(history.list, 0);
    QCOMPARE(main.session().history()->index(), 0);
    QCOMPARE(span(changed), Rows({{1, 6}}));
    clickRow(history.list, 5);
    QCOMPARE(span(changed), Rows({{1, 5}}));
    // A step made after Undo: the rows undone go, the first one replaced.
    command(main, "MenuLabour")->trigger();
    QCOMPARE(span(removed), Rows({{7, 7}}));
    QCOMPARE(span(changed), Rows({{6, 6}}));
    QCOMPARE(rows(history.list).last(), QStringLiteral("Labour Union"));
    QVERIFY(!spokenRows(history.list)[6].endsWith(QStringLiteral(", undone")));
    QCOMPARE(span(inserted), Rows());
    QCOMPARE(resets.size(), 0);
}

void TestHistoryView::keys_escapeClosesAndTheMainWindowsKeysWork()
{
    Corvane main(shippedCatalogue());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    play(main);
    QTest::keyClick(&main, Qt::Key_F8);
    auto *history = main.findChild<QWidget *>(QStringLiteral("History"));
    QVERIFY(history);
    QVERIFY(QTest::qWaitForWindowActive(history));
    auto *list = control<QListView>(*history, QStringLiteral("HistoryList"));
    QTRY_COMPARE(QApplication::focusWidget(), list);

    // Ctrl+Z, which the list follows.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(main.session().history()->index(), 5);
    QCOMPARE(currentRow(list), 5);
    // F5, the main window's standard chart, opens from here too.
    QString opened;
    QTimer::singleShot(0, &main, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    QTest::keyClick(list, Qt::Key_F5);
    QVERIFY(!opened.isEmpty());

    // The chart gave the keyboard back to the main window; the user comes back here.
    history->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(history));
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!main.findChild<QWidget *>(QStringLiteral("History")));
    QCOMPARE(main.session().history()->index(), 5); // closing changes nothing
}

void TestHistoryView::viewFollowingTheChanges_showsWhatAFreshViewShows_data()
{
    QTest::addColumn<SessionAction>("changes");
    const auto docks = [](GameSession &s, int n) {
        for (int k = 0; k < n; ++k) {
            const int player = 1 + k % 6;
            const int count = (s.game().Setup[std::size_t(player)].SpaceDocks + 1) % 11;
            s.act(QStringLiteral("Space Docks of Player %1").arg(player),
                  [player, count](GameModel &g) { setSpaceDocks(g, player, count); });
        }
    };
    QTest::newRow("steps made, more than the list shows")
        << SessionAction([docks](GameSession &s) { docks(s, 60); });
    QTest::newRow("undone, and redone once") << SessionAction([docks](GameSession &s) {
        docks(s, 40);
        for (int k = 0; k < 5; ++k)
            s.history()->undo();
        s.history()->redo();
    });
    QTest::newRow("a step made after undoing") << SessionAction([docks](GameSession &s) {
        docks(s, 40);
        for (int k = 0; k < 7; ++k)
            s.history()->undo();
        docks(s, 1);
    });
    QTest::newRow("a jump far back") << SessionAction([docks](GameSession &s) {
        docks(s, 50);
        s.goToStep(3);
    });
    QTest::newRow("a jump back, then forth") << SessionAction([docks](GameSession &s) {
        docks(s, 50);
        s.goToStep(10);
        s.goToStep(44);
    });
    QTest::newRow("a game with fewer steps loaded") << SessionAction([docks](GameSession &s) {
        docks(s, 50);
        GameSession other(s.startState());
        other.act(QStringLiteral("Number of Players"), [](GameModel &g) { setPlayerCount(g, 6); });
        other.startPlay();
        docks(other, 12);
        other.history()->undo();
        std::vector<HistoryStep> steps;
        for (const HistoryStep *step : other.steps())
            steps.push_back(*step);
        s.load(other.game(), std::move(steps), other.done());
    });
    QTest::newRow("New Game") << SessionAction([docks](GameSession &s) {
        docks(s, 30);
        s.newGame();
    });
}

// The window follows each change by the rows it concerns; what it then shows
// is what a window opened on the history as it now is shows.
void TestHistoryView::viewFollowingTheChanges_showsWhatAFreshViewShows()
{
    QFETCH(SessionAction, changes);
    GameSession session(startState(shippedCatalogue()));
    session.act(QStringLiteral("Number of Players"), [](GameModel &g) { setPlayerCount(g, 6); });
    session.startPlay();
    HistoryView following;
    following.follow({SessionChange::Kind::Replaced}, session.steps(), session.done());
    connect(&session, &GameSession::changed, &following, [&](const SessionChange &change) {
        following.follow(change, session.steps(), session.done());
    });
    following.show();
    QVERIFY(QTest::qWaitForWindowExposed(&following));
    changes(session);
    const Shown followed = shownBy(following);
    following.close();

    HistoryView fresh;
    fresh.follow({SessionChange::Kind::Replaced}, session.steps(), session.done());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Scrolled as far: a fresh window shows the current row from the top of
    // the list, the one following from where it was.
    const Shown anew = shownBy(fresh, followed.scrolled);

    QCOMPARE(followed.texts.size(), int(session.steps().size()) + 1);
    QCOMPARE(followed.texts, anew.texts);
    QCOMPARE(followed.heard, anew.heard);
    QCOMPARE(followed.greyed, anew.greyed);
    QCOMPARE(followed.current, int(session.done()));
    QCOMPARE(followed.current, anew.current);
    QCOMPARE(followed.selected, anew.selected);
    QCOMPARE(followed.scrolled, anew.scrolled);
    QCOMPARE(followed.pixels, anew.pixels);
}

QTEST_MAIN(TestHistoryView)
#include "tst_historyview.moc"
