// SPDX-License-Identifier: GPL-3.0-or-later
// On a high-density desktop (this suite runs at device pixel ratio 2) no control
// of any window is left in a bitmap face, which would draw one-times glyphs on
// two-times advances: every window takes its faces from the same place.

#include "everywindow.h"

#include <QFontDatabase>
#include <QtTest>

#include <memory>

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
    for (const QString &which : everyWindow())
        QTest::newRow(qPrintable(which)) << which;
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
