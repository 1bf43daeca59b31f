// SPDX-License-Identifier: GPL-3.0-or-later
// The standings window as the table sees it: the players in the ranking's order
// with the figures the main window shows, after any sequence of actions; laid
// out at any size without a text cut, overprinted or hard to read; full screen
// and back; the main window's keys; and the export, read back.

#include "controls.h"
#include "csvrows.h"
#include "desktoppalette.h"
#include "dragging.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/gamecommands.h"
#include "model/savedgame.h"
#include "model/standings.h"
#include "model/turnorder.h"
#include "session/gamesession.h"
#include "setup/colorselectform.h"
#include "table/historyexport.h"
#include "table/programsettings.h"
#include "table/standingsexport.h"
#include "table/standingswindow.h"
#include "testcatalogue.h"
#include "widgets/contrast.h"
#include "widgets/designlabel.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Player i takes Names[i - 1]. The notes test spells out entries 2 and 5, Bartholomew and Emile,
// in its expected text, so a change of order here breaks it.
const char *const Names[] = {"Alexandra", "Bartholomew", "Chen", "Dagny", "Emile",
                             "Femke",     "Gustav",      "Hana", "Ivo",   "Jun"};
// In the order of the exported file's columns: the export test compares Cells[c] with field c of a
// row and treats index 2, the race, and index 8, the trades, apart. Inserting or moving an entry
// shifts those two numbers.
const char *const Cells[] = {"StandingsRank",      "StandingsName",      "StandingsRace",
                             "StandingsInfluence", "StandingsResources", "StandingsCredits",
                             "StandingsPlanets",   "StandingsDocks",     "StandingsTrades"};

// Triggering the action by its object name takes the path of the menu entry without opening a
// menu.
QAction *command(const QObject &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

// The window is looked up among the main window's children, so it must be parented there. A
// failure aborts the whole run through qFatal instead of failing one test, which lets callers use
// the pointer unchecked.
StandingsWindow *openStandings(Corvane &window)
{
    command(window, "ViewStandings")->trigger();
    auto *standings = window.findChild<StandingsWindow *>();
    if (!standings || !standings->isVisible())
        qFatal("the standings window does not open");
    return standings;
}

// Gives the label's full text. Where a long name is drawn shortened, shownText() holds what is
// drawn, and the two differ.
QString text(const QObject &window, const char *name, int index)
{
    return control<DesignLabel>(window, name, index)->text();
}

// A game in play: the players named (but player 3, and long names where asked),
// races (a Letnev player without agreements), planets, agreements and the
// barred pair.
GameModel gameInPlay(const Corvane &window, int players, const QString &suffix = {})
{
    GameModel game = window.freshGame();
    setPlayerCount(game, players);
    for (int i = 1; i <= players; ++i) {
        // Left without a name of its own, so a game also holds a player with the name the fresh
        // game gave.
        if (i == 3)
            continue;
        setPlayerName(game, i, Names[i - 1] + suffix.toStdString());
    }
    // The races are set whatever the number of players. With two or three players the Letnev
    // player 4 is not in the game, which the notes test uses to get a game without italics.
    chooseRace(game, 2, "Hacan");
    chooseRace(game, 1, "Federation");
    chooseRace(game, 4, "Letnev"); // in italics: no agreement
    startPlay(game);
    // Every third planet that has no owner yet is given away. With 6 players p = 0, 3, 6, 9 go to
    // players 1, 4, 1, 4, so the others get nothing here; with 10 players p = 0, 3, 6, 9 go to 1,
    // 4, 7, 10 and the figures spread wider.
    for (int p = 0; p < game.PlanetCount; ++p) {
        if (game.Planets[static_cast<std::size_t>(p)].Owner == 0 && p % 3 == 0)
            handOver(game, p, 1 + p % players);
    }
    // Player 1 trades with player 2 and with the last player. With two players both lines name the
    // same pair; with four the Letnev player has an agreement and loses the italics, so the layout
    // test works out how many notes to expect.
    game.Trade.makeAgreement(2, 1);
    game.Trade.makeAgreement(1, players);
    game.NoTradeFirst = 3;
    game.NoTradeSecond = players;
    return game;
}

// The visible labels of the window, in its coordinates.
QList<DesignLabel *> shownLabels(const QWidget &window)
{
    // Visibility is asked relative to the window, so the result does not depend on the window
    // itself being on screen. Labels without text are left out, which makes a blank cell show up
    // as a wrong count in the layout test.
    QList<DesignLabel *> labels;
    for (DesignLabel *label : window.findChildren<DesignLabel *>()) {
        if (label->isVisibleTo(&window) && !label->text().isEmpty())
            labels << label;
    }
    return labels;
}

// mapTo() needs the window to be an ancestor of the widget. Labels in different rows have
// different parents, so their boxes can be compared only after this conversion.
QRect inWindow(const QWidget &window, const QWidget *widget)
{
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// The size the text takes as the label draws it, wrapped or not.
QSize drawnSize(const DesignLabel *label, const QString &text)
{
    // Wrapped text is measured in the label's own width with a height of 1 << 20 pixels, in effect
    // no limit, so the result tells how tall the text would like to be. Unwrapped text is as wide
    // as its longest line and one font height per line; an empty text still counts as one line.
    const QFontMetrics metrics(label->font());
    if (label->wordWrap())
        return metrics
            .boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20), Qt::TextWordWrap,
                          text)
            .size();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSize(width, int(lines.size()) * metrics.height());
}

