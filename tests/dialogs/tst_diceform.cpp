// SPDX-License-Identifier: GPL-3.0-or-later
// The dice roller: the spinner's ends, what a roll shows, and the generator
// behind it.

#include "dialogs/diceform.h"
#include "dialogtest.h"
#include "widgets/windowdesign.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <array>

namespace {

// Drives a DiceForm through its named child controls, as a user would, and reads the results back
// from its labels. The helpers form the path the tests share: setDice moves the scroll bar, roll
// clicks the button, and count and places read what the window then shows. Windows built with Seed
// repeat the same rolls on every run, so exact comparisons and frequency bounds hold steadily. The
// tests share no window; the last ones also cover how a window is reused, closed and destroyed.
constexpr std::uint32_t Seed = 20240611;

// Keeps the empty texts too, so entry k is always place k. Comparing two of these lists therefore
// compares where the dice landed as well as their faces.
QStringList places(const DiceForm &dice)
{
    QStringList texts;
    for (int k = 0; k < DiceForm::Places; ++k)
        texts << control<QLabel>(dice, QStringLiteral("Label1(%1)").arg(k))->text();
    return texts;
}

int diceShown(const QStringList &texts)
{
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [](const QString &t) { return !t.isEmpty(); }));
}

void setDice(DiceForm &dice, int count)
{
    // The bar runs backwards: its value is MaxDice minus the count, so a lower value means more
    // dice and setDice(form, MaxDice) sets 0. QScrollBar clamps a value outside its range without
    // complaint.
    control<QScrollBar>(dice, QStringLiteral("Scroll"))->setValue(DiceForm::MaxDice - count);
}

void roll(DiceForm &dice)
{
    control<QPushButton>(dice, QStringLiteral("Command1"))->click();
}

QString count(const DiceForm &dice)
{
    return control<QLabel>(dice, QStringLiteral("Coun"))->text();
}

} // namespace

class TestDiceForm : public QObject
{
    Q_OBJECT

private slots:
    void opensWithOneDieAndEmptyPlaces();
    void spinner_data();
    void spinner();
    void rollShowsOneResultPerDie_data();
    void rollShowsOneResultPerDie();
    void secondRollClearsTheFirst();
    void everyFaceAndPlaceComesUp();
    void rollsInQuickSuccessionDiffer();
    void unseededWindowsRollDifferently();
    void keyboard_countsRollsAndCloses();
    void reopeningKeepsTheOpenWindow();
    void closingDiscardsTheDice();
};

void TestDiceForm::opensWithOneDieAndEmptyPlaces()
{
    DiceForm dice(nullptr, Seed);
    QCOMPARE(count(dice), QStringLiteral("1"));
    QCOMPARE(diceShown(places(dice)), 0);
    QCOMPARE(control<QPushButton>(dice, QStringLiteral("Command1"))->text(),
             QStringLiteral("Roll!"));
}

void TestDiceForm::spinner_data()
{
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::addColumn<QString>("shown");
    QTest::newRow("six clicks up from one reach seven") << 6 << 0 << "7";
    QTest::newRow("a seventh click up keeps seven") << 7 << 0 << "7";
    QTest::newRow("down at one keeps one") << 0 << 1 << "1";
    // From one die, three up gives 4 and one down gives 3.
    QTest::newRow("three up, one down") << 3 << 1 << "3";
    // Clicks past the top must not be stored up: nine up stops at 7, and two down then gives 5.
    QTest::newRow("past the top and back down") << 9 << 2 << "5";
}

void TestDiceForm::spinner()
{
    QFETCH(int, up);
    QFETCH(int, down);
    QFETCH(QString, shown);
    DiceForm dice(nullptr, Seed);
    dice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dice));
    auto *bar = control<QScrollBar>(dice, QStringLiteral("Scroll"));
    for (int i = 0; i < up; ++i)
        clickArrow(bar, Arrow::Up);
    for (int i = 0; i < down; ++i)
        clickArrow(bar, Arrow::Down);
    QCOMPARE(count(dice), shown);
}

void TestDiceForm::rollShowsOneResultPerDie_data()
{
    QTest::addColumn<int>("dice");
    QTest::newRow("one die") << 1;
    QTest::newRow("two dice") << 2;
    QTest::newRow("four dice") << 4;
    QTest::newRow("six dice") << 6;
    QTest::newRow("seven dice fill every place") << 7;
}

void TestDiceForm::rollShowsOneResultPerDie()
{
    QFETCH(int, dice);
    DiceForm form(nullptr, Seed);
    setDice(form, dice);
    // Confirms that the bar took the value before any roll is judged by it.
    QCOMPARE(count(form), QString::number(dice));
    // Repeated because one roll could pass by luck: two dice landing on the same place would leave
    // fewer texts than dice, but perhaps only now and then.
    for (int attempt = 0; attempt < 50; ++attempt) {
        roll(form);
        const QStringList shown = places(form);
        QCOMPARE(diceShown(shown), dice);
        for (const QString &text : shown) {
            if (text.isEmpty())
                continue;
            bool number = false;
            const int face = text.toInt(&number);
            QVERIFY2(number && face >= 1 && face <= 10, qPrintable(text));
            // Converting back catches what toInt accepts: "07" and "+7" both parse as 7 but differ
            // from "7".
            QCOMPARE(text, QString::number(face)); // no sign, zeros or decimals
        }
    }
}

void TestDiceForm::secondRollClearsTheFirst()
{
    DiceForm dice(nullptr, Seed);
    setDice(dice, 7);
    roll(dice);
    QCOMPARE(diceShown(places(dice)), 7);
    setDice(dice, 2);
    roll(dice);
    // The first roll filled every place, so a count of 2 means the other five were emptied.
    QCOMPARE(diceShown(places(dice)), 2);
}

