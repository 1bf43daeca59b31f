#pragma once

#include "widgets/drawnpanel.h"

#include <array>

class DesignLabel;
class QPushButton;

// The trade panel (TradePic): one label per player on a ring, the Add and Remove
// buttons, the information label that guides the two clicks of an agreement, and
// the sentence that counts the agreements in play.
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

private:
    DesignLabel *m_tradeNumber = nullptr;
    DesignLabel *m_info = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    std::array<DesignLabel *, 11> m_players {}; // 1..10 are used
};
