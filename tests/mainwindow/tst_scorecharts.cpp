// SPDX-License-Identifier: GPL-3.0-or-later
// The Score Charts window over the real main window: after every step, undo,
// redo, New Game and a game shown whole, each line holds the figures the
// player's column showed after each step, which are those a replay of the
// history gives; and the history exported as CSV reads back as the same figures.

#include "controls.h"
#include "csvrows.h"
#include "desktoppalette.h"
#include "dragging.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/gamecommands.h"
#include "model/replay.h"
#include "model/standings.h"
#include "session/gamesession.h"
#include "table/historyexport.h"
#include "table/programlook.h"
#include "table/programsettings.h"
#include "table/scorechart.h"
#include "table/standingsprint.h"
#include "testcatalogue.h"
#include "widgets/contrast.h"
#include "widgets/designlabel.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

// The column labels of each measure, in the order the chart lists them.
const char *const ColumnOf[]
    = {"PlayerInfluence", "PlayerResources", "PlayerCredits", "PlayerPlanets"};

// What each player's column showed: [point][measure][player - 1].
using Shown = QList<std::array<QList<int>, 4>>;

std::array<QList<int>, 4> columns(const Corvane &window)
{
    std::array<QList<int>, 4> figures;
    for (std::size_t m = 0; m < figures.size(); ++m) {
        for (int p = 1; p <= window.game().PlayerCount; ++p)
            figures[m] << control<DesignLabel>(window, ColumnOf[m], p)->text().toInt();
    }
    return figures;
}

QAction *command(const Corvane &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

// The Score Charts window comes from the charts' plugin, which the main window
// loads from beside the test, so the test knows it by its name and its
// controls, as a user does.
QWidget *openCharts(Corvane &window)
{
    command(window, "ViewCharts")->trigger();
    auto *charts = window.findChild<QWidget *>(QStringLiteral("ScoreCharts"));
    if (!charts || !QTest::qWaitForWindowExposed(charts))
        qFatal("the score charts do not show");
    return charts;
}

QChart *chartOf(const QWidget &charts)
{
    return control<QChartView>(charts, QStringLiteral("ScoreChart"))->chart();
}

// The series named in the legend: one per player, in order.
QList<QLineSeries *> linesOf(const QWidget &charts)
{
    QList<QLineSeries *> lines;
    for (QAbstractSeries *series : chartOf(charts)->series()) {
        if (!series->name().isEmpty())
            lines << qobject_cast<QLineSeries *>(series);
    }
    return lines;
}

// The legend's entries as shown.
QList<QLegendMarker *> shownMarkers(const QChart &chart)
{
    QList<QLegendMarker *> shown;
    for (QLegendMarker *marker : chart.legend()->markers()) {
        if (marker->isVisible())
            shown << marker;
    }
    return shown;
}

// Each player's line as drawn, in order.
QList<QList<QPointF>> pointsOf(const QWidget &charts)
{
    QList<QList<QPointF>> lines;
    for (qsizetype p = 1; p <= linesOf(charts).size(); ++p)
        lines << linePoints(*chartOf(charts), int(p));
    return lines;
}

// Chooses the chart from the window's lists.
void choose(QWidget &charts, ChartChoice choice)
{
    control<QComboBox>(charts, QStringLiteral("ChartMeasure"))
        ->setCurrentIndex(int(choice.measure));
    control<QComboBox>(charts, QStringLiteral("ChartAxis"))
        ->setCurrentIndex(choice.along == ChartAxis::Clock ? 1 : 0);
}

// Lets the charts catch up with the change just made, as the event loop does.
void settle()
{
    QCoreApplication::processEvents();
}

// One action of the table through the window's own controls; each is a step.
void act(Corvane &window, int k)
{
    const int players = window.game().PlayerCount;
    const int player = k % players + 1;
    switch (k % 4) {
    case 0:
        Drag(k / 4 % PlanetPanel::Rows).drop(control(window, "InvasionPlayer", player));
        break;
    case 1:
        QTest::mouseClick(control(window, "Enviro", player), Qt::LeftButton);
        break;
    case 2:
        control<QScrollBar>(window, "DockScroll", player)
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    default:
        command(window, "MenuLabour")->trigger();
        break;
    }
}

// The game started with `players`, then `actions` actions, each a step; what the
// columns showed at START and after each step.
Shown play(Corvane &window, int players, int actions)
{
    choosePlayers(window, players);
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    Shown shown {columns(window)};
    for (int k = 0; k < actions; ++k) {
        act(window, k);
        settle();
        shown << columns(window);
    }
    if (window.session().history()->index() != actions)
        qFatal("%d actions made %d steps", actions, window.session().history()->index());
    return shown;
}

// The figure a line shows at x: its point there, or the level of the straight
// piece over it (a line holds only the points where it turns). NaN where it
// shows none: before it, after it, or on a slope.
qreal valueAt(const QList<QPointF> &points, qreal x)
{
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (points[i].x() == x)
            return points[i].y();
        if (points[i].x() > x)
            return i > 0 && points[i - 1].y() == points[i].y() ? points[i].y() : qQNaN();
    }
    return qQNaN();
}

