// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamemodel.h"
#include "model/trade.h"
#include "widgets/drawnpanel.h"

#include <array>
#include <optional>

class DesignLabel;
class QPainter;

// The trade panel (TradePic): one label per player on a ring, the Add and Remove
// buttons, the information label that guides the two clicks of an agreement, and
// the sentence that counts the agreements in play.
//
// The panel shows the game it is given and never changes it: the buttons and the
// players' labels (clicked, or Space or Enter with the focus) are reported by
// signals. Beneath the labels it draws the game's agreements, each a line between
// the middles of the two players' labels in the background colour of the player
// picked first, and the pair barred from trading, red with a white core, on top
// of them. The picture is painted from the game and the labels as they are at
// that moment, so it never shows a stale line: the panel repaints itself when a
// label moves, changes colour, shows or hides, and when it is asked to show the
// game again. What the lines show is the panel's accessible description, in words
// ("Alexandra trades with Chen; ..."), for those who do not see them.
class TradePanel : public DrawnPanel
{
    Q_OBJECT

public:
    explicit TradePanel(QWidget *parent = nullptr);

    // The game whose agreements the lines show (the panel keeps the agreements,
    // the barred pair and the number of players, not the game); none (the
    // default, or after clearGame) draws no line. The labels stay as they are.
    void setGame(const GameModel &game);
    void clearGame();

    // Shows the game: the players' labels (short names and colours, placed for
    // the number of players, the others hidden), the information text, the count
    // sentence of the agreements in play (as the statistics counted them) and the
    // lines.
    void showGame(const GameModel &game, int agreementsInPlay);

signals:
    void addClicked(); // AddTAbutton
    void removeClicked(); // RemoveTAButton
    void playerClicked(int slot); // TradePlayer(1..10)

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Every agreement between players in the game, then the barred pair on top.
    void RedrawTradeLines(QPainter &painter) const;
    void DrawTradeLine(QPainter &painter, int first, int second) const;
    void DrawNoTradeLine(QPainter &painter) const;
    // The middle of player i's label, where its lines meet.
    QPoint anchor(int player) const;

    // What the lines are drawn from.
    struct Drawn
    {
        TradeMatrix trade;
        int barredFirst = -1;
        int barredSecond = -1;
        int players = -1;
        bool operator==(const Drawn &) const = default;
        // Player i is in the game: 1..players.
        bool inGame(int i) const { return i >= 1 && i <= players; }
    };
    static Drawn drawnOf(const GameModel &game);

    std::optional<Drawn> m_drawn; // none: no line
    DesignLabel *m_tradeNumber = nullptr;
    DesignLabel *m_info = nullptr;
    std::array<DesignLabel *, 11> m_players {}; // 1..10 are used
};
