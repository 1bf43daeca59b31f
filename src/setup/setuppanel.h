// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The set-up panel (GameSetupPic): the number of players, the game type and
// START. It covers the turn-order and planet panels until the game starts.
// Tab reaches the number of players, whose bar takes the arrow and page keys.
//
// It shows the game it is given and never changes it: the user's choices come
// out as signals.

#include "model/gamemodel.h"
#include "widgets/drawnpanel.h"

class QRadioButton;
class QScrollBar;

class SetupPanel : public DrawnPanel
{
    Q_OBJECT

public:
    explicit SetupPanel(QWidget *parent = nullptr);

    // The number of players, the game type, and whether set-up is still on.
    void showGame(const GameModel &game);

signals:
    void playerCountChosen(int players); // 2..10
    void gameTypeChosen(GameType type);
    void startClicked();

private:
    QScrollBar *m_players = nullptr; // PlayNumScroll: value v stands for 11 - v players
    QRadioButton *m_normal = nullptr;
    QRadioButton *m_expansion = nullptr;
};