// The step a line reaches.
qreal lastStep(const QList<QPointF> &line)
{
    return line.isEmpty() ? -1 : line.last().x();
}

// Every line of the chart of `measure` against what the columns showed.
void compareLines(QWidget &charts, int measure, const Shown &shown)
{
    choose(charts, {ScoreMeasures[std::size_t(measure)], ChartAxis::Steps});
    const QList<QList<QPointF>> lines = pointsOf(charts);
    QCOMPARE(lines.size(), shown.first()[0].size());
    for (qsizetype p = 0; p < lines.size(); ++p) {
        QCOMPARE(lines[p].first().x(), 0.0);
        QCOMPARE(lastStep(lines[p]), qreal(shown.size() - 1));
        for (qsizetype n = 0; n < shown.size(); ++n) {
            const qreal value = valueAt(lines[p], qreal(n));
            QVERIFY2(value == shown[n][std::size_t(measure)][p],
                     qPrintable(QStringLiteral("%1 of player %2 after %3 steps: %4, shown %5")
                                    .arg(ColumnOf[measure])
                                    .arg(p + 1)
                                    .arg(n)
                                    .arg(value)
                                    .arg(shown[n][std::size_t(measure)][p])));
        }
    }
}

// The chart shown, of `measure` along the steps, against the replay of the
// window's history.
void compareShownWithReplay(Corvane &window, QWidget &charts, ScoreMeasure measure)
{
    const GameHistory history = window.session().stepsDone();
    const std::vector<Statistics> replayed = replayStatistics(*history.game, history.steps);
    const QList<QList<QPointF>> lines = pointsOf(charts);
    QCOMPARE(lines.size(), qsizetype(window.game().PlayerCount));
    for (qsizetype p = 0; p < lines.size(); ++p) {
        QCOMPARE(lastStep(lines[p]), qreal(replayed.size() - 1));
        for (std::size_t n = 0; n < replayed.size(); ++n)
            QCOMPARE(valueAt(lines[p], qreal(n)),
                     qreal(scoreOf(replayed[n].Player[std::size_t(p + 1)], measure)));
    }
}

// The chart of each measure against the replay of the window's history.
void compareWithReplay(Corvane &window, QWidget &charts)
{
    for (const ScoreMeasure measure : ScoreMeasures) {
        choose(charts, {measure, ChartAxis::Steps});
        compareShownWithReplay(window, charts, measure);
    }
}

} // namespace