// What the label draws does not fit the room it has.
QString cutText(const DesignLabel *label)
{
    // Measures shownText(), not text(): a name already shortened to end in "..." is judged by what
    // is painted. An empty result means that it fits.
    const QSize drawn = drawnSize(label, label->shownText());
    const QRect room = label->contentsRect();
    const int width = drawn.width();
    const int height = drawn.height();
    if (width <= room.width() && height <= room.height())
        return {};
    return QStringLiteral("%1 '%2' needs %3x%4 in %5x%6")
        .arg(label->objectName(), label->shownText())
        .arg(width)
        .arg(height)
        .arg(room.width())
        .arg(room.height());
}

void saveShot(QWidget &window, const QString &name)
{
    // Pictures are written only when QM_SHOTS names a folder; otherwise the call does nothing, and
    // a failed save does not fail the test.
    const QString folder = qEnvironmentVariable("QM_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

// Runs the real main window and compares the standings window with it. Each test builds its own
// Corvane, so no game carries over; what the tests share is the temporary folder and the settings
// kept in it. Qt Test runs initTestCase() first and then the slots in the order declared, calling
// a slot with the suffix _data for the rows of the test it is named after. Dialogs run modally, so
// the tests queue the answer before they trigger the command that opens one.
class TestStandingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void everyText_standsOut_data();
    void everyText_standsOut();
    void randomActions_showTheRanking_data();
    void randomActions_showTheRanking();
    void followsLoadingAndNewGame();
    void notes_sayTheLawsTheLastChangeAndTheItalics();
    void fullScreen_andEscape();
    void mainWindowKeys_workFromIt();
    void export_readsBackAsShown();
    void export_failureIsSaid();

private:
    // Holds both the settings and the exported files, and is removed with its contents when the
    // test object goes.
    QTemporaryDir m_folder;
};

void TestStandingsWindow::initTestCase()
{
    // Without the folder the settings would have nowhere of their own to go, so nothing else is
    // tried.
    QVERIFY(m_folder.isValid());
    // The export's folder is kept in settings of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    // The variable has to be set before this, the first settings object the tests make, because
    // the location is resolved from the environment.
    ProgramSettings().clear();
}

void TestStandingsWindow::layout_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("suffix"); // after each name
    // An invalid QSize() leaves the window at the size it opens with.
    QTest::addColumn<QSize>("size");
    // False permits shortening but does not demand it: a name that happens to fit may still be
    // shown whole.
    QTest::addColumn<bool>("whole"); // every name shown whole
    // 37 characters with the leading space, so "Alexandra" becomes 46 long. The shorter suffix
    // below adds 12: "Alexandra" comes to 21 and "Bartholomew" to 23, lengths that must still be
    // shown whole.
    const QString moons = QStringLiteral(" of the Twelve Moons of Quellar Prime");
    const QString family = QStringLiteral(" Castellanos"); // 21 letters and more
    QTest::newRow("two players, full HD") << 2 << QString() << QSize(1920, 1080) << true;
    QTest::newRow("six players, full HD") << 6 << QString() << QSize(1920, 1080) << true;
    QTest::newRow("ten players, full HD") << 10 << QString() << QSize(1920, 1080) << true;
    QTest::newRow("ten long names, full HD") << 10 << moons << QSize(1920, 1080) << false;
    QTest::newRow("six long names, full HD") << 6 << moons << QSize(1920, 1080) << false;
    QTest::newRow("six long names, as opened") << 6 << moons << QSize() << false;
    QTest::newRow("ten players, smallest") << 10 << QString() << QSize(480, 270) << true;
    QTest::newRow("two players, tall and narrow") << 2 << moons << QSize(500, 1000) << false;
    QTest::newRow("two 21-letter names, full HD") << 2 << family << QSize(1920, 1080) << true;
    QTest::newRow("two 21-letter names, as opened") << 2 << family << QSize() << true;
    QTest::newRow("four 21-letter names, full HD") << 4 << family << QSize(1920, 1080) << true;
}

