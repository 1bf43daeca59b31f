// SPDX-License-Identifier: GPL-3.0-or-later
// On a high-density desktop (this suite runs at device pixel ratio 2) the bitmap
// faces cannot be drawn: they would put one-times glyphs on two-times advances.
// Text in their place is drawn in the scalable face that stands in for them, as
// wide as that face's one-times text times two and as closely set.

#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QFontDatabase>
#include <QPainter>
#include <QtTest>

namespace {

// How a line of text lies along the x axis: the columns holding ink (any pixel
// darker than mid grey), from the first to the last.
struct InkRuns
{
    int extent = 0; // first to last inked column
    int inked = 0; // columns holding ink
    int widestGap = 0; // the widest blank run between two inked columns
};

InkRuns measureInk(const QImage &image)
{
    InkRuns runs;
    int first = -1;
    int gap = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (!ink) {
            gap += first >= 0 ? 1 : 0;
            continue;
        }
        if (first < 0)
            first = x;
        runs.widestGap = std::max(runs.widestGap, gap);
        gap = 0;
        ++runs.inked;
        runs.extent = x - first + 1;
    }
    return runs;
}

// The text drawn in the font on a white image of the given device pixel ratio.
QImage drawnAt(const QString &text, const QFont &font, qreal ratio)
{
    const QSize size(160, 24);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

} // namespace

class TestScaledText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bitmapPlace_isDrawnInTheScalableFace_data();
    void bitmapPlace_isDrawnInTheScalableFace();
};

void TestScaledText::initTestCase()
{
    DesignFonts::load();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestScaledText::bitmapPlace_isDrawnInTheScalableFace_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("bitmapFace"); // the face the font names at one times
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    QFont italic = DesignFonts::sansSerif();
    italic.setItalic(true);
    QTest::newRow("MS Sans Serif") << DesignFonts::sansSerif() << sansSerif;
    QTest::newRow("MS Sans Serif bold") << DesignFonts::sansSerif(true) << sansSerif;
    QTest::newRow("MS Sans Serif italic") << italic << sansSerif;
    QTest::newRow("Small Fonts") << DesignFonts::smallFonts() << QStringLiteral("Small Fonts");
}

void TestScaledText::bitmapPlace_isDrawnInTheScalableFace()
{
    QFETCH(QFont, font);
    QFETCH(QString, bitmapFace);
    const QString text = QStringLiteral("Resources");

    QWidget window;
    window.resize(160, 24);
    DesignLabel *label
        = makeLabel(&window, QStringLiteral("Label1"), text, QRect(0, 0, 160, 24), font);
    const QImage shown = label->grab().toImage();
    QCOMPARE(shown.width(), 320);

    // The face drawn is scalable and one of those standing in for the bitmap face.
    const QFontInfo drawn(label->font());
    QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn.family(), drawn.styleName()),
             qPrintable(drawn.family()));
    const QStringList standIns = QFont::substitutes(bitmapFace);
    QVERIFY2(standIns.contains(drawn.family(), Qt::CaseInsensitive),
             qPrintable(drawn.family() + QLatin1String(" stands in for none of ")
                        + standIns.join(QLatin1String(", "))));
    QCOMPARE(drawn.pointSizeF(), font.pointSizeF());

    // The same face at one times, as the one-times window draws it.
    QFont standIn(drawn.family());
    standIn.setPointSizeF(font.pointSizeF());
    standIn.setBold(font.bold());
    standIn.setItalic(font.italic());
    const InkRuns once = measureInk(drawnAt(text, standIn, 1));
    const InkRuns twice = measureInk(shown);
    QVERIFY(once.extent > 30);

    // Twice as wide, within a few percent.
    QVERIFY2(std::abs(twice.extent - 2 * once.extent) <= 2 * once.extent * 5 / 100,
             qPrintable(QStringLiteral("%1 device pixels wide, %2 at one times")
                            .arg(twice.extent)
                            .arg(once.extent)));
    // Not gapped: the glyphs are as closely set and as full as at one times.
    QVERIFY2(twice.widestGap <= 2 * once.widestGap + 1,
             qPrintable(QStringLiteral("a gap of %1 device pixels, %2 at one times")
                            .arg(twice.widestGap)
                            .arg(once.widestGap)));
    const double fullOnce = double(once.inked) / once.extent;
    const double fullTwice = double(twice.inked) / twice.extent;
    QVERIFY2(fullTwice > 0.85 * fullOnce,
             qPrintable(QStringLiteral("ink in %1 of the columns, %2 at one times")
                            .arg(fullTwice)
                            .arg(fullOnce)));
}

QTEST_MAIN(TestScaledText)
#include "tst_scaledtext.moc"
