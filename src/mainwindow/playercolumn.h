// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One player's column of the main window: the name, the race list and its label,
// the four figures, the space docks (a count and its bar), the three technology
// boxes and the four technology costs.
//
// The column shows the game it is given and never changes it: what the user
// does comes out as signals carrying values, and the window turns them into the
// game's commands. It is the one writer of its controls.
//
// The controls are built when the number of players first reaches the column;
// until then the column has none, as if hidden, and shows nothing.
//
// Assistive technology reads each control by a name that starts with who the
// player is and what the control shows, then its figure ("Player 3 red technology
// cost, 40", "Alexandra, resources, 4"); naming the player renames them.

#include "model/gamecommands.h"
#include "model/statistics.h"

#include <QObject>

class DesignLabel;
class EditableList;
class LineControl;
class QCheckBox;
class QScrollBar;
class QWidget;

class PlayerColumn : public QObject
{
    Q_OBJECT

public:
    // The column of player 1..10 in the window's client area; its controls are
    // built, at their places in the ten-player layout, when it is first placed
    // in the game.
    PlayerColumn(int player, QWidget *area);

    // The row headings at the window's left edge, shared by every column.
    static void buildHeadings(QWidget *area);

    // The races the race list offers: the basic ones, or those and the expansion's.
    void listRaces(bool expansion);

    // Shows the player's set-up and figures from the game.
    void showGame(const GameModel &game, const PlayerFigures &figures);

    // Lays the column out for the number of players in the game: shown and spread
    // over the players' band when the player is in the game, hidden (or not built
    // yet) otherwise. The race list is there only before START.
    void place(int playerCount, bool started);

    // The name label, beside which the identity dialog opens; none while the
    // column is not built.
    const DesignLabel *nameLabel() const { return m_name; }

signals:
    void nameClicked();
    void raceChosen(const QString &race);
    void techBoxClicked(TechCheck box, bool ticked);
    void docksChanged(int docks); // the bar moved
    void docksStepped(int docks); // +1 or -1: Up or Down on the docks count

protected:
    // Up and Down on the docks count add or take away a dock, as the bar's arrows do.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    bool isBuilt() const { return m_name != nullptr; }
    // Names the controls for assistive technology after who the player is.
    void nameControls(const GameModel &game);

    int m_player;
    QWidget *m_area;
    std::string m_shownRace; // the race the list shows, so that typing in it is left alone
    std::string m_spokenPlayer; // who the controls' names say the player is
    DesignLabel *m_name = nullptr; // PlayerName(i)
    LineControl *m_line = nullptr; // StatLine(i)
    DesignLabel *m_raceLabel = nullptr;
    EditableList *m_race = nullptr;
    DesignLabel *m_resources = nullptr;
    DesignLabel *m_influence = nullptr;
    DesignLabel *m_planets = nullptr;
    DesignLabel *m_credits = nullptr;
    DesignLabel *m_greenTech = nullptr;
    DesignLabel *m_blueTech = nullptr;
    DesignLabel *m_redTech = nullptr;
    DesignLabel *m_yellowTech = nullptr;
    DesignLabel *m_docks = nullptr; // SpaceDocks(i)
    QScrollBar *m_dockBar = nullptr; // DockScroll(i): value 10 - docks
    QCheckBox *m_enviro = nullptr;
    QCheckBox *m_sarween = nullptr;
    QCheckBox *m_micro = nullptr;
};
