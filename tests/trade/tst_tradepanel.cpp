// SPDX-License-Identifier: GPL-3.0-or-later
// The trade panel's picture of who trades with whom, checked on the pixels the
// user sees: the lines are painted from the game and the labels as they are now.

#include "trade/tradepanel.h"
#include "widgets/designlabel.h"

#include "model/gamemodel.h"

#include <QtTest>

#include <functional>

namespace {

DesignLabel *label(const TradePanel &panel, int slot)
{
    return panel.findChild<DesignLabel *>(QStringLiteral("TradePlayer(%1)").arg(slot));
}

// Four players placed so that the lines are easy to find: 1 and 2 side by side
// (their line runs along y = 48), 4 above 3 (their line runs down x = 125 and
// crosses the other at (125, 48)), 1 and 3 on a diagonal whose middle is
// (80, 93). Each label's middle is its left + 15, top + 8.
const QColor Orange(0xFF, 0x80, 0x00);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Green(0x00, 0x80, 0x00);
const QColor Magenta(0xFF, 0x00, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);
const QColor White(0xFF, 0xFF, 0xFF);

struct Fixture
{
    TradePanel panel;
    GameModel game;

    Fixture()
    {
        game.PlayerCount = 4;
        place(1, 20, 40, Orange);
        place(2, 200, 40, Blue);
        place(3, 110, 130, Green);
        place(4, 110, 22, Magenta);
        // A fifth player, out of the game: a line to it would run from 3 to
        // (215, 108) or down from 2.
        place(5, 200, 100, Orange);
        // As in the window, the labels of players not in the game are hidden.
        for (int i = 1; i <= GameModel::MaxPlayers; ++i)
            label(panel, i)->setVisible(i <= game.PlayerCount);
        panel.setGame(game);
    }

    // The panel is given the game as it now is, as the window gives it after
    // each change; not once the game was taken away.
    void sync()
    {
        if (hasGame)
            panel.setGame(game);
    }

    bool hasGame = true;

    void place(int player, int left, int top, const QColor &back)
    {
        label(panel, player)->move(left, top);
        label(panel, player)->setColours(back, Qt::black);
    }
};

using Arrange = std::function<void(Fixture &)>;

QColor pixel(const QImage &image, const QPoint &at)
{
    return QColor::fromRgb(image.pixel(at));
}

} // namespace

Q_DECLARE_METATYPE(Arrange)

class TestTradePanel : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void repaintsOnScreen_whenALabelChanges_data();
    void repaintsOnScreen_whenALabelChanges();
};