// Nothing is cut or overprinted, at any size; long names end in "..." but are
// whole in the tooltip and to assistive technology; at full HD the figures of
// six players are at least 48 pixels tall.
void TestStandingsWindow::layout()
{
    QFETCH(int, players);
    QFETCH(QString, suffix);
    QFETCH(QSize, size);
    QFETCH(bool, whole);

    Corvane window(shippedCatalogue());
    window.show();
    // The game is shown before the standings open, so this test covers the window filled on
    // opening; the random test covers the one that is updated while open.
    window.showGame(gameInPlay(window, players, suffix));
    StandingsWindow *standings = openStandings(window);
    if (size.isValid())
        standings->resize(size);
    // Geometry is read below, and a layout may not have been carried out until the window is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(standings));
    saveShot(*standings, QTest::currentDataTag());

    const QList<DesignLabel *> labels = shownLabels(*standings);
    // A header and nine cells for each player, and the notes beneath: the laws
    // and, while the Letnev player 4 has no agreement, what the italics mean.
    const qsizetype notes = window.game().inGame(4) && !window.game().agreementInPlay(1, 4) ? 2 : 1;
    // With 2 players 9 + 18 + 1 = 28 labels, with 4 players 9 + 36 + 1 = 46, with 6 players 9 + 54
    // + 2 = 65. The four-player game has one note because player 4 trades with player 1 there. The
    // note on the last change is hidden, as the game has no step since its start.
    QCOMPARE(labels.size(), qsizetype {9 + 9 * players} + notes);
    // Faults are gathered rather than failing at the first, so one run lists every label that is
    // wrong at this size.
    QStringList faults;
    for (qsizetype a = 0; a < labels.size(); ++a) {
        const QRect box = inWindow(*standings, labels[a]);
        if (!standings->rect().contains(box))
            faults << labels[a]->objectName() + QLatin1String(" is outside the window");
        if (const QString cut = cutText(labels[a]); !cut.isEmpty())
            faults << cut;
        // Read across a room: no heading below 16 pixels at full HD.
        if (size == QSize(1920, 1080) && labels[a]->font().pixelSize() < 16)
            faults << QStringLiteral("%1 is drawn %2 pixels high")
                          .arg(labels[a]->objectName())
                          .arg(labels[a]->font().pixelSize());
        // Starting at a + 1 compares each pair once and no label with itself.
        for (qsizetype b = a + 1; b < labels.size(); ++b) {
            if (box.intersects(inWindow(*standings, labels[b])))
                faults << labels[a]->objectName() + QLatin1String(" overlaps ")
                        + labels[b]->objectName();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    for (int rank = 1; rank <= players; ++rank) {
        auto *name = control<DesignLabel>(*standings, "StandingsName", rank);
        // QFontInfo tells the font really used after matching, not the one asked for, so a missing
        // family shows up here. It must also scale smoothly, since the text is drawn at sizes that
        // vary with the window.
        QVERIFY(QFontInfo(name->font()).family().contains(QLatin1String("Liberation")));
        QVERIFY(QFontDatabase::isSmoothlyScalable(QFontInfo(name->font()).family()));
        // The accessible name may begin with other words, but it has to end in the full name even
        // where the label draws it shortened.
        const QString spoken = QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name);
        QVERIFY2(spoken.endsWith(name->text()), qPrintable(spoken));
        // Shortened only where the whole name, wrapped or not, has no room.
        if (whole) {
            QCOMPARE(name->shownText(), name->text());
        } else if (name->shownText() != name->text()) {
            QVERIFY2(name->shownText().endsWith(QLatin1String("...")),
                     qPrintable(name->shownText()));
            // The full name is measured as if wrapped in the label's width. Shortening is
            // justified only if that is too tall for the label, or too wide, as when a single word
            // is longer than the line.
            const QSize needs
                = QFontMetrics(name->font())
                      .boundingRect(QRect(0, 0, name->contentsRect().width(), 1 << 20),
                                    Qt::TextWordWrap, name->text())
                      .size();
            QVERIFY2(needs.width() > name->contentsRect().width()
                         || needs.height() > name->contentsRect().height(),
                     qPrintable(name->shownText()));
        }
    }
    if (players == 6 && size == QSize(1920, 1080)) { // long names too
        // The tight bounding box measures the digits as drawn. The font's own height includes room
        // above and below them and would pass the 48 pixel limit with smaller figures.
        const QFontMetrics figures(
            control<DesignLabel>(*standings, "StandingsInfluence", 1)->font());
        const int tall = figures.tightBoundingRect(QStringLiteral("0123456789")).height();
        if (qEnvironmentVariableIsSet("QM_SHOTS"))
            qInfo("figures %d px tall at %d px", tall, standings->figurePixels());
        QVERIFY2(tall >= 48, qPrintable(QString::number(tall)));
    }
}

void TestStandingsWindow::everyText_standsOut_data()
{
    // These rows carry the scheme column that the test fetches.
    addDesktopRows();
}

// Every text stands out 4.5:1 from what it stands on, whatever colour a player
// picks and whatever the desktop's colour scheme.
void TestStandingsWindow::everyText_standsOut()
{
    QFETCH(QString, scheme);
    // Declared ahead of the window, so it exists before any widget is built and is destroyed after
    // them.
    const DesktopPalette palette(scheme);
    Corvane window(shippedCatalogue());
    window.show();
    GameModel game = gameInPlay(window, 10);
    game.NoTradeFirst = game.NoTradeSecond = 0; // a partner "none"
    game.Trade.clear();
    // Opened before the game is shown: each showGame() in the loop has to recolour the open
    // window.
    StandingsWindow *standings = openStandings(window);
    const auto &swatches = ColorSelectForm::swatches();
    // Entry 0 is left out. Swatch 1 goes to player 2, swatch 9 to player 10, swatch 10 to player
    // 1. The game is kept from round to round, so earlier colours stay in place and players not
    // reached yet are checked in the colours they started with.
    for (std::size_t k = 1; k < swatches.size(); ++k) {
        // Each swatch of the identity dialog, and a player's default colours.
        const int player = int(k % 10) + 1;
        setPlayerColours(game, player, Colour::fromRgb(swatches[k].back),
                         Colour::fromRgb(swatches[k].fore));
        window.showGame(game);
        for (DesignLabel *label : shownLabels(*standings)) {
            // A label that fills its own background is measured against that colour; the others
            // let the window's background through.
            const QColor back = label->autoFillBackground()
                ? label->backColour()
                : standings->palette().color(QPalette::Window);
            const double ratio = contrastRatio(label->textColour(), back);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 '%2': %3:1 (%4 on %5)")
                                    .arg(label->objectName(), label->text())
                                    .arg(ratio)
                                    .arg(label->textColour().name(), back.name())));
        }
    }
}

