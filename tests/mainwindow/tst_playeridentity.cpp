// SPDX-License-Identifier: GPL-3.0-or-later
// Naming a player from the main window: the dialog opens beside the name label,
// every keystroke and swatch shows at once in the three labels of the player,
// and closing it re-ranks. A name too long for a label ends in "..." there.

#include "controls.h"
#include "mainwindow/corvane.h"
#include "setup/colorselectform.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Clicks the name label of player i (or presses Space on it) and runs `use` on
// the dialog while it is open.
void inDialog(Corvane &window, int i, const std::function<void(ColorSelectForm &)> &use,
              bool keyboard = false)
{
    // Set only once the callback has found the dialog, so a click that opens nothing fails the
    // test instead of quietly skipping the checks in `use`.
    bool ran = false;
    // Queued before the click, because the click does not return until the dialog has closed. The
    // event loop that runs while the dialog is open then delivers this callback.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<ColorSelectForm *>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no identity dialog is open");
            return;
        }
        ran = true;
        use(*dialog);
        // `use` may have closed the dialog itself, as the Return key does in the first test.
        // Otherwise it has to be closed here, or the click below would never return.
        if (dialog->isVisible())
            dialog->reject(); // closes as OK does
    });
    QWidget *name = control(window, "PlayerName", i);
    if (keyboard) {
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Space);
    } else {
        QTest::mouseClick(name, Qt::LeftButton);
    }
    // A failed check returns from this helper only. The calling test is marked as failed but runs
    // on, and the same holds for checks inside `use`.
    QVERIFY(ran);
}

QLineEdit *entry(ColorSelectForm &dialog, const char *name)
{
    return control<QLineEdit>(dialog, QLatin1String(name));
}

QString text(const Corvane &window, const char *name, int i)
{
    // This is the label's whole text, even where less of it is painted; shownText() gives the
    // painted form.
    return control<DesignLabel>(window, name, i)->text();
}

} // namespace

class TestPlayerIdentity : public QObject
{
    Q_OBJECT

private slots:
    void typingAName_showsInEveryLabelAndTheRanking();
    void swatch_colorsNameAndTradeLabels();
    void openingAndClosing_changesNothing();
    void dialog_opensBesideTheLabelOnScreen();
    void keyboard_opensTheDialog();
    void longName_isShortenedWhereItDoesNotFit_data();
    void longName_isShortenedWhereItDoesNotFit();
};

