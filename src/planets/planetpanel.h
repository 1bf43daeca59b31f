// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamemodel.h"
#include "model/planetview.h"
#include "widgets/drawnpanel.h"

#include <QHash>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class DesignLabel;
class PlanetGiving;
class QScrollBar;

// The planet ownership panel (InvasionPic): a column of owner labels ("All
// planets", "Neutral", "Player 1".."Player 10") and twelve planet rows, each a
// name and a "resources influence" text, with a scroll bar.
//
// The panel shows the game it is given and never changes it: a click on an owner
// label, a scroll and a planet dropped on an owner label are reported by
// signals, and the main window changes the game and asks the panel to show it
// again. The giving of planets (the drag, the drops, the "Give to" menu and its
// notice) is PlanetGiving's; the panel draws what the giving asks for: the owner
// label under a dragged planet and the dragged name turn red until a drop or a
// new view clears them.
//
// Without a mouse: the rows and owner labels take the keyboard focus; Space or
// Enter on an owner label chooses its view, as a click does; Up and Down move between rows and
// scroll at the ends, Page Up and Page Down scroll a page; the Menu key (or a
// right click) opens "Give to", which hands the planet over as a drop does, and
// says so ("Jord given to Alexandra") beside the owner and to assistive technology.
// Assistive technology reads a row with a planet as a button that opens the menu.
class PlanetPanel : public DrawnPanel
{
    Q_OBJECT

public:
    static constexpr int Rows = PanelRows;
    static constexpr int EmptyRow = ::EmptyRow; // the tag of a row that shows no planet

    explicit PlanetPanel(QWidget *parent = nullptr);

    // The game whose planets the panel lists: the panel keeps the part of it
    // that it shows and checks drops against (the planets, the view, the players
    // and their names), until the next game is set.
    void setGame(const GameModel &game);

    void showPlanet(int row, int slot, const PlanetRecord &planet);
    void showEmptyRow(int row);

    // The All planets view at a scroll position: row r shows planet position + r,
    // and rows past the catalogue are empty.
    void showAllPlanets(const GameModel &game, int position);

    // The view of the game (PanelPlayer at PanelPosition): the owner labels in
    // their view colours (yellow for the view shown), the scroll range, the rows.
    void showView();
    // The rows and the scroll range alone, as a scroll or a changed owner needs.
    void showRows();
    // The players' owner labels: their names, and their places for the number of
    // players in the game; the labels of the others are hidden.
    void showOwners();

    // Whether Tab reaches the owner labels and the rows with a planet: not while
    // another panel covers this one.
    void setTabStops(bool on);

    // Background of the resource/influence text for a specialty; none gives the
    // normal background (the desktop's button face).
    static QColor specialtyColour(int specialty);

signals:
    void ownerClicked(int index); // 0..10 or 20
    void positionChanged(int position); // moved by the user
    // The planet `slot` was dropped on, or given to, the owner `target`; the drop
    // applies (the highlights are already cleared).
    void planetDropped(int slot, int target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The panel's shapes and lines, then the planet rows in one pass: the rows'
    // labels take the focus, the mouse and assistive technology, and Qt never
    // paints them.
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The planet slot a row shows, or EmptyRow.
    int rowTag(int row) const;
    // Both texts of a row, its specialty background and its tag.
    void setRow(int row, const QString &name, const QString &resInf, const QColor &back, int tag);
    void showRowTags(const GameModel &game, const std::array<int, Rows> &tags);

    int ownerIndexOf(QObject *watched) const; // -1 when not an owner label
    int rowOf(QObject *watched) const; // -1 when not a name label

    // The drag highlights, as the giving asks for them: an owner label and a
    // row's name under a dragged planet, their end at a drop on an owner, and at
    // a drop on the panel's own background.
    void highlightDrag(int owner, int row);
    void endDrag(int owner);
    void callOffDrag();

    // Whether a drop there falls on the panel's own background: not on a row's
    // texts, the scroll bar or an owner label.
    bool isBackground(QPoint at) const;
    void fitRowLabel(DesignLabel *label, const QSize &fitted, int width);
    // The place and face of a row's figures for their text and the name beside.
    void placeFigures(int row);
    // Where a row label draws, in the panel.
    static QRect drawnPlace(const DesignLabel *label);
    // The giving's "Give to" menu for a row, with what the owner labels show.
    void showGiveMenu(int row, const QPoint &globalPos);
    bool rowKey(int row, int key);
    void setBack(DesignLabel *label, const QColor &back);

    // The planets, the view, the number of players and their names of the game
    // last set; everything else is left as a fresh game has it. None until the
    // first game is set.
    std::optional<GameModel> m_game;
    std::array<DesignLabel *, 21> m_owners {}; // 0..10 and 20 are used
    std::array<DesignLabel *, Rows> m_names {};
    std::array<DesignLabel *, Rows> m_resInf {};
    std::array<int, Rows> m_tags {};
    // The size of every text a row has shown, by label kind; the rows' fonts never change.
    static QSize fittedSize(QHash<QString, QSize> &sizes, const DesignLabel *label);
    QHash<QString, QSize> m_nameSizes;
    QHash<QString, QSize> m_resInfSizes;
    QHash<QString, QSize> m_narrowSizes; // figures in the narrow face
    int m_rowHeight = 0; // of every row label
    QScrollBar *m_scroller = nullptr;
    bool m_showing = false; // the panel itself moves the scroll bar
    bool m_tabStops = true;
    PlanetGiving *m_giving = nullptr;
};
