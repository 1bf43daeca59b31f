// SPDX-License-Identifier: GPL-3.0-or-later
// The players' colours read under the desktop's colour scheme, light or dark:
// where the window fixes a label's background (a player's swatch, the planet
// panel's yellow, red and specialty colours) and the text is the desktop's, the
// text stays the desktop's where it reads and is black or white where it would
// not. On the light desktop every label keeps the colours it always had.

#include "controls.h"
#include "desktoppalette.h"
#include "dragging.h"
#include "mainwindow/corvane.h"
#include "model/gamecommands.h"
#include "setup/colorselectform.h"
#include "testcatalogue.h"
#include "widgets/designlabel.h"

#include <QScrollBar>
#include <QtTest>

namespace {

const char *const PlayerLabels[] = {"PlayerName", "TradePlayer"};

// What is wrong with a label's text colour. A text stored as the desktop's
// must read under the dark scheme, and stays the desktop's under the light one,
// where the window keeps the colours it has always shown; a text stored as a
// colour of its own (the player's choice) is that colour under either scheme.
QStringList faults(const QString &scheme, const DesignLabel &label, const Colour &storedText)
{
    const QString what = QStringLiteral("%1 '%2'").arg(label.objectName(), label.text());
    if (storedText.role == Colour::Role::WindowText && scheme == QLatin1String("dark")) {
        const QString fault = unreadable(what, label.textColour(), label.backColour());
        return fault.isEmpty() ? QStringList() : QStringList {fault};
    }
    if (label.textColour() != toQColor(storedText))
        return {QStringLiteral("%1: %2, stored %3")
                    .arg(what, label.textColour().name(), toQColor(storedText).name())};
    return {};
}

// The planet panel's labels that fill their background: the owners and the
// rows' names and figures.
QList<DesignLabel *> filledPanelLabels(const Corvane &window)
{
    QList<DesignLabel *> labels;
    for (DesignLabel *label :
         control(window, QStringLiteral("InvasionPic"))->findChildren<DesignLabel *>()) {
        if (label->fillsBackground() && (!label->isHidden() || label->isDrawnByContainer()))
            labels << label;
    }
    return labels;
}

QStringList panelFaults(const QString &scheme, const Corvane &window)
{
    QStringList found;
    for (const DesignLabel *label : filledPanelLabels(window))
        found << faults(scheme, *label, Colour::windowText());
    return found;
}

} // namespace

class TestPlayerColours : public QObject
{
    Q_OBJECT

private slots:
    void swatchWithTheDesktopsText_reads_data();
    void swatchWithTheDesktopsText_reads();
    void fixedTextOnTheDesktopsFace_reads_data();
    void fixedTextOnTheDesktopsFace_reads();
    void defaultColours_read_data();
    void defaultColours_read();
    void planetPanel_reads_data();
    void planetPanel_reads();
};

void TestPlayerColours::swatchWithTheDesktopsText_reads_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QRgb>("back");
    const auto &swatches = ColorSelectForm::swatches();
    for (const char *scheme : {"light", "dark"}) {
        for (std::size_t k = 1; k < swatches.size(); ++k)
            QTest::addRow("%s desktop, %s", scheme, swatches[k].name)
                << QString::fromLatin1(scheme) << swatches[k].back;
    }
}