void TestPlayerIdentity::typingAName_showsInEveryLabelAndTheRanking()
{
    Corvane window(testCatalogue(20));
    window.show();
    // Player 3 leads the ranking with Enviro Comp.
    QTest::mouseClick(control(window, "Enviro", 3), Qt::LeftButton);

    inDialog(window, 3, [&](ColorSelectForm &dialog) {
        // Typed without selecting first, so this also relies on the name field holding nothing
        // that would stay in front of the letters.
        QTest::keyClicks(entry(dialog, "NameEntry"), QStringLiteral("Alexandra"));
        // At once, while the dialog is open.
        QCOMPARE(text(window, "PlayerName", 3), QStringLiteral("Alexandra"));
        QCOMPARE(text(window, "InvasionPlayer", 3), QStringLiteral("Alexandra"));
        // Until a short name is typed, the trade label follows the first three letters of the
        // name.
        QCOMPARE(text(window, "TradePlayer", 3), QStringLiteral("Ale"));
        // The key lands behind the "Ale" already filled in, giving "Alex": a short name may be
        // longer than three letters.
        QTest::keyClicks(entry(dialog, "ShortNameEntry"), QStringLiteral("x"));
        QCOMPARE(text(window, "TradePlayer", 3), QStringLiteral("Alex"));
        QTest::keyClick(entry(dialog, "ShortNameEntry"), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
    });
    QCOMPARE(window.game().Players[3].Name, std::string("Alexandra"));
    // PolPlay is indexed by rank, not by player: 1 is the first place, which player 3 holds here.
    QCOMPARE(text(window, "PolPlay", 1), QStringLiteral("Alexandra"));
    QCOMPARE(text(window, "TradePlayer", 3), QStringLiteral("Alex"));

    // Clearing the name blanks the three labels of the player and the stored name.
    inDialog(window, 3, [&](ColorSelectForm &dialog) {
        entry(dialog, "NameEntry")->selectAll();
        QTest::keyClick(entry(dialog, "NameEntry"), Qt::Key_Delete);
    });
    QCOMPARE(window.game().Players[3].Name, std::string());
    QCOMPARE(text(window, "PlayerName", 3), QString());
    QCOMPARE(text(window, "InvasionPlayer", 3), QString());
    // Blank as well, although "Alex" was partly typed by hand: clearing the name takes the short
    // name with it.
    QCOMPARE(text(window, "TradePlayer", 3), QString());
    // The ranking reads the default caption of a player without a name.
    QCOMPARE(text(window, "PolPlay", 1), QStringLiteral("Player 3"));
}

void TestPlayerIdentity::swatch_colorsNameAndTradeLabels()
{
    Corvane window(testCatalogue(20));
    window.show();
    inDialog(window, 5, [&](ColorSelectForm &dialog) {
        QTest::mouseClick(control(dialog, "NameColor", 6), Qt::LeftButton);
        for (const char *name : {"PlayerName", "TradePlayer"}) {
            QCOMPARE(control<DesignLabel>(window, name, 5)->backColour(), QColor(0, 0, 255));
            QCOMPARE(control<DesignLabel>(window, name, 5)->textColour(), QColor(Qt::white));
        }
        // A second pick in the same dialog replaces the first, and the checks after closing show
        // that the last one stays.
        QTest::mouseClick(control(dialog, "NameColor", 2), Qt::LeftButton);
    });
    for (const char *name : {"PlayerName", "TradePlayer"}) {
        QCOMPARE(control<DesignLabel>(window, name, 5)->backColour(), QColor(Qt::white));
        QCOMPARE(control<DesignLabel>(window, name, 5)->textColour(), QColor(Qt::black));
    }
    // The model is read once for each label: the background from the trade colours, the text
    // colour from the name colours.
    QCOMPARE(window.game().Setup[5].TradeBack, Colour::fromRgb(0xFFFFFF));
    QCOMPARE(window.game().Setup[5].NameFore, Colour::fromRgb(0x000000));
}

void TestPlayerIdentity::openingAndClosing_changesNothing()
{
    Corvane window(testCatalogue(20));
    window.show();

    // A player never named keeps the default captions.
    inDialog(window, 4, [](ColorSelectForm &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Player 4")); // the player clicked
    });
    QCOMPARE(text(window, "PlayerName", 4), QStringLiteral("Player 4"));
    QCOMPARE(text(window, "InvasionPlayer", 4), QStringLiteral("Player 4"));
    // The default here is "PL 4", not the "Pla" that shortening "Player 4" to three letters would
    // give, so closing must not derive a short name from the caption.
    QCOMPARE(text(window, "TradePlayer", 4), QStringLiteral("PL 4"));

    // A short name of the user's own survives reopening the dialog.
    inDialog(window, 2, [&](ColorSelectForm &dialog) {
        QTest::keyClicks(entry(dialog, "NameEntry"), QStringLiteral("Bartholomew"));
        // Typing the name has already put "Bar" here; without selecting it, the keys would make
        // "BarBat".
        entry(dialog, "ShortNameEntry")->selectAll();
        QTest::keyClicks(entry(dialog, "ShortNameEntry"), QStringLiteral("Bat"));
    });
    inDialog(window, 2, [&](ColorSelectForm &dialog) {
        // Both fields are filled from what was kept. Deriving the short name afresh on opening
        // would show "Bar" instead of "Bat".
        QCOMPARE(entry(dialog, "NameEntry")->text(), QStringLiteral("Bartholomew"));
        QCOMPARE(entry(dialog, "ShortNameEntry")->text(), QStringLiteral("Bat"));
    });
    QCOMPARE(text(window, "TradePlayer", 2), QStringLiteral("Bat"));
    QCOMPARE(text(window, "PlayerName", 2), QStringLiteral("Bartholomew"));
}

void TestPlayerIdentity::dialog_opensBesideTheLabelOnScreen()
{
    Corvane window(testCatalogue(20));
    window.show();
    // The frame's size and place are settled only once the window system shows the window, and the
    // expected position is counted from the frame.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();

    QPoint at;
    inDialog(window, 1, [&](ColorSelectForm &dialog) { at = dialog.pos(); });
    const QPoint label = control(window, "PlayerName", 1)->pos();
    // Counted from the frame's corner, not from the client area. With the frame at (100, 50) and
    // the label at (80, 184), the dialog belongs at (180, 301).
    QCOMPARE(at, window.frameGeometry().topLeft() + label + QPoint(0, 67));

    // With the window in the screen's far corner, the dialog stays on the screen.
    window.move(screen.right() - 100, screen.bottom() - 100);
    // Only about 100 pixels of the window remain on the screen, and the label of player 6 lies
    // further right than that, so an uncorrected position would be outside. The frame is recorded,
    // since the title bar and borders must fit too.
    QRect placed;
    inDialog(window, 6, [&](ColorSelectForm &dialog) { placed = dialog.frameGeometry(); });
    QVERIFY2(screen.contains(placed),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())));
}