namespace {

// Where the standings differ from what the main window shows: the ranking's
// order, names and figures, and each player's column.
QString differences(const Corvane &window, const StandingsWindow &standings)
{
    // Takes the ranking from the model and the texts from the main window's own labels. An empty
    // result means that the two windows agree.
    const GameModel &game = window.game();
    // A game at its start shows the ranking's start-up captions instead of names.
    const bool atStart = !game.Started && sameRecordedInputs(game, window.freshGame());
    // Counted from 1: order[rank] is the number of the player who holds that rank.
    const TurnOrderList order = rankPlayers(game, computeStatistics(game));
    QStringList faults;
    // The three texts go into one arg() call, which fills the places in a single pass, so a
    // percent sign in a player's name is not taken for a place marker.
    auto same = [&faults](const QString &what, const QString &shown, const QString &expected) {
        if (shown != expected)
            faults << QStringLiteral("%1: shows '%2', the main window '%3'")
                          .arg(what, shown, expected);
    };
    // Runs to the largest number of players rather than the present one, so rows left over from a
    // bigger game are caught if they are still shown.
    for (int rank = 1; rank <= GameModel::MaxPlayers; ++rank) {
        const bool shown = control(standings, "StandingsRow", rank)->isVisibleTo(&standings);
        if (shown != (rank <= game.PlayerCount))
            faults << QStringLiteral("row %1 %2").arg(rank).arg(shown ? "shown" : "hidden");
        if (rank > game.PlayerCount)
            continue;
        // The main window numbers its labels in two ways: PolPlay, PInf and PRes by rank, the
        // player columns by player. If player 4 leads, order[1] is 4 and row 1 is compared with
        // PInf 1 but with PlayerPlanets 4.
        const int slot = order[static_cast<std::size_t>(rank)];
        const QString at = QStringLiteral("rank %1 ").arg(rank);
        if (!atStart)
            same(at + "name", text(standings, "StandingsName", rank),
                 text(window, "PolPlay", rank));
        same(at + "influence", text(standings, "StandingsInfluence", rank),
             text(window, "PInf", rank));
        same(at + "resources", text(standings, "StandingsResources", rank),
             text(window, "PRes", rank));
        same(at + "rank", text(standings, "StandingsRank", rank), QString::number(rank));
        same(at + "planets", text(standings, "StandingsPlanets", rank),
             text(window, "PlayerPlanets", slot));
        same(at + "docks", text(standings, "StandingsDocks", rank),
             text(window, "SpaceDocks", slot));
        same(at + "credits received", text(standings, "StandingsCredits", rank),
             text(window, "PlayerCredits", slot));
        // The main window keeps the caption "Race" for a player without one, where the standings
        // write "none".
        const QString race = text(window, "RaceLabel", slot);
        same(at + "race", text(standings, "StandingsRace", rank),
             race == QLatin1String("Race") ? QStringLiteral("none") : race);
        // Turned into "0" or "1" so that same() can compare and report it like any text.
        same(at + "italics",
             QString::number(control(standings, "StandingsName", rank)->font().italic()),
             QString::number(control(window, "PolPlay", rank)->font().italic()));
        // The rank cell carries the player's colour, so it is compared with the name label of the
        // player, not with anything in the ranking.
        same(at + "colour",
             control<DesignLabel>(standings, "StandingsRank", rank)->backColour().name(),
             control<DesignLabel>(window, "PlayerName", slot)->backColour().name());
    }
    return faults.join(QLatin1Char('\n'));
}

// User actions at random through the real window.
class Actions
{
public:
    // Keeps a reference to the window, which must outlive this object. The same seed draws the
    // same numbers, so a failing row can be run again.
    Actions(Corvane &window, quint32 seed)
        : m_window(window)
        , m_random(seed)
    {
    }

    // Printed with a failure. act() writes its entry before it acts, so the last one names the
    // action that led to the fault.
    QStringList log;

    void setUp(int players)
    {
        choosePlayers(m_window, players);
        for (int i = 1; i <= players; ++i) {
            // About 60 in 100 players choose a race; the others leave it open, which brings the
            // "none" cells into play.
            if (chance(60)) {
                auto *list = control<QComboBox>(m_window, "Race", i);
                chooseRace(m_window, i, list->itemText(pick(0, list->count() - 1)));
            }
        }
        log << QStringLiteral("set up %1 players").arg(players);
    }

    void start()
    {
        // A real click on the button, so the start goes through the same handling as at the table.
        QTest::mouseClick(control(m_window, QStringLiteral("StartGameButton")), Qt::LeftButton);
        log << QStringLiteral("START");
    }