class TestScoreCharts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lines_holdWhatTheColumnsShowedAfterEachStep_data();
    void lines_holdWhatTheColumnsShowedAfterEachStep();
    void chart_followsUndoRedoNewGameAndAGameShownWhole();
    void openChart_followsEachChangeAsAReplay_data();
    void openChart_followsEachChangeAsAReplay();
    void loadedGame_showsItsWholeHistory();
    void clock_standsEachStepAtItsTime();
    void legend_namesThePlayersInTheirColours();
    void texts_standOutOnEitherDesktop_data();
    void texts_standOutOnEitherDesktop();
    void window_isNonModalAndClosesOnEscape();
    void exportHistory_readsBackAsTheFigures();
    void exportHistory_saysWhyTheFileCannotBeWritten();
    void printStandings_putsEveryPlayerOnAPdfPage_data();
    void printStandings_putsEveryPlayerOnAPdfPage();
    void printStandings_asksForThePrinterFirst();
    void printStandings_proposesTheExportsFolder_data();
    void printStandings_proposesTheExportsFolder();
    void printedChart_showsEveryLineOnWhite_data();
    void printedChart_showsEveryLineOnWhite();

private:
    QTemporaryDir m_settings;
};

void TestScoreCharts::initTestCase()
{
    QVERIFY(m_settings.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
}

void TestScoreCharts::lines_holdWhatTheColumnsShowedAfterEachStep_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("2 players") << 2;
    QTest::newRow("6 players") << 6;
    QTest::newRow("10 players") << 10;
}

void TestScoreCharts::lines_holdWhatTheColumnsShowedAfterEachStep()
{
    QFETCH(int, players);
    Corvane window(testCatalogue(30));
    window.show();
    // Open before the game starts: the chart follows every step as it is made.
    QWidget *charts = openCharts(window);
    const Shown shown = play(window, players, 24);
    for (int measure = 0; measure < 4; ++measure)
        compareLines(*charts, measure, shown);
    compareWithReplay(window, *charts);
}

void TestScoreCharts::chart_followsUndoRedoNewGameAndAGameShownWhole()
{
    Corvane window(testCatalogue(30));
    window.show();
    Shown shown = play(window, 4, 12);
    QWidget *charts = openCharts(window); // opened late: the whole game so far
    compareLines(*charts, 0, shown);

    QAction *undo = command(window, "Undo");
    undo->trigger();
    undo->trigger();
    settle();
    compareLines(*charts, 0, shown.mid(0, shown.size() - 2));
    command(window, "Redo")->trigger();
    settle();
    compareLines(*charts, 1, shown.mid(0, shown.size() - 1));
    // A new step drops the one undone.
    act(window, 1);
    settle();
    compareWithReplay(window, *charts);
    QCOMPARE(lastStep(pointsOf(*charts).first()), 12.0);

    // A game shown whole (as loading shows it) has no steps yet, and other players.
    GameModel other = window.freshGame();
    setPlayerCount(other, 7);
    startPlay(other);
    window.showGame(other);
    settle();
    QCOMPARE(linesOf(*charts).size(), 7);
    QCOMPARE(pointsOf(*charts).first().size(), 1);
    act(window, 0);
    settle();
    compareWithReplay(window, *charts);

    // Closed and opened again, it shows the game as it now is.
    charts->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    act(window, 1);
    charts = openCharts(window);
    compareWithReplay(window, *charts);

    answerNext(&window, QMessageBox::Yes);
    command(window, "new")->trigger();
    settle();
    QCOMPARE(linesOf(*charts).size(), 6);
    QCOMPARE(pointsOf(*charts).first().size(), 1);
}

void TestScoreCharts::openChart_followsEachChangeAsAReplay_data()
{
    QTest::addColumn<int>("measure");
    QTest::newRow("influence") << int(ScoreMeasure::Influence);
    QTest::newRow("planets held") << int(ScoreMeasure::Planets);
}

