// SPDX-License-Identifier: GPL-3.0-or-later
// The technology cost modifiers: what the bars and labels show when the window
// opens, and what each movement of a bar sends to the game.

#include "dialogs/techmodform.h"
#include "dialogtest.h"
#include "widgets/designlabel.h"

#include <QSignalSpy>
#include <QtTest>

using TechColour = TechModForm::TechColour;

// Drives TechModForm through its own widgets and compares three views of one number per colour:
// the stored modifier, the label and the bar. A modifier of 15 means no shift, so a label reads
// modifier - 15, while a bar holds 30 - modifier because its low end is at the top. Each _data
// slot fills the table for the test slot of the same name, and TechModifiers is declared a
// metatype so that such a table can hold it. Game receives modifierChanged and carries the values
// from one window to the next.
Q_DECLARE_METATYPE(TechModifiers)

namespace {

// k runs from 0 to 3 in the order green, blue, red, yellow, the same order as the values of
// TechColour.
QScrollBar *bar(const TechModForm &form, int k)
{
    return control<QScrollBar>(form, QStringLiteral("VScroll1(%1)").arg(k));
}

// Returns the label's text with its sign, "+3", "0" or "-15", so comparisons are made on strings
// and a missing plus sign fails them.
QString shift(const TechModForm &form, int k)
{
    return control<DesignLabel>(form, QStringLiteral("TechModLabel(%1)").arg(k))->text();
}

// The game's side: the modifiers, written at every change the window sends.
struct Game
{
    // Starts at the defaults, 15 for each colour, which is what Red and Yellow still hold at the
    // end of the reopening test.
    TechModifiers modifiers;
    // Counts signals, not differences: a signal that repeats the old value would leave the
    // modifiers alike but still raise this.
    int changes = 0;

    // The form is the context object, so the connection ends with the form. The lambda keeps a
    // pointer to this Game, which must therefore outlive each form it is connected to and must not
    // be moved meanwhile.
    void connectTo(TechModForm &form)
    {
        QObject::connect(&form, &TechModForm::modifierChanged, &form,
                         [this](TechColour colour, std::int16_t value) {
                             ++changes;
                             switch (colour) {
                             case TechColour::Green:
                                 modifiers.Green = value;
                                 break;
                             case TechColour::Blue:
                                 modifiers.Blue = value;
                                 break;
                             case TechColour::Red:
                                 modifiers.Red = value;
                                 break;
                             case TechColour::Yellow:
                                 modifiers.Yellow = value;
                                 break;
                             }
                         });
    }
};

} // namespace

class TestTechModForm : public QObject
{
    Q_OBJECT

private slots:
    void opensShowingTheShiftsInForce_data();
    void opensShowingTheShiftsInForce();
    void movingABar_data();
    void movingABar();
    void reopeningContinuesFromTheShiftInForce();
    void openingAndClosingChangesNothing();
    void labelColours_data();
    void labelColours();
};

void TestTechModForm::opensShowingTheShiftsInForce_data()
{
    QTest::addColumn<TechModifiers>("inForce");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("bars");
    QTest::newRow("no shifts: bars in the middle")
        << TechModifiers {} << QStringList {"0", "0", "0", "0"} << QList<int> {15, 15, 15, 15};
    // 18 - 15 gives the label +3, and 30 - 18 puts the bar at 12, above the middle.
    QTest::newRow("green +3") << TechModifiers {18, 15, 15, 15} << QStringList {"+3", "0", "0", "0"}
                              << QList<int> {12, 15, 15, 15};
    // Four different values show up any mix-up between colours, and they include both ends of the
    // range: blue 0 gives -15 with the bar at 30, red 30 gives +15 with the bar at 0.
    QTest::newRow("each colour at its own shift")
        << TechModifiers {16, 0, 30, 11} << QStringList {"+1", "-15", "+15", "-4"}
        << QList<int> {14, 30, 0, 19};
}

void TestTechModForm::opensShowingTheShiftsInForce()
{
    QFETCH(TechModifiers, inForce);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, bars);
    TechModForm form(inForce);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(shift(form, k), labels[k]);
        QCOMPARE(bar(form, k)->value(), bars[k]);
    }
}

void TestTechModForm::movingABar_data()
{
    QTest::addColumn<int>("index");
    // One of "up", "down", "top", "bottom", "tab up" or "tab down"; movingABar() turns it into
    // mouse or key input, and a word it does not know would be taken as "bottom".
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("modifier");
    QTest::newRow("red, one click on the up arrow") << 2 << "up"
                                                    << "+1" << 16;
    QTest::newRow("yellow, one click on the down arrow") << 3 << "down"
                                                         << "-1" << 14;
    // The bottom of the bar is its maximum, 30, so the modifier becomes 30 - 30 = 0 and the label
    // 0 - 15 = -15.
    QTest::newRow("green, to the bottom") << 0 << "bottom"
                                          << "-15" << 0;
    QTest::newRow("blue, to the top") << 1 << "top"
                                      << "+15" << 30;
    QTest::newRow("red, Tab to it and Up") << 2 << "tab up"
                                           << "+1" << 16;
    QTest::newRow("yellow, Tab to it and Down") << 3 << "tab down"
                                                << "-1" << 14;
}