// Loose bounds: at this seed the counts lie well inside them, and a wrong range
// or a biased choice of face or place lies far outside.
void TestDiceForm::everyFaceAndPlaceComesUp()
{
    // The window starts with one die and the count is never changed, so each roll adds one face
    // and one place.
    DiceForm dice(nullptr, Seed);
    constexpr int Rolls = 2800;
    // Eleven slots let a face from 1 to 10 be its own index; slot 0 stays unused.
    std::array<int, 11> faces {};
    std::array<int, DiceForm::Places> placesHit {};
    for (int i = 0; i < Rolls; ++i) {
        roll(dice);
        const QStringList shown = places(dice);
        for (int k = 0; k < DiceForm::Places; ++k) {
            if (shown[k].isEmpty())
                continue;
            ++placesHit[static_cast<std::size_t>(k)];
            const int face = shown[k].toInt();
            // Must come before the increment below, since a face outside 1 to 10 could index past
            // the array.
            QVERIFY2(face >= 1 && face <= 10, qPrintable(shown[k]));
            ++faces[static_cast<std::size_t>(face)];
        }
    }
    for (int face = 1; face <= 10; ++face) {
        const int n = faces[static_cast<std::size_t>(face)];
        // An even spread gives 2800 / 10 = 280 per face; the count must lie strictly between 210
        // and 350.
        QVERIFY2(n > Rolls / 10 * 3 / 4 && n < Rolls / 10 * 5 / 4,
                 qPrintable(QStringLiteral("face %1 came up %2 times").arg(face).arg(n)));
    }
    for (int k = 0; k < DiceForm::Places; ++k) {
        const int n = placesHit[static_cast<std::size_t>(k)];
        // Here an even spread gives 2800 / 7 = 400 per place, with limits of 300 and 500.
        QVERIFY2(n > Rolls / 7 * 3 / 4 && n < Rolls / 7 * 5 / 4,
                 qPrintable(QStringLiteral("place %1 was hit %2 times").arg(k).arg(n)));
    }
}

// The generator is seeded once, not again at each roll: rolls made within the
// same second show different dice.
void TestDiceForm::rollsInQuickSuccessionDiffer()
{
    DiceForm dice(nullptr, Seed);
    setDice(dice, 7);
    roll(dice);
    const QStringList first = places(dice);
    roll(dice);
    QVERIFY(places(dice) != first);

    // The seed makes the window's rolls repeatable.
    DiceForm again(nullptr, Seed);
    setDice(again, 7);
    roll(again);
    QCOMPARE(places(again), first);
}

void TestDiceForm::unseededWindowsRollDifferently()
{
    DiceForm one;
    DiceForm two;
    setDice(one, 7);
    setDice(two, 7);
    QStringList rollsOne;
    QStringList rollsTwo;
    // Five rolls of seven dice make a chance match negligible: with ten equally likely faces it is
    // about one in 10^35.
    for (int i = 0; i < 5; ++i) {
        roll(one);
        roll(two);
        rollsOne << places(one);
        rollsTwo << places(two);
    }
    QVERIFY(rollsOne != rollsTwo);
}

void TestDiceForm::reopeningKeepsTheOpenWindow()
{
    // QPointer turns null when the window is destroyed.
    QPointer<DiceForm> slot;
    int built = 0;
    auto make = [&built] {
        ++built;
        return new DiceForm(nullptr, Seed);
    };
    DiceForm *dice = WindowDesign::showOnce(slot, make);
    setDice(*dice, 3);
    roll(*dice);
    const QStringList shown = places(*dice);

    QCOMPARE(WindowDesign::showOnce(slot, make), dice);
    // Counts calls to the factory, so a second window built and then dropped would show up even
    // though the pointer matched.
    QCOMPARE(built, 1);
    QVERIFY(dice->isVisible());
    QCOMPARE(count(*dice), QStringLiteral("3"));
    QCOMPARE(places(*dice), shown);
    dice->close();
}

void TestDiceForm::closingDiscardsTheDice()
{
    QPointer<DiceForm> slot;
    auto make = [] { return new DiceForm(nullptr, Seed); };
    DiceForm *dice = WindowDesign::showOnce(slot, make);
    setDice(*dice, 5);
    roll(*dice);
    dice->close();
    // The slot must be null before showOnce is called again, so that the next window is a new one.
    // From here on dice dangles.
    QTRY_VERIFY(slot.isNull()); // destroyed once the event loop runs

    DiceForm *fresh = WindowDesign::showOnce(slot, make);
    QCOMPARE(count(*fresh), QStringLiteral("1"));
    QCOMPARE(diceShown(places(*fresh)), 0);
    fresh->close();
}

// Tab reaches the number of dice and Roll!; Escape closes the window.
void TestDiceForm::keyboard_countsRollsAndCloses()
{
    // On the heap because WA_DeleteOnClose makes Qt delete the window; a local object would be
    // destroyed twice.
    auto *dice = new DiceForm(nullptr, Seed);
    dice->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DiceForm> open(dice);
    dice->show();
    QVERIFY(QTest::qWaitForWindowExposed(dice));
    QVERIFY(tabTo(dice, control<QScrollBar>(*dice, QStringLiteral("Scroll"))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(count(*dice), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(count(*dice), QStringLiteral("2"));
    QVERIFY(tabTo(dice, control<QPushButton>(*dice, QStringLiteral("Command1"))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(diceShown(places(*dice)), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Checked through the QPointer, as dice itself may no longer be used once the window has
    // closed.
    QTRY_VERIFY(!open);
}

QTEST_MAIN(TestDiceForm)
#include "tst_diceform.moc"
