// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in every window of the program, read through Qt's
// accessibility interfaces as assistive technology reads them: each control
// named in the words of the game and apart from the others, each figure with its
// meaning and its current value, each thing that acts on a click pressable, the
// bars in the units they show, and the words for what is only drawn.

#include "accessibleread.h"
#include "controls.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/gamecommands.h"
#include "model/planetview.h"
#include "planetrows.h"
#include "planets/planetpanel.h"
#include "setup/colorselectform.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>

namespace {

// Walks the accessibility trees of the main window and its dialogs and compares what they say with
// the game. The helpers come first: collect gathers nodes, faultsOf turns them into complaints,
// and mainWindow and otherWindows require that there are none. The other tests mostly show a
// prepared game, act through accessible interfaces or input events, then compare names, values and
// the game. Each test function makes its own Corvane; what they share is one temporary folder and
// g_told, cleared before the menu walk that fills it. Checks on an open menu or modal window run
// from timers, inside that window's event loop.
QAccessibleInterface *read(const QObject &window, const QString &name)
{
    return read(control<QObject>(window, name));
}

// Just the name. A spin box keeps its count in the Value text and news arrives in the Description,
// so tests that want those ask the node themselves.
QString spoken(const QObject &window, const QString &name)
{
    return read(window, name)->text(QAccessible::Name);
}

// A node that cannot act has no action interface and answers false here, so callers may ask it of
// plain text as well as of buttons.
bool offers(QAccessibleInterface *node, const QString &action)
{
    QAccessibleActionInterface *acting = node->actionInterface();
    return acting && acting->actionNames().contains(action);
}

// What holds controls and needs no name of its own.
bool isContainer(QAccessible::Role role)
{
    // These roles may have an empty name in faultsOf. A container that does have a name still
    // takes part in the search for duplicate names, but not in the checks on figures and presses.
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Border:
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::MenuBar:
    case QAccessible::PopupMenu:
    case QAccessible::Separator:
    case QAccessible::Graphic: // the About window's pictures
        return true;
    default:
        return false;
    }
}

// Every node below `node` the user meets: what is shown, and the menus, whose
// items a menu bar opens; a list box's parts belong to it.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &into)
{
    // The items of a closed menu count as invisible, yet the user can reach them. Invisibility is
    // therefore ignored for a popup menu and for whatever lies directly in one; elsewhere an
    // invisible node is dropped together with its whole subtree.
    const bool inMenu = node->role() == QAccessible::PopupMenu;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child
            || (child->state().invisible && !inMenu && child->role() != QAccessible::PopupMenu))
            continue;
        // A node is added before its children, so the list runs in tree order, which
        // spaceDocks_areOneControl relies on when it compares names in sequence. The starting node
        // itself is not added.
        into << child;
        if (child->role() != QAccessible::ComboBox)
            collect(child, into);
    }
}

// The object name comes first because the tests find controls by it. Nodes without an object, or
// whose object is unnamed, fall back to their spoken name, and the role number helps when that is
// empty too.
QString describe(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    const QString name = object && !object->objectName().isEmpty() ? object->objectName()
                                                                   : node->text(QAccessible::Name);
    return QStringLiteral("%1 (role %2)").arg(name).arg(int(node->role()));
}

// A label that captions another control: the control carries the name.
bool isCaption(QAccessibleInterface *node)
{
    // A label with a buddy reports that buddy under the Labelled relation. Its text usually
    // repeats the buddy's name, so faultsOf leaves such labels out of the duplicate search.
    return node->role() == QAccessible::StaticText
        && !node->relations(QAccessible::Labelled).isEmpty();
}