    void act()
    {
        // Read from the game each time rather than kept from setUp(), since loading and undo
        // replace the game's state. The player i is drawn before the action, even for those that
        // do not use it.
        const int players = m_window.game().PlayerCount;
        const int i = pick(1, players);
        // The numbers set the weights: 3 in 12 for dropping a planet, 2 in 12 for undo, and 1 in
        // 12 for each of the other actions.
        switch (pick(0, 11)) {
        case 0:
        case 1:
        case 2: {
            const int row = pick(0, PlanetPanel::Rows - 1);
            // Players count from 1, so target 0 is the drop place that belongs to none of them; it
            // is taken 15 times in 100.
            const int target = chance(15) ? 0 : i;
            log << QStringLiteral("drop row %1 on %2").arg(row).arg(target);
            Drag(row).drop(control(m_window, "InvasionPlayer", target));
            break;
        }
        case 3: {
            // The array lasts only for this statement, but the pointer taken from it is to a
            // string literal and stays valid.
            const char *box = std::array {"Enviro", "SarweenTools", "Micro"}[pick(0, 2)];
            log << QStringLiteral("click %1(%2)").arg(QLatin1String(box)).arg(i);
            QTest::mouseClick(control(m_window, box, i), Qt::LeftButton);
            break;
        }
        case 4: {
            const bool up = chance(50);
            log << QStringLiteral("dock %1 of %2").arg(up ? "up" : "down").arg(i);
            // Steps the scroll bar as its arrows do. The value stays within the bar's range, so a
            // step at either end changes nothing.
            control<QScrollBar>(m_window, "DockScroll", i)
                ->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                   : QAbstractSlider::SliderSingleStepAdd);
            break;
        }
        case 5: {
            // May be the same player as i, so an agreement of a player with himself is tried as
            // well.
            const int other = pick(1, players);
            const bool add = chance(70);
            log << QStringLiteral("%1 %2 %3").arg(add ? "add" : "remove").arg(i).arg(other);
            // The button comes first, as it sets what the two clicks on players mean.
            QTest::mouseClick(
                control(m_window,
                        add ? QStringLiteral("AddTAbutton") : QStringLiteral("RemoveTAButton")),
                Qt::LeftButton);
            QTest::mouseClick(control(m_window, "TradePlayer", i), Qt::LeftButton);
            QTest::mouseClick(control(m_window, "TradePlayer", other), Qt::LeftButton);
            break;
        }
        case 6: {
            const char *law = std::array {"Tres",  "TFree",      "TRestr",
                                          "TStop", "MenuLabour", "MenuTavrin"}[pick(0, 5)];
            log << QStringLiteral("law %1").arg(QLatin1String(law));
            command(m_window, law)->trigger();
            // Tres needs a pair of players once it is in force, given by two clicks, which may
            // fall on the same player. If the trigger has switched the law off, there is no pair
            // to give and no click is made.
            if (qstrcmp(law, "Tres") == 0 && m_window.game().Law.EconomicIndependance) {
                QTest::mouseClick(control(m_window, "TradePlayer", i), Qt::LeftButton);
                QTest::mouseClick(control(m_window, "TradePlayer", pick(1, players)),
                                  Qt::LeftButton);
            }
            break;
        }
        case 7: {
            // Letters beyond ASCII, an empty name, and one with a comma and quotation marks.
            const QString name
                = std::array {QStringLiteral("Zoë"), QStringLiteral("李雷"), QString(),
                              QStringLiteral("Smith, \"Jr.\"")}[pick(0, 3)];
            const int swatch = pick(1, 12);
            log << QStringLiteral("name %1 '%2' colour %3").arg(i).arg(name).arg(swatch);
            // Queued before the click that opens the dialog: that click does not return until the
            // dialog closes, so the answer has to run from within the dialog's own event loop. The
            // name and swatch are captured by value for that reason too.
            QTimer::singleShot(0, &m_window, [name, swatch] {
                QWidget *form = QApplication::activeModalWidget();
                if (!form)
                    return;
                auto *entry = control<QLineEdit>(*form, QStringLiteral("NameEntry"));
                // The old name is removed first, so that committing an empty string really leaves
                // the entry empty.
                entry->selectAll();
                QTest::keyClick(entry, Qt::Key_Delete);
                // Typed as an input method delivers it: letters beyond ASCII too.
                QInputMethodEvent typed;
                typed.setCommitString(name);
                QApplication::sendEvent(entry, &typed);
                QTest::mouseClick(control(*form, "NameColor", swatch), Qt::LeftButton);
                QTest::mouseClick(control(*form, QStringLiteral("ColorOK")), Qt::LeftButton);
            });
            QTest::mouseClick(control(m_window, "PlayerName", i), Qt::LeftButton);
            break;
        }
        case 8:
        case 9:
            log << QStringLiteral("undo");
            command(m_window, "Undo")->trigger();
            break;
        case 10:
            log << QStringLiteral("redo");
            command(m_window, "Redo")->trigger();
            break;
        case 11: {
            // Saved and loaded back, as Load Game replaces the game.
            log << QStringLiteral("load");
            // The game goes through the saved form and back, so whatever the standings need must
            // survive saving.
            const SavedGameResult loaded
                = loadGame(saveGame(m_window.game()), m_window.freshGame());
            // Inside a helper this returns from act() alone; the test asks currentTestFailed()
            // afterwards to stop.
            QVERIFY(loaded.game);
            m_window.showGame(*loaded.game);
            break;
        }
        }
    }

private:
    // bounded() leaves out its upper end, so hi + 1 makes hi reachable: pick(1, 100) gives 1 to
    // 100.
    int pick(int lo, int hi) { return int(m_random.bounded(lo, hi + 1)); }
    // chance(15) holds for the draws 1 to 15 out of 100.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    Corvane &m_window;
    QRandomGenerator m_random;
};

} // namespace

