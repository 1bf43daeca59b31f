// SPDX-License-Identifier: GPL-3.0-or-later
// Where a table's window opens again: on its screen while that is there, else on
// the main window's; never larger than the screen nor off it; and whatever the
// settings file holds, nothing read from it places the window out of bounds.

#include "table/programsettings.h"
#include "table/windowplace.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A laptop's screen beside a projector set to 200 %: both free areas in
// device-independent pixels, the projector's half its 1920x1080.
const QList<ScreenArea> Screens {{QStringLiteral("eDP-1"), QRect(0, 0, 1366, 740)},
                                 {QStringLiteral("HDMI-1"), QRect(1366, 0, 960, 540)}};
// Wider and taller than the projector's 960x540, so a first opening there has to be shrunk, while
// the laptop's 1366x740 holds it whole.
const QSize Usual(1024, 576);
const QSize Least(480, 270);

} // namespace

// Two data-driven tests: place() checks the geometry worked out from a saved place, settings() how
// such a place is read from and written to the settings. Qt Test runs either once for every row of
// its _data() slot.
class TestWindowPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void place_data();
    void place();
    void settings_data();
    void settings();

private:
    // A member, so the folder outlasts every row and is deleted with the test object.
    QTemporaryDir m_folder;
};

void TestWindowPlace::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Must come before the first ProgramSettings is made: on Unix Qt takes the user's
    // configuration folder from this variable, and settings() clears what it opens.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
}

void TestWindowPlace::place_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("mainScreen");
    QTest::addColumn<int>("expectedScreen");
    QTest::addColumn<QRect>("expected");

    // Centred: (1366 - 1024) / 2 = 171 and (740 - 576) / 2 = 82.
    QTest::newRow("first opening, within the laptop's screen")
        << QString() << QRect() << false << 0 << 0 << QRect(171, 82, 1024, 576);
    QTest::newRow("first opening, main window on the projector at 200 %")
        << QString() << QRect() << false << 1 << 1 << QRect(1366, 0, 960, 540);
    QTest::newRow("where it was, on the laptop")
        << "eDP-1" << QRect(100, 50, 800, 600) << false << 1 << 0 << QRect(100, 50, 800, 600);
    QTest::newRow("full screen on the projector, the main window elsewhere")
        << "HDMI-1" << QRect(1400, 20, 700, 400) << true << 0 << 1 << QRect(1400, 20, 700, 400);
    QTest::newRow("larger than the projector at 200 %")
        << "HDMI-1" << QRect(1366, 0, 1920, 1080) << true << 0 << 1 << QRect(1366, 0, 960, 540);
    // Moved back without shrinking: 1366 - 800 = 566 and 740 - 400 = 340.
    QTest::newRow("running off the screen's edge")
        << "eDP-1" << QRect(1000, 600, 800, 400) << false << 0 << 0 << QRect(566, 340, 800, 400);
    // Centred from the projector's left edge: 1366 + (960 - 800) / 2 = 1446, and (540 - 400) / 2 =
    // 70.
    QTest::newRow("screen gone: on the main window's, centred, its size kept")
        << "DP-3" << QRect(3000, 0, 800, 400) << true << 1 << 1 << QRect(1446, 70, 800, 400);
    // The saved screen still exists, so it wins over the main window's, and the size is kept:
    // (1366 - 800) / 2 = 283, (740 - 400) / 2 = 170.
    QTest::newRow("on no screen: centred on its own")
        << "eDP-1" << QRect(-5000, -5000, 800, 400) << false << 1 << 0 << QRect(283, 170, 800, 400);
    QTest::newRow("huge: no larger than the screen")
        << "eDP-1" << QRect(0, 0, 1 << 20, 1 << 20) << false << 0 << 0 << QRect(0, 0, 1366, 740);
    // The number still fits an int, but unlike the row at -5000 the saved size is dropped too, and
    // the result equals a first opening.
    QTest::newRow("far beyond any screen: the usual size")
        << "eDP-1" << QRect(2000000000, 0, 800, 400) << false << 0 << 0
        << QRect(171, 82, 1024, 576);
    QTest::newRow("smaller than the least: the least")
        << "eDP-1" << QRect(10, 10, 20, 20) << false << 0 << 0 << QRect(10, 10, 480, 270);
}