// The faults a screen reader user meets in a window's tree.
QStringList faultsOf(QWidget *window)
{
    // Matches whole numbers, with an optional sign, and several of them parted by single spaces:
    // "4", "+3" and "1 1" are figures, "P2" and "Ale" are not.
    static const QRegularExpression figure(QStringLiteral("^[+-]?\\d+( \\d+)*$"));
    QList<QAccessibleInterface *> nodes;
    collect(read(window), nodes);
    QStringList faults;
    QHash<QString, QString> named; // lower-case name -> the node so named
    for (QAccessibleInterface *node : std::as_const(nodes)) {
        const QString name = node->text(QAccessible::Name);
        const QAccessible::Role role = node->role();
        // A name of blanks counts as none. Whether or not that is a fault, the node is finished
        // here, since the later checks all compare its name or assume it has one.
        if (name.trimmed().isEmpty()) {
            if (!isContainer(role))
                faults << describe(node) + QLatin1String(" has no name");
            continue;
        }
        if (!isCaption(node)) {
            // Names that differ only in case sound the same, so they clash. The insert below
            // replaces the earlier entry, which means a third node of one name is reported against
            // the second, not the first.
            const QString key = name.toLower();
            if (named.contains(key))
                faults << QStringLiteral("'%1' names both %2 and %3")
                              .arg(name, named.value(key), describe(node));
            named.insert(key, describe(node));
        }
        if (isContainer(role))
            continue;
        if (const auto *label = qobject_cast<const DesignLabel *>(node->object())) {
            // Line breaks and runs of blanks on the label are folded to single spaces, because the
            // spoken text has none and the figure pattern allows just one between numbers.
            const QString shown = label->text().simplified();
            // A label read as a spin box splits its content: the name stays fixed and the count is
            // the value, as in "Player 1 space docks" with value "3". Other labels carry what they
            // show inside the name, which the branches after this one check.
            if (role == QAccessible::SpinBox) {
                // A count read after its name, as a spin box's value is.
                if (node->text(QAccessible::Value) != shown)
                    faults << QStringLiteral("%1 shows '%2' but its value is '%3'")
                                  .arg(describe(node), shown, node->text(QAccessible::Value));
                if (name != label->meaning())
                    faults << QStringLiteral("%1 is named '%2', not by its meaning '%3'")
                                  .arg(describe(node), name, label->meaning());
            } else if (!name.contains(shown)) {
                // The figure has to end the name after a comma. "Alexandra, resources, 4" passes;
                // "4 resources" contains the figure and so passes the test before, but fails this
                // one.
                faults << QStringLiteral("%1 shows '%2' but is named '%3'")
                              .arg(describe(node), shown, name);
            } else if (figure.match(shown).hasMatch()
                       && !name.endsWith(QLatin1String(", ") + shown)) {
                faults << QStringLiteral("%1 shows the figure %2 without its meaning first: '%3'")
                              .arg(describe(node), shown, name);
            }
            // Both halves are required: the button role tells the user that the label can be
            // pressed, and the press action lets assistive technology do it.
            if ((label->actsOnClick() || label->opensMenu())
                && (role != QAccessible::Button
                    || !offers(node, QAccessibleActionInterface::pressAction())))
                faults << describe(node) + QLatin1String(" acts on a click but cannot be pressed");
        }
        // Covers real buttons by class and everything else by role. One of three actions is
        // enough, since a check box toggles and a menu item with a submenu shows it rather than
        // being pressed. Disabled nodes are exempt.
        const bool button = qobject_cast<const QAbstractButton *>(node->object())
            || role == QAccessible::Button || role == QAccessible::MenuItem;
        if (button && !(node->state().disabled)
            && !offers(node, QAccessibleActionInterface::pressAction())
            && !offers(node, QAccessibleActionInterface::toggleAction())
            && !offers(node, QAccessibleActionInterface::showMenuAction()))
            faults << describe(node) + QLatin1String(" acts on a click but cannot be pressed");
        if ((role == QAccessible::ScrollBar || role == QAccessible::SpinBox)
            && !node->valueInterface())
            faults << describe(node) + QLatin1String(" has no value");
    }
    // Everything the user sees is in the tree.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // The reverse check, from widgets to nodes. Widgets of other windows that are children of
        // this one are left out, as are unnamed ones and those Qt names for its own use with the
        // "qt_" prefix.
        if (widget->window() != window || !widget->isVisible() || widget->objectName().isEmpty()
            || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QAccessibleInterface *node = read(widget);
        // A widget may be on the screen while its node declares itself invisible, and that is
        // accepted. It allows two widgets that show one figure to appear once in the tree, instead
        // of as two nodes of the same name.
        if (!node->state().invisible && !nodes.contains(node))
            faults << describe(node) + QLatin1String(" is missing from the tree");
    }
    return faults;
}

// Player i takes entry i - 1, and ten entries cover the largest game. The first three letters
// differ throughout, so the short names cut from them in gameInPlay ("Ale", "Bar", "Che") stay
// distinct.
const char *const Names[] = {"Alexandra", "Bartholomew", "Chen", "Dagny", "Emile",
                             "Femke",     "Gustav",      "Hana", "Ivo",   "Jun"};

// A game in play: every player named but player 3, races chosen, planets given,
// an agreement, the barred pair.
GameModel gameInPlay(const Corvane &window, int players)
{
    // The result is a separate model: nothing appears in the window until the caller passes it to
    // showGame, which leaves room to change a name or a race first.
    GameModel game = window.freshGame();
    setPlayerCount(game, players);
    for (int i = 1; i <= players; ++i) {
        // Player 3 keeps the default caption, so the tests also hear a player without a name, as
        // in "Player 3 red technology cost, 40". The short name is set all the same.
        if (i != 3)
            setPlayerName(game, i, Names[i - 1]);
        setShortName(game, i, std::string(Names[i - 1]).substr(0, 3));
    }
    chooseRace(game, 2, "Hacan");
    chooseRace(game, 3, "Jol-Nar");
    startPlay(game);
    // P1 and P3: resources 1 + 3, influence 1 + 0.
    handOver(game, 1, 1);
    // The first number is the planet, the second the player, so both planets go to player 1. The
    // totals of 4 resources and 1 influence are what figureNames and the standings test expect.
    handOver(game, 3, 1);
    game.Trade.makeAgreement(2, 1);
    game.NoTradeFirst = 3;
    // The last player is the other half of the barred pair. With four players that is Dagny, hence
    // "Player 3 and Dagny may not trade" in the tests below.
    game.NoTradeSecond = players;
    return game;
}

// Opens a modal window with a command of the main window and runs `use` on it.
void inModal(Corvane &window, const std::function<void()> &open,
             const std::function<void(QWidget &)> &use)
{
    bool ran = false;
    // The timer is set before open(), because a command that shows a modal window returns only
    // once that window has closed. It then fires inside the window's event loop. If no modal
    // window is active, ran stays false and the check at the end fails.
    QTimer::singleShot(0, &window, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ran = true;
        // A failed check returns from `use` alone, so close() still runs and open() can come back.
        use(*modal);
        modal->close();
    });
    open();
    QVERIFY(ran);
}

// What a screen reader hears of a step: the description of the control that has
// the keyboard.
QString heardWhereTheKeyboardIs()
{
    QWidget *focus = QApplication::focusWidget();
    // Without a focus widget the text in brackets shows up in the failed comparison, in place of a
    // null pointer being read.
    return focus ? read(focus)->text(QAccessible::Description) : QStringLiteral("(no focus)");
}

// Gives the focus widget's own name and does not climb to its parents, so a control that hands the
// focus to an inner widget does not pass for having it.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// One accessibility event as a screen reader is told it: what happened, to which
// item of a menu (its object name) and whether it told the item's check mark.
struct Told
{
    QAccessible::Event type;
    QString item;
    bool checked; // the item is checked
    bool checkMark; // a state change that tells the check mark
};
// At file scope because installUpdateHandler takes a plain function pointer, which cannot carry a
// test's local list.
QList<Told> g_told;