// The chart as it follows the game without being chosen again: after each
// change it shows what a replay of the history gives.
void TestScoreCharts::openChart_followsEachChangeAsAReplay()
{
    QFETCH(int, measure);
    const auto shown = ScoreMeasure(measure);
    Corvane window(testCatalogue(30));
    window.show();
    QWidget *charts = openCharts(window);
    choose(*charts, {shown, ChartAxis::Steps});
    play(window, 10, 0);
    GameSession &session = window.session();
    QAction *undo = command(window, "Undo");
    const std::vector<std::pair<const char *, std::function<void()>>> changes {
        {"a step", [&] { act(window, 0); }},
        {"three steps at once",
         [&] {
             act(window, 1);
             act(window, 2);
             act(window, 3);
         }},
        {"an undo", [&] { undo->trigger(); }},
        {"two undos at once",
         [&] {
             undo->trigger();
             undo->trigger();
         }},
        {"a step after the undos", [&] { act(window, 2); }},
        {"a jump back", [&] { session.goToStep(5); }},
        {"a jump forward", [&] { session.goToStep(9); }},
        {"a redo", [&] { command(window, "Redo")->trigger(); }},
        {"a jump to START", [&] { session.goToStep(0); }},
        {"a jump and a step at once",
         [&] {
             session.goToStep(10);
             act(window, 3);
         }},
    };
    for (int k = 0; k < 16; ++k) {
        act(window, k);
        settle();
    }
    for (const auto &[what, change] : changes) {
        change();
        settle();
        compareShownWithReplay(window, *charts, shown);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("the chart after %1").arg(QLatin1String(what))));
    }
    QCOMPARE(session.stepsDone().steps.size(), std::size_t(11));
}

void TestScoreCharts::loadedGame_showsItsWholeHistory()
{
    QTemporaryDir games;
    Corvane first(testCatalogue(30));
    first.setGamesFolder(games.path());
    first.show();
    const Shown shown = play(first, 5, 10);
    // Saved with its history, as Save Game saves it.
    QTimer::singleShot(0, &first, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))
            ->setText(QStringLiteral("round.kor"));
        QTest::mouseClick(control(*dialog, QStringLiteral("Sav")), Qt::LeftButton);
    });
    command(first, "SGame")->trigger();
    const QString path = games.filePath(QStringLiteral("round.kor"));
    QVERIFY(QFile::exists(path));

    Corvane second(testCatalogue(30));
    second.show();
    QWidget *charts = openCharts(second);
    second.keeper().openGame(path);
    settle();
    // The chart shows the whole history that came with the game.
    QCOMPARE(lastStep(pointsOf(*charts).first()), qreal(shown.size() - 1));
    for (int measure = 0; measure < 4; ++measure)
        compareLines(*charts, measure, shown);
    // And it goes on where it was.
    command(second, "Undo")->trigger();
    settle();
    compareLines(*charts, 0, shown.mid(0, shown.size() - 1));
}

void TestScoreCharts::clock_standsEachStepAtItsTime()
{
    Corvane window(testCatalogue(30));
    window.show();
    play(window, 3, 5);
    QWidget *charts = openCharts(window);
    choose(*charts, {ScoreMeasure::Resources, ChartAxis::Clock});
    const GameHistory history = window.session().stepsDone();
    QList<qint64> times;
    for (const QDateTime &made : history.made)
        times << made.toMSecsSinceEpoch();
    QCOMPARE(times.size(), 5);
    for (const QList<QPointF> &points : pointsOf(*charts)) {
        // START stands at the first step's time, and each turn at its step's.
        QCOMPARE(qint64(points.first().x()), times.first());
        QCOMPARE(qint64(points.last().x()), times.last());
        for (const QPointF &point : points)
            QVERIFY(times.contains(qint64(point.x())));
    }
    const auto *clock
        = qobject_cast<QDateTimeAxis *>(chartOf(*charts)->axes(Qt::Horizontal).first());
    QVERIFY(clock);
    // A game of a few seconds reads its ticks to the second.
    QCOMPARE(clock->format(), QStringLiteral("HH:mm:ss"));
    // Chosen from the list as the user chooses it.
    control<QComboBox>(*charts, QStringLiteral("ChartAxis"))->setCurrentIndex(0);
    QCOMPARE(lastStep(pointsOf(*charts).first()), 5.0);
}

