// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it opens: captions, colours, menus, availability, stacking.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "model/statistics.h"
#include "planetrows.h"
#include "planets/planetpanel.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"
#include "widgets/editablelist.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// Checks a freshly built main window, finding its controls by object name. The tests driven by a
// table of rows compare captions, colours, menu entries and fonts on a window that openedWindow
// hands out, and must leave it as they found it. The others show the window, press keys, change
// the number of players or need a catalogue of another size, so each builds a window of its own.
// No test relies on another having run before it, since the shared window is built anew for each
// test function.
class TestCorvane : public QObject
{
    Q_OBJECT

private:
    // The window as it opens, built once per test function and shared by the
    // function's rows, which only read it. A row that looks at player `reach`'s
    // column beyond the six players of the start raises the number of players
    // first, as the user does to see it, in a window of its own.
    const Corvane &openedWindow(int reach = 0)
    {
        // Anything up to 6 needs the window as it opens, so 0 and 4 both give 6, while 10 gives
        // 10.
        const int players = reach > 6 ? reach : 6;
        // The window is kept only while both the test function and the number of players stay the
        // same. Just one is held, so a row for six players after one for ten builds again. The
        // null test comes first because the two keys mean nothing before the first build.
        if (!m_window || m_windowOf != QTest::currentTestFunction() || m_players != players) {
            // The assignment destroys the window before it, so a reference from an earlier call
            // must not be kept; the tests ask again in each row.
            m_window = std::make_unique<Corvane>(testCatalogue(20));
            // The byte array holds its own copy of the name, and the comparison above goes by its
            // characters, not by the pointer.
            m_windowOf = QTest::currentTestFunction();
            m_players = players;
            if (players > 6)
                choosePlayers(*m_window, players);
        }
        // The const reference protects the window only in part: control gives changeable pointers
        // out of it, so a row could still alter what later rows read.
        return *m_window;
    }

    // Empty until openedWindow is first called; owned here, so the last window lives as long as
    // the test object.
    std::unique_ptr<Corvane> m_window;
    // The test function and the number of players that m_window was built for; openedWindow sets
    // both with each new window.
    QByteArray m_windowOf;
    int m_players = 6;

    // Reads a caption from either kind of control that has one. A check box or option button
    // counts as a button, being a QAbstractButton.
    static QString text(const Corvane &window, const QString &name)
    {
        QWidget *w = control(window, name);
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->text();
        // Ends the whole run, so a row naming a control of another kind cannot pass by comparing
        // an empty text.
        qFatal("%s has no caption", qPrintable(name));
    }

private slots:
    // QtTest calls the slot ending in _data for its rows, then the slot of the plain name once for
    // each row.
    void captions_data();
    void captions();
    void playerColours_data();
    void playerColours();
    void menuItems_data();
    void menuItems();
    void shortcuts_reachTheirCommands();
    void controlsAvailableAtStart();
    void windowIsFixed();
    void planetRowsShowTheCatalogue();
    void shortCatalogueLeavesRowsEmpty();
    void setupPanelCoversTurnOrderAndPlanets();
    void fonts_data();
    void fonts();
    void assistiveTechnologyTellsControlsApart();
};

