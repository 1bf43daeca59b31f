// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands reach the auxiliary windows and the trade panel:
// what each opens, what flows back into the game, and what the figures show.

#include "controls.h"
#include "dialogs/diceform.h"
#include "dialogs/noteform.h"
#include "dialogs/techchart.h"
#include "dialogs/techmodform.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "model/savedgame.h"
#include "model/statistics.h"
#include "session/gamesession.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

QAction *command(const Corvane &window, const char *name)
{
    return control<QAction>(window, QLatin1String(name));
}

QString text(const Corvane &window, const char *name, int i)
{
    return control<DesignLabel>(window, name, i)->text();
}

QString info(const Corvane &window)
{
    return control<DesignLabel>(window, QStringLiteral("TInfo"))->text();
}

// Triggers a command that opens a modal window and runs `use` on it while open;
// the window is closed afterwards if `use` left it open.
template<typename Form>
void inModal(Corvane &window, const char *name, const std::function<void(Form &)> &use)
{
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
        auto *form = qobject_cast<Form *>(QApplication::activeModalWidget());
        if (!form)
            return;
        ran = true;
        use(*form);
        if (form->isVisible())
            form->close();
    });
    command(window, name)->trigger();
    QVERIFY2(ran, name);
}

void clickTrade(Corvane &window, int i)
{
    QTest::mouseClick(control(window, "TradePlayer", i), Qt::LeftButton);
}

} // namespace

class TestWindowsAndTrade : public QObject
{
    Q_OBJECT

private slots:
    void diceRoller_opensOnceBesideTheWindow();
    void notes_lastForTheWholeRun();
    void charts_areModal();
    void techModifiers_shiftEveryPlayersCosts();
    void exit_closesTheOpenWindows();
    void agreement_followsInFiguresCountAndItalics();
    void tradeLaws_showTheirCheckMarksAndBonus();
    void agreement_byKeyboard();
    void fewerPlayers_recomputeAtOnce();
    void halfChosenBarredPair_savesUndoesAndLoads();
    void undoOfAnAgreement_leavesNoHalfMadeSelection_data();
    void undoOfAnAgreement_leavesNoHalfMadeSelection();
};

void TestWindowsAndTrade::diceRoller_opensOnceBesideTheWindow()
{
    Corvane window(testCatalogue(20));
    window.show();
    command(window, "Dice")->trigger();
    command(window, "Dice")->trigger();
    const QList<DiceForm *> dice = window.findChildren<DiceForm *>();
    QCOMPARE(dice.size(), 1);
    QVERIFY(dice.front()->isVisible());
    QCOMPARE(dice.front()->pos(), DiceForm::positionBeside(window.frameGeometry()));
    QVERIFY(!QApplication::activeModalWidget()); // the main window stays usable
}

void TestWindowsAndTrade::notes_lastForTheWholeRun()
{
    Corvane window(testCatalogue(20));
    window.show();
    command(window, "Notes")->trigger();
    auto *notes = window.findChild<NoteForm *>();
    QVERIFY(notes);
    auto *box = notes->findChild<QWidget *>(QStringLiteral("Aant"));
    QVERIFY(box);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Jord lost"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("round 3"));
    QCOMPARE(window.game().NotesText, std::string("Jord lost\nround 3"));

    notes->close();
    QTRY_VERIFY(!window.findChild<NoteForm *>());
    command(window, "Notes")->trigger();
    notes = window.findChild<NoteForm *>();
    QVERIFY(notes);
    QCOMPARE(window.game().NotesText, std::string("Jord lost\nround 3"));
    QCOMPARE(control<QPlainTextEdit>(*notes, QStringLiteral("Aant"))->toPlainText(),
             QStringLiteral("Jord lost\nround 3"));
}

void TestWindowsAndTrade::charts_areModal()
{
    Corvane window(testCatalogue(20));
    window.show();
    inModal<TechChart>(window, "Stech", [&](TechChart &chart) {
        QCOMPARE(chart.objectName(), QStringLiteral("TechForm"));
        QCOMPARE(QApplication::activeModalWidget(), &chart); // the main window is blocked
        QCOMPARE(chart.pos(), window.frameGeometry().topLeft());
    });
    inModal<TechChart>(window, "HTech", [&](TechChart &chart) {
        QCOMPARE(chart.objectName(), QStringLiteral("TechForm2"));
        QCOMPARE(chart.pos(), window.frameGeometry().topLeft());
    });
}