void TestScoreCharts::legend_namesThePlayersInTheirColours()
{
    Corvane window(testCatalogue(30));
    window.show();
    GameModel game = window.freshGame();
    setPlayerCount(game, 10);
    setPlayerName(game, 1, "Alexandra");
    setPlayerName(game, 2, ""); // named, but left empty
    setPlayerColours(game, 3, Colour::fromRgb(0x123456), Colour::fromRgb(0xFFFFFF));
    startPlay(game);
    window.showGame(game);
    QWidget *charts = openCharts(window);

    const QList<QLineSeries *> lines = linesOf(*charts);
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[0]->name(), QStringLiteral("Alexandra"));
    QCOMPARE(lines[1]->name(), QStringLiteral("Player 2"));
    QCOMPARE(lines[9]->name(), QStringLiteral("Player10"));
    QCOMPARE(lines[2]->pen().color(), QColor(0x123456));
    QCOMPARE(lines[3]->pen().color(), QColor(Qt::black)); // player 4's default colour
    QCOMPARE(shownMarkers(*chartOf(*charts)).size(), 10);
    QVERIFY(chartOf(*charts)->legend()->isVisible());

    // Said in words, and renamed with the game.
    auto *view = control<QChartView>(*charts, QStringLiteral("ScoreChart"));
    QVERIFY2(view->accessibleName().startsWith(
                 QStringLiteral("Influence at START: Alexandra 0, Player 2 0, Player 3 0")),
             qPrintable(view->accessibleName()));
    setPlayerName(game, 2, "Bo");
    window.showGame(game);
    settle();
    QCOMPARE(linesOf(*charts)[1]->name(), QStringLiteral("Bo"));
}

void TestScoreCharts::texts_standOutOnEitherDesktop_data()
{
    addDesktopRows();
}

// The legend's names, the axes' figures and titles, and the window's captions
// stand out 4.5:1 from what they stand on.
void TestScoreCharts::texts_standOutOnEitherDesktop()
{
    QFETCH(QString, scheme);
    const DesktopPalette palette(scheme);
    Corvane window(testCatalogue(30));
    window.show();
    GameModel game = window.freshGame();
    setPlayerCount(game, 10);
    startPlay(game);
    window.showGame(game);
    QWidget *charts = openCharts(window);
    QChart *chart = chartOf(*charts);
    // The chart's face is a gradient: the texts stand out from each of its colours.
    QList<QColor> chartFace;
    if (const QGradient *gradient = chart->backgroundBrush().gradient()) {
        for (const QGradientStop &stop : gradient->stops())
            chartFace << stop.second;
    } else {
        chartFace << chart->backgroundBrush().color();
    }

    QStringList found;
    auto check = [&found](const QString &what, const QColor &text, const QList<QColor> &backs) {
        for (const QColor &back : backs) {
            if (contrastRatio(text, back) < 4.5)
                found << QStringLiteral("%1: %2 on %3, %4:1")
                             .arg(what, text.name(), back.name())
                             .arg(contrastRatio(text, back), 0, 'f', 2);
        }
    };
    const QList<QLegendMarker *> markers = shownMarkers(*chart);
    QCOMPARE(markers.size(), qsizetype {10});
    for (const QLegendMarker *marker : markers)
        check(marker->label(), marker->labelBrush().color(), chartFace);
    for (const QAbstractAxis *axis : chart->axes()) {
        check(axis->titleText() + QLatin1String(" figures"), axis->labelsBrush().color(),
              chartFace);
        check(axis->titleText(), axis->titleBrush().color(), chartFace);
    }
    for (const QLabel *caption : charts->findChildren<QLabel *>())
        check(caption->text(), caption->palette().color(QPalette::WindowText),
              {charts->palette().color(QPalette::Window)});
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestScoreCharts::window_isNonModalAndClosesOnEscape()
{
    Corvane window(testCatalogue(30));
    window.show();
    QWidget *charts = openCharts(window);
    QVERIFY(!charts->isModal());
    QCOMPARE(charts->windowTitle(), QStringLiteral("Score Charts"));
    // The main window's keys reach it: F2 is Save Game.
    bool saving = false;
    QTimer::singleShot(0, &window, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            saving = true;
            modal->close();
        }
    });
    QTest::keyClick(charts, Qt::Key_F2);
    QVERIFY(saving);
    QPointer<QWidget> open(charts);
    QTest::keyClick(control(*charts, QStringLiteral("ChartMeasure")), Qt::Key_Escape);
    QTRY_VERIFY(!open); // closed, and gone until opened again
}

