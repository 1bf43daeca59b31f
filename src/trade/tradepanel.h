#pragma once

#include "widgets/drawnpanel.h"

#include <array>

class DesignLabel;
class QPainter;
class QPushButton;
struct GameModel;

// The trade panel (TradePic): one label per player on a ring, the Add and Remove
// buttons, the information label that guides the two clicks of an agreement, and
// the sentence that counts the agreements in play.
//
// Beneath the labels the panel draws the game's agreements, each a line between
// the middles of the two players' labels in the background colour of the player
// picked first, and the pair barred from trading, red with a white core, on top
// of them. The picture is painted from the game and the labels as they are at
// that moment, so it never shows a stale line: the panel repaints itself when a
// label moves, changes colour, shows or hides; after every change of the game the
// window calls update().
class TradePanel : public DrawnPanel
{
    Q_OBJECT

public:
    explicit TradePanel(QWidget *parent = nullptr);

    DesignLabel *tradeNumber() const { return m_tradeNumber; } // TradeNumber
    DesignLabel *info() const { return m_info; } // TInfo
    QPushButton *addButton() const { return m_add; } // AddTAbutton
    QPushButton *removeButton() const { return m_remove; } // RemoveTAButton
    DesignLabel *player(int slot) const; // TradePlayer(1..10)

    // The game whose agreements are drawn; none (the default) draws none. The
    // game must outlive the panel or be unset first.
    void setGame(const GameModel *game);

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

    const GameModel *m_game = nullptr;
    DesignLabel *m_tradeNumber = nullptr;
    DesignLabel *m_info = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    std::array<DesignLabel *, 11> m_players {}; // 1..10 are used
};
