// SPDX-License-Identifier: GPL-3.0-or-later
// The player identity dialog on its own: what it reports for each keystroke and
// swatch, how it closes, the short name, and where it opens.

#include "model/gamemodel.h"
#include "setup/colorselectform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// Drives the dialog through its own widgets, found by object name, with simulated keys and clicks,
// and reads what it reports from signal spies. The widget tests build a fresh dialog from a player
// number, a name, a short name and a colour, then check its signals, box texts, accessible state
// or result. The rules for the short name and the position are called as static functions, so
// those tests need no dialog. Qt Test runs a slot once for each row of the slot with the same name
// and _data at the end.
class TestColorSelectForm : public QObject
{
    Q_OBJECT

private:
    static QLineEdit *box(ColorSelectForm &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QLatin1String(name));
    }
    static QString last(const QSignalSpy &spy)
    {
        return spy.isEmpty() ? QStringLiteral("<none>") : spy.last().at(0).toString();
    }

private slots:
    void opening_changesNothing();
    void typingAName_reportsNameAndShortName();
    void assistiveTechnology_readsThePlayerAndTheColourInUse_data();
    void assistiveTechnology_readsThePlayerAndTheColourInUse();
    void swatches_reportBothColours_data();
    void swatches_reportBothColours();
    void closing_data();
    void closing();
    void shortNameOf_data();
    void shortNameOf();
    void placement_staysOnScreen_data();
    void placement_staysOnScreen();
};

void TestColorSelectForm::opening_changesNothing()
{
    ColorSelectForm dialog({1, QStringLiteral("Alexandra"), QStringLiteral("AX"), {}});
    QSignalSpy names(&dialog, &ColorSelectForm::nameChanged);
    // Connected once the constructor has filled the boxes, so the counts below cover what showing
    // the dialog causes.
    QSignalSpy shortNames(&dialog, &ColorSelectForm::shortNameChanged);
    dialog.show();
    QCOMPARE(box(dialog, "NameEntry")->text(), QStringLiteral("Alexandra"));
    QCOMPARE(box(dialog, "ShortNameEntry")->text(), QStringLiteral("AX"));
    QCOMPARE(names.count(), 0);
    QCOMPARE(shortNames.count(), 0);

    // A player never named: the box is empty, with the word "Name" as a hint.
    ColorSelectForm unnamed({4, QString(), QStringLiteral("PL 4"), {}});
    QCOMPARE(box(unnamed, "NameEntry")->text(), QString());
    QCOMPARE(box(unnamed, "NameEntry")->placeholderText(), QStringLiteral("Name"));
}

void TestColorSelectForm::typingAName_reportsNameAndShortName()
{
    ColorSelectForm dialog({3, QString(), QStringLiteral("PL 3"), {}});
    QSignalSpy names(&dialog, &ColorSelectForm::nameChanged);
    QSignalSpy shortNames(&dialog, &ColorSelectForm::shortNameChanged);

    // Keys go in one at a time, so the signals may report each partial name; only the last report
    // is compared.
    QTest::keyClicks(box(dialog, "NameEntry"), QStringLiteral("Alexandra"));
    QCOMPARE(last(names), QStringLiteral("Alexandra"));
    QCOMPARE(box(dialog, "ShortNameEntry")->text(), QStringLiteral("Ale"));
    QCOMPARE(last(shortNames), QStringLiteral("Ale"));

    // The short name is whatever its box holds, however long.
    names.clear();
    // The cursor stands after "Ale", so these keys extend it to "Alexandra". The name box is not
    // touched and its signal must stay silent.
    QTest::keyClicks(box(dialog, "ShortNameEntry"), QStringLiteral("xandra"));
    QCOMPARE(last(shortNames), QStringLiteral("Alexandra"));
    QCOMPARE(names.count(), 0);

    // Neither box takes more than a saved game holds: a paste is cut at the end.
    box(dialog, "ShortNameEntry")->selectAll();
    // The first key replaces the selected text, and the last five find the box full.
    QTest::keyClicks(box(dialog, "ShortNameEntry"), QString(PlayerTextLimit + 5, u's'));
    QCOMPARE(last(shortNames), QString(PlayerTextLimit, u's'));
    box(dialog, "NameEntry")->selectAll();
    // insert() puts the whole text in at once, as a paste does, so here one oversized piece is cut
    // instead of single keys being refused.
    box(dialog, "NameEntry")->insert(QString(PlayerTextLimit + 5, u'n'));
    QCOMPARE(last(names), QString(PlayerTextLimit, u'n'));

    // Clearing the name clears the short name with it.
    box(dialog, "NameEntry")->selectAll();
    QTest::keyClick(box(dialog, "NameEntry"), Qt::Key_Delete);
    QCOMPARE(last(names), QString());
    QCOMPARE(last(shortNames), QString());
}