// Each colour the identity dialog offers, as a swatch whose text is the
// desktop's (as the default colours of players 1, 2, 3 and 9 are).
void TestPlayerColours::swatchWithTheDesktopsText_reads()
{
    QFETCH(QString, scheme);
    QFETCH(QRgb, back);
    const DesktopPalette palette(scheme);
    Corvane window(testCatalogue(20));
    window.show();
    GameModel game = window.freshGame();
    setPlayerCount(game, 4);
    setPlayerColours(game, 2, Colour::fromRgb(back), Colour::windowText());
    window.showGame(game);

    QStringList found;
    for (const char *name : PlayerLabels) {
        const auto *label = control<DesignLabel>(window, name, 2);
        QCOMPARE(label->backColour(), QColor::fromRgb(back));
        found << faults(scheme, *label, Colour::windowText());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestPlayerColours::fixedTextOnTheDesktopsFace_reads_data()
{
    addDesktopRows();
}

// Black text on the desktop's face, as a saved game may hold a trade label: it
// stays black where the face is light and turns white where it is dark.
void TestPlayerColours::fixedTextOnTheDesktopsFace_reads()
{
    QFETCH(QString, scheme);
    const DesktopPalette palette(scheme);
    Corvane window(testCatalogue(20));
    window.show();
    GameModel game = window.freshGame();
    setPlayerCount(game, 4);
    setPlayerColours(game, 2, Colour::buttonFace(), Colour::fromRgb(0x000000));
    window.showGame(game);

    for (const char *name : PlayerLabels) {
        const auto *label = control<DesignLabel>(window, name, 2);
        QCOMPARE(label->backColour(), QApplication::palette().color(QPalette::Window));
        QCOMPARE(label->textColour(),
                 QColor(scheme == QLatin1String("dark") ? Qt::white : Qt::black));
    }
}

void TestPlayerColours::defaultColours_read_data()
{
    addDesktopRows();
}

// The colours every player starts with, at ten players, under either scheme.
void TestPlayerColours::defaultColours_read()
{
    QFETCH(QString, scheme);
    const DesktopPalette palette(scheme);
    Corvane window(testCatalogue(20));
    window.show();
    choosePlayers(window, 10);

    QStringList found;
    for (int player = 1; player <= 10; ++player) {
        const PlayerSetup defaults = defaultPlayerSetup(player);
        const auto *name = control<DesignLabel>(window, "PlayerName", player);
        QCOMPARE(name->backColour(), toQColor(defaults.NameBack));
        found << faults(scheme, *name, defaults.NameFore);
        const auto *trade = control<DesignLabel>(window, "TradePlayer", player);
        QCOMPARE(trade->backColour(), toQColor(defaults.TradeBack));
        found << faults(scheme, *trade, defaults.TradeFore);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestPlayerColours::planetPanel_reads_data()
{
    addDesktopRows();
}

// "All planets" on its yellow, every row of the shipped list with its specialty
// colour, a player's view on yellow, and a drag's red lights.
void TestPlayerColours::planetPanel_reads()
{
    QFETCH(QString, scheme);
    const DesktopPalette palette(scheme);
    Corvane window(shippedCatalogue());
    window.show();
    choosePlayers(window, 6);

    const auto *all = control<DesignLabel>(window, "InvasionPlayer", GameModel::AllPlanets);
    QCOMPARE(all->text(), QStringLiteral("All planets"));
    QCOMPARE(all->backColour(), QColor(0xFF, 0xFF, 0x00));
    QStringList found;
    auto *scroller = control<QScrollBar>(window, QStringLiteral("PlanetScroller"));
    QVERIFY(scroller->maximum() > 0);
    QSet<QRgb> specialties;
    for (int position = scroller->minimum(); position <= scroller->maximum(); ++position) {
        scroller->setValue(position);
        for (const DesignLabel *label : filledPanelLabels(window)) {
            if (label->objectName().startsWith(QLatin1String("InvasionResInf")))
                specialties.insert(label->backColour().rgb());
        }
        found << panelFaults(scheme, window);
    }
    // The panel's face and the three specialties' colours were all seen.
    QCOMPARE(specialties.size(), qsizetype {4});

    QTest::mouseClick(control(window, "InvasionPlayer", 3), Qt::LeftButton);
    QCOMPARE(control<DesignLabel>(window, "InvasionPlayer", 3)->backColour(),
             QColor(0xFF, 0xFF, 0x00));
    found << panelFaults(scheme, window);

    QTest::mouseClick(control(window, "InvasionPlayer", GameModel::AllPlanets), Qt::LeftButton);
    Drag drag(0);
    drag.over(control(window, "InvasionPlayer", 2));
    QCOMPARE(control<DesignLabel>(window, "InvasionPlayer", 2)->backColour(),
             QColor(0xFF, 0x00, 0x00));
    found << panelFaults(scheme, window);
    drag.leave(control(window, "InvasionPlayer", 2));

    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPlayerColours)
#include "tst_playercolours.moc"