// Each row pairs a control's object name with its exact caption, spaces and line breaks included.
void TestCorvane::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("name label 1") << "PlayerName(1)"
                                  << "Player 1";
    // The number fills two places: "Player 1" and "Player10" are both eight characters long, as
    // "PL 9" and "PL10" are both four.
    QTest::newRow("name label 10 has no space") << "PlayerName(10)"
                                                << "Player10";
    QTest::newRow("trade label 9") << "TradePlayer(9)"
                                   << "PL 9";
    QTest::newRow("trade label 10 has no space") << "TradePlayer(10)"
                                                 << "PL10";
    // Here the number follows a space whatever its length, which makes nine characters for player
    // 10.
    QTest::newRow("planet panel label 10 keeps its space") << "InvasionPlayer(10)"
                                                           << "Player 10";
    // The number in this name is not always a player's: 0 and 20 carry captions of their own.
    QTest::newRow("neutral owner") << "InvasionPlayer(0)"
                                   << "Neutral";
    QTest::newRow("all planets") << "InvasionPlayer(20)"
                                 << "All planets";
    QTest::newRow("count sentence") << "TradeNumber"
                                    << "There are no Trade Agreements in play.";
    // The line break is a carriage return with a line feed; a line feed alone would fail the
    // comparison.
    QTest::newRow("trade information starts on its second line")
        << "TInfo"
        << "\r\nPress Add to make a Trade Agreement";
    QTest::newRow("start button") << "StartGameButton"
                                  << "START";
    QTest::newRow("set-up heading") << "SetupLabel"
                                    << "Game Setup";
    QTest::newRow("credits heading") << "Label3"
                                     << "Receive Credits";
    QTest::newRow("ranking heading") << "Label8"
                                     << "Player";
    QTest::newRow("ranking row") << "PolPlay(10)"
                                 << "Player";
    QTest::newRow("ranking resources") << "PRes(4)"
                                       << "0";
    QTest::newRow("race label") << "RaceLabel(2)"
                                << "Race";
    QTest::newRow("space docks") << "SpaceDocks(6)"
                                 << "1";
    QTest::newRow("credits") << "PlayerCredits(3)"
                             << "0";
    QTest::newRow("green cost") << "PlayerGreenTech(5)"
                                << "30";
    QTest::newRow("yellow cost") << "PlayerYellowTech(1)"
                                 << "30";
    QTest::newRow("expansion option") << "OptionExpand"
                                      << "Expansion";
}

void TestCorvane::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // What columnPlayer finds in the name decides the window: a result of 10 gives one raised to
    // ten players, and a result up to 6 gives the window as it opens.
    const Corvane &window = openedWindow(columnPlayer(name));
    QCOMPARE(text(window, name), caption);
}

// Name label and trade label have columns of their own because their colours can differ: player 3
// is green in one and yellow in the other, player 7 teal and grey.
void TestCorvane::playerColours_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QColor>("nameBack");
    QTest::addColumn<QColor>("nameFore");
    QTest::addColumn<QColor>("tradeBack");
    QTest::addColumn<QColor>("tradeFore");
    // Taken from the palette at run time, so the rows for players 1 and 3 hold under a desktop
    // theme whose text is not pure black. The trade labels beside them are expected in fixed
    // black.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("1 orange") << 1 << QColor(QRgb(0xFF8000)) << windowText << QColor(QRgb(0xFF8000))
                              << QColor(Qt::black);
    QTest::newRow("3 green name, yellow trade")
        << 3 << QColor(QRgb(0x00FF00)) << windowText << QColor(QRgb(0xFFFF00)) << QColor(Qt::black);
    QTest::newRow("4 black") << 4 << QColor(QRgb(0x000000)) << QColor(Qt::white)
                             << QColor(QRgb(0x000000)) << QColor(Qt::white);
    QTest::newRow("7 teal name, grey trade") << 7 << QColor(QRgb(0x008080)) << QColor(Qt::white)
                                             << QColor(QRgb(0x808080)) << QColor(Qt::white);
    QTest::newRow("8 magenta") << 8 << QColor(QRgb(0xFF00FF)) << QColor(Qt::black)
                               << QColor(QRgb(0xFF00FF)) << QColor(Qt::black);
    QTest::newRow("10 red") << 10 << QColor(QRgb(0xFF0000)) << QColor(Qt::white)
                            << QColor(QRgb(0xFF0000)) << QColor(Qt::white);
}

