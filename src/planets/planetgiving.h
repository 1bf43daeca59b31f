// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamemodel.h"
#include "model/planetview.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>

class Notice;
class QDropEvent;
class QPixmap;
class QWidget;

// The giving of planets in the planet panel: a row dragged onto an owner label,
// dropped on the panel's background to call the drag off, or given through its
// "Give to" menu, and the notice that tells what was given ("Jord given to
// Alexandra").
//
// The giving draws nothing and holds none of the panel's labels. The panel tells
// it, in values, what happens to its rows and owner labels (a press on a row, a
// drag over an owner, a menu asked for) and what they show; the giving answers
// with signals: which owner and row the panel highlights under the drag, when
// the highlights end, and which planet goes to whom. What a drag carries is
// PlanetDrag's: the row, in data of the program's own type. Whether a drop
// applies is the model's rule (dropApplies), on the game the panel shows.
class PlanetGiving : public QObject
{
    Q_OBJECT

public:
    // An owner label as the menu and the notice need it: the caption it shows,
    // and the point beneath it, on the screen, where a notice of a planet given
    // to it begins.
    struct Owner
    {
        QString caption;
        QPoint beneath;
    };
    using Owners = std::array<Owner, GameModel::MaxPlayers + 1>; // 0 neutral, 1..10
    // The planet slot each row shows, or EmptyRow.
    using RowSlots = std::array<int, PanelRows>;

    // The panel is the drag's source window and the menu's and the notice's parent.
    explicit PlanetGiving(QWidget *panel);

    // A press on the name of a row with a planet: drags it, with the row as the
    // panel draws it (`picture`) under the pointer.
    void startDrag(QWidget *name, int row, const QPixmap &picture);
    // Each call is given the game the panel shows, which drops are checked
    // against; the giving keeps none of it.
    //
    // A drag entering, moving over or dropped on owner label `owner` (0..10 or
    // 20): true when it is a planet row's, which the label then takes.
    bool ownerDragEvent(const GameModel &game, int owner, QDropEvent *event,
                        const RowSlots &rowSlots);
    // A drag entering, moving over or dropped on the panel itself; `onBackground`
    // when it is over the panel's own background, where a drop calls the drag off.
    void panelDragEvent(QDropEvent *event, bool onBackground);
    // The "Give to" menu of a row showing the planet `slot`, at `globalPos`;
    // `game` is the panel's, which a planet given there sets anew while the menu
    // is open, and outlives it.
    void showGiveMenu(const GameModel &game, int slot, const Owners &owners,
                      const QPoint &globalPos);

signals:
    // The panel highlights `owner` and the name of `row` under the drag, and
    // gives the other owners back their own colour.
    void dragOver(int owner, int row);
    // The drag ended on `owner`, or the planet was given to it: its highlight and
    // the rows' end.
    void dragDone(int owner);
    // The drag was dropped on the panel's background: every drag highlight ends.
    void dragCalledOff();
    // The planet `slot` was dropped on, or given to, the owner `target`; the drop
    // applies (the highlights are already cleared).
    void planetDropped(int slot, int target);

private:
    // The drag's steps: a label highlighted under the planet, a drop on an
    // owner label, a drop on the panel's own background.
    void InvasionPlayer_DragOver(const GameModel &game, int index, int row);
    void InvasionPlayer_DragDrop(const GameModel &game, int index, int slot);
    void InvasionPic_DragDrop();
    void tellGiven(const QString &planet, const Owner &to);

    QWidget *m_panel;
    // What was given, shown for a while beneath the new owner: "GivenNotice".
    static constexpr int NoticeTime = 4000; // milliseconds
    QPointer<Notice> m_notice;
};