void TestWindowPlace::place()
{
    QFETCH(QString, screen);
    QFETCH(QRect, geometry);
    QFETCH(bool, fullScreen);
    QFETCH(int, mainScreen);
    QFETCH(int, expectedScreen);
    QFETCH(QRect, expected);

    const WindowPlace place
        = placeWindow({screen, geometry, fullScreen}, Screens, mainScreen, Usual, Least);
    QCOMPARE(place.screen, expectedScreen);
    QCOMPARE(place.geometry, expected);
    // The flag passes through unchanged, even when the saved screen is gone.
    QCOMPARE(place.fullScreen, fullScreen);
    // Holds for every row whatever its expected values say. The index is usable here because a
    // failed QCOMPARE above has already returned.
    QVERIFY(Screens[place.screen].available.contains(place.geometry));
}

void TestWindowPlace::settings_data()
{
    // QVariant columns let a row store a value of the wrong type, or none.
    QTest::addColumn<QVariant>("screen");
    QTest::addColumn<QVariant>("geometry");
    QTest::addColumn<QVariant>("fullScreen");
    QTest::addColumn<QString>("expectedScreen");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("expectedFullScreen");

    QTest::newRow("as kept") << QVariant("HDMI-1") << QVariant("1400,20,700,400") << QVariant(true)
                             << "HDMI-1" << QRect(1400, 20, 700, 400) << true;
    QTest::newRow("nothing kept") << QVariant() << QVariant() << QVariant() << QString() << QRect()
                                  << false;
    // QVariant's own toBool() takes the text "no" for true, so the expected false needs a stricter
    // reading. The screen's name survives the bad geometry beside it.
    QTest::newRow("not numbers") << QVariant("eDP-1") << QVariant("a,b,c,d") << QVariant("no")
                                 << "eDP-1" << QRect() << false;
    // 99999999999 is past 2147483647, the largest 32-bit int; one bad number voids the whole
    // rectangle.
    QTest::newRow("past an int") << QVariant("eDP-1") << QVariant("99999999999,0,10,10")
                                 << QVariant(false) << "eDP-1" << QRect() << false;
    QTest::newRow("no size") << QVariant("eDP-1") << QVariant("10,10,0,-5") << QVariant(false)
                             << "eDP-1" << QRect() << false;
    QTest::newRow("three numbers") << QVariant("eDP-1") << QVariant("10,10,500") << QVariant(false)
                                   << "eDP-1" << QRect() << false;
    // 1 << 20 is 1048576 characters. The name is dropped whole, not cut short.
    QTest::newRow("a megabyte of a name")
        << QVariant(QString(1 << 20, QLatin1Char('x'))) << QVariant(QString(1 << 20, u'1'))
        << QVariant(false) << QString() << QRect() << false;
}

// What the settings file holds is read back bounded; garbage reads as nothing kept.
void TestWindowPlace::settings()
{
    QFETCH(QVariant, screen);
    QFETCH(QVariant, geometry);
    QFETCH(QVariant, fullScreen);
    QFETCH(QString, expectedScreen);
    QFETCH(QRect, expected);
    QFETCH(bool, expectedFullScreen);

    {
        // The block ends the writing object before a second one reads, so the values checked don't
        // come from the writer itself.
        ProgramSettings settings;
        // Removes what the row before left, including its "again" entries.
        settings.clear();
        settings.setValue(QStringLiteral("test/screen"), screen);
        settings.setValue(QStringLiteral("test/geometry"), geometry);
        settings.setValue(QStringLiteral("test/fullScreen"), fullScreen);
    }
    const SavedPlace place = placeFromSettings(ProgramSettings(), QStringLiteral("test"));
    QCOMPARE(place.screen, expectedScreen);
    QCOMPARE(place.geometry, expected);
    QCOMPARE(place.fullScreen, expectedFullScreen);

    // What is kept reads back as it was.
    {
        // The negative left edge, as on a screen to the left of the main one, must keep its sign
        // through writing and reading.
        ProgramSettings settings;
        keepPlace(settings, QStringLiteral("again"),
                  {QStringLiteral("DP-2"), QRect(-1920, 5, 640, 480), true});
    }
    const SavedPlace again = placeFromSettings(ProgramSettings(), QStringLiteral("again"));
    QCOMPARE(again.screen, QStringLiteral("DP-2"));
    QCOMPARE(again.geometry, QRect(-1920, 5, 640, 480));
    QCOMPARE(again.fullScreen, true);
}

// No GUI application is needed, as the screens come from the table above and not from the machine.
QTEST_GUILESS_MAIN(TestWindowPlace)
#include "tst_windowplace.moc"