// Whether Qt tells a screen reader what happens: only while one listens.
void listen(bool on)
{
    // A platform may have no accessibility support and return null here. Nothing is switched on
    // then, and the test that needs events finds out from QAccessible::isActive().
    if (QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(on);
}

void record(QAccessibleEvent *event)
{
    // Events about anything but a menu action are dropped. What is kept is copied out at once,
    // since the event belongs to its sender and the action's check mark may change later.
    QAccessibleInterface *node = event->accessibleInterface();
    const auto *item = qobject_cast<const QAction *>(node ? node->object() : nullptr);
    if (!item)
        return;
    // The cast holds only for StateChanged events, so the type is tested first. changedStates()
    // tells which states the event is about, not their new values; the value comes from
    // isChecked() below.
    const bool mark = event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked;
    g_told.append({event->type(), item->objectName(), item->isChecked(), mark});
}

} // namespace

using WindowStep = std::function<void(Corvane &)>;
// Lets a test data column hold a step: addColumn and QFETCH work on types known to the meta-type
// system.
Q_DECLARE_METATYPE(WindowStep)

class TestAccessibleTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test calls this before the test functions, so the environment is set before the first
        // Corvane is built. If the folder could not be created, the check fails and the test
        // functions do not run.
        QVERIFY(m_games.isValid());
        // The standings keep their place in settings of the test's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_games.path()));
    }
    void mainWindow_data();
    void mainWindow();
    void otherWindows_data();
    void otherWindows();
    void giveToMenu_isReadAndPressed();
    void figureNames_data();
    void figureNames();
    void namesFollowTheFigures();
    void bars_readAndSetWhatTheyShow();
    void pressingALabel_doesWhatAClickDoes();
    void drawnThings_areSaidInWords();
    void spaceDocks_areOneControl();
    void stepNews_isHeardWhereTheKeyboardIs_data();
    void stepNews_isHeardWhereTheKeyboardIs();
    void giveToMenu_tellsEachCheckMarkWithItsItem();
    void standings_openAtTheFirstRow();
    void chartLists_areNamedForWhatTheyChoose();

private:
    // Hands out a window that is already exposed, which matters because collect and faultsOf pass
    // over what is not visible. Its games folder is the temporary one, so loading and saving stay
    // out of the user's own files. qFatal is used since QVERIFY returns without a value and does
    // not fit a function that must return one.
    std::unique_ptr<Corvane> makeWindow()
    {
        auto window = std::make_unique<Corvane>(testCatalogue(20));
        window->setGamesFolder(m_games.path());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the main window does not show");
        return window;
    }

    // Serves as the games folder and as the home of the settings. It lives as long as the test
    // object and is removed with it, after the windows made by the test functions are gone.
    QTemporaryDir m_games;
};

void TestAccessibleTree::mainWindow_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("inPlay");
    QTest::addColumn<QString>("firstName"); // player 1's, in play
    QTest::newRow("set-up, six players") << 6 << false << "";
    QTest::newRow("set-up, ten players") << 10 << false << "";
    QTest::newRow("play, two players") << 2 << true << "Alexandra";
    QTest::newRow("play, ten players") << 10 << true << "Alexandra";
    // This row and the next force a clash on purpose. Player 1 is called "Player 3" while the real
    // player 3 has no name, then "Bartholomew" like player 2. If the names did not tell the
    // columns apart, faultsOf would report duplicates.
    QTest::newRow("play, a name like another player's default caption") << 4 << true << "Player 3";
    QTest::newRow("play, a name another player has") << 4 << true << "Bartholomew";
}

