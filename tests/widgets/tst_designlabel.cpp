// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap faces have no bold or italic style of their own; the label
// draws both styles itself, so that they show.

#include "widgets/designfonts.h"
#include "widgets/designlabel.h"

#include <QtTest>

class TestDesignLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DesignFonts::load(); }
    void bitmapFaceStyles_areDrawn_data();
    void bitmapFaceStyles_areDrawn();
};

void TestDesignLabel::bitmapFaceStyles_areDrawn_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("bold") << true << false;
    QTest::newRow("italic") << false << true;
    QTest::newRow("bold italic") << true << true;
}

void TestDesignLabel::bitmapFaceStyles_areDrawn()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    auto draw = [](const QFont &font) {
        DesignLabel label(QStringLiteral("Player 7"));
        label.setFont(font);
        label.resize(65, 17);
        return std::pair {label.grab().toImage(), label.overstrikesBold() || label.slantsItalic()};
    };
    const QFont upright = DesignFonts::sansSerif();
    if (QFontInfo(upright).family() != QLatin1String("MS Sans Serif"))
        QSKIP("the bitmap face is not installed");
    QFont styled = upright;
    styled.setBold(bold);
    styled.setItalic(italic);

    const auto [plainImage, plainDrawnByLabel] = draw(upright);
    const auto [styledImage, styledDrawnByLabel] = draw(styled);
    QVERIFY(!plainDrawnByLabel);
    QVERIFY(styledDrawnByLabel);
    QVERIFY(plainImage != styledImage);

    // Back to upright, the label draws as before.
    DesignLabel label(QStringLiteral("Player 7"));
    label.resize(65, 17);
    label.setFont(styled);
    label.setFont(upright);
    QCOMPARE(label.grab().toImage(), plainImage);
}

QTEST_MAIN(TestDesignLabel)
#include "tst_designlabel.moc"
