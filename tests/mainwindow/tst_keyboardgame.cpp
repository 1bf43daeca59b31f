// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played from the keyboard alone: every step is a key pressed on
// the widget that has the focus, the focus walked with Tab, and what the game
// holds afterwards is read from the game itself.

#include "accessibleread.h"
#include "controls.h"
#include "keypress.h"
#include "planetrows.h"
#include "testcatalogue.h"

#include "dialogs/techchart.h"
#include "mainwindow/corvane.h"
#include "model/savedgame.h"
#include "planets/planetpanel.h"
#include "widgets/accessibility.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `inside` once the modal window or the menu that the next key opens is up
// and has the keyboard.
void whenOpen(QObject *context, const std::function<void()> &inside)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, inside] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool up = QApplication::activePopupWidget()
            || (modal && QApplication::activeWindow() == modal && modal->isAncestorOf(focused()));
        if (!up)
            return;
        poll->deleteLater();
        inside();
    });
    poll->start(10);
}

// Presses the key once the window named `name` is the active one.
void pressWhenActive(QObject *context, const QString &name, int key, bool *pressed)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, name, key, pressed] {
        QWidget *active = QApplication::activeWindow();
        if (!active || active->objectName() != name)
            return;
        poll->deleteLater();
        *pressed = true;
        press(key);
    });
    poll->start(10);
}

QAction *action(const QObject &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

} // namespace

class TestKeyboardGame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void wholeGame_fromTheKeyboard();
    void playersBar_keys_data();
    void playersBar_keys();
    void notes_keepTheirEditingKeys();
    void mainKeys_reachTheWindowsBesideIt_data();
    void mainKeys_reachTheWindowsBesideIt();
    void escape_closesAndGivesTheKeyboardBack_data();
    void escape_closesAndGivesTheKeyboardBack();
    void addedKeys_workBesideTheMenusOwn_data();
    void addedKeys_workBesideTheMenusOwn();

private:
    std::unique_ptr<Corvane> openWindow();
    // Presses Tab until `name` has the focus; fails when the walk comes round
    // without it, or lands under the set-up panel before START.
    bool tabTo(const Corvane &window, const QString &name);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestKeyboardGame::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

std::unique_ptr<Corvane> TestKeyboardGame::openWindow()
{
    auto window = std::make_unique<Corvane>(shippedCatalogue());
    window->setGamesFolder(m_folder->path());
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window never became active");
    return window;
}

bool TestKeyboardGame::tabTo(const Corvane &window, const QString &name)
{
    const auto *covered = window.findChild<const PlanetPanel *>();
    if (!QApplication::focusWidget())
        QTest::keyClick(const_cast<Corvane *>(&window), Qt::Key_Tab);
    for (int presses = 0; presses < 400; ++presses) {
        if (focusName() == name)
            return true;
        if (!window.game().Started && covered->isAncestorOf(QApplication::focusWidget())) {
            qWarning("Tab reached %s under the set-up panel", qPrintable(focusName()));
            return false;
        }
        if (!press(Qt::Key_Tab))
            return false;
    }
    qWarning("Tab never reached %s", qPrintable(name));
    return false;
}