void TestCorvane::playerColours()
{
    QFETCH(int, player);
    QFETCH(QColor, nameBack);
    QFETCH(QColor, nameFore);
    QFETCH(QColor, tradeBack);
    QFETCH(QColor, tradeFore);
    // Rows 1, 3 and 4 share the window of six players; rows 7, 8 and 10 each cause a new one, as
    // each asks for a different number.
    const Corvane &window = openedWindow(player);
    auto *name = control<DesignLabel>(window, QStringLiteral("PlayerName(%1)").arg(player));
    auto *trade = control<DesignLabel>(window, QStringLiteral("TradePlayer(%1)").arg(player));
    QCOMPARE(name->backColour(), nameBack);
    QCOMPARE(name->textColour(), nameFore);
    QCOMPARE(trade->backColour(), tradeBack);
    QCOMPARE(trade->textColour(), tradeFore);
    // A colour that is merely stored need not be seen: QWidget fills its background from the
    // palette only while this flag is on.
    QVERIFY(name->autoFillBackground());
    QVERIFY(name->hasFlatFrame());
    QVERIFY(trade->hasFlatFrame());
}

// An empty key sequence is an expectation too: the row fails if the command gains a shortcut. The
// ampersand in a caption marks the letter used with Alt and is part of the text compared.
void TestCorvane::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new game") << "new"
                              << "New Game" << true << false << QKeySequence();
    QTest::newRow("load game") << "LGame"
                               << "Load Game" << true << false << QKeySequence(Qt::Key_F1);
    QTest::newRow("save game") << "SGame"
                               << "Save Game" << true << false << QKeySequence(Qt::Key_F2);
    // The standard key stands for the platform's own undo binding, so this expectation follows the
    // platform, while redo is expected on Ctrl+Y everywhere.
    QTest::newRow("nothing to undo yet")
        << "Undo"
        << "&Undo" << false << false << QKeySequence(QKeySequence::Undo);
    QTest::newRow("nothing to redo yet")
        << "Redo"
        << "&Redo" << false << false << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("load planet list") << "LoadPlanButton"
                                      << "Load Planet List" << false << false << QKeySequence();
    QTest::newRow("exit") << "Quit"
                          << "E&xit" << true << false << QKeySequence(Qt::CTRL | Qt::Key_X);
    // Disabled and checked at once; shortcuts_reachTheirCommands presses this key to see that
    // nothing happens.
    QTest::newRow("sound checked but unavailable")
        << "MenuSound"
        << "Sound" << false << true << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("house rules") << "MenuTavrin"
                                 << "Tavrin house rules" << true << false << QKeySequence();
    QTest::newRow("notes command") << "Notes"
                                   << "&Notes" << true << false << QKeySequence();
    QTest::newRow("dice command") << "Dice"
                                  << "&Dice Roller" << true << false << QKeySequence();
    QTest::newRow("standard chart") << "Stech"
                                    << "Standard" << true << false << QKeySequence(Qt::Key_F5);
    QTest::newRow("expansion chart") << "HTech"
                                     << "Hope's End" << true << false << QKeySequence(Qt::Key_F6);
    QTest::newRow("modifiers") << "MenuTechMod"
                               << "Tech Modifiers" << true << false << QKeySequence();
    QTest::newRow("labour union") << "MenuLabour"
                                  << "Labour Union" << true << false << QKeySequence();
    QTest::newRow("subsidized studies") << "MenuStudies"
                                        << "Subsidized Studies" << false << false << QKeySequence();
    QTest::newRow("economic independance")
        << "Tres"
        << "Economic Independance" << true << false << QKeySequence();
    QTest::newRow("free trade") << "TFree"
                                << "Free Trade" << true << false << QKeySequence();
    QTest::newRow("trade restrictions") << "TRestr"
                                        << "Trade Restrictions" << true << false << QKeySequence();
    QTest::newRow("trade stop") << "TStop"
                                << "Trade Stop" << true << false << QKeySequence();
    QTest::newRow("about command") << "About"
                                   << "&About" << true << false << QKeySequence();
}

