// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its texts, the link boxes that keep their addresses, the OK
// button, and where the window opens.

#include "dialogs/aboutform.h"
#include "dialogs/aboutlinks.h"
#include "dialogtest.h"
#include "model/programversion.h"
#include "widgets/designlabel.h"
#include "widgets/windowdesign.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Checks the About window from outside: nearly every test builds its own AboutForm, finds a
// control by its objectName and compares what it shows with fixed values. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once per row, so the column names and
// types must match the QFETCH lines. Data goes from row to form and back, with one piece of state
// shared between tests: the list of addresses that something tried to open. It is filled through
// handlers that are in place from before the first test until after the last. Placement is checked
// twice, first as plain arithmetic on rectangles and then with real windows.
class TestAboutForm : public QObject
{
    Q_OBJECT

public slots:
    // Called by its name through the meta-object system, so it must stay a slot with this
    // signature. It is public because Qt Test runs private slots as tests.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void texts_data();
    void texts();
    void ownWordsFit_data();
    void ownWordsFit();
    void licenceAndVersion_areInTheWindowAndItsTooltip();
    void pictures_data();
    void pictures();
    void linkBoxesKeepTheirAddresses_data();
    void linkBoxesKeepTheirAddresses();
    void okHasTheFocusAndCloses();
    void centredOverTheMainWindow_data();
    void centredOverTheMainWindow();
    void opensCentredOverItsParent_data();
    void opensCentredOverItsParent();

private:
    // Not cleared between tests or rows, so an address opened earlier also fails the later checks
    // that it is empty.
    QList<QUrl> m_opened;
};

void TestAboutForm::initTestCase()
{
    // Anything that tried to open an address would land here.
    for (const char *scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

void TestAboutForm::cleanupTestCase()
{
    // The handlers refer to this object, so they are removed while it still exists.
    for (const char *scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestAboutForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor navy(0x00, 0x00, 0x80);
    // Read from the palette at run time: the headings have to follow the platform's text colour,
    // while the title and year stay navy under any palette.
    const QColor windowText = QGuiApplication::palette().color(QPalette::WindowText);
    QTest::newRow("title") << "Label1"
                           << "Quellar (2nd E.) Manager Version 2.0" << navy;
    QTest::newRow("year") << "Label6"
                          << "2002" << navy;
    QTest::newRow("official site heading") << "Label7(0)"
                                           << "Official Quellar Homepage:" << windowText;
    QTest::newRow("unofficial site heading") << "Label7(1)"
                                             << "UNofficial Quellar Site:" << windowText;
}

void TestAboutForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    AboutForm about;
    auto *label = control<DesignLabel>(about, name);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textColour(), colour);
}

// The credit line and the notice on copying are in our own words; they have
// to fit on their one line.
void TestAboutForm::ownWordsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("credit line") << "Label4"
                                 << QGuiApplication::palette().color(QPalette::WindowText);
    QTest::newRow("notice on copying") << "Label2" << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("licence") << "LicenceLabel"
                             << QGuiApplication::palette().color(QPalette::WindowText);
}

void TestAboutForm::ownWordsFit()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    AboutForm about;
    auto *label = control<DesignLabel>(about, name);
    // An empty text has width 0 and would pass the width check below, so it is ruled out first.
    QVERIFY(!label->text().isEmpty());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(label->textColour(), colour);
}

void TestAboutForm::licenceAndVersion_areInTheWindowAndItsTooltip()
{
    AboutForm about;
    QCOMPARE(control<DesignLabel>(about, QStringLiteral("LicenceLabel"))->text(),
             QStringLiteral("Licence: GNU GPL, version 3 or later"));
    QCOMPARE(about.toolTip(),
             "Quellar Manager II " + QLatin1String(ProgramVersion)
                 + "\nFree software under the GNU General Public License,\nversion 3 or any "
                   "later version (GPL-3.0-or-later)");
    // The licence sits in the box of the notice on copying, below the notice.
    const QRect notice = control(about, QStringLiteral("Label2"))->geometry();
    const QRect licence = control(about, QStringLiteral("LicenceLabel"))->geometry();
    // bottom() is the last pixel row inside the notice, not the one after it: a notice at top 10
    // with height 20 has bottom 29.
    QVERIFY(licence.top() >= notice.bottom());
    // The two design measures are added before px() converts them, 1815 in all, and the licence
    // must end strictly above that line.
    QVERIFY(licence.bottom() < WindowDesign::px(120 + 1695));
}