void TestKeyboardGame::wholeGame_fromTheKeyboard()
{
    const auto window = openWindow();
    const GameModel &game = window->game();

    // Four players: the bar counts the players it shows, Down takes one away.
    QVERIFY(tabTo(*window, QStringLiteral("PlayNumScroll")));
    QVERIFY(press(Qt::Key_Down));
    QVERIFY(press(Qt::Key_PageDown));
    QCOMPARE(game.PlayerCount, 4);
    QCOMPARE(read(focused())->text(QAccessible::Value), QStringLiteral("4"));
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(game.PlayerCount, 5);
    QVERIFY(press(Qt::Key_Down));
    QCOMPARE(game.PlayerCount, 4);

    // Races: typed into player 1's list, picked from player 2's open list.
    QVERIFY(tabTo(*window, QStringLiteral("Race(1)")));
    QTest::keyClicks(focused(), QStringLiteral("Hacan"));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(game.Setup[1].Race, std::string("Hacan"));
    QVERIFY(tabTo(*window, QStringLiteral("Race(2)")));
    QVERIFY(press(Qt::Key_Down, Qt::AltModifier));
    QVERIFY(QApplication::activePopupWidget());
    auto *list = control<QComboBox>(*window, "Race", 2);
    for (int step = 0; step < 8; ++step) {
        if (list->view()->currentIndex().data().toString() == QStringLiteral("Letnev"))
            break;
        QVERIFY(press(Qt::Key_Down));
    }
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(game.Setup[2].Race, std::string("Letnev"));

    // Space on player 1's name opens the identity dialog, with the name to type.
    QVERIFY(tabTo(*window, QStringLiteral("PlayerName(1)")));
    QCOMPARE(focused()->toolTip(), QStringLiteral("Click to name the player"));
    QString typedInto;
    whenOpen(window.get(), [&typedInto] {
        typedInto = focusName();
        QTest::keyClicks(focused(), QStringLiteral("Alexandra"));
        press(Qt::Key_Escape); // closes it, keeping the name
    });
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(typedInto, QStringLiteral("NameEntry"));
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(QApplication::activeWindow(), window.get()); // the keyboard is back
    QCOMPARE(focusName(), QStringLiteral("PlayerName(1)"));
    QCOMPARE(game.Players[1].Name, std::string("Alexandra"));

    QVERIFY(tabTo(*window, QStringLiteral("StartGameButton")));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(game.Started);

    // The Menu key on the first planet row opens Give to; the planet goes to Alexandra.
    const auto *panel = window->findChild<const PlanetPanel *>();
    const int slot = shownSlot(*panel, game, 0);
    QVERIFY(slot >= 0);
    const QString planet = QString::fromStdString(game.Planets[std::size_t(slot)].Name);
    QVERIFY(tabTo(*window, QStringLiteral("InvasionPlanet(0)")));
    QWidget *row = focused();
    QCOMPARE(row->toolTip(),
             QStringLiteral("Drag onto a player, or press the Menu key, to give it"));
    QString chosen;
    whenOpen(window.get(), [&chosen] {
        press(Qt::Key_Down); // "Give to"
        press(Qt::Key_Return); // opens it at its first owner
        for (int step = 0; step < 12; ++step) {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || !menu->activeAction())
                return;
            if (menu->activeAction()->objectName() == QStringLiteral("GiveTo(1)"))
                break;
            press(Qt::Key_Down);
        }
        chosen = QApplication::activePopupWidget()->objectName();
        press(Qt::Key_Return);
    });
    QVERIFY(press(Qt::Key_Menu));
    QCOMPARE(chosen, QStringLiteral("GiveTo"));
    QCOMPARE(int(game.Planets[std::size_t(slot)].Owner), 1);
    const QString told = QStringLiteral("%1 given to Alexandra").arg(planet);
    const auto *notice = window->findChild<const QLabel *>(QStringLiteral("GivenNotice"));
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), told);
    QCOMPARE(focused(), row); // the row has the keyboard again, and says what happened
    QCOMPARE(read(row)->text(QAccessible::Description), told);

    // Player 2's Enviro Comp. box: Letnev does not start with it.
    QVERIFY(tabTo(*window, QStringLiteral("Enviro(2)")));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(game.Setup[2].Enviro != 0);
    QCOMPARE(read(row)->text(QAccessible::Description), row->toolTip()); // said once

    QVERIFY(tabTo(*window, QStringLiteral("SpaceDocks(3)")));
    QCOMPARE(focused()->toolTip(), QStringLiteral("Up or Down changes the space docks"));
    QVERIFY(press(Qt::Key_Up));
    QCOMPARE(game.Setup[3].SpaceDocks, 2);

    // An agreement between Alexandra and player 2.
    QVERIFY(tabTo(*window, QStringLiteral("AddTAbutton")));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(tabTo(*window, QStringLiteral("TradePlayer(1)")));
    QVERIFY(press(Qt::Key_Space));
    QVERIFY(tabTo(*window, QStringLiteral("TradePlayer(2)")));
    QVERIFY(press(Qt::Key_Return));
    QVERIFY(game.Trade.hasAgreement(1, 2));

    // Alt+L opens the Laws menu; Labour Union is put in force, then undone.
    whenOpen(window.get(), [] {
        for (int step = 0; step < 4; ++step) {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (menu->activeAction()
                && menu->activeAction()->objectName() == QStringLiteral("MenuLabour"))
                break;
            press(Qt::Key_Down);
        }
        press(Qt::Key_Return);
    });
    QVERIFY(press(Qt::Key_L, Qt::AltModifier));
    QTRY_VERIFY(game.Law.LabourUnion);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(press(Qt::Key_Z, Qt::ControlModifier));
    QVERIFY(!game.Law.LabourUnion);
    QVERIFY(game.Trade.hasAgreement(1, 2));

    // F2 saves: the name typed, Enter.
    whenOpen(window.get(), [] {
        QTest::keyClicks(focused(), QStringLiteral("keyboard"));
        press(Qt::Key_Return);
    });
    QVERIFY(press(Qt::Key_F2));
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    const SavedGameResult saved
        = readSavedGame(m_folder->filePath(QStringLiteral("keyboard.kor")), window->freshGame());
    QVERIFY2(saved.game, saved.error.c_str());
    QVERIFY(sameRecordedInputs(*saved.game, game));
    QCOMPARE(int(saved.game->Planets[std::size_t(slot)].Owner), 1);

    // Alt+N opens the notes; Escape closes them and the main window has the keyboard.
    QVERIFY(press(Qt::Key_N, Qt::AltModifier));
    QTRY_COMPARE(focusName(), QStringLiteral("Aant"));
    QTest::keyClicks(focused(), QStringLiteral("Round 3"));
    QCOMPARE(game.NotesText, std::string("Round 3"));
    QVERIFY(press(Qt::Key_Escape));
    QTRY_VERIFY(!window->findChild<QWidget *>(QStringLiteral("NoteForm")));
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(game.NotesText, std::string("Round 3"));
}

