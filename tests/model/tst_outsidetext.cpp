// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside the program as messages show it: one line, bounded, every
// hidden character and every byte that is no UTF-8 visible as an escape.

#include "model/outsidetext.h"

#include <QTest>

// Checks two functions that make foreign text fit for display, one taking a QString and one the
// raw bytes of a file name. Qt Test runs each _data slot first to fill a table, then calls the
// slot of the same name once per row, fetching the columns by name. Plain text is cut at its end,
// while a file name loses its middle so that its ending stays readable.
class TestOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void shownText_data();
    void shownText();
    void hugeText_isCutAtTheLimit();
    void shownFileName_data();
    void shownFileName();
};

void TestOutsideText::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QStringLiteral("spaceDocks") << QStringLiteral("spaceDocks");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("line feed") << QStringLiteral("spaceDoc\nks") << QStringLiteral("spaceDoc\\nks");
    QTest::newRow("tab and carriage return")
        << QStringLiteral("a\tb\r") << QStringLiteral("a\\tb\\r");
    // The input holds a real backslash followed by the letter n. Doubling the backslash keeps it
    // distinct from an escaped line feed.
    QTest::newRow("backslash doubled") << QStringLiteral("a\\nb") << QStringLiteral("a\\\\nb");
    QTest::newRow("bell") << QString(QChar(7)) << QStringLiteral("\\u0007");
    QTest::newRow("right-to-left override")
        << QStringLiteral("ab\u202Ecd") << QStringLiteral("ab\\u202ecd");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QStringLiteral("\\ud800");
    QTest::newRow("letters of other scripts")
        << QStringLiteral("Zoë Ωμέγα") << QStringLiteral("Zoë Ωμέγα");
    // In UTF-16 this character is a pair of surrogates, which must pass unchanged although a lone
    // surrogate is escaped.
    QTest::newRow("a character beyond 16 bits")
        << QString::fromUcs4(U"\U0001F680") << QString::fromUcs4(U"\U0001F680");
    QTest::newRow("60 characters, whole") << QString(60, u'x') << QString(60, u'x');
    // The mark comes on top of the 60 characters, so the result is 63 long.
    QTest::newRow("61 characters, cut")
        << QString(61, u'x') << QString(60, u'x') + QStringLiteral("...");
    // An escape is never cut in half: the whole of it fits or none of it.
    QTest::newRow("escape at the limit")
        << QString(59, u'x') + u'\n' << QString(59, u'x') + QStringLiteral("...");
}

void TestOutsideText::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside the class.
    QCOMPARE(::shownText(text), shown);
    QVERIFY(!::shownText(text).contains(u'\n'));
}

void TestOutsideText::hugeText_isCutAtTheLimit()
{
    // 64 Mi line breaks, as a hostile file's key: 30 escapes, then the mark.
    const QString huge(qsizetype {64} * 1024 * 1024, u'\n');
    // Each x becomes a two-character escape, so 30 of them fill the limit of 60 exactly.
    QCOMPARE(::shownText(huge),
             QString(30, u'x').replace(u'x', QStringLiteral("\\n")) + QStringLiteral("..."));
}

void TestOutsideText::shownFileName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("UTF-8") << QByteArray("/games/caf\xc3\xa9.kor")
                           << QStringLiteral("/games/café.kor");
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.kor") << QStringLiteral("caf\\xe9.kor");
    QTest::newRow("line feed") << QByteArray("a\nb.kor") << QStringLiteral("a\\nb.kor");
    // These are the first two bytes of a three-byte sequence; each is escaped on its own.
    QTest::newRow("cut-off sequence") << QByteArray("a\xe2\x82") << QStringLiteral("a\\xe2\\x82");
    // A lenient decoder would read these two bytes as a slash, so they must show as bytes and not
    // as a path separator.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\\xc0\\xaf");
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80") << QStringLiteral("\\xed\\xa0\\x80");
    // Valid bytes for U+FFFD stay as they are, so that character in decoded text does not by
    // itself prove a decoding error.
    QTest::newRow("replacement character written as such")
        << QByteArray("\xef\xbf\xbd") << QStringLiteral("\uFFFD");
    // The 313 characters become 239: the first 118, the three dots and the last 118, with 77 of
    // the d's left out.
    QTest::newRow("long name keeps its end")
        << QByteArray("/") + QByteArray(300, 'd') + QByteArray("/round-3.kor")
        << QStringLiteral("/") + QString(117, u'd') + QStringLiteral("...") + QString(106, u'd')
            + QStringLiteral("/round-3.kor");
}

void TestOutsideText::shownFileName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(::shownFileName(bytes), shown);
    // Here the limit covers the whole result, dots and escapes included.
    QVERIFY(::shownFileName(bytes).size() <= ShownFileNameLimit);
}

QTEST_APPLESS_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