void TestAboutForm::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("left planet") << "Image1(0)" << QSize(53, 52);
    QTest::newRow("right planet") << "Image1(1)" << QSize(53, 52);
    QTest::newRow("left ship") << "Image2(0)" << QSize(24, 34);
    QTest::newRow("right ship") << "Image2(1)" << QSize(24, 34);
}

void TestAboutForm::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    AboutForm about;
    auto *picture = control<QLabel>(about, name);
    // The pixmap and its label must both have the expected size, so the picture is neither cropped
    // nor surrounded by spare room.
    QCOMPARE(picture->pixmap().size(), size);
    QCOMPARE(picture->size(), size);
}

void TestAboutForm::linkBoxesKeepTheirAddresses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    // The expected addresses are the AboutLinks constants, so changing one there needs no change
    // here.
    QTest::newRow("program's home page") << "Text3" << AboutLinks::HomePage;
    QTest::newRow("board game's home page") << "Text1" << AboutLinks::OfficialSite;
    QTest::newRow("players' site") << "Text2" << AboutLinks::UnofficialSite;
}

void TestAboutForm::linkBoxesKeepTheirAddresses()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    AboutForm about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *box = control<QLineEdit>(about, name);
    QCOMPARE(box->text(), address);
    QVERIFY(box->fontMetrics().horizontalAdvance(address) < box->width());
    QCOMPARE(box->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xFF));
    QVERIFY(box->font().underline());

    // A click places the caret and opens nothing.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(m_opened, QList<QUrl>());

    // Typing, deleting, cutting and pasting leave the address as it is.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Cutting acts on a selection, so everything is selected first; otherwise Ctrl+X would prove
    // nothing.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->text(), address);

    // The address can be selected and copied.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), address);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), address);
}

void TestAboutForm::okHasTheFocusAndCloses()
{
    AboutForm about;
    about.show();
    // Being exposed is not enough here: focusWidget() is null until a window of the application is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto *ok = control<QPushButton>(about, QStringLiteral("Command1"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(QApplication::focusWidget(), ok);
    // The key goes to whatever has the focus, as from a keyboard, and Space presses a focused
    // button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestAboutForm::centredOverTheMainWindow_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QPoint>("topLeft");
    // Half the main window's size less half the About window's, added to the main window's corner:
    // 646 / 2 - 362 / 2 = 142 and 500 / 2 - 330 / 2 = 85.
    QTest::newRow("main window at the screen's corner")
        << QRect(0, 0, 646, 500) << QSize(362, 330) << QPoint(142, 85);
    QTest::newRow("main window far right and low")
        << QRect(900, 600, 646, 500) << QSize(362, 330) << QPoint(1042, 685);
    QTest::newRow("odd sizes round down")
        << QRect(11, 7, 641, 477) << QSize(357, 306) << QPoint(11 + 320 - 178, 7 + 238 - 153);
    // The result is not held inside the main window: 100 + 100 - 181 = 19 and 100 + 75 - 165 = 10,
    // both left of and above its corner at 100, 100.
    QTest::newRow("a main window smaller than the About window")
        << QRect(100, 100, 200, 150) << QSize(362, 330) << QPoint(19, 10);
}

void TestAboutForm::centredOverTheMainWindow()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, frameSize);
    QFETCH(QPoint, topLeft);
    QCOMPARE(AboutForm::centredOver(mainFrame, frameSize), topLeft);
}

void TestAboutForm::opensCentredOverItsParent_data()
{
    QTest::addColumn<QPoint>("mainAt");
    QTest::newRow("main window at the origin") << QPoint(0, 0);
    QTest::newRow("main window moved") << QPoint(250, 130);
}

// The sizes show that each is halved by itself: 446 / 2 - 305 / 2 gives 223 - 152 = 71, where
// halving the difference of 141 would give 70. With the main window at 250, 130 the About window
// opens at 392, 201.
void TestAboutForm::opensCentredOverItsParent()
{
    QFETCH(QPoint, mainAt);
    QWidget main;
    main.setFixedSize(640, 446);
    main.move(mainAt);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Declared after its parent so that it is destroyed first; in the other order the parent would
    // try to delete a child that lives on the stack.
    AboutForm about(&main);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // 640 x 446 around 356 x 305 (this platform draws no frames).
    QCOMPARE(about.frameGeometry().topLeft(), mainAt + QPoint(320 - 178, 223 - 152));
}

// Creates the QApplication that widgets and the palette need, then runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAboutForm)
#include "tst_aboutform.moc"
