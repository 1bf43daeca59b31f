// SPDX-License-Identifier: GPL-3.0-or-later
#include "trade/tradepanel.h"

#include "model/gamemodel.h"
#include "model/spokennames.h"
#include "model/statistics.h"
#include "widgets/designfonts.h"
#include "widgets/designlabel.h"
#include "widgets/playerlayout.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int TradeLineWidth = 3;
constexpr int NoTradeEdgeWidth = 6;
// Drawn over the middle of the wider line, it leaves (6 - 2) / 2 = 2 pixels of red on either side.
constexpr int NoTradeCoreWidth = 2;

} // namespace

TradePanel::TradePanel(QWidget *parent)
    : DrawnPanel(parent)
{
    setObjectName(QStringLiteral("TradePic"));
    setAccessibleName(tr("Trade panel"));
    resize(300, 180);
    addShape({QRect(0, 0, 300, 180), std::nullopt, Qt::black}); // TradeShape

    const QFont font = DesignFonts::sansSerif();

    m_tradeNumber = new DesignLabel(tr("There are no Trade Agreements in play."), this);
    m_tradeNumber->setObjectName(QStringLiteral("TradeNumber"));
    m_tradeNumber->setGeometry(28, 2, 193, 19);
    m_tradeNumber->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    DesignFonts::apply(m_tradeNumber, font);

    auto *add = new QPushButton(tr("Add"), this);
    add->setObjectName(QStringLiteral("AddTAbutton"));
    add->setGeometry(230, 16, 65, 25);
    DesignFonts::apply(add, font);
    connect(add, &QPushButton::clicked, this, &TradePanel::addClicked);

    auto *remove = new QPushButton(tr("Remove"), this);
    remove->setObjectName(QStringLiteral("RemoveTAButton"));
    remove->setGeometry(230, 48, 65, 25);
    DesignFonts::apply(remove, font);
    connect(remove, &QPushButton::clicked, this, &TradePanel::removeClicked);

    // The information label has no font of its own, so it shows the
    // window's default font.
    m_info = new DesignLabel(QString::fromStdString(tradeStartInfo()), this);
    m_info->setObjectName(QStringLiteral("TInfo"));
    m_info->setGeometry(220, 112, 73, 57);
    m_info->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_info->setWordWrap(true);
    m_info->setElidesLongText(true); // the messages name players
    DesignFonts::apply(m_info, DesignFonts::smallFonts());
    m_info->setMeaning(tr("Trade information"));

    const QFont bold = DesignFonts::sansSerif(true);
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const PlayerSetup defaults = defaultPlayerSetup(slot);
        auto *label = new DesignLabel(QString::fromStdString(defaults.ShortName), this);
        label->setObjectName(QStringLiteral("TradePlayer(%1)").arg(slot));
        const int column = (slot - 1) / 5;
        const int row = (slot - 1) % 5;
        label->setGeometry(column == 0 ? 64 : 136, 48 + 24 * row, 30, 18);
        label->setAlignment(Qt::AlignCenter);
        DesignFonts::apply(label, bold);
        label->setFlatFrame(true);
        label->setElidesLongText(true);
        label->setColours(defaults.TradeBack, defaults.TradeFore);
        // The keyboard picks players too: Tab to the label, Space or Enter.
        label->setFocusPolicy(Qt::TabFocus);
        label->setClickable(true);
        m_players[static_cast<std::size_t>(slot)] = label;
        label->installEventFilter(this);
        connect(label, &DesignLabel::clicked, this, [this, slot] { emit playerClicked(slot); });
    }
}

TradePanel::Drawn TradePanel::drawnOf(const GameModel &game)
{
    return {game.Trade, game.NoTradeFirst, game.NoTradeSecond, game.PlayerCount};
}