void TestCorvane::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(QKeySequence, shortcut);
    const Corvane &window = openedWindow();
    auto *action = control<QAction>(window, name);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isEnabled(), enabled);
    // QAction also reports false for an action that cannot be checked, so false in a row does not
    // tell the two apart.
    QCOMPARE(action->isChecked(), checked);
    QCOMPARE(action->shortcut(), shortcut);
}

// Needs a window that is shown and active, because Qt matches a window's shortcuts only while it
// has the focus.
void TestCorvane::shortcuts_reachTheirCommands()
{
    Corvane window(testCatalogue(20));
    window.show();
    window.activateWindow();
    // Activation is granted by the window system some time after it is asked for; keys sent
    // earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The working shortcuts show that key presses reach the window's actions;
    // the modal window each opens is closed again at once.
    for (const auto &[name, key] :
         {std::pair {"Stech", Qt::Key_F5}, std::pair {"SGame", Qt::Key_F2},
          std::pair {"LGame", Qt::Key_F1}}) {
        // The modal window of the round before took the activation, so it is asked for again
        // before each key.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy triggered(control<QAction>(window, QLatin1String(name)), &QAction::triggered);
        QString opened;
        // Queued before the key press, because a modal window running its own event loop keeps
        // keyClick from returning until it is closed. The timer fires inside that loop and closes
        // it.
        QTimer::singleShot(0, &window, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // The object name serves as proof that a window opened. It stays empty if none
                // did, and the check after the key press then fails.
                opened = modal->objectName();
                modal->close();
            }
        });
        QTest::keyClick(&window, key);
        // Exactly one: none would mean that the key missed the action, two that it ran the command
        // twice.
        QCOMPARE(triggered.count(), 1);
        QVERIFY2(!opened.isEmpty(), name);
    }

    // Sound stays checked and does nothing.
    window.activateWindow();
    // A count of zero proves something only if the key had an active window to arrive at.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *sound = control<QAction>(window, QStringLiteral("MenuSound"));
    QSignalSpy triggered(sound, &QAction::triggered);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 0);
    // Triggering a checkable action flips its mark, so a mark still set agrees with the count of
    // zero.
    QVERIFY(sound->isChecked());
}

// Has a window of its own because it raises the number of players halfway: columns 1 to 6 are
// checked as the window opens, columns 7 to 10 after the raise, which is done once.
void TestCorvane::controlsAvailableAtStart()
{
    Corvane window(testCatalogue(20));
    for (int i = 1; i <= 10; ++i) {
        // The columns beyond the six players of the start, once the number reaches them.
        if (i == 7)
            choosePlayers(window, 10);
        auto *enviro = control<QCheckBox>(window, QStringLiteral("Enviro(%1)").arg(i));
        auto *sarween = control<QCheckBox>(window, QStringLiteral("SarweenTools(%1)").arg(i));
        auto *micro = control<QCheckBox>(window, QStringLiteral("Micro(%1)").arg(i));
        QVERIFY(enviro->isEnabled());
        QVERIFY(!sarween->isEnabled());
        QVERIFY(!micro->isEnabled());
        QCOMPARE(enviro->checkState(), Qt::Unchecked);
        QCOMPARE(sarween->checkState(), Qt::Unchecked);
        QCOMPARE(micro->checkState(), Qt::Unchecked);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("Race(%1)").arg(i))->count(), 6);
        // The scroll bar stands at 9 while the caption of the docks reads 1 in the captions table:
        // its position is not the number of docks.
        QCOMPARE(control<QScrollBar>(window, QStringLiteral("DockScroll(%1)").arg(i))->value(), 9);
    }
    QVERIFY(control(window, QStringLiteral("OptionNormal"))->isEnabled());
    QVERIFY(control<QAbstractButton>(window, QStringLiteral("OptionNormal"))->isChecked());
    QVERIFY(!control(window, QStringLiteral("OptionExpand"))->isEnabled());
    QVERIFY(!control(window, QStringLiteral("OptionCustom"))->isEnabled());
    // Six names, matching the count of 6 checked for each column above, so comparing them in order
    // covers the whole list.
    const QStringList races = {"Federation", "Hacan", "Jol-Nar", "Letnev", "Sardakk", "Xxcha"};
    auto *race = control<EditableList>(window, QStringLiteral("Race(1)"));
    for (int r = 0; r < races.size(); ++r)
        QCOMPARE(race->itemText(r), races[r]);
    // The text shown is none of the six entries, so no race is picked yet.
    QCOMPARE(race->shownText(), QStringLiteral("Race"));
}

