// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop asked to keep the screen awake, on a private session bus with a
// stand-in screen saver: one cookie a hold, given back once, whatever the screen
// saver answers (a cookie, an error, something else, or nothing for a long
// while), whether it leaves the bus or was never there, and with no bus at all;
// nothing is ever said.

#include "session/screensaverinhibitor.h"
#include "standinscreensaver.h"

#include <QtTest>

#include <memory>

namespace {

const QString ProgramBus = QStringLiteral("program");

QDBusConnection programBus()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, ProgramBus);
}

std::unique_ptr<ScreenSaverInhibitor> inhibitor(ScreenSaverInhibitor::BusOpener open = programBus)
{
    return std::make_unique<ScreenSaverInhibitor>(QStringLiteral("Quellar Manager II"),
                                                  QStringLiteral("A game is in progress"), nullptr,
                                                  std::move(open));
}

// Everything Qt or the program says while the suite runs.
QStringList said;

void listen(QtMsgType, const QMessageLogContext &, const QString &message)
{
    said << message;
}

} // namespace

class TestScreenSaverInhibitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hold_asksOnceAndReleaseGivesTheCookieBack();
    void noCookie_nothingHeldNothingGivenBack_data();
    void noCookie_nothingHeldNothingGivenBack();
    void cookieAfterTheRelease_isGivenBackAtOnce();
    void cookieAfterTheInhibitorIsGone_isGivenBackAtOnce();
    void screenSaverLeaving_forgetsItsCookieAndTheNextOneIsAsked();
    void screenSaverComingLater_isAskedThen();
    void noBus_nothingHappens();
};

void TestScreenSaverInhibitor::initTestCase()
{
    // Never the desktop's own bus, whose screen saver would answer.
    QVERIFY2(qEnvironmentVariableIsSet("QM_PRIVATE_BUS"), "run under dbus-run-session (ctest)");
    QVERIFY(programBus().isConnected());
    qInstallMessageHandler(listen);
}

void TestScreenSaverInhibitor::init()
{
    said.clear();
}

void TestScreenSaverInhibitor::cleanup()
{
    QCOMPARE(said, QStringList());
}

void TestScreenSaverInhibitor::hold_asksOnceAndReleaseGivesTheCookieBack()
{
    StandInScreenSaver screenSaver;
    QVERIFY(screenSaver.onBus());
    auto screen = inhibitor();
    screen->hold();
    screen->hold();
    QTRY_VERIFY_WITH_TIMEOUT(screen->held(), 60000);
    screen->hold();
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(screenSaver.given, QList<uint> {100});
    QCOMPARE(screenSaver.reasons, QStringList {"A game is in progress"});

    screen->release();
    screen->release();
    QVERIFY(!screen->held());
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(screenSaver.takenBack, QList<uint> {100});

    // A hold after the release is a new one.
    screen->hold();
    QTRY_VERIFY_WITH_TIMEOUT(screen->held(), 60000);
    screen.reset();
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(screenSaver.given, (QList<uint> {100, 101}));
    QCOMPARE(screenSaver.takenBack, (QList<uint> {100, 101}));
}

void TestScreenSaverInhibitor::noCookie_nothingHeldNothingGivenBack_data()
{
    QTest::addColumn<bool>("screenSaver");
    QTest::addColumn<StandInScreenSaver::Answer>("answer");
    QTest::newRow("no screen saver") << false << StandInScreenSaver::Answer::Cookie;
    QTest::newRow("an error") << true << StandInScreenSaver::Answer::Error;
    QTest::newRow("a text for a cookie") << true << StandInScreenSaver::Answer::NotACookie;
}

void TestScreenSaverInhibitor::noCookie_nothingHeldNothingGivenBack()
{
    QFETCH(bool, screenSaver);
    QFETCH(StandInScreenSaver::Answer, answer);
    std::unique_ptr<StandInScreenSaver> standIn;
    if (screenSaver) {
        standIn = std::make_unique<StandInScreenSaver>();
        standIn->answer = answer;
    }
    const auto screen = inhibitor();
    screen->hold();
    QVERIFY(callsArrived(programBus()));
    QVERIFY(screen->holding());
    QVERIFY(!screen->held());
    screen->release();
    QVERIFY(callsArrived(programBus()));
    if (standIn) {
        QCOMPARE(standIn->reasons.size(), 1);
        QCOMPARE(standIn->takenBack, QList<uint>());
        // The next hold asks again, and this time gets its cookie.
        standIn->answer = StandInScreenSaver::Answer::Cookie;
        screen->hold();
        QTRY_VERIFY_WITH_TIMEOUT(screen->held(), 60000);
        QCOMPARE(standIn->given, QList<uint> {100});
    }
}