void TradePanel::showGame(const GameModel &game, int agreementsInPlay)
{
    const int players = game.PlayerCount;
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        DesignLabel *label = m_players[static_cast<std::size_t>(slot)];
        const bool inGame = slot <= players;
        label->setVisible(inGame);
        if (!inGame)
            continue;
        const PlayerSetup &setup = game.Setup[static_cast<std::size_t>(slot)];
        label->setText(QString::fromStdString(setup.ShortName));
        label->setMeaning(QString::fromStdString(spokenMeaning(game, slot, "in the trade panel")));
        label->setColours(setup.TradeBack, setup.TradeFore);
        const PlayerLayout::Position at = PlayerLayout::tradeLabel(players, slot);
        // A move, even to where the label is, makes Qt work out the window's
        // opaque parts again at the next paint.
        if (label->pos() != QPoint(at.left, at.top))
            label->move(at.left, at.top);
    }
    m_info->setText(QString::fromStdString(game.TradeInfo));
    m_tradeNumber->setText(QString::fromStdString(agreementCountSentence(agreementsInPlay)));
    // What the lines show, in words: with the count and on the panel.
    const QString summary = QString::fromStdString(tradeSummary(game));
    if (summary != accessibleDescription()) {
        setAccessibleDescription(summary);
        m_tradeNumber->setAccessibleDescription(summary);
    }
    // The lines change with the agreements, the barred pair and who is in the game;
    // moved or recoloured labels repaint the panel themselves.
    const Drawn drawn = drawnOf(game);
    if (drawn != m_drawn) {
        m_drawn = drawn;
        update();
    }
}

void TradePanel::setGame(const GameModel &game)
{
    m_drawn = drawnOf(game);
    update();
}

void TradePanel::clearGame()
{
    m_drawn.reset();
    update();
}

// A label's change can affect lines that run across the whole panel, so the whole panel is
// repainted. ShowToParent and HideToParent report the label's own change of visibility, not that
// of the window around it. The event is passed on, so the label still handles it.
bool TradePanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only the labels are watched: their place and colour are what the lines show.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::PaletteChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        update();
        break;
    default:
        break;
    }
    return DrawnPanel::eventFilter(watched, event);
}

void TradePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintDesign(painter, QRegion(rect()));
    if (m_drawn)
        RedrawTradeLines(painter);
}

// Half the label's width of 30 is 15, and 8 is about half its height of 18. A label of another
// size would need other offsets. The player must be 1..10.
QPoint TradePanel::anchor(int player) const
{
    const DesignLabel *label = m_players[static_cast<std::size_t>(player)];
    return {label->x() + 15, label->y() + 8};
}

void TradePanel::RedrawTradeLines(QPainter &painter) const
{
    // Aliased like the window's other lines; round ends, which the labels cover.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 1; i <= GameModel::MaxPlayers; ++i) {
        for (int j = 1; j <= GameModel::MaxPlayers; ++j) {
            // Only the cell (first, second) is set, so each agreement is drawn once.
            // In play: both players in the game (GameModel::agreementInPlay).
            if (m_drawn->trade.cell(i, j) != 0 && i != j && m_drawn->inGame(i) && m_drawn->inGame(j)
                && m_drawn->trade.hasAgreement(i, j))
                DrawTradeLine(painter, i, j);
        }
    }
    // A pair still being chosen has no second player yet and draws nothing.
    if (m_drawn->inGame(m_drawn->barredFirst) && m_drawn->inGame(m_drawn->barredSecond))
        DrawNoTradeLine(painter);
}

void TradePanel::DrawTradeLine(QPainter &painter, int first, int second) const
{
    // Read from the label rather than the game, so line and label cannot differ in colour.
    const QColor colour = m_players[static_cast<std::size_t>(first)]->backColour();
    painter.setPen(QPen(colour, TradeLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(anchor(first), anchor(second));
}

void TradePanel::DrawNoTradeLine(QPainter &painter) const
{
    const QLine line(anchor(m_drawn->barredFirst), anchor(m_drawn->barredSecond));
    painter.setPen(QPen(QColor(255, 0, 0), NoTradeEdgeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    painter.setPen(QPen(QColor(255, 255, 255), NoTradeCoreWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
}