void TestAccessibleTree::mainWindow()
{
    QFETCH(int, players);
    QFETCH(bool, inPlay);
    QFETCH(QString, firstName);
    const auto window = makeWindow();
    // In play the model is built by hand and shown in one go, with player 1 renamed last so that
    // the row's name replaces "Alexandra". In set-up the window's own controls are used instead,
    // and firstName plays no part.
    if (inPlay) {
        GameModel game = gameInPlay(*window, players);
        setPlayerName(game, 1, firstName.toStdString());
        window->showGame(game);
    } else {
        choosePlayers(*window, players);
        chooseRace(*window, 2, QStringLiteral("Hacan"));
    }
    // Makes sure the intended table is on show before the tree is judged; with fewer players there
    // would be fewer nodes to find fault with.
    QCOMPARE(window->game().PlayerCount, players);
    const QStringList faults = faultsOf(window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestAccessibleTree::otherWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("modal");
    QTest::newRow("dice roller") << "Dice" << false;
    QTest::newRow("notes") << "Notes" << false;
    QTest::newRow("standings") << "ViewStandings" << false;
    QTest::newRow("score charts") << "ViewCharts" << false;
    QTest::newRow("history") << "ViewHistory" << false;
    QTest::newRow("standard chart") << "Stech" << true;
    QTest::newRow("Hope's End chart") << "HTech" << true;
    QTest::newRow("cost modifiers") << "MenuTechMod" << true;
    QTest::newRow("about") << "About" << true;
    QTest::newRow("load game") << "LGame" << true;
    QTest::newRow("save game") << "SGame" << true;
    // The other rows name menu actions; this is a label in the window. The test looks for an
    // action first and clicks the control when there is none.
    QTest::newRow("identity dialog") << "PlayerName(4)" << true;
}

void TestAccessibleTree::otherWindows()
{
    QFETCH(QString, command);
    QFETCH(bool, modal);
    const auto window = makeWindow();
    if (command == QLatin1String("ViewHistory")) {
        // Two steps of the same name, which the History must read apart.
        for (int n = 0; n < 2; ++n)
            control<QScrollBar>(*window, "DockScroll", 3)
                ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    auto open = [&] {
        if (auto *action = window->findChild<QAction *>(command))
            action->trigger();
        else
            QTest::mouseClick(control(*window, command), Qt::LeftButton);
    };
    // Used for both kinds of window: inModal calls it from its timer, and the modeless path calls
    // it directly after open() has returned.
    auto check = [&](QWidget &form) {
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAccessibleInterface *root = read(&form);
        // A window of its own, named by its title.
        QVERIFY2(root->role() == QAccessible::Window || root->role() == QAccessible::Dialog,
                 qPrintable(QString::number(int(root->role()))));
        QVERIFY(!root->text(QAccessible::Name).isEmpty());
        QCOMPARE(root->text(QAccessible::Name), form.windowTitle());
        const QStringList faults = faultsOf(&form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    };
    // inModal also closes the window, so nothing is left to look up and the search below is for
    // modeless windows alone.
    if (modal) {
        inModal(*window, open, check);
        return;
    }
    open();
    QWidget *form = nullptr;
    // A modeless window is a direct child of the main window and a window in its own right. Asking
    // for visibility as well leaves out child windows that exist but are not open.
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible())
            form = child;
    }
    QVERIFY(form);
    check(*form);
    // Among the windows of the application.
    QAccessibleInterface *app = read(qApp);
    // A screen reader starts at the application and works down, so a window missing from this
    // level would not be found even if its own tree were complete.
    bool listed = false;
    for (int i = 0; i < app->childCount(); ++i)
        listed = listed || app->child(i)->object() == form;
    QVERIFY(listed);
}

void TestAccessibleTree::giveToMenu_isReadAndPressed()
{
    const auto window = makeWindow();
    window->showGame(gameInPlay(*window, 4));
    // Object names count rows from 0 and the spoken names from 1, so InvasionPlanet(2) is "Row 3".
    // P2 is not among the planets gameInPlay hands out, so it starts as neutral.
    QAccessibleInterface *row = read(*window, QStringLiteral("InvasionPlanet(2)"));
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Row 3 planet, P2"));
    QCOMPARE(row->role(), QAccessible::Button);

    bool given = false;
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is queued and not carried out at once, so this timer can be set after it and still
    // fire while the menu is open.
    QTimer::singleShot(0, window.get(), [&] {
        // The open menu, found from the application as a screen reader finds it.
        QAccessibleInterface *app = read(qApp);
        QAccessibleInterface *menu = nullptr;
        for (int i = 0; i < app->childCount(); ++i) {
            if (app->child(i)->role() == QAccessible::PopupMenu)
                menu = app->child(i);
        }
        if (!menu) {
            qWarning("the menu is not in the tree");
            // Closing the popup ends the menu, so the test goes on to fail at its wait for `given`
            // and does not hang in an open menu.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            return;
        }
        QAccessibleInterface *giveTo = menu->child(0);
        QCOMPARE(giveTo->text(QAccessible::Name), QStringLiteral("Give to"));
        giveTo->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        // The submenu is a child of its item and holds the owners one level further down. Opening
        // it may take a turn of the event loop, hence the retry.
        QTRY_COMPARE(giveTo->childCount(), 1);
        QAccessibleInterface *owners = giveTo->child(0);
        QStringList names;
        QAccessibleInterface *bartholomew = nullptr;
        for (int i = 0; i < owners->childCount(); ++i) {
            names << owners->child(i)->text(QAccessible::Name);
            if (names.last() == QLatin1String("Bartholomew"))
                bartholomew = owners->child(i);
        }
        // Neutral comes first, then the players by number, so the position in the list equals the
        // owner's number. Player 3 appears under the default caption.
        QCOMPARE(names, QStringList({"Neutral", "Alexandra", "Bartholomew", "Player 3", "Dagny"}));
        // The planet is neutral: its holder is checked.
        QVERIFY(owners->child(0)->state().checked);
        bartholomew->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        given = true;
    });
    QTRY_VERIFY(given);
    // The choice travels through the event loop like the press that opened the menu, so the owner
    // is waited for. Owner 2 is Bartholomew.
    QTRY_COMPARE(int(window->game().Planets[2].Owner), 2);
    // The menu closes, as after a click.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestAccessibleTree::figureNames_data()
{
    QTest::addColumn<bool>("inPlay");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Without a name the player's number runs straight into the meaning, "Player 1 space docks".
    // Once named, a comma parts them, "Alexandra, space docks", as the rows in play show.
    QTest::newRow("docks, set-up") << false << "SpaceDocks(1)"
                                   << "Player 1 space docks";
    QTest::newRow("race list, set-up") << false << "Race(2)"
                                       << "Player 2 race, Hacan";
    QTest::newRow("no race yet") << false << "Race(4)"
                                 << "Player 4 race, Race";
    QTest::newRow("ranking row of a player not named") << false << "PolPlay(2)"
                                                       << "Rank 2 player, Player 1";
    QTest::newRow("bar of the docks") << false << "DockScroll(5)"
                                      << "Player 5 space docks";
    QTest::newRow("a box") << false << "SarweenTools(3)"
                           << "Player 3 Sarween Tools";
    QTest::newRow("a named player's figure") << true << "PlayerResources(1)"
                                             << "Alexandra, resources, 4";
    QTest::newRow("influence") << true << "PlayerInfluence(1)"
                               << "Alexandra, influence, 1";
    QTest::newRow("a named player's docks") << true << "SpaceDocks(1)"
                                            << "Alexandra, space docks";
    QTest::newRow("a named player's box") << true << "Enviro(4)"
                                          << "Dagny, Enviro Comp.";
    QTest::newRow("a cost") << true << "PlayerRedTech(3)"
                            << "Player 3 red technology cost, 40";
    QTest::newRow("race, in play") << true << "RaceLabel(2)"
                                   << "Bartholomew, race, Hacan";
    QTest::newRow("name label") << true << "PlayerName(1)"
                                << "Player 1 name, Alexandra";
    QTest::newRow("name label, not named") << true << "PlayerName(3)"
                                           << "Player 3 name, Player 3";
    QTest::newRow("trade label") << true << "TradePlayer(1)"
                                 << "Alexandra, in the trade panel, Ale";
    QTest::newRow("owner label") << true << "InvasionPlayer(1)"
                                 << "Planet list, Alexandra";
    QTest::newRow("all planets") << true << "InvasionPlayer(20)"
                                 << "Planet list, All planets";
    QTest::newRow("planet row") << true << "InvasionPlanet(0)"
                                << "Row 1 planet, P0";
    // Row 2 is P1, whose resources 1 % 4 and influence 1 % 3 are both 1. The label shows two
    // figures, and they stay together at the end of the name.
    QTest::newRow("resources and influence") << true << "InvasionResInf(1)"
                                             << "Row 2 resources and influence, 1 1";
    QTest::newRow("ranking, in play") << true << "PRes(1)"
                                      << "Rank 1 resources, 4";
}

void TestAccessibleTree::figureNames()
{
    QFETCH(bool, inPlay);
    // This local hides the helper function of the same name for the rest of the body, so the
    // control is reached through spoken().
    QFETCH(QString, control);
    QFETCH(QString, name);
    const auto window = makeWindow();
    if (inPlay)
        window->showGame(gameInPlay(*window, 4));
    else
        chooseRace(*window, 2, QStringLiteral("Hacan"));
    // An exact comparison, where faultsOf only asks that the name contain or end with what is
    // shown; the wording and order of each kind of name are fixed here.
    QCOMPARE(spoken(*window, control), name);
}

void TestAccessibleTree::namesFollowTheFigures()
{
    const auto window = makeWindow();
    // The same interface is kept and asked again after every change below. A name or value fixed
    // when the node was made would go stale and fail the comparisons.
    QAccessibleInterface *docks = read(*window, QStringLiteral("SpaceDocks(1)"));
    QCOMPARE(docks->role(), QAccessible::SpinBox);
    // Set as assistive technology sets it: the game changes, and the names with it.
    docks->valueInterface()->setCurrentValue(3);
    QCOMPARE(window->game().Setup[1].SpaceDocks, 3);
    QCOMPARE(docks->text(QAccessible::Name), QStringLiteral("Player 1 space docks"));
    QCOMPARE(docks->text(QAccessible::Value), QStringLiteral("3"));
    // One step up from the 3 just set. The bar beside the label must report 4 as well, since both
    // stand for the one count in the game.
    docks->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(window->game().Setup[1].SpaceDocks, 4);
    QCOMPARE(read(*window, QStringLiteral("DockScroll(1)"))->valueInterface()->currentValue(), 4);

    // Naming the player renames the column's controls.
    GameModel game = window->game();
    // `game` is a copy, so an edit reaches the labels only through the showGame that follows it.
    setPlayerName(game, 1, "Alexandra");
    window->showGame(game);
    QCOMPARE(docks->text(QAccessible::Name), QStringLiteral("Alexandra, space docks"));
    QCOMPARE(docks->text(QAccessible::Value), QStringLiteral("4"));
    QCOMPARE(spoken(*window, QStringLiteral("DockScroll(1)")),
             QStringLiteral("Alexandra, space docks"));
    QCOMPARE(spoken(*window, QStringLiteral("Race(1)")), QStringLiteral("Alexandra, race, Race"));
    // A name too long for its label is shortened where drawn, never where read.
    setPlayerName(game, 1, "Alexandrina-Bartholomea");
    window->showGame(game);
    const auto *nameLabel = control<DesignLabel>(*window, QStringLiteral("PlayerName(1)"));
    // shownText() is what fits on the label and text() the whole name. The two must differ here,
    // or the test would not prove that the spoken name is the full one.
    QVERIFY(nameLabel->shownText() != nameLabel->text());
    QCOMPARE(spoken(*window, QStringLiteral("PlayerName(1)")),
             QStringLiteral("Player 1 name, Alexandrina-Bartholomea"));
    QCOMPARE(spoken(*window, QStringLiteral("InvasionPlayer(1)")),
             QStringLiteral("Planet list, Alexandrina-Bartholomea"));
    setPlayerName(game, 1, "Alexandra");
    // Two players of one name are told apart by their numbers.
    setPlayerName(game, 2, "Alexandra");
    window->showGame(game);
    // No planets were handed out in this test, so the resources are 0. The number is added for
    // both holders of the name, not just for the second.
    QCOMPARE(spoken(*window, QStringLiteral("PlayerResources(2)")),
             QStringLiteral("Alexandra, player 2, resources, 0"));
    QCOMPARE(spoken(*window, QStringLiteral("PlayerResources(1)")),
             QStringLiteral("Alexandra, player 1, resources, 0"));
    // A name typed as another player's default caption says whose column it is.
    setPlayerName(game, 1, "Player 3");
    window->showGame(game);
    // The typed name alone would sound like player 3's column, so the number is put before it. The
    // real player 3 keeps the plain form.
    QCOMPARE(spoken(*window, QStringLiteral("PlayerResources(1)")),
             QStringLiteral("Player 1 named Player 3, resources, 0"));
    QCOMPARE(spoken(*window, QStringLiteral("PlayerResources(3)")),
             QStringLiteral("Player 3 resources, 0"));
}

void TestAccessibleTree::bars_readAndSetWhatTheyShow()
{
    const auto window = makeWindow();
    QAccessibleValueInterface *players
        = read(*window, QStringLiteral("PlayNumScroll"))->valueInterface();
    // The values are player counts, so the interface must speak in players whatever the position
    // of the slider means inside.
    QCOMPARE(players->currentValue().toInt(), 6);
    QCOMPARE(players->minimumValue().toInt(), 2);
    QCOMPARE(players->maximumValue().toInt(), 10);
    players->setCurrentValue(4);
    QCOMPARE(window->game().PlayerCount, 4);

    QAccessibleValueInterface *docks
        = read(*window, QStringLiteral("DockScroll(2)"))->valueInterface();
    QCOMPARE(docks->currentValue().toInt(), 1);
    docks->setCurrentValue(7);
    QCOMPARE(window->game().Setup[2].SpaceDocks, 7);

    inModal(
        *window, [&] { control<QAction>(*window, QStringLiteral("MenuTechMod"))->trigger(); },
        [&](QWidget &form) {
            // The bar in the dialog is set while inModal holds it open. The game is compared after
            // the dialog has closed, so the change has to outlast it.
            QAccessibleValueInterface *red
                = read(form, QStringLiteral("VScroll1(2)"))->valueInterface();
            QCOMPARE(red->currentValue().toInt(), 0);
            QCOMPARE(red->minimumValue().toInt(), -15);
            QCOMPARE(red->maximumValue().toInt(), 15);
            red->setCurrentValue(3);
            QCOMPARE(spoken(form, QStringLiteral("TechModLabel(2)")),
                     QStringLiteral("Red technology cost shift, +3"));
        });
    // The game keeps the shift on top of NeutralModifier, whereas bar and label speak of the shift
    // alone: 3 at the bar is "+3" on the label and NeutralModifier + 3 in the model.
    QCOMPARE(modifier(window->game(), TechColour::Red), NeutralModifier + 3);
    QCOMPARE(spoken(*window, QStringLiteral("PlayerRedTech(1)")),
             QStringLiteral("Player 1 red technology cost, 33"));

    control<QAction>(*window, QStringLiteral("Dice"))->trigger();
    // The dice window is modeless, so trigger() returns with it open and it can be read without
    // inModal.
    QWidget *diceForm = control(*window, QStringLiteral("DiceForm"));
    QAccessibleValueInterface *dice = read(*diceForm, QStringLiteral("Scroll"))->valueInterface();
    QCOMPARE(dice->currentValue().toInt(), 1);
    QCOMPARE(dice->maximumValue().toInt(), 7);
    dice->setCurrentValue(3);
    QCOMPARE(spoken(*diceForm, QStringLiteral("Coun")), QStringLiteral("Number of dice, 3"));
}

void TestAccessibleTree::pressingALabel_doesWhatAClickDoes()
{
    const auto window = makeWindow();
    window->showGame(gameInPlay(*window, 4));

    // The owner label shows that player's planets.
    read(*window, QStringLiteral("InvasionPlayer(1)"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The press is queued, so the new state is waited for. With player 1's planets on show, the
    // first row is P1; with all planets it was P0.
    QTRY_COMPARE(window->game().PanelPlayer, 1);
    QCOMPARE(spoken(*window, QStringLiteral("InvasionPlanet(0)")),
             QStringLiteral("Row 1 planet, P1"));

    // A trade label picks the player, as a click on it does.
    const auto clicked = makeWindow();
    clicked->showGame(gameInPlay(*clicked, 4));
    QTest::mouseClick(control(*clicked, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    QTest::mouseClick(control(*clicked, QStringLiteral("TradePlayer(4)")), Qt::LeftButton);
    QTest::mouseClick(control(*window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    read(*window, QStringLiteral("TradePlayer(4)"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(window->game().TradeFirstPlayer, 4);
    QVERIFY(sameTradeSelection(window->game(), clicked->game()));

    // The name label opens the identity dialog, titled by its player.
    QString title;
    // The title is read from inside the dialog's event loop, and the dialog is then closed so that
    // it does not hold up the wait for `title` below. The timer is set before the press because
    // the dialog may keep control until it closes.
    QTimer::singleShot(50, window.get(), [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            title = read(dialog)->text(QAccessible::Name);
            dialog->close();
        }
    });
    read(*window, QStringLiteral("PlayerName(3)"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(title, QStringLiteral("Player 3"));
}

void TestAccessibleTree::drawnThings_areSaidInWords()
{
    const auto window = makeWindow();
    GameModel game = gameInPlay(*window, 4);
    // A Letnev player without an agreement is drawn in italics. The one agreement in the game is
    // between players 2 and 1, so player 4 qualifies.
    chooseRace(game, 4, "Letnev");
    window->showGame(game);
    // Agreements come first and the barred pair last, parted by semicolons. The picture and the
    // count beside it carry the same description.
    const QString trade
        = QStringLiteral("Bartholomew trades with Alexandra; Player 3 and Dagny may not trade");
    QCOMPARE(read(*window, QStringLiteral("TradePic"))->text(QAccessible::Description), trade);
    QCOMPARE(read(*window, QStringLiteral("TradeNumber"))->text(QAccessible::Name),
             QStringLiteral("There is one Trade Agreement in play."));
    QCOMPARE(read(*window, QStringLiteral("TradeNumber"))->text(QAccessible::Description), trade);

    const QString italics
        = QStringLiteral("Dagny is in italics: a Letnev player with no trade agreement yet");
    QCOMPARE(read(*window, QStringLiteral("UpLefPic"))->text(QAccessible::Description), italics);
    int italicRows = 0;
    // The test does not assume which rank Dagny holds. In each row the font and the presence of a
    // description must agree, and the count then makes sure that exactly one row is italic.
    for (int rank = 1; rank <= 4; ++rank) {
        QAccessibleInterface *row = read(*window, QStringLiteral("PolPlay(%1)").arg(rank));
        const bool italic
            = control(*window, QStringLiteral("PolPlay(%1)").arg(rank))->font().italic();
        QCOMPARE(!row->text(QAccessible::Description).isEmpty(), italic);
        italicRows += italic;
    }
    QCOMPARE(italicRows, 1);

    // An agreement for the Letnev player ends the italics, and the words follow.
    game.Trade.makeAgreement(4, 1);
    window->showGame(game);
    QCOMPARE(read(*window, QStringLiteral("UpLefPic"))->text(QAccessible::Description), QString());
    QCOMPARE(
        read(*window, QStringLiteral("TradePic"))->text(QAccessible::Description),
        QStringLiteral("Bartholomew trades with Alexandra; Dagny trades with Alexandra; Player "
                       "3 and Dagny may not trade"));
}

void TestAccessibleTree::spaceDocks_areOneControl()
{
    const auto window = makeWindow();
    window->showGame(gameInPlay(*window, 4));
    QList<QAccessibleInterface *> nodes;
    collect(read(window.get()), nodes);
    QStringList docks;
    for (QAccessibleInterface *node : std::as_const(nodes)) {
        // The dock bars carry the same spoken name as the counts, so they would be caught here if
        // they were in the tree. The exact list proves that each player's docks appear once, in
        // column order.
        if (node->text(QAccessible::Name).contains(QLatin1String("space docks")))
            docks << node->object()->objectName();
    }
    QCOMPARE(docks,
             QStringList({"SpaceDocks(1)", "SpaceDocks(2)", "SpaceDocks(3)", "SpaceDocks(4)"}));
    // The count is read and set as the bar was.
    QAccessibleInterface *count = read(*window, QStringLiteral("SpaceDocks(2)"));
    QCOMPARE(count->role(), QAccessible::SpinBox);
    QCOMPARE(count->text(QAccessible::Value), QStringLiteral("1"));
    count->valueInterface()->setCurrentValue(2);
    QCOMPARE(window->game().Setup[2].SpaceDocks, 2);
}

void TestAccessibleTree::stepNews_isHeardWhereTheKeyboardIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<WindowStep>("step");
    QTest::addColumn<QString>("news");

    // Turns a row of the panel into the planet slot shown there, which is what planetDropped
    // expects. The steps capture it by value because they run after this function has returned.
    const auto planetOfRow
        = [](const Corvane &window, int row) { return shownSlot(window, window.game(), row); };
    QTest::newRow("a planet dropped on a player")
        << "SpaceDocks(2)" << WindowStep([planetOfRow](Corvane &window) {
               // The signal is sent as a finished drop would send it, with no drag events. The
               // second argument is the new owner, and 4 is Dagny.
               emit window.findChild<PlanetPanel *>()->planetDropped(planetOfRow(window, 2), 4);
           })
        << "P2 given to Dagny";
    QTest::newRow("a planet given back to nobody")
        << "InvasionPlayer(1)" << WindowStep([planetOfRow](Corvane &window) {
               // Owner 0 stands for Neutral. P1 belongs to Alexandra in gameInPlay, so giving it
               // back is a real change and makes news.
               emit window.findChild<PlanetPanel *>()->planetDropped(planetOfRow(window, 1), 0);
           })
        << "P1 given to Neutral";
    QTest::newRow("an agreement made") << "TradePlayer(4)" << WindowStep([](Corvane &window) {
        // Pressed as a screen reader presses them, the keyboard where it was.
        for (const char *name : {"AddTAbutton", "TradePlayer(1)", "TradePlayer(4)"}) {
            // The first name is a real button and can be clicked. The trade labels are not, so
            // they are pressed through their action interface.
            if (auto *button = qobject_cast<QAbstractButton *>(control(window, name)))
                button->click();
            else
                read(window, QLatin1String(name))
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
            // Each press has to land before the next, since the second player is chosen against
            // the first. Alexandra is pressed before Dagny and is named first in the news.
            QCoreApplication::processEvents(); // the press is queued
        }
    }) << "Alexandra trades with Dagny";
    QTest::newRow("a law set") << "PlayerName(2)" << WindowStep([](Corvane &window) {
        control<QAction>(window, QStringLiteral("MenuLabour"))->trigger();
    }) << "Labour Union set";
    QTest::newRow("a law lifted, its barred pair with it")
        << "PlayerName(2)" << WindowStep([](Corvane &window) {
               // The law is put in force first so that the action has something to lift. The pair
               // barred in gameInPlay, player 3 and Dagny, is freed in the same step, and both
               // pieces of news are read as one text.
               GameModel game = window.game();
               game.Law.EconomicIndependance = true;
               window.showGame(game);
               control<QAction>(window, QStringLiteral("Tres"))->trigger();
           })
        << "Player 3 and Dagny may trade again; Economic Independance lifted";
}

void TestAccessibleTree::stepNews_isHeardWhereTheKeyboardIs()
{
    QFETCH(QString, focus);
    QFETCH(WindowStep, step);
    QFETCH(QString, news);
    const auto window = makeWindow();
    window->showGame(gameInPlay(*window, 4));
    window->activateWindow();
    // QApplication has a focus widget only while one of its windows is active, so setFocus()
    // before this wait would leave focusName() with nothing to return.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    control(*window, focus)->setFocus();
    QCOMPARE(focusName(), focus);
    step(*window);
    // The control that is read is the one focused before the step, so this also shows that the
    // step did not move the keyboard elsewhere.
    QCOMPARE(heardWhereTheKeyboardIs(), news);
    // A step that changes none of these is no news: the words stay.
    control<QScrollBar>(*window, "DockScroll", 1)
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(heardWhereTheKeyboardIs(), news);
}

void TestAccessibleTree::giveToMenu_tellsEachCheckMarkWithItsItem()
{
    const auto window = makeWindow();
    window->showGame(gameInPlay(*window, 4));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget *row = control(*window, QStringLiteral("InvasionPlanet(1)")); // P1, Alexandra's
    row->setFocus();

    g_told.clear();
    // The earlier handler is kept and put back after the walk, so later tests do not go on filling
    // g_told.
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&record);
    listen(true);
    QVERIFY(QAccessible::isActive());
    bool walked = false;
    // Queued before the Menu key is sent, so the walk runs while the menu is open even if that key
    // press does not return until the menu closes.
    QTimer::singleShot(0, window.get(), [&] {
        const auto key = [](Qt::Key k) {
            // The popup is looked up for each key because it changes on the way: Return makes the
            // submenu the active one and the first Escape gives the keyboard back to the outer
            // menu, which the second closes.
            if (QWidget *popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, k);
        };
        key(Qt::Key_Down); // Give to
        key(Qt::Key_Return); // opens it at Neutral
        key(Qt::Key_Down); // Alexandra, the holder
        key(Qt::Key_Down); // Bartholomew
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        walked = true;
    });
    QTest::keyClick(row, Qt::Key_Menu);
    QTRY_VERIFY(walked);
    listen(false);
    QAccessible::installUpdateHandler(before);

    // Each item that takes the focus was told its check mark just before.
    QStringList focused;
    for (qsizetype i = 0; i < g_told.size(); ++i) {
        const Told &told = g_told.at(i);
        // Keeps the focus events of the owner items. The item that opens the submenu and the state
        // changes in between are passed over, though the latter are read through i - 1 below.
        if (told.type != QAccessible::Focus || !told.item.startsWith(QLatin1String("GiveTo(")))
            continue;
        focused << told.item + (told.checked ? QStringLiteral(" checked") : QString());
        // The event just before must be a check mark change for the same item. Testing i > 0 first
        // keeps at(i - 1) inside the list.
        QVERIFY2(i > 0 && g_told.at(i - 1).item == told.item && g_told.at(i - 1).checkMark,
                 qPrintable(told.item + QLatin1String(" came without its check mark")));
    }
    // Return lands on Neutral and the two Down keys on Alexandra and Bartholomew. Alexandra holds
    // P1, so hers is the one item checked.
    QCOMPARE(focused, QStringList({"GiveTo(0)", "GiveTo(1) checked", "GiveTo(2)"}));
}

void TestAccessibleTree::standings_openAtTheFirstRow()
{
    const auto window = makeWindow();
    window->showGame(gameInPlay(*window, 4));
    control<QAction>(*window, QStringLiteral("ViewStandings"))->trigger();
    QWidget *standings = control(*window, QStringLiteral("StandingsWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(standings));
    // The title, then the row that has the keyboard as the window opens: what a
    // screen reader reads first.
    QCOMPARE(read(standings)->text(QAccessible::Name), QStringLiteral("Standings"));
    // Asks the standings window for its own focus child, which it keeps even when it is not the
    // active window. This test waits for exposure only, so QApplication's focus widget would be
    // less certain.
    const auto keyboardAt = [standings] {
        return standings->focusWidget() ? standings->focusWidget()->objectName() : QString();
    };
    QCOMPARE(keyboardAt(), QStringLiteral("StandingsRow(1)"));
    QAccessibleInterface *first = read(standings->focusWidget());
    // Compares the start of the name, since the row may go on with further figures. Influence 1
    // and resources 4 are the totals of P1 and P3.
    QVERIFY2(first->text(QAccessible::Name)
                 .startsWith(QLatin1String("Rank 1, Alexandra, influence 1, resources 4")),
             qPrintable(first->text(QAccessible::Name)));
    QVERIFY(first->state().focusable);
    // Down and then Up must come back to the first row, so the arrow keys move the keyboard
    // between rows in both directions.
    QTest::keyClick(standings->focusWidget(), Qt::Key_Down);
    QCOMPARE(keyboardAt(), QStringLiteral("StandingsRow(2)"));
    QTest::keyClick(standings->focusWidget(), Qt::Key_Up);
    QCOMPARE(keyboardAt(), QStringLiteral("StandingsRow(1)"));
}

void TestAccessibleTree::chartLists_areNamedForWhatTheyChoose()
{
    const auto window = makeWindow();
    control<QAction>(*window, QStringLiteral("ViewCharts"))->trigger();
    QWidget *charts = control(*window, QStringLiteral("ScoreCharts"));
    QVERIFY(QTest::qWaitForWindowExposed(charts));
    auto *measure = control<QComboBox>(*charts, QStringLiteral("ChartMeasure"));
    QAccessibleInterface *list = read(measure);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    // The list is named by its caption and its current choice, while the value is the choice
    // alone.
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Chart, Influence"));
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Influence"));
    // Read by its own name: the caption beside it would stand in for the name.
    QVERIFY(list->relations(QAccessible::Label).isEmpty());
    // After another choice, name and value are compared with the list's own text, so the check
    // does not depend on the wording of the second entry.
    measure->setCurrentIndex(1);
    QCOMPARE(list->text(QAccessible::Name), QLatin1String("Chart, ") + measure->currentText());
    QCOMPARE(list->text(QAccessible::Value), measure->currentText());
    QCOMPARE(spoken(*charts, QStringLiteral("ChartAxis")), QStringLiteral("Along, Steps"));
    // Opened and closed as a press opens it.
    list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(measure->view()->isVisible());
    // The same action closes the list when it is open. Both waits allow for the popup appearing
    // and vanishing through the event loop.
    list->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!measure->view()->isVisible());
}

// Creates the QApplication the windows need and runs the test functions. The moc output is
// included after it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestAccessibleTree)
#include "tst_accessibletree.moc"