void TestPlayerIdentity::keyboard_opensTheDialog()
{
    Corvane window(testCatalogue(20));
    window.show();
    // Checked apart from the key press, because inDialog() sets the focus itself and would succeed
    // even on a label that Tab skips.
    QVERIFY(control(window, "PlayerName", 2)->focusPolicy() & Qt::TabFocus);
    inDialog(
        window, 2,
        [](ColorSelectForm &dialog) {
            QTest::keyClicks(entry(dialog, "NameEntry"), QStringLiteral("Kim"));
        },
        true);
    QCOMPARE(text(window, "PlayerName", 2), QStringLiteral("Kim"));
}

void TestPlayerIdentity::longName_isShortenedWhereItDoesNotFit_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("headerFits"); // the column header is wide enough
    // The name label is 279 pixels wide with two players and 55 with ten, which is why only the
    // first row expects the whole name in the header.
    QTest::newRow("two players") << 2 << true;
    QTest::newRow("ten players") << 10 << false;
}

void TestPlayerIdentity::longName_isShortenedWhereItDoesNotFit()
{
    QFETCH(int, players);
    QFETCH(bool, headerFits);
    // It must stay free of spaces: the loop below takes everything before the first space as the
    // name.
    const QString name = QStringLiteral("Konstantinopolitanova"); // 21 characters, one word
    const QString shortName = QStringLiteral("Konstantin");
    Corvane window(testCatalogue(20));
    choosePlayers(window, players);
    window.show();
    inDialog(window, 1, [&](ColorSelectForm &dialog) {
        QTest::keyClicks(entry(dialog, "NameEntry"), name);
        entry(dialog, "ShortNameEntry")->selectAll();
        QTest::keyClicks(entry(dialog, "ShortNameEntry"), shortName);
    });
    QTest::mouseClick(control(window, QStringLiteral("StartGameButton")), Qt::LeftButton);
    // The trade panel's message names the player picked first.
    QTest::mouseClick(control(window, QStringLiteral("AddTAbutton")), Qt::LeftButton);
    // Add followed by a single player leaves the selection half made, the state in which TInfo
    // shows the sentence expected below.
    QTest::mouseClick(control(window, "TradePlayer", 1), Qt::LeftButton);

    // The rank of player 1 is not fixed here, so it is searched for by name. The search stops at
    // the last rank, and if the name is nowhere, the text check below fails.
    int rank = 1;
    while (text(window, "PolPlay", rank) != name && rank < players)
        ++rank;
    // One label to check: the full text it must hold, and whether that text is expected to be
    // painted unshortened.
    struct Place
    {
        DesignLabel *label;
        QString whole;
        bool fits;
    };
    const Place places[] = {
        {control<DesignLabel>(window, "PlayerName", 1), name, headerFits},
        {control<DesignLabel>(window, "PolPlay", rank), name, false},
        {control<DesignLabel>(window, "InvasionPlayer", 1), name, false},
        {control<DesignLabel>(window, "TradePlayer", 1), shortName, false},
        {control<DesignLabel>(window, QStringLiteral("TInfo")),
         name + QStringLiteral(" makes Trade Agreement with..."), false},
    };
    for (const Place &place : places) {
        DesignLabel *label = place.label;
        const QString where = label->objectName();
        QCOMPARE(label->text(), place.whole);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        // A screen reader must still get the full text where the label paints less. The name is
        // searched for the text, not compared, so it may carry more words.
        QVERIFY2(read && read->text(QAccessible::Name).contains(place.whole), qPrintable(where));
        const QString shown = label->shownText();
        if (place.fits) {
            QCOMPARE(shown, place.whole);
            continue;
        }
        // The shortened name, and nothing but it, fits its line.
        const QString shownName = shown.section(QLatin1Char(' '), 0, 0);
        // "Konst... makes Trade Agreement with..." gives "Konst..." as the name; without its three
        // dots, "Konst" must be the beginning of the full text.
        QVERIFY2(shownName.endsWith(QLatin1String("..."))
                     && place.whole.startsWith(shownName.chopped(3)),
                 qPrintable(where + QLatin1String(": ") + shown));
        QVERIFY2(label->fontMetrics().horizontalAdvance(shownName) <= label->contentsRect().width(),
                 qPrintable(where + QLatin1String(": ") + shown));
        // The words after the name must be left whole. For a label that holds just a name, both
        // sides are empty.
        QCOMPARE(shown.section(QLatin1Char(' '), 1), place.whole.section(QLatin1Char(' '), 1));
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestPlayerIdentity)
#include "tst_playeridentity.moc"
