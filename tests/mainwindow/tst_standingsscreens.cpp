// SPDX-License-Identifier: GPL-3.0-or-later
// The standings window at a table with two screens, a laptop's and a
// projector at 200 % (960x540 device-independent pixels): it opens again on the
// screen, in the place and the size it was closed in, full screen if it was;
// on the main window's screen when its own is gone; and within the screen,
// whatever the settings hold.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "table/programsettings.h"
#include "table/standingswindow.h"
#include "table/windowplace.h"
#include "testcatalogue.h"

#include <QAction>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Looks the screen up by exact name. A missing name ends the run through qFatal, so callers use
// the result without a null check.
QScreen *screenNamed(const char *name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    qFatal("no screen %s: the test runs on the two screens of data/twoscreens.json", name);
}

// Opens the standings through the menu action, as a user would, then finds the window among the
// main window's children. Waiting until it is exposed matters because screen and geometry are
// compared straight afterwards.
StandingsWindow *openStandings(Corvane &window)
{
    control<QAction>(window, QStringLiteral("ViewStandings"))->trigger();
    auto *standings = window.findChild<StandingsWindow *>();
    if (!standings || !QTest::qWaitForWindowExposed(standings))
        qFatal("the standings window does not open");
    return standings;
}

void closeStandings(StandingsWindow *standings)
{
    // The QPointer turns null when the window is destroyed, so the wait below ends on deletion,
    // not merely on hiding. The raw pointer must not be used after this returns.
    const QPointer<StandingsWindow> closing(standings);
    standings->close();
    QTRY_VERIFY(!closing);
}

} // namespace

// Qt Test runs initTestCase once, then init before every data row; each _data slot supplies the
// rows for the test of the same name.
class TestStandingsScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensAsItWasClosed_data();
    void opensAsItWasClosed();
    void opensWithinAScreen_data();
    void opensWithinAScreen();

private:
    QTemporaryDir m_folder;
};

void TestStandingsScreens::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Set before the first ProgramSettings is made, so that settings are kept in the temporary
    // folder and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    QCOMPARE(QGuiApplication::screens().size(), qsizetype {2});
    QCOMPARE(screenNamed("Projector")->devicePixelRatio(), 2.0);
}

// Clears what the previous row left behind; the first-opening rows depend on finding no kept
// place.
void TestStandingsScreens::init()
{
    ProgramSettings().clear();
}

// Geometries are in device-independent pixels across both screens: 700x400 fits the projector's
// 960x540, though it covers 1400x800 physical pixels.
void TestStandingsScreens::opensAsItWasClosed_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("on the projector, full screen")
        << "Projector" << QRect(1400, 30, 700, 400) << true;
    QTest::newRow("on the projector, in a window")
        << "Projector" << QRect(1500, 100, 600, 300) << false;
    QTest::newRow("on the laptop, beside the main window")
        << "Laptop" << QRect(700, 200, 600, 500) << false;
}

void TestStandingsScreens::opensAsItWasClosed()
{
    QFETCH(QString, screen);
    QFETCH(QRect, geometry);
    QFETCH(bool, fullScreen);

    Corvane window(shippedCatalogue());
    window.show();
    StandingsWindow *standings = openStandings(window);
    // The order counts: screen first, then the rectangle, then full screen, so that the rectangle
    // remains as the normal geometry to return to.
    standings->setScreen(screenNamed(qPrintable(screen)));
    standings->setGeometry(geometry);
    if (fullScreen)
        standings->showFullScreen();
    // Checks the setup itself, so a window that never reached the screen isn't mistaken for a
    // place badly restored.
    QCOMPARE(standings->screen()->name(), screen);
    closeStandings(standings);

    // The next evening.
    Corvane next(shippedCatalogue());
    next.show();
    standings = openStandings(next);
    QCOMPARE(standings->screen()->name(), screen);
    QCOMPARE(standings->isFullScreen(), fullScreen);
    // A full-screen window's geometry is the whole screen, so the rectangle it was given has to be
    // read from normalGeometry.
    QCOMPARE(fullScreen ? standings->normalGeometry() : standings->geometry(), geometry);
    if (fullScreen)
        QCOMPARE(standings->geometry(), standings->screen()->geometry());
}

void TestStandingsScreens::opensWithinAScreen_data()
{
    QTest::addColumn<QString>("mainScreen");
    QTest::addColumn<QString>("savedScreen"); // "" for nothing kept
    QTest::addColumn<QString>("savedGeometry");
    QTest::addColumn<QString>("expectedScreen");

    QTest::newRow("first opening, the main window on the projector")
        << "Projector" << QString() << QString() << "Projector";
    QTest::newRow("first opening, the main window on the laptop")
        << "Laptop" << QString() << QString() << "Laptop";
    // The saved 1200x700 is also larger than the projector's 960x540, so changing screen alone is
    // not enough to pass.
    QTest::newRow("its screen gone: on the main window's") << "Projector"
                                                           << "HDMI-2"
                                                           << "100,100,1200,700"
                                                           << "Projector";
    // 1920x1080 is the projector's size in physical pixels, twice its 960x540 in each direction.
    // The main window is on the laptop, so the saved screen has to win.
    QTest::newRow("larger than the projector at 200 %") << "Laptop"
                                                        << "Projector"
                                                        << "1366,0,1920,1080"
                                                        << "Projector";
    QTest::newRow("far off every screen") << "Laptop"
                                          << "Projector"
                                          << "-900000,900000,800,400"
                                          << "Projector";
    // The geometry is unreadable but the screen name is good, so the laptop is still expected
    // although the main window is on the projector.
    QTest::newRow("garbage") << "Projector"
                             << "Laptop"
                             << "1e9,x,,-4"
                             << "Laptop";
}

void TestStandingsScreens::opensWithinAScreen()
{
    QFETCH(QString, mainScreen);
    QFETCH(QString, savedScreen);
    QFETCH(QString, savedGeometry);
    QFETCH(QString, expectedScreen);

    // Written before the main window is built. With an empty screen name nothing is written, and
    // the settings stay as init cleared them.
    if (!savedScreen.isEmpty()) {
        ProgramSettings settings;
        const QString group = QLatin1String(StandingsWindow::PlaceGroup);
        settings.setValue(group + QLatin1String("/screen"), savedScreen);
        settings.setValue(group + QLatin1String("/geometry"), savedGeometry);
        settings.setValue(group + QLatin1String("/fullScreen"), false);
    }
    Corvane window(shippedCatalogue());
    window.setScreen(screenNamed(qPrintable(mainScreen)));
    // Moves the window onto the chosen screen before it is shown; the check after show confirms
    // it, since some rows expect the standings to follow it.
    window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    QCOMPARE(window.screen()->name(), mainScreen);
    StandingsWindow *standings = openStandings(window);
    QCOMPARE(standings->screen()->name(), expectedScreen);
    // The frame too.
    const QRect outer = standings->frameGeometry();
    // The frame must lie inside the available area, which leaves out space reserved by panels. On
    // failure the message gives the frame as x,y widthxheight.
    QVERIFY2(standings->screen()->availableGeometry().contains(outer),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(outer.width())
                            .arg(outer.height())));
    QVERIFY(!standings->isFullScreen());
}

QTEST_MAIN(TestStandingsScreens)
#include "tst_standingsscreens.moc"
