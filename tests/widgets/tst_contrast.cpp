// SPDX-License-Identifier: GPL-3.0-or-later
// How well a text stands out: relative luminance and contrast ratio, and the
// text colour chosen for a swatch.

#include "widgets/contrast.h"

#include <QtTest>

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void textOnEverySwatch();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Just below the 4.5 that body text wants.
    QTest::newRow("white on #777777") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.478;
    QTest::newRow("pure green is bright") << QColor(Qt::black) << QColor(0x00, 0xFF, 0x00) << 15.3;
    QTest::newRow("pure blue is dark") << QColor(Qt::white) << QColor(0x00, 0x00, 0xFF) << 8.59;
}

void TestContrast::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(a, b))));
}

// Black or white, whichever is better, and never below 4.5:1, over a sweep of
// colours that includes the hard middle greys and saturated hues.
void TestContrast::textOnEverySwatch()
{
    QCOMPARE(textColourOn(Qt::white), QColor(Qt::black));
    QCOMPARE(textColourOn(Qt::black), QColor(Qt::white));
    QCOMPARE(textColourOn(QColor(0x00, 0x00, 0xFF)), QColor(Qt::white));
    QCOMPARE(textColourOn(QColor(0xFF, 0xFF, 0x00)), QColor(Qt::black));
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) {
                const QColor back(r, g, b);
                const QColor text = textColourOn(back);
                const QColor other
                    = text == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
                QVERIFY(contrastRatio(text, back) >= contrastRatio(other, back));
                QVERIFY2(contrastRatio(text, back) >= 4.5, qPrintable(back.name()));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
