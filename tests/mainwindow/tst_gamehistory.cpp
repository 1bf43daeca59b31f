// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history and New Game: every action is one step that Undo takes
// back and Redo brings again, with every figure the windows show.

#include "controls.h"
#include "dragging.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/savedgame.h"
#include "planetrows.h"
#include "session/gamesession.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Everything the main window shows of the game, as text.
QStringList shown(const Corvane &window)
{
    // The entries go in a fixed order, so two lists are equal only when each control reads the
    // same in both. Tests compare whole lists instead of picking out single controls.
    QStringList texts;
    for (int i = 1; i <= 10; ++i) {
        // These five labels are read for all ten columns, even those beyond the player count, so
        // they must exist in each.
        for (const char *name : {"PolPlay", "PRes", "PInf", "TradePlayer", "InvasionPlayer"})
            texts << control<DesignLabel>(window, name, i)->text();
        // A column beyond the number of players shows nothing, whether it was
        // ever built or not.
        if (i > window.game().PlayerCount) {
            // A column out of play adds this one line. A column in play adds fifteen entries
            // instead: eleven labels, three boxes and one visibility. A change in the player count
            // therefore changes the list's length as well.
            texts << QStringLiteral("column %1 hidden %2")
                         .arg(i)
                         .arg(isHidden(window, "PlayerName", i));
            continue;
        }
        for (const char *name :
             {"PlayerName", "RaceLabel", "PlayerResources", "PlayerInfluence", "PlayerPlanets",
              "PlayerCredits", "PlayerRedTech", "PlayerBlueTech", "PlayerGreenTech",
              "PlayerYellowTech", "SpaceDocks"})
            texts << control<DesignLabel>(window, name, i)->text();
        // Each box gives its tick and whether it can be clicked, so "1 0" is ticked but disabled.
        // A step that only enables or disables a box still shows up.
        for (const char *box : {"Enviro", "SarweenTools", "Micro"}) {
            auto *check = control<QCheckBox>(window, box, i);
            texts << QStringLiteral("%1 %2").arg(check->isChecked()).arg(check->isEnabled());
        }
        // isVisibleTo asks whether the label would show if the window did, so the answer does not
        // depend on the window being on the screen.
        texts << QString::number(control(window, "PlayerName", i)->isVisibleTo(&window));
    }
    texts << control<DesignLabel>(window, QStringLiteral("TradeNumber"))->text();
    // TStop is not read here, so the Trade Stop step must show through some other entry.
    for (const char *law : {"MenuLabour", "MenuTavrin", "Tres", "TFree", "TRestr"})
        texts << QString::number(control<QAction>(window, QLatin1String(law))->isChecked());
    return texts;
}

