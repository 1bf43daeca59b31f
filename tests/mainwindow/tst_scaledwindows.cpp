// SPDX-License-Identifier: GPL-3.0-or-later
// On a high-density desktop (this suite runs at device pixel ratio 2) no control
// of any window is left in a bitmap face, which would draw one-times glyphs on
// two-times advances: every window takes its faces from the same place.

#include "controls.h"
#include "dialogs/aboutform.h"
#include "dialogs/diceform.h"
#include "dialogs/loadform.h"
#include "dialogs/noteform.h"
#include "dialogs/saveform.h"
#include "dialogs/techchart.h"
#include "dialogs/techmodform.h"
#include "mainwindow/corvane.h"
#include "setup/colorselectform.h"
#include "testcatalogue.h"

#include <QFontDatabase>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QWidget> openWindow(const QString &which)
{
    if (which == QLatin1String("main window in set-up")
        || which == QLatin1String("main window in play")) {
        auto window = std::make_unique<Corvane>(testCatalogue(20));
        choosePlayers(*window, GameModel::MaxPlayers);
        if (which.endsWith(QLatin1String("play")))
            QTest::mouseClick(control(*window, QStringLiteral("StartGameButton")), Qt::LeftButton);
        return window;
    }
    const QString folder = QDir::tempPath();
    const FileAction nothing = [](const QString &) { return QString(); };
    if (which == QLatin1String("About"))
        return std::make_unique<AboutForm>();
    if (which == QLatin1String("Dice Roller"))
        return std::make_unique<DiceForm>();
    if (which == QLatin1String("Notes"))
        return std::make_unique<NoteForm>(QStringLiteral("Round 3"));
    if (which == QLatin1String("technology chart"))
        return std::make_unique<TechChart>(standardTechChart());
    if (which == QLatin1String("second technology chart"))
        return std::make_unique<TechChart>(hopesEndTechChart());
    if (which == QLatin1String("Tech Modifiers"))
        return std::make_unique<TechModForm>(TechModifiers {});
    if (which == QLatin1String("Save Game"))
        return std::make_unique<SaveForm>(
            folder, [](const QString &, const FileDone &done) { done(QString()); });
    if (which == QLatin1String("Load Game"))
        return std::make_unique<LoadForm>(folder, nothing);
    if (which == QLatin1String("player identity"))
        return std::make_unique<ColorSelectForm>(ColorSelectForm::Identity {
            1, QStringLiteral("Alexandra"), QStringLiteral("Ale"), QColor(Qt::white)});
    qFatal("no window %s", qPrintable(which));
}

} // namespace

class TestScaledWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void everyControl_drawsInAScalableFace_data();
    void everyControl_drawsInAScalableFace();
};

void TestScaledWindows::everyControl_drawsInAScalableFace_data()
{
    QTest::addColumn<QString>("which");
    for (const char *which : {"main window in set-up", "main window in play", "About",
                              "Dice Roller", "Notes", "technology chart", "second technology chart",
                              "Tech Modifiers", "Save Game", "Load Game", "player identity"})
        QTest::newRow(which) << QString::fromLatin1(which);
}

void TestScaledWindows::everyControl_drawsInAScalableFace()
{
    QFETCH(QString, which);
    const std::unique_ptr<QWidget> window = openWindow(which);
    window->show();

    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window.get());
    QStringList bitmapped;
    for (const QWidget *w : std::as_const(controls)) {
        const QFontInfo face(w->font());
        if (!QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()))
            bitmapped << w->objectName() + QLatin1String(": ") + face.family();
    }
    QVERIFY2(bitmapped.isEmpty(), qPrintable(bitmapped.join(QLatin1String(", "))));
}

QTEST_MAIN(TestScaledWindows)
#include "tst_scaledwindows.moc"