void TestTechModForm::movingABar()
{
    QFETCH(int, index);
    QFETCH(QString, how);
    QFETCH(QString, label);
    QFETCH(int, modifier);
    TechModForm form {TechModifiers {}};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The spy is attached once the window is exposed, so the count below covers only what the
    // movement itself sends.
    QSignalSpy changed(&form, &TechModForm::modifierChanged);

    QScrollBar *moved = bar(form, index);
    if (how == QLatin1String("up") || how == QLatin1String("down")) {
        clickArrow(moved, how == QLatin1String("up") ? Arrow::Up : Arrow::Down);
    } else if (how.startsWith(QLatin1String("tab "))) {
        // Focus has to arrive by the Tab key here, which proves that the bar is in the tab chain;
        // the branch below sets focus directly because it is about Home and End alone.
        QVERIFY(tabTo(&form, moved));
        QTest::keyClick(moved, how.endsWith(QLatin1String("up")) ? Qt::Key_Up : Qt::Key_Down);
    } else {
        moved->setFocus();
        QTest::keyClick(moved, how == QLatin1String("top") ? Qt::Key_Home : Qt::Key_End);
    }

    // A jump over 15 steps, as with Home or End, must also arrive as one signal carrying the final
    // value.
    QCOMPARE(changed.count(), 1);
    // The cast relies on the enumerators following the index of the controls: 0 is green and 3 is
    // yellow.
    QCOMPARE(changed[0][0].value<TechColour>(), static_cast<TechColour>(index));
    QCOMPARE(changed[0][1].value<std::int16_t>(), modifier);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(shift(form, k), k == index ? label : QStringLiteral("0"));
}

// +3 on green, closed, opened again: the window shows +3 and one more click up
// makes it +4; the other colours keep theirs.
void TestTechModForm::reopeningContinuesFromTheShiftInForce()
{
    // Declared before both forms, so it is destroyed after them and the connected lambdas never
    // outlive it.
    Game game;
    // A shift on a colour that is never touched: 12 must show as -3 and still be 12 at the end.
    game.modifiers.Blue = 12;
    {
        TechModForm form(game.modifiers);
        game.connectTo(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int i = 0; i < 3; ++i)
            clickArrow(bar(form, 0), Arrow::Up);
        QCOMPARE(shift(form, 0), QStringLiteral("+3"));
    }
    // The first window is gone by now, so the 18 (15 plus three clicks) can only come from the
    // signals it sent.
    QCOMPARE(game.modifiers.Green, 18);

    TechModForm form(game.modifiers);
    game.connectTo(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(shift(form, 0), QStringLiteral("+3"));
    QCOMPARE(shift(form, 1), QStringLiteral("-3"));
    clickArrow(bar(form, 0), Arrow::Up);
    QCOMPARE(shift(form, 0), QStringLiteral("+4"));
    QCOMPARE(game.modifiers.Green, 19);
    QCOMPARE(game.modifiers.Blue, 12);
    QCOMPARE(game.modifiers.Red, 15);
    QCOMPARE(game.modifiers.Yellow, 15);
    // Three clicks in the first window and one in the second; a signal sent by merely reopening
    // would make it more.
    QCOMPARE(game.changes, 4);
}

void TestTechModForm::openingAndClosingChangesNothing()
{
    // All colours but red are off the middle, so setting up bars at 10, 27, 15 and 3 must not be
    // reported as a change by the user.
    TechModForm form(TechModifiers {20, 3, 15, 27});
    QSignalSpy changed(&form, &TechModForm::modifierChanged);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.close();
    QCOMPARE(changed.count(), 0);
}

void TestTechModForm::labelColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    // Neighbouring colours are 56 pixels apart, and each bar stands 24 pixels to the right of its
    // label: 32 and 8 for green, 88 and 64 for blue.
    QTest::addColumn<int>("barLeft");
    QTest::addColumn<int>("labelLeft");
    QTest::newRow("green") << 0 << QColor(0x00, 0x80, 0x00) << QColor(Qt::white) << 32 << 8;
    QTest::newRow("blue") << 1 << QColor(0x00, 0x00, 0xFF) << QColor(Qt::white) << 88 << 64;
    QTest::newRow("red") << 2 << QColor(0xFF, 0x00, 0x00) << QColor(Qt::white) << 144 << 120;
    QTest::newRow("yellow") << 3 << QColor(0xC0, 0xC0, 0x00) << QColor(Qt::black) << 200 << 176;
}

void TestTechModForm::labelColours()
{
    QFETCH(int, index);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(int, barLeft);
    QFETCH(int, labelLeft);
    TechModForm form {TechModifiers {}};
    auto *label = control<DesignLabel>(form, QStringLiteral("TechModLabel(%1)").arg(index));
    QCOMPARE(label->backColour(), back);
    QCOMPARE(label->textColour(), fore);
    // The label is centred on the bar's height: 40 + 17 / 2 and 8 + 81 / 2 are both 48.5. The form
    // is not shown here, so the geometry must be complete after construction.
    QCOMPARE(label->geometry(), QRect(labelLeft, 40, 17, 17));
    QCOMPARE(bar(form, index)->geometry(), QRect(barLeft, 8, 17, 81));
}

// The class with Q_OBJECT is defined in this source, so the moc output has to be included after
// it.
QTEST_MAIN(TestTechModForm)
#include "tst_techmodform.moc"
