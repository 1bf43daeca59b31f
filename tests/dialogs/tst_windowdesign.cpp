// SPDX-License-Identifier: GPL-3.0-or-later
// Every auxiliary window as the desktop shows it: caption, client area, border,
// taskbar entry, icon, where it opens, its fonts and the names assistive
// technology reads.

#include "dialogs/aboutform.h"
#include "dialogs/diceform.h"
#include "dialogs/noteform.h"
#include "dialogs/techchart.h"
#include "dialogs/techmodform.h"
#include "dialogtest.h"
#include "widgets/windowdesign.h"

#include <QAccessible>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <memory>

namespace {

// Builds each auxiliary window by its object name and checks the properties it has from its
// design, with one table of expected values per property. The tests share no window: each row
// calls makeWindow() anew and owns the result, even where the window also has a Qt parent. A
// parent is passed where the icon or the position depends on the main window; the font and
// accessibility tests do without. An unknown name ends the run through qFatal(), so a misspelt row
// cannot pass unnoticed.
std::unique_ptr<QWidget> makeWindow(const QString &name, QWidget *parent = nullptr)
{
    if (name == QLatin1String("DiceForm"))
        return std::make_unique<DiceForm>(parent);
    if (name == QLatin1String("NoteForm"))
        return std::make_unique<NoteForm>(QString(), parent);
    if (name == QLatin1String("TechForm"))
        return std::make_unique<TechChart>(standardTechChart(), parent);
    if (name == QLatin1String("TechForm2"))
        return std::make_unique<TechChart>(hopesEndTechChart(), parent);
    if (name == QLatin1String("TechModForm"))
        return std::make_unique<TechModForm>(TechModifiers {}, parent);
    if (name == QLatin1String("AboutForm"))
        return std::make_unique<AboutForm>(parent);
    qFatal("no window %s", qPrintable(name));
}

// A filled pixmap makes the icon non-null, so it has a cache key of its own that differs from that
// of a missing icon.
QIcon someIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkBlue);
    return QIcon(pixmap);
}

} // namespace

// Qt Test runs the private slots as tests, in the order of declaration, and calls a slot ending in
// _data first to get the rows for its namesake.
class TestWindowDesign : public QObject
{
    Q_OBJECT

private slots:
    void units_data();
    void units();
    void frames_data();
    void frames();
    void positions_data();
    void positions();
    void fonts_data();
    void fonts();
    void assistiveNames_data();
    void assistiveNames();
};

void TestWindowDesign::units_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("pixels");
    QTest::newRow("105 units") << 105 << 7;
    QTest::newRow("500 units round down") << 500 << 33;
    QTest::newRow("3300 units") << 3300 << 220;
    QTest::newRow("8 units round up") << 8 << 1;
    QTest::newRow("-15 units") << -15 << -1;
}

void TestWindowDesign::units()
{
    QFETCH(int, units);
    QFETCH(int, pixels);
    QCOMPARE(WindowDesign::px(units), pixels);
}

void TestWindowDesign::frames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The size without title bar and border, which is what QWidget::size() returns.
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("type"); // Qt::Dialog and Qt::Tool have no taskbar entry
    QTest::newRow("dice roller") << "DiceForm"
                                 << "Dice Roller" << QSize(125, 146) << int(Qt::Dialog);
    QTest::newRow("notes") << "NoteForm"
                           << "Notes" << QSize(161, 249) << int(Qt::Dialog);
    QTest::newRow("standard chart")
        << "TechForm"
        << "Quellar Technology Flowchart (Standard)" << QSize(553, 475) << int(Qt::Dialog);
    QTest::newRow("expansion chart")
        << "TechForm2"
        << "Quellar Technology Flowchart (Hope's End)" << QSize(553, 475) << int(Qt::Dialog);
    QTest::newRow("modifiers, a tool window")
        << "TechModForm"
        << "Tech cost modifiers" << QSize(232, 100) << int(Qt::Tool);
    QTest::newRow("about, in the taskbar")
        << "AboutForm"
        << "About Quellar Manager" << QSize(356, 305) << int(Qt::Window);
}