void TestWindowsAndTrade::techModifiers_shiftEveryPlayersCosts()
{
    Corvane window(testCatalogue(20));
    choosePlayers(window, 10);
    window.show();
    inModal<TechModForm>(window, "MenuTechMod", [&](TechModForm &dialog) {
        // One click up on red raises every player's red cost by one at once.
        control<QScrollBar>(dialog, "VScroll1", 2)
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(text(window, "PlayerRedTech", i), QStringLiteral("31"));
        QCOMPARE(text(window, "PlayerGreenTech", 1), QStringLiteral("30"));
    });
    QCOMPARE(window.game().RedModifier, std::int16_t(16));

    // Opening and closing without touching anything changes nothing.
    inModal<TechModForm>(window, "MenuTechMod", [](TechModForm &) {});
    QCOMPARE(window.game().RedModifier, std::int16_t(16));
    QCOMPARE(text(window, "PlayerRedTech", 3), QStringLiteral("31"));
}

void TestWindowsAndTrade::exit_closesTheOpenWindows()
{
    Corvane window(testCatalogue(20));
    window.show();
    command(window, "Dice")->trigger();
    command(window, "Notes")->trigger();
    QPointer<DiceForm> dice = window.findChild<DiceForm *>();
    QPointer<NoteForm> notes = window.findChild<NoteForm *>();
    QVERIFY(dice && notes);
    command(window, "Quit")->trigger();
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(!dice && !notes);
}

void TestWindowsAndTrade::agreement_followsInFiguresCountAndItalics()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 1, QStringLiteral("Letnev")); // 2 planets
    chooseRace(window, 2, QStringLiteral("Hacan")); // 3 planets
    QVERIFY(control<DesignLabel>(window, "PolPlay", 2)->font().italic()); // Letnev, no agreement

    QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    QCOMPARE(info(window), QStringLiteral("\r\nSelect first player..."));
    clickTrade(window, 1);
    clickTrade(window, 2);
    // The players are not named yet: the message reads their default captions.
    QCOMPARE(info(window), QStringLiteral("Player 2 and Player 1 make a TA"));
    QCOMPARE(control<DesignLabel>(window, QStringLiteral("TradeNumber"))->text(),
             QStringLiteral("There is one Trade Agreement in play."));
    // Each earns the other's planet count on top of its resources.
    QCOMPARE(text(window, "PlayerCredits", 1), QString::number(6 + 3));
    QCOMPARE(text(window, "PlayerCredits", 2), QString::number(3 + 2));
    for (int rank = 1; rank <= 6; ++rank)
        QVERIFY(!control<DesignLabel>(window, "PolPlay", rank)->font().italic());

    // Broken again by Remove and two clicks.
    QTest::mouseClick(control(window, QStringLiteral("RemoveTAButton")), Qt::LeftButton);
    clickTrade(window, 2);
    clickTrade(window, 1);
    QCOMPARE(control<DesignLabel>(window, QStringLiteral("TradeNumber"))->text(),
             QStringLiteral("There are no Trade Agreements in play."));
    QCOMPARE(text(window, "PlayerCredits", 1), QStringLiteral("6"));
}

void TestWindowsAndTrade::tradeLaws_showTheirCheckMarksAndBonus()
{
    Corvane window(shippedCatalogue());
    window.show();
    chooseRace(window, 1, QStringLiteral("Letnev"));
    QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    clickTrade(window, 1);
    clickTrade(window, 3); // player 3 holds nothing
    QCOMPARE(text(window, "PlayerCredits", 1), QStringLiteral("6"));

    command(window, "TFree")->trigger();
    QVERIFY(command(window, "TFree")->isChecked());
    QCOMPARE(info(window), QStringLiteral("\r\n\r\nFREE TRADE!"));
    QCOMPARE(text(window, "PlayerCredits", 1), QStringLiteral("11"));

    // Trade Stop ends every agreement; Free Trade stays in force.
    command(window, "TStop")->trigger();
    QCOMPARE(info(window), QStringLiteral("\r\n\r\nTRADE STOP!"));
    QVERIFY(command(window, "TFree")->isChecked());
    QCOMPARE(text(window, "PlayerCredits", 1), QStringLiteral("6"));

    command(window, "Tres")->trigger();
    QVERIFY(command(window, "Tres")->isChecked());
    QCOMPARE(info(window), QStringLiteral("Select First Player..."));
    command(window, "Tres")->trigger();
    QVERIFY(!command(window, "Tres")->isChecked());
    QCOMPARE(info(window), QStringLiteral("Forced Economic Independance dissolved."));
}

