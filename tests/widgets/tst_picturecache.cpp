// SPDX-License-Identifier: GPL-3.0-or-later
// A picture is drawn once for what it is drawn from, and again for anything
// else: another text, number, style or device pixel ratio.

#include "widgets/picturecache.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// Each row asks one cache for two pictures, the first fixed and the second taken from the row. A
// draw counter and the colour of a pixel then tell whether the second was drawn or came from the
// cache.
class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void secondPicture_isDrawnOnlyForADifferentKey_data();
    void secondPicture_isDrawnOnlyForADifferentKey();
};

void TestPictureCache::secondPicture_isDrawnOnlyForADifferentKey_data()
{
    // Both text columns belong to the second picture: they are its two texts, in key order.
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<int>("secondNumber");
    QTest::addColumn<QString>("secondStyle");
    QTest::addColumn<qreal>("secondRatio");
    QTest::addColumn<bool>("drawnAgain");

    // The first picture is always of ("Jord", "Prime"), 4, Fusion, ratio 1.
    QTest::newRow("the same") << "Jord"
                              << "Prime" << 4 << "Fusion" << 1.0 << false;
    QTest::newRow("another text") << "Jord"
                                  << "Primes" << 4 << "Fusion" << 1.0 << true;
    // Run together, both pairs read "JordPrime", so the key has to keep the border between its
    // texts.
    QTest::newRow("the texts split elsewhere") << "Jor"
                                               << "dPrime" << 4 << "Fusion" << 1.0 << true;
    QTest::newRow("another number") << "Jord"
                                    << "Prime" << 5 << "Fusion" << 1.0 << true;
    // 4 + 0x10000 is 65540, whose low 16 bits are again 4; a key that cut the number to 16 bits
    // would wrongly find the first picture.
    QTest::newRow("a number beyond 16 bits") << "Jord"
                                             << "Prime" << (4 + 0x10000) << "Fusion" << 1.0 << true;
    QTest::newRow("another style") << "Jord"
                                   << "Prime" << 4 << "Windows" << 1.0 << true;
    QTest::newRow("another ratio") << "Jord"
                                   << "Prime" << 4 << "Fusion" << 2.0 << true;
}

void TestPictureCache::secondPicture_isDrawnOnlyForADifferentKey()
{
    QFETCH(QString, firstText);
    QFETCH(QString, secondText);
    QFETCH(int, secondNumber);
    QFETCH(QString, secondStyle);
    QFETCH(qreal, secondRatio);
    QFETCH(bool, drawnAgain);
    // QPixmapCache is shared by the whole process and every row begins with the same key. Without
    // this, a later row could find an earlier row's picture and the first count would be 0, not 1.
    QPixmapCache::clear();

    const PictureCache cache(QLatin1String("Test"));
    int drawn = 0;
    // The colour is left out of the key on purpose: a kept picture stays red although the second
    // call asks for blue.
    auto picture = [&](const QString &style, qreal ratio, const QString &a, const QString &b,
                       int number, const QColor &colour) {
        // The style lives for one call only, so the row "the same" needs a key that matches across
        // two separate Fusion objects.
        const std::unique_ptr<QStyle> shown(QStyleFactory::create(style));
        PictureCache::Key key = cache.key(shown.get(), ratio);
        key << a << b << number;
        return cache.picture(key, [&] {
            // Runs only when the cache calls for a drawing, so the count is of real drawings, not
            // requests.
            ++drawn;
            QPixmap made = PictureCache::blank(QSize(3, 2), ratio);
            made.fill(colour);
            return made;
        });
    };
    const QPixmap first = picture(QStringLiteral("Fusion"), 1.0, QStringLiteral("Jord"),
                                  QStringLiteral("Prime"), 4, Qt::red);
    QCOMPARE(drawn, 1);
    QCOMPARE(first.size(), QSize(3, 2));
    const QPixmap second
        = picture(secondStyle, secondRatio, firstText, secondText, secondNumber, Qt::blue);
    QCOMPARE(drawn, drawnAgain ? 2 : 1);
    // Drawn again, the picture is the new one; kept, the first.
    QCOMPARE(second.toImage().pixelColor(0, 0), drawnAgain ? QColor(Qt::blue) : QColor(Qt::red));
    // Size is in device pixels: 3x2 at ratio 2 is 6x4.
    QCOMPARE(second.size(), (QSizeF(3, 2) * (drawnAgain ? secondRatio : 1.0)).toSize());
    QCOMPARE(second.devicePixelRatio(), drawnAgain ? secondRatio : 1.0);
}

// Pixmaps and styles need the application object this main creates.
QTEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