void TestScoreCharts::exportHistory_readsBackAsTheFigures()
{
    Corvane window(testCatalogue(30));
    window.show();
    const Shown shown = play(window, 3, 9);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round 3.csv"));

    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("ExportHistoryDialog"));
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
    command(window, "ExportHistory")->trigger();
    // The next export opens where this one went.
    QCOMPARE(HistoryExport::folder(), folder.path());
    // The file is written off the GUI thread from the history as it was asked
    // for: the game goes on meanwhile.
    const GameHistory history = window.session().stepsDone();
    const std::vector<QDateTime> made = history.made;
    const std::vector<QString> names = history.names;
    command(window, "Undo")->trigger();
    command(window, "MenuLabour")->trigger();
    QThreadPool::globalInstance()->waitForDone();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString fault;
    const QList<QStringList> rows = csvRows(QString::fromUtf8(file.readAll()), &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.at(0),
             QStringList({"Time", "Step", "Player 1 influence", "Player 1 resources",
                          "Player 2 influence", "Player 2 resources", "Player 3 influence",
                          "Player 3 resources"}));
    for (qsizetype n = 1; n < rows.size(); ++n) {
        const QStringList &row = rows.at(n);
        const QDateTime &when = made[std::size_t(n - 1)];
        QCOMPARE(QDateTime::fromString(row[0], Qt::ISODate), when.addMSecs(-when.time().msec()));
        QCOMPARE(row[1], names[std::size_t(n - 1)]);
        for (int p = 0; p < 3; ++p) {
            QCOMPARE(row[2 + 2 * p].toInt(), shown[n][0][p]);
            QCOMPARE(row[3 + 2 * p].toInt(), shown[n][1][p]);
        }
    }
}

void TestScoreCharts::exportHistory_saysWhyTheFileCannotBeWritten()
{
    Corvane window(testCatalogue(30));
    window.show();
    play(window, 2, 2);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone/history.csv"));
    QString said;
    HistoryExport::exportTo(&window, path, window.session().stepsDone());
    QThreadPool::globalInstance()->waitForDone();
    // The failure comes back to the GUI thread, where it is said.
    QTimer::singleShot(0, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("ExportHistoryFailed"));
        said = box->text();
        box->accept();
    });
    QCoreApplication::sendPostedEvents();
    QCOMPARE(said,
             QStringLiteral("The history was not exported: cannot write \"%1\": No such file or "
                            "directory.")
                 .arg(path));
    QVERIFY(!QFile::exists(path));
}

void TestScoreCharts::printStandings_putsEveryPlayerOnAPdfPage_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("2 players") << 2;
    QTest::newRow("10 players") << 10;
}