void TestStandingsWindow::randomActions_showTheRanking_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<quint32>("seed");
    // Three sizes with three seeds give nine rows of 40 actions each. Fixed seeds keep the runs
    // repeatable.
    for (const int players : {2, 6, 10}) {
        for (const quint32 seed : {1u, 2u, 3u})
            QTest::addRow("%d players, seed %u", players, seed) << players << seed;
    }
}

// After every action the standings show what the main window shows.
void TestStandingsWindow::randomActions_showTheRanking()
{
    QFETCH(int, players);
    QFETCH(quint32, seed);

    Corvane window(shippedCatalogue());
    window.show();
    // Opened before anything else happens, so each change must reach a window that is already
    // open.
    StandingsWindow *standings = openStandings(window);
    Actions actions(window, seed);
    // QVERIFY2 leaves only this lambda when it fails, so the calling test goes on until it asks
    // whether it has failed.
    auto check = [&] {
        const QString faults = differences(window, *standings);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(actions.log.join(QLatin1String("; ")) + QLatin1Char('\n') + faults));
    };
    check();
    actions.setUp(players);
    check();
    actions.start();
    check();
    for (int step = 0; step < 40; ++step) {
        actions.act();
        // Stops after a failure in act(), and also after one in the check of the step before, so
        // the log ends near the fault.
        if (QTest::currentTestFailed())
            return;
        check();
    }
    // Undo is expected not to reach back past START, and loading to keep the number of players.
    QCOMPARE(window.game().PlayerCount, players);
}

void TestStandingsWindow::followsLoadingAndNewGame()
{
    Corvane window(shippedCatalogue());
    window.show();
    StandingsWindow *standings = openStandings(window);
    window.showGame(gameInPlay(window, 10));
    QCOMPARE(text(*standings, "StandingsName", 10).isEmpty(), false);
    // Each row reads as one sentence, in the order and words of the ranking.
    const StandingsRow first
        = computeStandings(window.game(), computeStatistics(window.game())).Rows.front();
    // The spoken sentence is compared with labels of the main window for name, influence and
    // resources, and with the computed first row for the three counts.
    QCOMPARE(QAccessible::queryAccessibleInterface(control(*standings, "StandingsRow", 1))
                 ->text(QAccessible::Name),
             QStringLiteral("Rank 1, %1, influence %2, resources %3, credits received %4, planets "
                            "%5, space docks %6")
                 .arg(text(window, "PolPlay", 1), text(window, "PInf", 1), text(window, "PRes", 1))
                 .arg(first.CreditsReceived)
                 .arg(first.Planets)
                 .arg(first.SpaceDocks));
    QVERIFY(control(*standings, "StandingsRow", 10)->isVisible());
    QVERIFY2(differences(window, *standings).isEmpty(),
             qPrintable(differences(window, *standings)));
    int italic = 0;
    for (int rank = 1; rank <= 10; ++rank)
        italic += control(*standings, "StandingsName", rank)->font().italic() ? 1 : 0;
    // The Letnev player 4 alone: the agreements in this game are between 1 and 2 and between 1 and
    // 10.
    QCOMPARE(italic, 1);

    // The question is modal and blocks the trigger below, so its answer is arranged first.
    answerNext(&window, QMessageBox::Yes);
    command(window, "new")->trigger();
    QCOMPARE(window.game().PlayerCount, 6);
    QVERIFY(!control(*standings, "StandingsRow", 7)->isVisible());
    // differences() skips the names of a game at its start, so the default name is checked here by
    // hand.
    QCOMPARE(text(*standings, "StandingsName", 1), QStringLiteral("Player 1"));
    QVERIFY2(differences(window, *standings).isEmpty(),
             qPrintable(differences(window, *standings)));
}

