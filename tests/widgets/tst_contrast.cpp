// SPDX-License-Identifier: GPL-3.0-or-later
// How well a text stands out: relative luminance and contrast ratio, the text
// colour chosen for a swatch, and the text kept or replaced on a fixed colour.

#include "widgets/contrast.h"

#include <QtTest>

// Checks the colour helpers in widgets/contrast.h by their returned values alone. QtTest runs the
// private slots in the order they are declared, and a slot with a _data partner runs once for each
// row that partner adds. The first test holds contrastRatio to known figures, and the sweep then
// uses contrastRatio to judge textColourOn. The last table covers the two functions that may keep
// a given text colour instead of choosing one afresh.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void textOnEverySwatch();
    void textOnAFixedColour_data();
    void textOnAFixedColour();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // Each value is wrapped in QColor because its type must match the column's; a bare Qt::black
    // is a Qt::GlobalColor. With luminance 1 for white and 0 for black, the ratio is (1 + 0.05) /
    // (0 + 0.05) = 21, the highest there is.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Just below the 4.5 that body text wants.
    QTest::newRow("white on #777777") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.478;
    // Green alone carries 0.7152 of the luminance, so black on it gives 0.7652 / 0.05 = 15.3. Blue
    // carries only 0.0722, so white on it gives 1.05 / 0.1222 = 8.59.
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
    // These four answers are fixed by hand, so they hold textColourOn to account without relying
    // on contrastRatio as the sweep does.
    QCOMPARE(textColourOn(Qt::white), QColor(Qt::black));
    QCOMPARE(textColourOn(Qt::black), QColor(Qt::white));
    QCOMPARE(textColourOn(QColor(0x00, 0x00, 0xFF)), QColor(Qt::white));
    QCOMPARE(textColourOn(QColor(0xFF, 0xFF, 0x00)), QColor(Qt::black));
    // Since 255 is 15 * 17, each channel takes 16 values with both ends included, 4096 colours in
    // all.
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) {
                const QColor back(r, g, b);
                const QColor text = textColourOn(back);
                const QColor other
                    = text == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
                QVERIFY(contrastRatio(text, back) >= contrastRatio(other, back));
                // The ratios of black and of white to one background multiply to 21, so the better
                // one is at least the root of 21, about 4.58. On #777777 white reaches only 4.478,
                // but black reaches 4.69.
                QVERIFY2(contrastRatio(text, back) >= 4.5, qPrintable(back.name()));
            }
        }
    }
}

void TestContrast::textOnAFixedColour_data()
{
    QTest::addColumn<bool>("desktops");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("drawn");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor specialtyBlue(0x40, 0x40, 0xFF);
    const QColor lightGrey(0xC0, 0xC0, 0xC0);
    QTest::newRow("mid grey on white turns black")
        << false << white << QColor(0x80, 0x80, 0x80) << black;
    QTest::newRow("light grey on black stays") << false << black << lightGrey << lightGrey;
    QTest::newRow("black on the dark desktop's face turns white")
        << false << QColor(0x35, 0x35, 0x35) << black << white;
    // Black on this blue has a ratio of about 3.4 and white about 6.2. The same pair stays black
    // in the desktop rows below, which is where the two functions part.
    QTest::newRow("black on a specialty's blue turns white")
        << false << specialtyBlue << black << white;
    QTest::newRow("desktop's white on yellow turns black")
        << true << QColor(0xFF, 0xFF, 0x00) << white << black;
    QTest::newRow("desktop's white on white turns black") << true << white << white << black;
    QTest::newRow("desktop's white on green turns black")
        << true << QColor(0x00, 0xFF, 0x00) << white << black;
    QTest::newRow("desktop's white on orange turns black")
        << true << QColor(0xFF, 0x80, 0x00) << white << black;
    QTest::newRow("desktop's white on red turns black")
        << true << QColor(0xFF, 0x00, 0x00) << white << black;
    QTest::newRow("desktop's white on blue stays")
        << true << QColor(0x00, 0x00, 0xFF) << white << white;
    QTest::newRow("desktop's black on yellow stays")
        << true << QColor(0xFF, 0xFF, 0x00) << black << black;
    QTest::newRow("desktop's black on a specialty's blue stays, as it always was")
        << true << specialtyBlue << black << black;
    QTest::newRow("desktop's dark grey on a specialty's blue turns white")
        << true << specialtyBlue << QColor(0x20, 0x20, 0x20) << white;
}

// The same answer when asked again, as a label asks at every refresh.
void TestContrast::textOnAFixedColour()
{
    QFETCH(bool, desktops);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QFETCH(QColor, drawn);
    // Both functions share one signature, so a single pointer serves every row.
    auto choose = desktops ? desktopTextOn : readableTextOn;
    QCOMPARE(choose(back, text), drawn);
    QCOMPARE(choose(back, text), drawn);
}

// Colours need no application object, so none is created.
QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