void TestScoreCharts::printStandings_putsEveryPlayerOnAPdfPage()
{
    QFETCH(int, players);
    Corvane window(testCatalogue(30));
    window.show();
    GameModel game = window.freshGame();
    setPlayerCount(game, players);
    const char *const names[] = {"Alexandra", "Bartholomew", "",     "Dagny", "Emile",
                                 "Femke",     "Gustav",      "Hana", "Ivo",   "Jun"};
    for (int i = 1; i <= players; ++i) {
        if (*names[i - 1])
            setPlayerName(game, i, names[i - 1]);
    }
    chooseRace(game, 1, "Hacan");
    chooseRace(game, 2, "Jol-Nar");
    startPlay(game);
    game.Trade.makeAgreement(1, 2);
    window.showGame(game);
    for (int k = 0; k < 3 * players; ++k)
        act(window, k);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("standings.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QCOMPARE(StandingsPrint::print(printer, window.session().stepsDone(), {}, programLook()),
             QString());

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.waitForFinished(20000) && text.exitCode() == 0,
             qPrintable(text.readAllStandardError()));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(page.count(QLatin1Char('\f')), 1); // one page
    for (const char *heading : {"Rank", "Name", "Race", "Influence", "Resources",
                                "Credits received", "Planets", "Space docks", "Agreements"})
        QVERIFY2(page.contains(QLatin1String(heading)), heading);
    // Each player's row, in turn order, with every figure in its column's order.
    const Standings standings = computeStandings(window.game(), computeStatistics(window.game()));
    QCOMPARE(standings.Rows.size(), std::size_t(players));
    qsizetype from = 0;
    for (const StandingsRow &row : standings.Rows) {
        const QString pattern
            = QStringLiteral("^ *%1 +%2 +%3%4 +%5 +%6 +%7 +%8 *%9 *$")
                  .arg(row.Rank)
                  .arg(QRegularExpression::escape(QString::fromStdString(row.Name)),
                       row.Race.empty()
                           ? QString()
                           : QRegularExpression::escape(QString::fromStdString(row.Race)) + " +")
                  .arg(row.Influence)
                  .arg(row.Resources)
                  .arg(row.CreditsReceived)
                  .arg(row.Planets)
                  .arg(row.SpaceDocks)
                  .arg(QRegularExpression::escape(QString::fromStdString(row.TradesWith)));
        const QRegularExpressionMatch match
            = QRegularExpression(pattern, QRegularExpression::MultilineOption).match(page, from);
        QVERIFY2(match.hasMatch(), qPrintable(pattern + QLatin1Char('\n') + page));
        from = match.capturedEnd();
    }
    // The chart below, along the steps, with every player in its legend.
    QVERIFY(page.indexOf(QLatin1String("Step"), from) > 0);
    for (const StandingsRow &row : standings.Rows)
        QVERIFY2(page.indexOf(QString::fromStdString(row.Name), from) > 0, row.Name.c_str());
}

void TestScoreCharts::printStandings_asksForThePrinterFirst()
{
    Corvane window(testCatalogue(30));
    window.show();
    QString asked;
    QTimer::singleShot(0, &window, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            asked = dialog->objectName();
            dialog->close();
        }
    });
    command(window, "PrintStandings")->trigger();
    QCOMPARE(asked, QStringLiteral("PrintStandingsDialog"));
}

void TestScoreCharts::printStandings_proposesTheExportsFolder_data()
{
    QTest::addColumn<bool>("exported");
    QTest::newRow("nothing exported yet: the documents") << false;
    QTest::newRow("after an export: its folder") << true;
}

// The dialog's "Print to File" proposes standings.pdf in the exports' folder,
// never the home folder; a PDF printed there becomes the exports' folder.
void TestScoreCharts::printStandings_proposesTheExportsFolder()
{
    QFETCH(bool, exported);
    ProgramSettings().clear();
    QTemporaryDir folder;
    if (exported)
        HistoryExport::rememberFolder(folder.path());
    const QString expected = exported
        ? folder.path()
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    Corvane window(testCatalogue(30));
    window.show();
    QString proposed;
    QTimer::singleShot(0, &window, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            proposed = file->text();
        dialog->close();
    });
    command(window, "PrintStandings")->trigger();
    QCOMPARE(proposed, QDir(expected).filePath(QStringLiteral("standings.pdf")));
}

void TestScoreCharts::printedChart_showsEveryLineOnWhite_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("outlined");
    QTest::newRow("white") << QColor(Qt::white) << true;
    QTest::newRow("yellow") << QColor(Qt::yellow) << true;
    QTest::newRow("blue") << QColor(Qt::blue) << false;
}