QAction *command(const Corvane &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

// Finds a planet by the exact text its row shows at this moment. The result is -1 when no row
// shows it, and callers hand that straight to Drag, so the planet must be listed when they ask.
int rowOf(const Corvane &window, const QString &planet)
{
    auto *panel = control<PlanetPanel>(window, QStringLiteral("InvasionPic"));
    for (int row = 0; row < PlanetPanel::Rows; ++row) {
        if (planetName(*panel, row)->text() == planet)
            return row;
    }
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test, except one ending in _data, which supplies the rows
// for the slot it is named after. Each test builds its own window, so none relies on what another
// did.
class TestGameHistory : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedo_walkEveryStep();
    void unnamedPlayer_readsAsItsCaption_data();
    void unnamedPlayer_readsAsItsCaption();
    void undo_leavesNotesAndTradeSelectionAlone();
    void start_beginsAFreshHistory();
    void newGame_returnsToStartUp();
    void savedHistory_loadsAndGoesOn();
};

// Runs twelve actions, keeping a snapshot after each, then walks the history to its start and back
// to its end, comparing the window with the snapshot at each stop.
void TestGameHistory::undoAndRedo_walkEveryStep()
{
    Corvane window(shippedCatalogue());
    window.show();
    // The first snapshot comes before any action, so states is one longer than names: states[k] is
    // the window after the step names[k - 1].
    QList<QStringList> states {shown(window)};
    QStringList names;
    // The name is only the caption expected of the step. It is not given to the window, which has
    // to arrive at the same words itself.
    auto step = [&](const QString &name, const std::function<void()> &action) {
        action();
        states << shown(window);
        names << name;
    };

    step(QStringLiteral("Race of Player 1"),
         [&] { chooseRace(window, 1, QStringLiteral("Letnev")); });
    step(QStringLiteral("Race of Player 2"),
         [&] { chooseRace(window, 2, QStringLiteral("Xxcha")); });
    step(QStringLiteral("Enviro Comp. of Player 3"),
         [&] { QTest::mouseClick(control(window, "Enviro", 3), Qt::LeftButton); });
    step(QStringLiteral("Space Docks of Player 3"), [&] {
        // triggerAction moves the bar as a click on its arrow does, signals included, where
        // setValue would not emit actionTriggered.
        control<QScrollBar>(window, "DockScroll", 3)
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    });
    step(QStringLiteral("Give Arc Prime to Player 3"), [&] {
        Drag drag(rowOf(window, QStringLiteral("Arc Prime")));
        drag.drop(control(window, "InvasionPlayer", 3));
    });
    step(QStringLiteral("Trade Agreement: Player 1 and Player 2"), [&] {
        // Three clicks make one step. Choosing Add and the first player must not add steps of
        // their own, or the count checked below would be more than twelve.
        QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
        QTest::mouseClick(control(window, "TradePlayer", 1), Qt::LeftButton);
        QTest::mouseClick(control(window, "TradePlayer", 2), Qt::LeftButton);
    });
    // Named for its players in the order they were clicked, as the agreement is.
    step(QStringLiteral("Remove Trade Agreement: Player 2 and Player 1"), [&] {
        QTest::mouseClick(control(window, QStringLiteral("RemoveTAButton")), Qt::LeftButton);
        QTest::mouseClick(control(window, "TradePlayer", 2), Qt::LeftButton);
        QTest::mouseClick(control(window, "TradePlayer", 1), Qt::LeftButton);
    });
    step(QStringLiteral("Trade Agreement: Player 3 and Player 2"), [&] {
        QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
        QTest::mouseClick(control(window, "TradePlayer", 3), Qt::LeftButton);
        QTest::mouseClick(control(window, "TradePlayer", 2), Qt::LeftButton);
    });
    step(QStringLiteral("Free Trade"), [&] { command(window, "TFree")->trigger(); });
    step(QStringLiteral("Labour Union"), [&] { command(window, "MenuLabour")->trigger(); });
    step(QStringLiteral("Trade Stop"), [&] { command(window, "TStop")->trigger(); });
    step(QStringLiteral("Number of Players"), [&] {
        control<QScrollBar>(window, QStringLiteral("PlayNumScroll"))
            ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    });

    // Each action changed something, and each is one step.
    for (qsizetype k = 1; k < states.size(); ++k)
        QVERIFY2(states[k] != states[k - 1], qPrintable(names[k - 1]));
    // count() is an int and size() is not, and QCOMPARE needs both sides to be of one type.
    QCOMPARE(window.session().history()->count(), int(names.size()));

    QAction *undo = command(window, "Undo");
    QAction *redo = command(window, "Redo");
    // With k at 12 the caption must name Number of Players, and undoing it must give states[11];
    // with k at 1 the window is back at states[0]. The caption is read before the trigger, which
    // moves it on to the next step.
    for (qsizetype k = names.size(); k > 0; --k) {
        QCOMPARE(undo->text(), QStringLiteral("&Undo %1").arg(names[k - 1]));
        undo->trigger();
        QCOMPARE(shown(window), states[k - 1]);
    }
    QVERIFY(!undo->isEnabled());
    for (qsizetype k = 1; k <= names.size(); ++k) {
        QCOMPARE(redo->text(), QStringLiteral("&Redo %1").arg(names[k - 1]));
        redo->trigger();
        QCOMPARE(shown(window), states[k]);
    }
    QVERIFY(!redo->isEnabled());

    // The keys: Ctrl+Z and Ctrl+Shift+Z.
    window.activateWindow();
    // Shortcuts reach only an active window, so the key presses below would do nothing without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // All twelve steps are done at this point, so one Undo lands on the last snapshot but one.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(window), states[states.size() - 2]);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown(window), states.last());
    // Undone once more so that Ctrl+Y, the other key for Redo, has a step to bring back.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(shown(window), states.last());
}

void TestGameHistory::unnamedPlayer_readsAsItsCaption_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("caption");
    // The two captions differ in form: "Player 3" has a space and "Player10" has none, so the
    // caption cannot be built by one simple pattern.
    QTest::newRow("three players") << 3 << "Player 3";
    QTest::newRow("ten players") << 10 << "Player10";
}