void TestWindowDesign::frames()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(int, type);
    // Must be declared before the window. Locals are destroyed in reverse order, so the unique_ptr
    // deletes the window first and that takes it off the parent's child list; the other way round,
    // the parent would delete it and the unique_ptr would do so again.
    QWidget main;
    main.setWindowIcon(someIcon());
    const std::unique_ptr<QWidget> window = makeWindow(name, &main);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(window->objectName(), name);
    // A widget with a parent is embedded in it unless it has a window flag, so this checks that
    // the parent passed above did not turn the window into a child area.
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), client);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(window->minimumSize(), client);
    QCOMPARE(window->maximumSize(), client);
    // windowType() masks out the hints, so the type can be compared exactly. Testing single bits
    // would not do, because Qt::Dialog and Qt::Tool both contain the bit of Qt::Window.
    QCOMPARE(int(window->windowType()), type);
    const Qt::WindowFlags flags = window->windowFlags();
    // With this hint Qt drops its default title bar buttons and uses just those asked for, which
    // is why the close button has to be asked for and the other two stay away.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // QIcon has no comparison operator; copies of one icon share a cache key, so equal keys mean
    // that the window uses the main window's icon.
    QCOMPARE(window->windowIcon().cacheKey(), main.windowIcon().cacheKey());
}

// The dice and notes windows open at a fixed offset from the main window's corner, (560, 33) and
// (560, 220). For notes with the main window at (120, 40) that is 120 + 560 = 680 and 40 + 220 =
// 260. The charts open on the corner itself.
void TestWindowDesign::positions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<bool>("fromAControl"); // opened with a control of the main window as parent
    QTest::addColumn<QPoint>("at");
    QTest::newRow("dice beside the main window at the origin")
        << "DiceForm" << QPoint(0, 0) << false << QPoint(560, 33);
    QTest::newRow("dice beside a moved main window")
        << "DiceForm" << QPoint(300, 200) << false << QPoint(860, 233);
    QTest::newRow("notes beside the main window")
        << "NoteForm" << QPoint(0, 0) << false << QPoint(560, 220);
    QTest::newRow("notes, opened from a control")
        << "NoteForm" << QPoint(120, 40) << true << QPoint(680, 260);
    QTest::newRow("standard chart over the main window's corner")
        << "TechForm" << QPoint(300, 200) << false << QPoint(300, 200);
    QTest::newRow("expansion chart, opened from a control")
        << "TechForm2" << QPoint(40, 60) << true << QPoint(40, 60);
    // Half of the main window's 640 by 446 is added and half of the about window's 356 by 305
    // taken off, with 152.5 cut to 152: the result is (442, 271).
    QTest::newRow("about centred over the main window")
        << "AboutForm" << QPoint(300, 200) << false << QPoint(300 + 320 - 178, 200 + 223 - 152);
}

void TestWindowDesign::positions()
{
    QFETCH(QString, name);
    QFETCH(QPoint, mainAt);
    QFETCH(bool, fromAControl);
    QFETCH(QPoint, at);
    QWidget main;
    // The row for the about window depends on this size: 320 and 223 in its expected position are
    // the halves of it.
    main.setFixedSize(640, 446);
    main.move(mainAt);
    // Stands for a control the window is opened from. The main window owns and deletes it, and the
    // expected position is still counted from the main window.
    auto *menuBar = new QWidget(&main);
    menuBar->setGeometry(0, 0, 640, 20);
    const std::unique_ptr<QWidget> window = makeWindow(name, fromAControl ? menuBar : &main);
    // Neither window is shown, so no window manager has moved them or added a frame; the position
    // must already be set when the constructor returns.
    QCOMPARE(window->frameGeometry().topLeft(), at);
}