// Beneath the table: the laws and house rules in force by the menus' names,
// the barred pair with its law; the last step of the history by its name and
// time, after undo too and from a saved game; and what italics mean while a
// name shows in them.
void TestStandingsWindow::notes_sayTheLawsTheLastChangeAndTheItalics()
{
    Corvane window(shippedCatalogue());
    window.show();
    window.showGame(gameInPlay(window, 6));
    StandingsWindow *standings = openStandings(window);
    // A hidden label gives "(hidden)", so one comparison tests both the text and whether it can be
    // seen.
    const auto note = [standings](const char *name) {
        auto *label = control<DesignLabel>(*standings, QLatin1String(name));
        return label->isVisibleTo(standings) ? label->text() : QStringLiteral("(hidden)");
    };
    // The history's index counts the steps done, so the last one is at index - 1; call this only
    // after a step. The time is taken from the step, not the clock, so a minute that turns during
    // the test does no harm.
    const auto last = [&window](const QString &name) {
        const QDateTime made = window.session().step(window.session().history()->index() - 1).Made;
        return QStringLiteral("Last: %1, %2")
            .arg(name, made.toLocalTime().toString(QStringLiteral("hh:mm")));
    };
    // The game already holds a barred pair, players 3 and 6, but it is not mentioned until its law
    // is in force.
    QCOMPARE(note("StandingsInForce"), QStringLiteral("In force: no law or house rule"));
    QCOMPARE(note("StandingsLast"), QStringLiteral("(hidden)")); // no step since START
    QCOMPARE(note("StandingsItalics"), QStringLiteral("in italics: no trade agreement yet"));
    QVERIFY(control(*standings, "StandingsItalics")->font().italic());

    command(window, "MenuTavrin")->trigger();
    command(window, "MenuLabour")->trigger();
    command(window, "TFree")->trigger();
    // The note has an order of its own: the Tavrin rules were switched on first and still come
    // last.
    QCOMPARE(note("StandingsInForce"),
             QStringLiteral("In force: Labour Union, Free Trade, Tavrin house rules"));
    QCOMPARE(note("StandingsLast"), last(QStringLiteral("Free Trade")));
    command(window, "Tres")->trigger();
    // The two clicks name the pair for the law, players 2 and 5, in place of the 3 and 6 the game
    // began with.
    QTest::mouseClick(control(window, "TradePlayer", 2), Qt::LeftButton);
    QTest::mouseClick(control(window, "TradePlayer", 5), Qt::LeftButton);
    QCOMPARE(note("StandingsInForce"),
             QStringLiteral("In force: Labour Union, Free Trade, Economic Independance "
                            "(Bartholomew and Emile), Tavrin house rules"));
    QCOMPARE(note("StandingsLast"), last(QStringLiteral("Economic Independance")));

    // Undone back to the first step: the history's last step is the house rule.
    for (int k = 0; k < 5; ++k)
        command(window, "Undo")->trigger();
    // The undone steps are still in the history for redo; the note goes by the position, which is
    // now just after step 0.
    QCOMPARE(note("StandingsInForce"), QStringLiteral("In force: Tavrin house rules"));
    QCOMPARE(note("StandingsLast"), last(QStringLiteral("Tavrin house rules")));

    // A step's name read from a saved game is shown on one line and bounded.
    GameModel after = window.game();
    setSpaceDocks(after, 2, 3);
    // 15 characters and 80 letters. Written out in full between "Last: " and the time, with the
    // line break as two characters, it would make 6 + 96 + 7 = 109, so a note below 90 proves that
    // the name was shortened.
    const QString odd = QStringLiteral("Space Docks\nof ") + QString(80, QLatin1Char('B'));
    // The final 1 places the history after its single step, so that step counts as done and is the
    // one named.
    window.session().replace(
        after,
        {HistoryStep(odd.toStdString(), QDateTime::currentDateTimeUtc(), window.game(), after)}, 1);
    QVERIFY2(note("StandingsLast").startsWith(QLatin1String("Last: Space Docks\\nof BBB")),
             qPrintable(note("StandingsLast")));
    QVERIFY2(note("StandingsLast").size() < 90, qPrintable(note("StandingsLast")));

    // A game without the Letnev player: no name in italics, and no note on them.
    window.session().replace(gameInPlay(window, 3));
    // gameInPlay() gives player 4 the Letnev race here too, but a game of three does not include
    // him.
    QCOMPARE(note("StandingsItalics"), QStringLiteral("(hidden)"));
    QCOMPARE(note("StandingsLast"), QStringLiteral("(hidden)"));
}

void TestStandingsWindow::fullScreen_andEscape()
{
    Corvane window(shippedCatalogue());
    window.show();
    StandingsWindow *standings = openStandings(window);
    QVERIFY(QTest::qWaitForWindowExposed(standings));
    QVERIFY(!standings->isFullScreen());
    // Resizable, unlike the main window.
    QVERIFY(standings->minimumSize() != standings->maximumSize());

    // F11 switches full screen on and off. Escape first leaves full screen and keeps the window
    // open; only from the normal state does it close it.
    QTest::keyClick(standings, Qt::Key_F11);
    QVERIFY(standings->isFullScreen());
    QTest::keyClick(standings, Qt::Key_Escape);
    QVERIFY(!standings->isFullScreen());
    QVERIFY(standings->isVisible());
    QTest::keyClick(standings, Qt::Key_F11);
    QTest::keyClick(standings, Qt::Key_F11);
    QVERIFY(!standings->isFullScreen());

    // Becomes null when the window is destroyed, so this tells deletion from mere hiding.
    const QPointer<StandingsWindow> closing(standings);
    QTest::keyClick(standings, Qt::Key_Escape);
    // Waits with the event loop running, as the deletion may come only after the key has been
    // handled.
    QTRY_VERIFY(!closing);
    // Opened again, it is a fresh window showing the game.
    standings = openStandings(window);
    // The old pointer is gone by now, hence the second call to openStandings() above.
    QVERIFY(differences(window, *standings).isEmpty());
}