// A player with no name yet reads as its default caption in the steps' names,
// the ranking and the trade panel's messages, never as a blank.
void TestGameHistory::unnamedPlayer_readsAsItsCaption()
{
    QFETCH(int, players);
    QFETCH(QString, caption);

    Corvane window(shippedCatalogue());
    window.show();
    // The highest column in play is the one tested, so the player count serves as the player's
    // number too.
    choosePlayers(window, players);
    Drag drag(rowOf(window, QStringLiteral("Jord")));
    drag.drop(control(window, "InvasionPlayer", players));
    QCOMPARE(window.session().history()->undoText(),
             QStringLiteral("Give Jord to %1").arg(caption));
    // Jord is the only planet given out here, so its owner must come first in the ranking.
    QCOMPARE(control<DesignLabel>(window, "PolPlay", 1)->text(), caption);

    control<QScrollBar>(window, "DockScroll", players)
        ->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(window.session().history()->undoText(),
             QStringLiteral("Space Docks of %1").arg(caption));

    QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    QTest::mouseClick(control(window, "TradePlayer", 1), Qt::LeftButton);
    QTest::mouseClick(control(window, "TradePlayer", players), Qt::LeftButton);
    // The message names the player clicked last first: clicking 1 and then 3 gives "Player 3 and
    // Player 1". The step's name keeps the order of the clicks instead.
    QCOMPARE(control<DesignLabel>(window, QStringLiteral("TInfo"))->text(),
             QStringLiteral("%1 and Player 1 make a TA").arg(caption));
}

void TestGameHistory::undo_leavesNotesAndTradeSelectionAlone()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 1, QStringLiteral("Hacan"));
    QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    // Add alone begins a selection, before any player is clicked.
    QCOMPARE(window.game().TradeState, 1);
    // The unfinished selection is no step of its own, so this Undo takes back the choice of race,
    // as the last check confirms.
    command(window, "Undo")->trigger();
    // The selection in progress ends, and the label says so as at start-up.
    QCOMPARE(window.game().TradeState, 0);
    QCOMPARE(control<DesignLabel>(window, QStringLiteral("TInfo"))->text(),
             QStringLiteral("\r\nPress Add to make a Trade Agreement"));
    QCOMPARE(control<DesignLabel>(window, "RaceLabel", 1)->text(), QStringLiteral("Race"));
}

void TestGameHistory::start_beginsAFreshHistory()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 1, QStringLiteral("Hacan"));
    // Makes sure there is a step to lose, or the checks after Start would pass without proving
    // anything.
    QVERIFY(window.session().history()->canUndo());
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    QVERIFY(!window.session().history()->canUndo());
    QVERIFY(!control<QAction>(window, QStringLiteral("Undo"))->isEnabled());
}

