// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeping the table's screen awake, on a private session bus
// with a stand-in screen saver: START holds the screen once, New Game and
// closing the window let it go, a saved game left unchanged for the idle time
// lets it go until the next change, and Options > Keep the Screen Awake turns
// it off for this run and the next.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "mainwindow/gamekeeper.h"
#include "session/screenawake.h"
#include "standinscreensaver.h"
#include "table/programsettings.h"
#include "testcatalogue.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Every question answered yes, nothing else said.
class Yes : public GameKeeper::Prompts
{
public:
    bool continueLastGame(const QDateTime &) override { return true; }
    bool startNewGame() override { return true; }
    bool replaceFile(const QString &, QWidget *) override { return true; }
    void cannotKeep(const QString &message) override { QFAIL(qPrintable(message)); }
    void cannotContinue(const QString &message) override { QFAIL(qPrintable(message)); }
    bool loadHandedGame(const QString &) override { return true; }
    void cannotLoad(const QString &message) override { QFAIL(qPrintable(message)); }
    void historyShortened(const QString &) override { }
};

std::unique_ptr<Corvane> openWindow(const QString &games)
{
    auto window = std::make_unique<Corvane>(testCatalogue(20));
    window->keeper().setPrompts(std::make_unique<Yes>());
    window->setGamesFolder(games);
    window->show();
    return window;
}

void command(const Corvane &window, const char *name)
{
    control<QAction>(window, QLatin1String(name))->trigger();
}

void start(Corvane &window)
{
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
}

// File > Save Game, as the user types the name and presses Save.
void save(Corvane &window)
{
    QTimer::singleShot(0, &window, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        control<QLineEdit>(*dialog, QStringLiteral("FileNam"))->setText("game.kor");
        QTest::mouseClick(control(*dialog, QStringLiteral("Sav")), Qt::LeftButton);
    });
    command(window, "SGame");
}

bool allArrived()
{
    return callsArrived(QDBusConnection::sessionBus());
}

// The window goes, and with it every cookie it held: each one the screen saver
// gave has come back, once. (What it sends after this would reach the next
// test's screen saver.)
void closeAll(std::unique_ptr<Corvane> &window, const StandInScreenSaver &screenSaver)
{
    window.reset();
    QVERIFY(allArrived());
    QCOMPARE(screenSaver.takenBack, screenSaver.given);
}

} // namespace

class TestScreenAwakeWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void start_holdsOnceAndNewGameLetsGo();
    void closingTheWindow_letsGo();
    void savedAndUnchanged_letsGoUntilTheNextChange();
    void menuItem_turnsItOffForThisRunAndTheNext();

private:
    QTemporaryDir m_home;
};

void TestScreenAwakeWindow::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("QM_PRIVATE_BUS"), "run under dbus-run-session (ctest)");
    QVERIFY(m_home.isValid());
    // The menu item is kept in settings of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
    ProgramSettings().clear();
}

void TestScreenAwakeWindow::start_holdsOnceAndNewGameLetsGo()
{
    StandInScreenSaver screenSaver;
    auto window = openWindow(m_home.path());
    command(*window, "MenuLabour");
    QVERIFY(allArrived());
    QCOMPARE(screenSaver.reasons, QStringList());

    start(*window);
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.given, QList<uint> {100}, 60000);
    QCOMPARE(screenSaver.reasons, QStringList {"A game is in progress"});
    command(*window, "MenuLabour");
    command(*window, "Undo");
    QVERIFY(allArrived());
    QCOMPARE(screenSaver.given, QList<uint> {100});
    QCOMPARE(screenSaver.takenBack, QList<uint>());

    command(*window, "new");
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.takenBack, QList<uint> {100}, 60000);
    start(*window);
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.given, (QList<uint> {100, 101}), 60000);
    closeAll(window, screenSaver);
}

void TestScreenAwakeWindow::closingTheWindow_letsGo()
{
    StandInScreenSaver screenSaver;
    auto window = openWindow(m_home.path());
    start(*window);
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.given, QList<uint> {100}, 60000);
    window->close();
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.takenBack, QList<uint> {100}, 60000);
    closeAll(window, screenSaver);
}

void TestScreenAwakeWindow::savedAndUnchanged_letsGoUntilTheNextChange()
{
    StandInScreenSaver screenSaver;
    const QTemporaryDir games;
    auto window = openWindow(games.path());
    start(*window);
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.given, QList<uint> {100}, 60000);
    // Within the hour the screen stays awake.
    save(*window);
    QVERIFY(allArrived());
    QCOMPARE(screenSaver.takenBack, QList<uint>());

    window->screenAwake().setIdleTime(1ms);
    save(*window);
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.takenBack, QList<uint> {100}, 60000);
    command(*window, "MenuLabour");
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.given, (QList<uint> {100, 101}), 60000);
    closeAll(window, screenSaver);
}

void TestScreenAwakeWindow::menuItem_turnsItOffForThisRunAndTheNext()
{
    StandInScreenSaver screenSaver;
    auto window = openWindow(m_home.path());
    QVERIFY(control<QAction>(*window, QStringLiteral("MenuKeepAwake"))->isChecked());
    start(*window);
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.given, QList<uint> {100}, 60000);
    command(*window, "MenuKeepAwake");
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.takenBack, QList<uint> {100}, 60000);
    QVERIFY(!control<QAction>(*window, QStringLiteral("MenuKeepAwake"))->isChecked());

    // The next run starts with it off.
    window = openWindow(m_home.path());
    QVERIFY(!control<QAction>(*window, QStringLiteral("MenuKeepAwake"))->isChecked());
    start(*window);
    QVERIFY(allArrived());
    QCOMPARE(screenSaver.given, QList<uint> {100});

    command(*window, "MenuKeepAwake");
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.given, (QList<uint> {100, 101}), 60000);
    window = openWindow(m_home.path());
    QVERIFY(control<QAction>(*window, QStringLiteral("MenuKeepAwake"))->isChecked());
    closeAll(window, screenSaver);
}

QTEST_MAIN(TestScreenAwakeWindow)
#include "tst_screenawakewindow.moc"