void TestTradePanel::picture_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected"); // invalid: the panel's own background

    const QColor background;
    const QPoint lineOf1And2(80, 48);
    const QPoint lineOf3And4(125, 90);
    const QPoint crossing(125, 48);

    auto agreement = [](int first, int second) {
        return [=](Fixture &f) { f.game.Trade.makeAgreement(first, second); };
    };

    QTest::newRow("no agreement") << Arrange([](Fixture &) {}) << lineOf1And2 << background;
    QTest::newRow("picked 1 then 2: 1's colour")
        << Arrange(agreement(1, 2)) << lineOf1And2 << Orange;
    QTest::newRow("picked 2 then 1: 2's colour") << Arrange(agreement(2, 1)) << lineOf1And2 << Blue;
    QTest::newRow("line three pixels wide, above")
        << Arrange(agreement(1, 2)) << QPoint(80, 47) << Orange;
    QTest::newRow("line three pixels wide, below")
        << Arrange(agreement(1, 2)) << QPoint(80, 49) << Orange;
    QTest::newRow("line three pixels wide, not more above")
        << Arrange(agreement(1, 2)) << QPoint(80, 46) << background;
    QTest::newRow("line three pixels wide, not more below")
        << Arrange(agreement(1, 2)) << QPoint(80, 50) << background;
    QTest::newRow("labels stay above the lines")
        << Arrange(agreement(1, 2)) << QPoint(201, 48) << Blue;
    QTest::newRow("vertical line") << Arrange(agreement(3, 4)) << lineOf3And4 << Green;
    QTest::newRow("diagonal line") << Arrange(agreement(3, 1)) << QPoint(80, 93) << Green;
    QTest::newRow("no game, no lines") << Arrange([](Fixture &f) {
        f.game.Trade.makeAgreement(1, 2);
        f.hasGame = false;
        f.panel.clearGame();
    }) << lineOf1And2 << background;

    // What changed after the picture was last drawn shows at once.
    auto afterDrawing = [](const Arrange &before, const Arrange &change) {
        return Arrange([=](Fixture &f) {
            before(f);
            f.sync();
            f.panel.grab();
            change(f);
        });
    };
    const Arrange breaking = [](Fixture &f) { f.game.Trade.breakAgreement(2, 1); };
    const Arrange moving2 = [](Fixture &f) { label(f.panel, 2)->move(200, 130); };
    QTest::newRow("broken agreement's line gone")
        << afterDrawing(agreement(1, 2), breaking) << lineOf1And2 << background;
    QTest::newRow("moved label: the line leaves the old place")
        << afterDrawing(agreement(1, 2), moving2) << QPoint(190, 48) << background;
    QTest::newRow("moved label: the line reaches the new place")
        << afterDrawing(agreement(1, 2), moving2) << QPoint(125, 93) << Orange;
    QTest::newRow("recoloured label: the line takes the new colour") << afterDrawing(
        agreement(1, 2), [](Fixture &f) {
            label(f.panel, 1)->setColours(QColor(0x00, 0xFF, 0xFF), Qt::black);
        }) << lineOf1And2 << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("fewer players: agreement with one who left not drawn") << afterDrawing(
        agreement(3, 1), [](Fixture &f) {
            f.game.PlayerCount = 2;
            label(f.panel, 3)->hide();
            label(f.panel, 4)->hide();
        }) << QPoint(80, 93) << background;
    QTest::newRow("agreement with a player beyond the count not drawn")
        << Arrange(agreement(5, 3)) << QPoint(170, 123) << background;

    // The barred pair: red with a white core, over every agreement.
    auto barring = [](int first, int second) {
        return [=](Fixture &f) {
            f.game.Trade.makeAgreement(4, 3);
            f.game.NoTradeFirst = first;
            f.game.NoTradeSecond = second;
        };
    };
    QTest::newRow("barred pair: white core") << Arrange(barring(1, 2)) << lineOf1And2 << White;
    QTest::newRow("barred pair: red edge above") << Arrange(barring(1, 2)) << QPoint(80, 46) << Red;
    QTest::newRow("barred pair: red edge below") << Arrange(barring(1, 2)) << QPoint(80, 50) << Red;
    QTest::newRow("barred pair: core on top of a crossing agreement")
        << Arrange(barring(1, 2)) << crossing << White;
    QTest::newRow("barred pair: edge on top of a crossing agreement")
        << Arrange(barring(1, 2)) << crossing + QPoint(0, 2) << Red;
    QTest::newRow("barred pair: the crossing agreement beside it")
        << Arrange(barring(1, 2)) << lineOf3And4 << Magenta;
    QTest::newRow("barred pair still being chosen not drawn")
        << Arrange(barring(1, 0)) << lineOf1And2 << background;
    QTest::newRow("barred pair with a player beyond the count not drawn")
        << Arrange(barring(2, 5)) << QPoint(215, 80) << background;
    QTest::newRow("dissolved barred pair's line gone") << afterDrawing(
        barring(1, 2), [](Fixture &f) { f.game.NoTradeFirst = f.game.NoTradeSecond = 0; })
                                                       << lineOf1And2 << background;
}

void TestTradePanel::picture()
{
    QFETCH(Arrange, arrange);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);

    Fixture f;
    const QColor background = pixel(f.panel.grab().toImage(), at);
    arrange(f);
    f.sync();
    const QImage picture = f.panel.grab().toImage();
    QCOMPARE(pixel(picture, at), expected.isValid() ? expected : background);
}

void TestTradePanel::repaintsOnScreen_whenALabelChanges_data()
{
    QTest::addColumn<Arrange>("change");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("moved") << Arrange([](Fixture &f) { label(f.panel, 2)->move(200, 130); })
                           << QPoint(125, 93) << Orange;
    QTest::newRow("recoloured") << Arrange([](Fixture &f) {
        label(f.panel, 1)->setColours(QColor(0x00, 0xFF, 0xFF), Qt::black);
    }) << QPoint(80, 48) << QColor(0x00, 0xFF, 0xFF);
}

// The window only moves and recolours the labels; the panel's picture on the
// screen follows without being asked.
void TestTradePanel::repaintsOnScreen_whenALabelChanges()
{
    QFETCH(Arrange, change);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);

    Fixture f;
    f.game.Trade.makeAgreement(1, 2);
    f.sync();
    f.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
    auto onScreen = [&f] {
        QCoreApplication::processEvents();
        return f.panel.screen()->grabWindow(f.panel.winId()).toImage();
    };
    QCOMPARE(pixel(onScreen(), QPoint(80, 48)), Orange);

    change(f);
    QTRY_COMPARE(pixel(onScreen(), at), expected);
}

QTEST_MAIN(TestTradePanel)
#include "tst_tradepanel.moc"