void TestColorSelectForm::assistiveTechnology_readsThePlayerAndTheColourInUse_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QColor>("nameBack");
    QTest::addColumn<int>("checked"); // the swatch; 0 for none
    QTest::newRow("green") << 3 << QColor(0x00, 0xFF, 0x00) << 11;
    QTest::newRow("white") << 2 << QColor(Qt::white) << 2;
    QTest::newRow("a colour no swatch has") << 7 << QColor(0x00, 0x80, 0x80) << 0;
}

void TestColorSelectForm::assistiveTechnology_readsThePlayerAndTheColourInUse()
{
    QFETCH(int, player);
    QFETCH(QColor, nameBack);
    QFETCH(int, checked);
    ColorSelectForm dialog({player, QStringLiteral("Chen"), QStringLiteral("Che"), nameBack});
    dialog.show();
    // The dialog has no caption bar; its title names it.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(read->role(), QAccessible::Dialog);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Player %1").arg(player));

    // Swatches are numbered from 1, which leaves 0 free to mean none in the data rows.
    auto swatch = [&dialog](int k) {
        return dialog.findChild<QAbstractButton *>(QStringLiteral("NameColor(%1)").arg(k));
    };
    // Reads the checked state through the accessibility interface, as a screen reader would, and
    // collects every match, so two swatches checked at once would fail the comparison too.
    auto checkedSwatches = [&] {
        QList<int> found;
        for (int k = 1; k <= 12; ++k) {
            if (QAccessible::queryAccessibleInterface(swatch(k))->state().checked)
                found << k;
        }
        return found;
    };
    QCOMPARE(checkedSwatches(), checked ? QList<int> {checked} : QList<int>());

    // The swatch chosen is the one in use, even when chosen again.
    QTest::mouseClick(swatch(6), Qt::LeftButton);
    QCOMPARE(checkedSwatches(), QList<int> {6});
    // A plain checkable button would be switched off by a second click; this one has to stay
    // checked.
    QTest::mouseClick(swatch(6), Qt::LeftButton);
    QCOMPARE(checkedSwatches(), QList<int> {6});
}

void TestColorSelectForm::swatches_reportBothColours_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::newRow("6: white on blue") << 6 << QColor(0, 0, 255) << QColor(Qt::white);
    QTest::newRow("2: black on white") << 2 << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("12: white on navy") << 12 << QColor(0, 0, 128) << QColor(Qt::white);
}

void TestColorSelectForm::swatches_reportBothColours()
{
    QFETCH(int, swatch);
    ColorSelectForm dialog({1, QString(), QString(), {}});
    dialog.show();
    QSignalSpy chosen(&dialog, &ColorSelectForm::colourChosen);
    auto *button = dialog.findChild<QWidget *>(QStringLiteral("NameColor(%1)").arg(swatch));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    // QTEST compares with the named column of the current row, which is why back and fore are not
    // fetched. The signal carries the background first, then the foreground.
    QTEST(chosen.at(0).at(0).value<QColor>(), "back");
    QTEST(chosen.at(0).at(1).value<QColor>(), "fore");
    QVERIFY(dialog.isVisible()); // a swatch does not close the dialog

    // The keyboard chooses a swatch too.
    button->setFocus();
    // The swatch is already the chosen one, yet choosing it again is reported again: the count
    // goes from 1 to 2.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(chosen.count(), 2);
}