void TestWindowsAndTrade::agreement_byKeyboard()
{
    Corvane window(shippedCatalogue());
    window.show();
    auto press = [](QWidget *w, Qt::Key key) {
        w->setFocus();
        QTest::keyClick(w, key);
    };
    // Player 3 owns Micro Tech.: 3 credits per trade partner.
    press(control(window, "Enviro", 3), Qt::Key_Space);
    press(control(window, "Micro", 3), Qt::Key_Space);
    QCOMPARE(control<DesignLabel>(window, "PlayerCredits", 3)->text(), QStringLiteral("0"));

    press(control(window, QStringLiteral("AddTAbutton")), Qt::Key_Space);
    press(control(window, "TradePlayer", 3), Qt::Key_Return);
    press(control(window, "TradePlayer", 5), Qt::Key_Space);
    QVERIFY(window.game().Trade.hasAgreement(3, 5));
    QCOMPARE(control<DesignLabel>(window, "PlayerCredits", 3)->text(), QStringLiteral("3"));
    QCOMPARE(control<DesignLabel>(window, QStringLiteral("TradeNumber"))->text(),
             QStringLiteral("There is one Trade Agreement in play."));
}

// An agreement counts only while both players are in the game, so lowering the
// number of players changes the figures at once, not at the next change.
void TestWindowsAndTrade::fewerPlayers_recomputeAtOnce()
{
    Corvane window(shippedCatalogue());
    window.show();
    auto *players = control<QScrollBar>(window, QStringLiteral("PlayNumScroll"));
    for (int step = 0; step < 4; ++step)
        players->triggerAction(QAbstractSlider::SliderSingleStepSub); // 6 -> 10 players
    chooseRace(window, 5, QStringLiteral("Xxcha"));
    for (const auto &[first, second] : {std::pair {5, 8}, {1, 2}, {5, 9}}) {
        QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
        clickTrade(window, first);
        clickTrade(window, second);
    }
    QCOMPARE(control<DesignLabel>(window, QStringLiteral("TradeNumber"))->text(),
             QStringLiteral("There are 3 Trade Agreements in play."));
    const QString xxchaWithThree = text(window, "PlayerInfluence", 5);

    for (int step = 0; step < 4; ++step)
        players->triggerAction(QAbstractSlider::SliderSingleStepAdd); // back to 6 players
    QCOMPARE(window.game().PlayerCount, 6);
    QCOMPARE(control<DesignLabel>(window, QStringLiteral("TradeNumber"))->text(),
             QStringLiteral("There is one Trade Agreement in play."));
    // The Xxcha player earns one influence per agreement in play: two fewer now.
    QCOMPARE(text(window, "PlayerInfluence", 5), QString::number(xxchaWithThree.toInt() - 2));
    GameModel recomputed = window.game();
    const Statistics stats = computeStatistics(recomputed);
    for (int i = 1; i <= 6; ++i) {
        QCOMPARE(text(window, "PlayerInfluence", i),
                 QString::number(stats.Player[std::size_t(i)].Influence));
        QCOMPARE(text(window, "PlayerCredits", i),
                 QString::number(stats.Player[std::size_t(i)].Credits));
    }
}