void TestCorvane::windowIsFixed()
{
    Corvane window(testCatalogue(20));
    window.show();
    // The icon check at the end depends on this: a window that is never exposed gets no paint.
    // QTRY_COMPARE then keeps handling events until the sizes match or its time runs out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quellar Manager II"));
    // Measured on the central widget because the height of the menu bar varies with style and
    // font.
    QCOMPARE(window.centralWidget()->size(), QSize(640, 446));
    // Equal limits leave no other size to drag the window to.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The icon follows the first paint.
    QTRY_COMPARE(window.windowIcon().availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

void TestCorvane::planetRowsShowTheCatalogue()
{
    // Thirty planets are more than the panel has rows for, so the scroller gets a range to check:
    // 30 - 12 = 18 steps.
    const auto catalogue = testCatalogue(30);
    Corvane window(catalogue);
    auto *panel = control<PlanetPanel>(window, QStringLiteral("InvasionPic"));
    for (int r = 0; r < PlanetPanel::Rows; ++r) {
        QCOMPARE(shownSlot(*panel, window.game(), r), r);
        QCOMPARE(planetName(*panel, r)->text(), QStringLiteral("P%1").arg(r));
        // Row 5 must read "1 2" and row 7 "3 1". The pair repeats only after twelve slots, so a
        // row showing its neighbour's figures is caught.
        QCOMPARE(resourceInfluence(*panel, r)->text(),
                 QStringLiteral("%1 %2").arg(r % 4).arg(r % 3));
    }
    QCOMPARE(planetScroller(*panel)->maximum(), 30 - 12);
    QCOMPARE(planetScroller(*panel)->value(), 0);
    QCOMPARE(window.game().PlanetCount, 30);
    // The count takes in all thirty planets, also those scrolled out of sight.
    QCOMPARE(computeStatistics(window.game()).PlanetsHeld[0], 30);
}

// Five planets fill slots 0 to 4, so row 4 is the last with a planet and row 5 the first without.
// The scroller's maximum must stop at 0, where 5 - 12 would give -7.
void TestCorvane::shortCatalogueLeavesRowsEmpty()
{
    Corvane window(testCatalogue(5));
    auto *panel = control<PlanetPanel>(window, QStringLiteral("InvasionPic"));
    QCOMPARE(planetScroller(*panel)->maximum(), 0);
    QCOMPARE(shownSlot(*panel, window.game(), 4), 4);
    for (int r = 5; r < PlanetPanel::Rows; ++r) {
        QCOMPARE(shownSlot(*panel, window.game(), r), PlanetPanel::EmptyRow);
        QCOMPARE(planetName(*panel, r)->text(), QString());
    }
}

void TestCorvane::setupPanelCoversTurnOrderAndPlanets()
{
    Corvane window(testCatalogue(20));
    QWidget *central = window.centralWidget();
    // childAt returns the innermost widget at a point, which may be something inside the panel, so
    // the test below accepts the panel and whatever it contains.
    QWidget *setup = control(window, QStringLiteral("GameSetupPic"));
    auto isInSetupPanel
        = [setup](QWidget *w) { return w && (w == setup || setup->isAncestorOf(w)); };
    // A planet row and a ranking row lie under the set-up panel.
    for (const QString &name :
         {QStringLiteral("InvasionPlanet(3)"), QStringLiteral("PolPlay(2)")}) {
        QWidget *hidden = control(window, name);
        // The centre is in the control's own coordinates and childAt expects those of the central
        // widget; mapTo converts through any containers between them.
        const QPoint centre = hidden->mapTo(central, hidden->rect().center());
        QVERIFY2(isInSetupPanel(central->childAt(centre)), qPrintable(name));
    }
    // The race list lies above its race label.
    QWidget *raceLabel = control(window, QStringLiteral("RaceLabel(2)"));
    // geometry is relative to the label's parent, so this point is right only while the label lies
    // directly in the central widget.
    QWidget *on = central->childAt(raceLabel->geometry().center());
    QWidget *race = control(window, QStringLiteral("Race(2)"));
    // The hit may be a part inside the list, so its parents are searched too.
    QVERIFY(on == race || race->isAncestorOf(on));
}

void TestCorvane::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("usual control font") << "PlayerResources(2)"
                                        << "MS Sans Serif" << 8.25 << false;
    QTest::newRow("credits are bold") << "PlayerCredits(2)"
                                      << "MS Sans Serif" << 8.25 << true;
    QTest::newRow("name label is bold") << "PlayerName(5)"
                                        << "MS Sans Serif" << 8.25 << true;
    QTest::newRow("trade information keeps the window font") << "TInfo"
                                                             << "Small Fonts" << 6.75 << false;
    QTest::newRow("all planets in bold Arial") << "InvasionPlayer(20)"
                                               << "Arial" << 8.25 << true;
    QTest::newRow("planet rows in Arial") << "InvasionPlanet(4)"
                                          << "Arial" << 8.25 << false;
    QTest::newRow("player owner labels") << "InvasionPlayer(3)"
                                         << "MS Sans Serif" << 8.25 << false;
    QTest::newRow("race list") << "Race(1)"
                               << "MS Sans Serif" << 8.25 << false;
}

void TestCorvane::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    const Corvane &window = openedWindow();
    const QFont font = control(window, name)->font();
    // QFont gives the family that was asked for, not the one the system found, so this holds on
    // machines without these fonts.
    QCOMPARE(font.family(), family);
    // A font sized in pixels reports -1 here, so the check also shows that the size was set in
    // points.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
}