// On paper the plot area is white, and a line too light for it shows by a dark
// outline; the legend names each player once, in order.
void TestScoreCharts::printedChart_showsEveryLineOnWhite()
{
    QFETCH(QColor, colour);
    QFETCH(bool, outlined);

    Corvane window(testCatalogue(30));
    window.show();
    GameModel game = window.freshGame();
    setPlayerCount(game, 3);
    setPlayerColours(game, 2, Colour::fromRgb(colour.rgb()), Colour::fromRgb(0));
    startPlay(game);
    // Player 2 holds planets, the others none: its line runs apart from theirs.
    for (int p = 1; p < game.PlanetCount; p += 3)
        handOver(game, p, 2);
    window.showGame(game);
    // Two steps that change no figure: every line is one straight piece.
    command(window, "MenuTavrin")->trigger();
    command(window, "MenuTavrin")->trigger();
    const GameHistory history = window.session().stepsDone();
    ScoreHistory scores;
    scores.update(*history.game, history.steps);

    QGraphicsScene scene;
    QChart *chart = makeScoreChart(ChartLook::Paper);
    scene.addItem(chart);
    chart->resize(800, 500);
    showScores(*chart, *history.game, scores, history.made, {}, programLook());
    outlineLightLines(*chart, programLook());
    QCoreApplication::sendPostedEvents();
    QImage page(800, 500, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        scene.render(&painter, QRectF(0, 0, 800, 500), chart->geometry());
    }

    // The plot area's corner, clear of every line.
    const QPoint corner = chart->plotArea().topRight().toPoint() + QPoint(-3, 3);
    QCOMPARE(page.pixelColor(corner).name(), QStringLiteral("#ffffff"));

    // The legend: the three players, in order.
    QStringList legend;
    for (QLegendMarker *marker : chart->legend()->markers()) {
        if (marker->isVisible())
            legend << marker->label();
    }
    QCOMPARE(legend, (QStringList {"Player 1", "Player 2", "Player 3"}));

    // Across the middle of player 2's line: its colour, and beside it a dark
    // outline or the white of the paper.
    QLineSeries *line = nullptr;
    for (QAbstractSeries *series : chart->series()) {
        if (series->name() == QLatin1String("Player 2"))
            line = qobject_cast<QLineSeries *>(series);
    }
    QVERIFY(line && line->count() >= 2);
    const QPointF middle = (line->at(0) + line->at(1)) / 2;
    const QPoint at = chart->mapToPosition(middle, line).toPoint();
    const QColor centre = page.pixelColor(at);
    QVERIFY2(contrastRatio(centre, colour) < 1.5, qPrintable(centre.name()));
    // Outward from the line's middle, the darker of the first two pixels not of
    // its colour: the outline, or the paper and its grid.
    for (const int step : {-1, 1}) {
        double darkest = 0;
        for (int d = 1; d <= 8 && darkest == 0; ++d) {
            const QColor pixel = page.pixelColor(at + QPoint(0, d * step));
            if (contrastRatio(pixel, colour) >= 1.2)
                darkest = std::max(
                    contrastRatio(pixel, Qt::white),
                    contrastRatio(page.pixelColor(at + QPoint(0, (d + 1) * step)), Qt::white));
        }
        QVERIFY2(outlined ? darkest >= 3.0 : darkest < 3.0, qPrintable(QString::number(darkest)));
    }
    // The outline is a series of the same points beneath the line, or none.
    qsizetype outlines = 0;
    for (QAbstractSeries *series : chart->series()) {
        auto *other = qobject_cast<QLineSeries *>(series);
        if (other != line && other->points() == line->points())
            ++outlines;
    }
    QCOMPARE(outlines, qsizetype {outlined ? 1 : 0});
}

QTEST_MAIN(TestScoreCharts)
#include "tst_scorecharts.moc"