// Choosing the barred pair takes two clicks; between them the game is a whole game
// that saves, loads and undoes like any other.
void TestWindowsAndTrade::halfChosenBarredPair_savesUndoesAndLoads()
{
    Corvane window(shippedCatalogue());
    window.show();
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    command(window, "Tres")->trigger();
    clickTrade(window, 3);
    QCOMPARE(window.session().history()->undoText(), QStringLiteral("Economic Independance"));
    const QString waiting = info(window);
    QCOMPARE(waiting, QStringLiteral("Player 3 is not allowed to trade with..."));

    // Saved and loaded between the two clicks: the choice goes on in the other window.
    const SavedGameResult loaded = loadGame(saveGame(window.game()), window.freshGame());
    QCOMPARE(loaded.error, std::string());
    Corvane other(shippedCatalogue());
    other.showGame(*loaded.game);
    QCOMPARE(info(other), waiting);
    QVERIFY(command(other, "Tres")->isChecked());
    clickTrade(other, 4);
    QCOMPARE(other.game().NoTradeFirst, 3);
    QCOMPARE(other.game().NoTradeSecond, 4);

    // Undo of the first click: the law is in force and its pair is chosen anew.
    command(window, "Undo")->trigger();
    QVERIFY(command(window, "Tres")->isChecked());
    QCOMPARE(info(window), QStringLiteral("Select First Player..."));
    clickTrade(window, 6);
    clickTrade(window, 2);
    QCOMPARE(window.game().NoTradeFirst, 6);
    QCOMPARE(window.game().NoTradeSecond, 2);
    QCOMPARE(window.session().history()->undoText(), QStringLiteral("Economic Independance"));
}

// Whoever takes an agreement or a barred pair back means to take it back, not
// to finish half of the selection made before it: after Undo, Redo or a jump in
// the history the next clicks choose afresh.
void TestWindowsAndTrade::undoOfAnAgreement_leavesNoHalfMadeSelection_data()
{
    QTest::addColumn<bool>("barring"); // the pair 3-4 barred, else the agreement 3-4 made
    QTest::addColumn<QString>("move"); // how it is taken back
    QTest::addColumn<QString>("infoAfter");

    const QString idle = QString::fromStdString(tradeStartInfo());
    const QString choosePair = QStringLiteral("Select First Player...");
    QTest::newRow("agreement, undo") << false << "undo" << idle;
    QTest::newRow("agreement, undo and redo") << false << "undo redo" << idle;
    QTest::newRow("agreement, a jump back") << false << "jump" << idle;
    // The law stays in force with half a pair: it waits for the pair's first player.
    QTest::newRow("barred pair, undo") << true << "undo" << choosePair;
    QTest::newRow("barred pair, a jump back") << true << "jump" << choosePair;
}

void TestWindowsAndTrade::undoOfAnAgreement_leavesNoHalfMadeSelection()
{
    QFETCH(bool, barring);
    QFETCH(QString, move);
    QFETCH(QString, infoAfter);

    Corvane window(shippedCatalogue());
    window.show();
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    if (barring)
        command(window, "Tres")->trigger();
    else
        QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    clickTrade(window, 3);
    clickTrade(window, 4);
    const int made = window.session().history()->index();
    QCOMPARE(info(window),
             barring
                 ? QStringLiteral("Player 4 and Player 3 are not allowed to trade with eachother")
                 : QStringLiteral("Player 4 and Player 3 make a TA"));

    for (const QString &step : move.split(u' ')) {
        if (step == u"undo")
            command(window, "Undo")->trigger();
        else if (step == u"redo")
            command(window, "Redo")->trigger();
        else
            window.session().goToStep(made - 1);
    }
    QCOMPARE(info(window), infoAfter);

    // Add, PL 1, PL 2 (or PL 1, PL 2 for the pair) make what the user chose.
    if (!barring)
        QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    clickTrade(window, 1);
    clickTrade(window, 2);
    if (barring) {
        QCOMPARE(window.game().NoTradeFirst, 1);
        QCOMPARE(window.game().NoTradeSecond, 2);
    } else {
        QVERIFY(window.game().Trade.hasAgreement(1, 2));
        QVERIFY(!window.game().Trade.hasAgreement(1, 3));
        QCOMPARE(window.game().Trade.hasAgreement(3, 4), move.endsWith(QLatin1String("redo")));
        QCOMPARE(info(window), QStringLiteral("Player 2 and Player 1 make a TA"));
    }
}

QTEST_MAIN(TestWindowsAndTrade)
#include "tst_windowsandtrade.moc"
