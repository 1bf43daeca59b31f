// SPDX-License-Identifier: GPL-3.0-or-later
// The phones' page as the program makes it: whole in itself (nothing fetched
// from anywhere else), its words the program's as a translation gives them,
// escaped whatever they hold, and a script that sets what comes from the game
// as text alone.

#include "phones/phonespage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {

// A translation that puts markup and quotes into every word of the page.
class MarkupTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "PhonesPage") != 0)
            return {};
        return QStringLiteral("<b title=\"x\">%1 & Co</b>").arg(QLatin1String(source));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestPhonesPage : public QObject
{
    Q_OBJECT

private slots:
    void page_isWholeInItself();
    void page_setsTheGamesTextsAsText();
    void translatedWords_areEscaped();
};

void TestPhonesPage::page_isWholeInItself()
{
    const QByteArray page = phonesPage();
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(page.contains("<meta name=\"viewport\" content=\"width=device-width"));
    for (const char *elsewhere : {"http:", "https:", "//", "src=", "href=", "@import", "url("}) {
        // "//" may stand in no address; the script has no comments.
        QVERIFY2(!page.contains(elsewhere), elsewhere);
    }
    QVERIFY(page.contains("new EventSource(\"events\")"));
    QVERIFY(page.contains(">reconnecting...<"));
}

void TestPhonesPage::page_setsTheGamesTextsAsText()
{
    const QByteArray page = phonesPage();
    for (const char *markup :
         {"innerHTML", "outerHTML", "insertAdjacentHTML", "document.write", "eval(", "Function("}) {
        QVERIFY2(!page.contains(markup), markup);
    }
    QVERIFY(page.contains("textContent"));
}

void TestPhonesPage::translatedWords_areEscaped()
{
    MarkupTranslator markup;
    QCoreApplication::installTranslator(&markup);
    const QByteArray page = phonesPage();
    QCoreApplication::removeTranslator(&markup);
    QVERIFY(!page.contains("<b title"));
    QVERIFY(
        page.contains("<title>&lt;b title=&quot;x&quot;&gt;Standings &amp; Co&lt;/b&gt;</title>"));
    QVERIFY(page.contains("data-none=\"&lt;b title=&quot;x&quot;&gt;none &amp; Co&lt;/b&gt;\""));
    // Without it, the program's own words.
    QVERIFY(phonesPage().contains("<title>Standings</title>"));
}

QTEST_GUILESS_MAIN(TestPhonesPage)
#include "tst_phonespage.moc"