void TestScreenSaverInhibitor::cookieAfterTheRelease_isGivenBackAtOnce()
{
    StandInScreenSaver screenSaver;
    screenSaver.answer = StandInScreenSaver::Answer::Later;
    const auto screen = inhibitor();
    screen->hold();
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(screenSaver.reasons.size(), 1);
    // Neither waits for the answer.
    screen->release();
    screen->hold();
    screen->release();
    screenSaver.answerHeldBack();
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.takenBack, QList<uint> {100}, 60000);
    QVERIFY(!screen->held());
    // Asked once: the answer on its way served the second hold too.
    QCOMPARE(screenSaver.reasons.size(), 1);
}

void TestScreenSaverInhibitor::cookieAfterTheInhibitorIsGone_isGivenBackAtOnce()
{
    StandInScreenSaver screenSaver;
    screenSaver.answer = StandInScreenSaver::Answer::Later;
    auto screen = inhibitor();
    screen->hold();
    QVERIFY(callsArrived(programBus()));
    screen.reset();
    screenSaver.answerHeldBack();
    QTRY_COMPARE_WITH_TIMEOUT(screenSaver.takenBack, QList<uint> {100}, 60000);
}

void TestScreenSaverInhibitor::screenSaverLeaving_forgetsItsCookieAndTheNextOneIsAsked()
{
    auto first = std::make_unique<StandInScreenSaver>(QStringLiteral("first"), 100);
    const auto screen = inhibitor();
    screen->hold();
    QTRY_VERIFY_WITH_TIMEOUT(screen->held(), 60000);
    first->leave();
    QTRY_VERIFY_WITH_TIMEOUT(!screen->held(), 60000);

    // One that comes back knows nothing of cookie 100, and may give it to
    // another program: it is asked anew, and only its own cookie goes back.
    StandInScreenSaver second(QStringLiteral("second"), 100);
    QVERIFY(second.onBus());
    QTRY_VERIFY_WITH_TIMEOUT(screen->held(), 60000);
    QCOMPARE(second.given, QList<uint> {100});
    screen->release();
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(second.takenBack, QList<uint> {100});

    // One that leaves before it answers leaves no cookie behind.
    second.answer = StandInScreenSaver::Answer::Later;
    screen->hold();
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(second.reasons.size(), 2);
    second.leave();
    StandInScreenSaver third(QStringLiteral("third"), 300);
    QTRY_VERIFY_WITH_TIMEOUT(screen->held(), 60000);
    screen->release();
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(third.given, QList<uint> {300});
    QCOMPARE(third.takenBack, QList<uint> {300});
}

void TestScreenSaverInhibitor::screenSaverComingLater_isAskedThen()
{
    const auto screen = inhibitor();
    screen->hold();
    QVERIFY(callsArrived(programBus()));
    QVERIFY(!screen->held());
    StandInScreenSaver screenSaver;
    QTRY_VERIFY_WITH_TIMEOUT(screen->held(), 60000);
    QCOMPARE(screenSaver.given, QList<uint> {100});
}

void TestScreenSaverInhibitor::noBus_nothingHappens()
{
    StandInScreenSaver screenSaver;
    int opened = 0;
    const auto screen = inhibitor([&opened] {
        ++opened;
        return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                             QStringLiteral("nowhere"));
    });
    QCOMPARE(opened, 0);
    screen->hold();
    screen->release();
    screen->hold();
    QCOMPARE(opened, 1);
    QVERIFY(!screen->held());
    QVERIFY(callsArrived(programBus()));
    QCOMPARE(screenSaver.reasons, QStringList());
}

QTEST_GUILESS_MAIN(TestScreenSaverInhibitor)
#include "tst_screensaverinhibitor.moc"
