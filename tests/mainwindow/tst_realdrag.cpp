// SPDX-License-Identifier: GPL-3.0-or-later
// A planet handed over with the real mouse: the pointer is pressed on a planet
// name, moved onto a player's label and released, on an X display, so the
// desktop's own drag and drop carries the planet.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "planetrows.h"
#include "planets/planetpanel.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"
#include "widgets/notice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Presses the real mouse at `from`, moves it to `to` in a few steps and releases
// it there, as a hand does: the desktop's drag and drop carries what is dragged.
// The mouse moves on its own while the test's event loop runs.
void dragWithTheMouse(QProcess &mouse, const QPoint &from, const QPoint &to)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QFAIL("xdotool is missing: the test command installs it");
    auto point = [](const QPoint &p) {
        return QStringList {QString::number(p.x()), QString::number(p.y())};
    };
    QStringList steps {QStringLiteral("mousemove")};
    steps << point(from) << QStringLiteral("sleep") << QStringLiteral("0.3")
          << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep")
          << QStringLiteral("0.3") << QStringLiteral("mousemove") << point(from + QPoint(12, 4))
          << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mousemove")
          << point(to) << QStringLiteral("sleep") << QStringLiteral("0.3")
          << QStringLiteral("mousemove") << point(to + QPoint(1, 1)) << QStringLiteral("sleep")
          << QStringLiteral("0.5") << QStringLiteral("mouseup") << QStringLiteral("1");
    mouse.start(xdotool, steps);
    QVERIFY2(mouse.waitForStarted(), qPrintable(mouse.errorString()));
}

int ownerOf(const Corvane &window, const std::string &planet)
{
    for (int p = 0; p < window.game().PlanetCount; ++p) {
        if (window.game().Planets[std::size_t(p)].Name == planet)
            return int(window.game().Planets[std::size_t(p)].Owner);
    }
    return -1;
}

int rowOf(const PlanetPanel &panel, const QString &planet)
{
    for (int r = 0; r < PlanetPanel::Rows; ++r) {
        if (planetName(panel, r)->text() == planet)
            return r;
    }
    return -1;
}

} // namespace

class TestRealDrag : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }
    void mouseDrag_handsThePlanetOver();
    void givenNotice_letsTheMouseThrough();

private:
    std::unique_ptr<Corvane> m_window; // a game just started, shown on the display
};

void TestRealDrag::init()
{
    m_window = std::make_unique<Corvane>(shippedCatalogue());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::mouseClick(control(*m_window, QStringLiteral("StartGameButton")), Qt::LeftButton);
}

void TestRealDrag::mouseDrag_handsThePlanetOver()
{
    Corvane &window = *m_window;

    auto *panel = control<PlanetPanel>(window, QStringLiteral("InvasionPic"));
    const int row = rowOf(*panel, QStringLiteral("Jord"));
    QVERIFY(row >= 0);
    DesignLabel *name = planetName(*panel, row);
    DesignLabel *target = ownerLabel(*panel, 3);
    QProcess mouse;
    dragWithTheMouse(mouse, name->mapToGlobal(name->drawnRect().center()),
                     target->mapToGlobal(target->rect().center()));

    QTRY_COMPARE_WITH_TIMEOUT(ownerOf(window, "Jord"), 3, 15000);
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 3)->text(), QStringLiteral("1"));
    QCOMPARE(control<DesignLabel>(window, "PlayerResources", 3)->text(), QStringLiteral("4"));
    // The drop cleared the highlights.
    QCOMPARE(name->backColour(), toQColor(Colour::buttonFace()));
    QCOMPARE(target->backColour(), toQColor(Colour::buttonFace()));
    mouse.waitForFinished(30000);
}

// "Jord given to Player 1" shows for a while beneath player 1, over player 2's
// label and the rows beside it; a planet pressed and dropped there, while it
// shows, goes to player 2 as if the notice were not there.
void TestRealDrag::givenNotice_letsTheMouseThrough()
{
    Corvane &window = *m_window;
    auto *panel = control<PlanetPanel>(window, QStringLiteral("InvasionPic"));

    DesignLabel *jord = planetName(*panel, rowOf(*panel, QStringLiteral("Jord")));
    QTimer::singleShot(0, &window, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menu->findChild<QAction *>(QStringLiteral("GiveTo(1)"))->trigger();
        menu->close();
    });
    jord->setFocus();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, jord->rect().center(),
                              jord->mapToGlobal(jord->rect().center()));
    QApplication::sendEvent(jord, &request);
    QCOMPARE(ownerOf(window, "Jord"), 1);
    auto *notice
        = dynamic_cast<Notice *>(window.findChild<QLabel *>(QStringLiteral("GivenNotice")));
    QVERIFY(notice && notice->isVisible());
    // Told again where it is, for longer than the drag takes on the slowest
    // machine: the drag must happen while it shows.
    notice->tell(notice->text(), notice->mapToGlobal(QPoint()), 10 * 60 * 1000);
    const QRect told(notice->mapToGlobal(QPoint()), notice->size());

    // A planet whose name lies under the notice, dragged onto player 2 there.
    DesignLabel *target = ownerLabel(*panel, 2);
    const QRect targetPlace(target->mapToGlobal(QPoint()), target->size());
    QVERIFY2(told.intersects(targetPlace), "the notice does not cover player 2");
    int row = -1;
    QRect namePlace;
    for (int r = 0; r < PlanetPanel::Rows && row < 0; ++r) {
        DesignLabel *name = planetName(*panel, r);
        namePlace = QRect(name->mapToGlobal(QPoint()), name->drawnRect().size()) & told;
        if (shownSlot(*panel, window.game(), r) >= 0 && !namePlace.isEmpty()
            && name->text() != QLatin1String("Jord"))
            row = r;
    }
    QVERIFY2(row >= 0, "the notice covers no planet name");
    const std::string planet = planetName(*panel, row)->text().toStdString();
    QCOMPARE(ownerOf(window, planet), 0);
    QProcess mouse;
    dragWithTheMouse(mouse, namePlace.center(), (told & targetPlace).center());

    QTRY_COMPARE_WITH_TIMEOUT(ownerOf(window, planet), 2, 15000);
    QVERIFY(notice->isVisible()); // it was there all along
    QCOMPARE(planetName(*panel, row)->backColour(), toQColor(Colour::buttonFace()));
    QCOMPARE(target->backColour(), toQColor(Colour::buttonFace()));
    mouse.waitForFinished(30000);
}

QTEST_MAIN(TestRealDrag)
#include "tst_realdrag.moc"