void TestGameHistory::newGame_returnsToStartUp()
{
    // A second, untouched window is the standard for start-up, so the test needs no list of
    // expected values.
    Corvane fresh(shippedCatalogue());
    fresh.show();
    Corvane window(shippedCatalogue());
    window.show();
    // A race, a law, an agreement and the start of the game each leave something different for New
    // Game to clear.
    chooseRace(window, 1, QStringLiteral("Jol-Nar"));
    command(window, "MenuTavrin")->trigger();
    QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    QTest::mouseClick(control(window, "TradePlayer", 1), Qt::LeftButton);
    QTest::mouseClick(control(window, "TradePlayer", 4), Qt::LeftButton);
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    const QStringList played = shown(window);

    // "No" keeps the game.
    answerNext(&window, QMessageBox::No);
    command(window, "new")->trigger();
    QCOMPARE(shown(window), played);

    // The answer is arranged before the command, because the question holds up trigger() until it
    // is answered.
    answerNext(&window, QMessageBox::Yes);
    command(window, "new")->trigger();
    QCOMPARE(shown(window), shown(fresh));
    QVERIFY(control(window, QStringLiteral("GameSetupPic"))->isVisibleTo(&window));
    QVERIFY(control(window, "Race", 1)->isVisibleTo(&window));
    QVERIFY(!window.session().history()->canUndo());
    // Equal texts could hide a difference the window does not show, so the recorded inputs are
    // compared too.
    QVERIFY(sameRecordedInputs(window.game(), fresh.game()));
}

// A saved game holds its history: loaded into another window, Undo and Redo go
// on where they were, through the same games.
void TestGameHistory::savedHistory_loadsAndGoesOn()
{
    QTemporaryDir folder;
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 1, QStringLiteral("Letnev"));
    chooseRace(window, 2, QStringLiteral("Xxcha"));
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    // Start empties the history, so the two races are no steps and this snapshot is the furthest
    // Undo can go back.
    QList<QStringList> states {shown(window)};
    QTest::mouseClick(control(window, "Enviro", 2), Qt::LeftButton);
    states << shown(window);
    command(window, "MenuLabour")->trigger();
    states << shown(window);
    Drag(rowOf(window, QStringLiteral("Arc Prime"))).drop(control(window, "InvasionPlayer", 2));
    states << shown(window);
    // Leaves two of the three steps done, so the file must hold both a step to undo and one to
    // redo.
    command(window, "Undo")->trigger();

    const QString path = folder.filePath(QStringLiteral("history.kor"));
    QCOMPARE(writeSavedGame(path, window.session().savedGame()), std::string());
    Corvane loaded(shippedCatalogue());
    loaded.show();
    // Nothing has been entered in this window, so the game loads without a question.
    loaded.keeper().openGame(path);

    QCOMPARE(shown(loaded), states[2]);
    QCOMPARE(loaded.session().history()->count(), 3);
    QCOMPARE(loaded.session().history()->index(), 2);
    QCOMPARE(command(loaded, "Undo")->text(), QStringLiteral("&Undo Labour Union"));
    QCOMPARE(command(loaded, "Redo")->text(), QStringLiteral("&Redo Give Arc Prime to Player 2"));
    // Saving the loaded game gives the same contents again, so nothing of the game or its history
    // is lost on the way.
    QCOMPARE(loaded.session().savedGame(), window.session().savedGame());
    command(loaded, "Redo")->trigger();
    QCOMPARE(shown(loaded), states[3]);
    // From states[3], three Undos pass through states[2] and states[1] to states[0], over steps
    // this window never carried out itself.
    for (int k = 2; k >= 0; --k) {
        command(loaded, "Undo")->trigger();
        QCOMPARE(shown(loaded), states[k]);
    }
    QVERIFY(!command(loaded, "Undo")->isEnabled());
    // A change from here drops the steps after it.
    command(loaded, "MenuTavrin")->trigger();
    // All three loaded steps were undone, so the new one replaces them: the count is 1, not 4.
    QCOMPARE(loaded.session().history()->count(), 1);
    QCOMPARE(command(loaded, "Undo")->text(), QStringLiteral("&Undo Tavrin house rules"));
}

// Supplies main(). The .moc file is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