void TestColorSelectForm::closing_data()
{
    QTest::addColumn<QString>("where"); // the focused control
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the name box") << "NameEntry" << int(Qt::Key_Return);
    QTest::newRow("Enter in the short name box") << "ShortNameEntry" << int(Qt::Key_Return);
    QTest::newRow("Escape") << "ShortNameEntry" << int(Qt::Key_Escape);
    // Space presses the focused OK button.
    QTest::newRow("OK") << "ColorOK" << int(Qt::Key_Space);
}

void TestColorSelectForm::closing()
{
    QFETCH(QString, where);
    QFETCH(int, key);
    ColorSelectForm dialog({2, QStringLiteral("Bo"), QStringLiteral("Bo"), {}});
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    auto *control = dialog.findChild<QWidget *>(where);
    QVERIFY(control);
    control->setFocus();
    QTest::keyClick(control, static_cast<Qt::Key>(key));
    // One key press closes the dialog once, even where both the box and the dialog could react to
    // Enter.
    QCOMPARE(finished.count(), 1);
    // Escape counts as accepted too, unlike the QDialog default, which rejects.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestColorSelectForm::shortNameOf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("long name") << "Alexandra"
                               << "Ale";
    QTest::newRow("shorter than three") << "Al"
                                        << "Al";
    QTest::newRow("empty") << ""
                           << "";
    // The limit is three characters as a reader sees them, not three code units: Z, e with its
    // combining accent, and l take four.
    QTest::newRow("accent as a second code point")
        << QStringLiteral("Ze\u0301lie") << QStringLiteral("Ze\u0301l");
    // Each character is a surrogate pair, so three of them take six UTF-16 units; a cut after
    // three units would split the second pair.
    QTest::newRow("characters outside the basic plane")
        << QStringLiteral("\U0001F680\U0001F680\U0001F680\U0001F680")
        << QStringLiteral("\U0001F680\U0001F680\U0001F680");
    // A flag is two code points of two UTF-16 units each. Three of the four flags are kept whole,
    // twelve units in all.
    QTest::newRow("flags of two code points each")
        << QStringLiteral("\U0001F1F3\U0001F1F1\U0001F1E7\U0001F1EA\U0001F1E9\U0001F1EA\U0001F1EB"
                          "\U0001F1F7")
        << QStringLiteral("\U0001F1F3\U0001F1F1\U0001F1E7\U0001F1EA\U0001F1E9\U0001F1EA");
}

void TestColorSelectForm::shortNameOf()
{
    QFETCH(QString, name);
    QTEST(ColorSelectForm::shortNameOf(name), "shortName");
}

void TestColorSelectForm::placement_staysOnScreen_data()
{
    QTest::addColumn<QPoint>("mainTopLeft");
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<QPoint>("expected");
    const QPoint name10(584, 184);
    // The expected point is the window's corner plus the label's, and 67 further down: x is 100 +
    // 80 = 180, y is 50 + 184 + 67 = 301.
    QTest::newRow("next to the label")
        << QPoint(100, 50) << QPoint(80, 184) << QPoint(180, 50 + 184 + 67);
    // Unlimited, x would be 900 + 584 = 1484; it is held at 1280 - 106 = 1174, where the dialog's
    // right edge meets the screen's. y is unaffected.
    QTest::newRow("kept off the right edge")
        << QPoint(900, 50) << name10 << QPoint(1280 - 106, 301);
    // Unlimited, y would be 900 + 184 + 67 = 1151; it is held at 1024 - 158 = 866.
    QTest::newRow("kept off the bottom edge")
        << QPoint(100, 900) << name10 << QPoint(684, 1024 - 158);
    // The sums are -620 and -149, so both are raised to 0.
    QTest::newRow("kept off the left and top edges")
        << QPoint(-700, -400) << QPoint(80, 184) << QPoint(0, 0);
}

void TestColorSelectForm::placement_staysOnScreen()
{
    QFETCH(QPoint, mainTopLeft);
    QFETCH(QPoint, label);
    // The screen is passed in, so the result does not depend on the display the test runs on. The
    // rows' 106, 158, 1280 and 1024 must match the sizes here.
    const QRect screen(0, 0, 1280, 1024);
    QTEST(ColorSelectForm::placement(mainTopLeft, label, QSize(106, 158), screen), "expected");
}

// Widgets need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestColorSelectForm)
#include "tst_colorselectform.moc"
