// SPDX-License-Identifier: GPL-3.0-or-later
// A planet handed over with the real mouse: the pointer is pressed on a planet
// name, moved onto a player's label and released, on an X display, so the
// desktop's own drag and drop carries the planet.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "planets/planetpanel.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestRealDrag : public QObject
{
    Q_OBJECT

private slots:
    void mouseDrag_handsThePlanetOver();
};

void TestRealDrag::mouseDrag_handsThePlanetOver()
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QFAIL("xdotool is missing: the test command installs it");

    Corvane window(shippedCatalogue());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);

    auto *panel = control<PlanetPanel>(window, QStringLiteral("InvasionPic"));
    int row = -1;
    for (int r = 0; r < PlanetPanel::Rows; ++r) {
        if (panel->planetName(r)->text() == QLatin1String("Jord"))
            row = r;
    }
    QVERIFY(row >= 0);
    DesignLabel *name = panel->planetName(row);
    DesignLabel *target = panel->ownerLabel(3);
    const QPoint from = name->mapToGlobal(name->drawnRect().center());
    const QPoint to = target->mapToGlobal(target->rect().center());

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
    QProcess mouse;
    mouse.start(xdotool, steps);
    QVERIFY2(mouse.waitForStarted(), qPrintable(mouse.errorString()));

    auto ownerOfJord = [&window] {
        for (int p = 0; p < window.game().PlanetCount; ++p) {
            if (window.game().Planets[std::size_t(p)].Name == "Jord")
                return int(window.game().Planets[std::size_t(p)].Owner);
        }
        return -1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(ownerOfJord(), 3, 15000);
    QCOMPARE(control<DesignLabel>(window, "PlayerPlanets", 3)->text(), QStringLiteral("1"));
    QCOMPARE(control<DesignLabel>(window, "PlayerResources", 3)->text(), QStringLiteral("4"));
    // The drop cleared the highlights.
    QCOMPARE(name->backColour(), toQColor(Colour::buttonFace()));
    QCOMPARE(target->backColour(), toQColor(Colour::buttonFace()));
    mouse.waitForFinished(30000);
}

QTEST_MAIN(TestRealDrag)
#include "tst_realdrag.moc"