void TestWindowDesign::fonts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    // The sizes are multiples of 0.75 point, which are whole pixels at 96 dots per inch: 8.25 is
    // 11 pixels, 12 is 16 and 15.75 is 21.
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::newRow("die places") << "DiceForm"
                                << "Label1(4)"
                                << "Comic Sans MS" << 15.75 << true << false;
    QTest::newRow("number of dice") << "DiceForm"
                                    << "Coun"
                                    << "Comic Sans MS" << 12.0 << true << false;
    QTest::newRow("roll button") << "DiceForm"
                                 << "Command1"
                                 << "Comic Sans MS" << 12.0 << false << false;
    QTest::newRow("standard chart box") << "TechForm"
                                        << "Label1(9)"
                                        << "Arial Narrow" << 8.25 << false << false;
    QTest::newRow("expansion chart box") << "TechForm2"
                                         << "Label1(22)"
                                         << "Arial Narrow" << 8.25 << false << false;
    QTest::newRow("chart legend") << "TechForm"
                                  << "Label2"
                                  << "Arial Narrow" << 9.75 << true << false;
    QTest::newRow("modifier label") << "TechModForm"
                                    << "TechModLabel(3)"
                                    << "MS Sans Serif" << 8.25 << false << false;
    QTest::newRow("notes") << "NoteForm"
                           << "Aant"
                           << "MS Sans Serif" << 8.25 << false << false;
    QTest::newRow("about title") << "AboutForm"
                                 << "Label1"
                                 << "Comic Sans MS" << 9.0 << true << false;
    QTest::newRow("about year") << "AboutForm"
                                << "Label6"
                                << "Comic Sans MS" << 8.25 << true << false;
    QTest::newRow("credit line") << "AboutForm"
                                 << "Label4"
                                 << "Comic Sans MS" << 8.25 << false << false;
    QTest::newRow("distribution notice") << "AboutForm"
                                         << "Label2"
                                         << "Comic Sans MS" << 9.75 << true << false;
    QTest::newRow("site heading") << "AboutForm"
                                  << "Label7(1)"
                                  << "Comic Sans MS" << 8.25 << false << false;
    QTest::newRow("link box") << "AboutForm"
                              << "Text2"
                              << "MS Sans Serif" << 8.25 << false << true;
}

void TestWindowDesign::fonts()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    const std::unique_ptr<QWidget> form = makeWindow(window);
    const QFont font = control(*form, name)->font();
    // QFont::family() returns the family asked for, not the one found, so this holds on a machine
    // without these fonts too.
    QCOMPARE(font.family(), family);
    // pointSizeF() is needed for the fractions; pointSize() would round 8.25 to a whole number.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
}

// A label that shows a value is announced as its meaning, a comma and the value, as in "Number of
// dice, 1". An empty one is announced by its meaning alone, without the comma.
void TestWindowDesign::assistiveNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spokenName");
    QTest::newRow("dice spinner") << "DiceForm"
                                  << "Scroll"
                                  << "Number of dice";
    QTest::newRow("number of dice, its meaning first") << "DiceForm"
                                                       << "Coun"
                                                       << "Number of dice, 1";
    QTest::newRow("die place, empty") << "DiceForm"
                                      << "Label1(3)"
                                      << "Die on the top place";
    QTest::newRow("modifier bar") << "TechModForm"
                                  << "VScroll1(2)"
                                  << "Red technology cost shift";
    QTest::newRow("modifier label, its meaning first") << "TechModForm"
                                                       << "TechModLabel(0)"
                                                       << "Green technology cost shift, 0";
    QTest::newRow("notes box") << "NoteForm"
                               << "Aant"
                               << "Notes";
    QTest::newRow("link box") << "AboutForm"
                              << "Text3"
                              << "Home page of this program";
    QTest::newRow("year") << "AboutForm"
                          << "Label6"
                          << "Year, 2002";
}

void TestWindowDesign::assistiveNames()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, spokenName);
    const std::unique_ptr<QWidget> form = makeWindow(window);
    QWidget *w = control(*form, name);
    // Asks the accessible interface, as a screen reader would, rather than the widget's
    // accessibleName property, which may be empty although a name is announced.
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), spokenName);
    // A label keeps its text for assistive technology: Qt would hide it behind an
    // accessible name.
    if (const auto *label = qobject_cast<const DesignLabel *>(w)) {
        QCOMPARE(label->accessibleName(), QString());
        // The text must be the shown value without the meaning: the green modifier label has the
        // name "Green technology cost shift, 0" but the text "0".
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(w)->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), label->text());
    }
}

QTEST_MAIN(TestWindowDesign)
#include "tst_windowdesign.moc"