void TestKeyboardGame::playersBar_keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("players"); // after the key, from the six of the start
    QTest::newRow("Up adds one") << int(Qt::Key_Up) << 7;
    QTest::newRow("Right adds one") << int(Qt::Key_Right) << 7;
    QTest::newRow("Page Up adds one") << int(Qt::Key_PageUp) << 7;
    QTest::newRow("Down takes one away") << int(Qt::Key_Down) << 5;
    QTest::newRow("Left takes one away") << int(Qt::Key_Left) << 5;
    QTest::newRow("Page Down takes one away") << int(Qt::Key_PageDown) << 5;
}

// The bar counts downwards, but its keys go the way of the number it shows.
void TestKeyboardGame::playersBar_keys()
{
    QFETCH(int, key);
    QFETCH(int, players);
    const auto window = openWindow();
    QCOMPARE(window->game().PlayerCount, 6);
    QVERIFY(tabTo(*window, QStringLiteral("PlayNumScroll")));
    QVERIFY(press(key));
    QCOMPARE(window->game().PlayerCount, players);
    QCOMPARE(read(focused())->text(QAccessible::Value), QString::number(players));
}

// Cut, Undo and Redo edit the notes; the game's Exit, Undo and Redo, whose keys
// the notes window shares, stay still.
void TestKeyboardGame::notes_keepTheirEditingKeys()
{
    const auto window = openWindow();
    QVERIFY(tabTo(*window, QStringLiteral("PlayNumScroll")));
    QVERIFY(press(Qt::Key_Down)); // a step the game's Undo could take back
    QCOMPARE(window->game().PlayerCount, 5);

    QVERIFY(press(Qt::Key_N, Qt::AltModifier));
    QTRY_COMPARE(focusName(), QStringLiteral("Aant"));
    auto *box = qobject_cast<QPlainTextEdit *>(focused());
    QVERIFY(box);
    QSignalSpy exits(action(*window, "Quit"), &QAction::triggered);
    QSignalSpy undos(action(*window, "Undo"), &QAction::triggered);
    QSignalSpy redos(action(*window, "Redo"), &QAction::triggered);

    QTest::keyClicks(box, QStringLiteral("Jord lost"));
    QVERIFY(press(Qt::Key_Home, Qt::ShiftModifier));
    QVERIFY(press(Qt::Key_X, Qt::ControlModifier));
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(window->game().NotesText, std::string());
    QVERIFY(press(Qt::Key_Z, Qt::ControlModifier));
    QCOMPARE(box->toPlainText(), QStringLiteral("Jord lost"));
    QCOMPARE(window->game().NotesText, std::string("Jord lost"));
    QVERIFY(press(Qt::Key_Y, Qt::ControlModifier));
    QCOMPARE(box->toPlainText(), QString());
    QVERIFY(press(Qt::Key_Z, Qt::ControlModifier));
    QVERIFY(press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    QCOMPARE(box->toPlainText(), QString());

    QCOMPARE(exits.count(), 0);
    QCOMPARE(undos.count(), 0);
    QCOMPARE(redos.count(), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(window->game().PlayerCount, 5);
}

void TestKeyboardGame::mainKeys_reachTheWindowsBesideIt_data()
{
    QTest::addColumn<QString>("opener"); // the command that opens the window
    QTest::newRow("notes") << QStringLiteral("Notes");
    QTest::newRow("dice roller") << QStringLiteral("Dice");
}

// F-keys open their windows, Alt+letter opens the main window's menu, from the
// notes and the dice roller alike.
void TestKeyboardGame::mainKeys_reachTheWindowsBesideIt()
{
    QFETCH(QString, opener);
    const auto window = openWindow();
    control<QAction>(*window, opener)->trigger();
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != window.get());
    QWidget *beside = QApplication::activeWindow();
    if (!QApplication::focusWidget())
        QTest::keyClick(beside, Qt::Key_Tab);
    QVERIFY(beside->isAncestorOf(focused()));

    for (const auto &[key, opens] :
         {std::pair {Qt::Key_F5, "TechForm"}, std::pair {Qt::Key_F6, "TechForm2"},
          std::pair {Qt::Key_F1, "LoadForm"}, std::pair {Qt::Key_F2, "SaveForm"}}) {
        QString opened;
        whenOpen(window.get(), [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        QVERIFY(press(key));
        QCOMPARE(opened, QLatin1String(opens));
        beside->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(beside));
    }

    QVERIFY(press(Qt::Key_L, Qt::AltModifier));
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("MenuLaws"));
    QVERIFY(press(Qt::Key_Escape));
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestKeyboardGame::escape_closesAndGivesTheKeyboardBack_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::newRow("notes") << QStringLiteral("Notes") << QStringLiteral("NoteForm");
    QTest::newRow("dice roller") << QStringLiteral("Dice") << QStringLiteral("DiceForm");
    QTest::newRow("standard chart") << QStringLiteral("Stech") << QStringLiteral("TechForm");
    QTest::newRow("Hope's End chart") << QStringLiteral("HTech") << QStringLiteral("TechForm2");
}

void TestKeyboardGame::escape_closesAndGivesTheKeyboardBack()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    const auto main = openWindow();
    // The charts are modal: Escape is pressed while the chart runs.
    bool escaped = false;
    pressWhenActive(main.get(), window, Qt::Key_Escape, &escaped);
    control<QAction>(*main, opener)->trigger();
    QTRY_VERIFY(escaped);
    QTRY_VERIFY(!main->findChild<QWidget *>(window));
    QTRY_COMPARE(QApplication::activeWindow(), main.get());
}

void TestKeyboardGame::addedKeys_workBesideTheMenusOwn_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("shown"); // the key the menu shows beside the item
    QTest::newRow("New Game, Ctrl+N")
        << QStringLiteral("new") << QKeySequence(Qt::CTRL | Qt::Key_N) << QString();
    QTest::newRow("Load Game, Ctrl+O")
        << QStringLiteral("LGame") << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("F1");
    QTest::newRow("Exit, Ctrl+Q") << QStringLiteral("Quit") << QKeySequence(Qt::CTRL | Qt::Key_Q)
                                  << QStringLiteral("Ctrl+X");
}

void TestKeyboardGame::addedKeys_workBesideTheMenusOwn()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    QFETCH(QString, shown);
    const auto window = openWindow();
    QAction *menuItem = control<QAction>(*window, item);
    QCOMPARE(menuItem->shortcut().toString(), shown);
    QVERIFY(menuItem->shortcuts().contains(key));
    // The item runs once; what it would do (a dialog, the end) is left out.
    disconnect(menuItem, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(menuItem, &QAction::triggered);
    QTest::keyClick(window.get(), key[0].key(), key[0].keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
}

QTEST_MAIN(TestKeyboardGame)
#include "tst_keyboardgame.moc"