void TestCorvane::assistiveTechnologyTellsControlsApart()
{
    Corvane window(testCatalogue(20));
    // Controls without visible text are named.
    QCOMPARE(control(window, QStringLiteral("SarweenTools(3)"))->accessibleName(),
             QStringLiteral("Player 3 Sarween Tools"));
    // The player's number is part of the name, since the same control is repeated in every column.
    QCOMPARE(control(window, QStringLiteral("DockScroll(3)"))->accessibleName(),
             QStringLiteral("Player 3 space docks"));
    QCOMPARE(control(window, QStringLiteral("Race(3)"))->accessibleName(),
             QStringLiteral("Player 3 race"));
    QCOMPARE(control(window, QStringLiteral("PlayNumScroll"))->accessibleName(),
             QStringLiteral("Number of players"));
    // Labels showing a figure say what it is first, and keep their text as it is read.
    QWidget *resources = control(window, QStringLiteral("PlayerResources(3)"));
    // The property is empty, so the name checked next has to come from the accessible interface,
    // which puts the description before the current figure.
    QCOMPARE(resources->accessibleName(), QString());
    // Qt keeps this interface and deletes it itself; the test must not.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(resources);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Player 3 resources, 0"));
    // The text interface starts with the figure, so the description belongs to the name alone.
    QCOMPARE(read->textInterface()->text(0, 1), QStringLiteral("0"));
}

// Creates the QApplication before the test object, as widgets and the palette need it, and
// destroys it after, so the window still held in m_window goes first.
QTEST_MAIN(TestCorvane)
#include "tst_corvane.moc"
