// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The turn-order panel (UpLefPic): the players in the game ranked by influence,
// one row each with name, resources and influence. A Letnev player without a
// trade agreement shows in italics; the panel's accessible description says who
// and why, for those who do not see them.

#include "model/gamemodel.h"
#include "model/statistics.h"
#include "widgets/drawnpanel.h"

#include <array>

class DesignLabel;

class RankingPanel : public DrawnPanel
{
    Q_OBJECT

public:
    explicit RankingPanel(QWidget *parent = nullptr);

    // Ranks 1..PlayerCount from the figures; the rows below are hidden. A game as
    // it starts shows the start-up captions instead ("Player", 0, 0).
    void showGame(const GameModel &game, const Statistics &stats, bool asAtStart);

private:
    struct Row
    {
        DesignLabel *player = nullptr; // PolPlay(rank)
        DesignLabel *resources = nullptr; // PRes(rank)
        DesignLabel *influence = nullptr; // PInf(rank)
    };
    std::array<Row, GameModel::MaxPlayers + 1> m_rows {}; // ranks 1..10
};