void TestStandingsWindow::mainWindowKeys_workFromIt()
{
    Corvane window(shippedCatalogue());
    window.show();
    StandingsWindow *standings = openStandings(window);
    // The second of each pair is what a failure prints; the dialog's own title is not compared
    // with it.
    for (const auto &[key, title] :
         {std::pair {Qt::Key_F2, "Save Game"}, std::pair {Qt::Key_F5, "Standard"}}) {
        standings->activateWindow();
        // A shortcut is matched against the active window, so the key would be lost without the
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(standings));
        bool opened = false;
        // The dialog holds up keyClick() until it closes, so closing it is queued before the key
        // is sent.
        QTimer::singleShot(0, &window, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        QTest::keyClick(standings, key);
        QVERIFY2(opened, title);
    }
    // F8, the history: a window of its own beside the main window.
    standings->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(standings));
    // This window is not modal: the key returns at once, and no queued answer is needed.
    QTest::keyClick(standings, Qt::Key_F8);
    auto *history = window.findChild<QWidget *>(QStringLiteral("History"));
    QVERIFY(history && history->isVisible());
}

namespace {

// Answers the export's file dialog with this path.
void answerExport(QObject *context, const QString &path, QString *folder = nullptr)
{
    // Must be called before the command that opens the dialog, as that command returns only when
    // the dialog is closed. If something other than a QFileDialog is open at that moment, nothing
    // is answered.
    QTimer::singleShot(0, context, [path, folder] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Read before selectFile(), which moves the dialog to the folder of the path and would
        // hide where it opened.
        if (folder)
            *folder = dialog->directory().absolutePath();
        dialog->selectFile(path);
        // QFileDialog declares accept() protected while QDialog has it public. The cast gives
        // access, and the virtual call still runs the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
}

// The partners' cell of the window from the file's two fields.
QString partnersAsShown(const QString &tradesWith, const QString &notWith)
{
    // "Hana" and nothing give "Hana"; nothing and "Ivo" give "not with Ivo"; both give "Hana; not
    // with Ivo"; neither gives "none".
    QString shown = tradesWith;
    if (!notWith.isEmpty())
        shown += (shown.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("not with ")
            + notWith;
    return shown.isEmpty() ? QStringLiteral("none") : shown;
}

} // namespace

// The file holds what the window shows, row for row, and the next export starts
// in the same folder.
void TestStandingsWindow::export_readsBackAsShown()
{
    Corvane window(shippedCatalogue());
    window.show();
    GameModel game = gameInPlay(window, 6);
    // A comma, quotation marks and a line break in one field: each would split the row wrongly if
    // the file did not quote it.
    setPlayerName(game, 4, "Smith, \"Jr.\"\nof two lines");
    window.showGame(game);
    StandingsWindow *standings = openStandings(window);

    const QString path = QDir(m_folder.path()).filePath(QStringLiteral("round 3.csv"));
    answerExport(&window, path);
    command(window, "ExportStandings")->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString fault;
    const QList<QStringList> rows = csvRows(QString::fromUtf8(file.readAll()), &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A header and six players. The header is row 0, so a rank is also the index of its row.
    QCOMPARE(rows.size(), qsizetype {7});
    for (int rank = 1; rank <= 6; ++rank) {
        const QStringList &row = rows[rank];
        // One more than the window's nine cells, because the trades cell is made from the last two
        // fields.
        QCOMPARE(row.size(), qsizetype {10});
        for (int c = 0; c < 9; ++c) {
            const QString shown = text(*standings, Cells[c], rank);
            // A player without a race has an empty field in the file but "none" in the window.
            if (c == 2 && shown == QLatin1String("none"))
                QCOMPARE(row[c], QString());
            else if (c == 8)
                QCOMPARE(shown, partnersAsShown(row[8], row[9]));
            else
                QCOMPARE(row[c], shown);
        }
    }

    QString folder;
    // The same answer as before, but this time the folder in which the dialog opened is noted.
    answerExport(&window, QDir(m_folder.path()).filePath(QStringLiteral("again.csv")), &folder);
    command(window, "ExportStandings")->trigger();
    QCOMPARE(folder, QDir(m_folder.path()).absolutePath());
    // Kept in the program's own settings, not under an unknown organisation.
    ProgramSettings settings;
    QVERIFY(settings.keptInFile());
    QVERIFY2(!settings.fileName().contains(QLatin1String("Unknown")),
             qPrintable(settings.fileName()));
    // One folder for every export.
    QCOMPARE(HistoryExport::folder(), QDir(m_folder.path()).absolutePath());
}

void TestStandingsWindow::export_failureIsSaid()
{
    Corvane window(shippedCatalogue());
    window.show();
    // The folder "gone" is never made, so the file cannot be opened for writing.
    const QString path = QDir(m_folder.path()).filePath(QStringLiteral("gone/standings.csv"));
    QString message;
    answerExport(&window, path);
    // The message comes once the dialog has closed: looked for until it shows.
    QTimer poll;
    // A single queued answer would find the file dialog still open. Polling passes over it, since
    // it is not a QMessageBox, and acts on the first message box to appear.
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, &window, [&message, &poll] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Taken before the box is accepted, and the polling stops, so one message is answered
            // and kept.
            message = box->text();
            poll.stop();
            box->accept();
        }
    });
    poll.start();
    command(window, "ExportStandings")->trigger();
    // Both dialogs have closed by the time the trigger returns, so the message is already there.
    // The path is expected in the platform's own notation.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY(!QFile::exists(path));
}

// Supplies main() with an application object and runs the class. The moc file is included below
// because the class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestStandingsWindow)
#include "tst_standingswindow.moc"
