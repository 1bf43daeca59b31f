// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// HistoryView, the History window: every step of the game since START, oldest
// first and newest last, each with the name its Undo item shows ("Give Jord to
// Player 3") and the time it was made (local time, hh:mm:ss). The first row,
// "START", is the game before the first step; the current row is the game as it
// now is, the rows below it the steps undone (greyed, and read as "undone").
//
// Choosing a row (a click, or the arrow keys) asks for the game after that step
// with stepChosen(done), which the main window carries out as that many Undo or
// Redo; a change made from there drops the steps after it, as Undo does. The
// window is told of every change of the history (a step, Undo, Redo, New Game,
// loading, recovery) with the steps as they then are, and changes only the rows
// the change concerns. Escape closes it (or leaves full screen first).
//
//   auto *view = new HistoryView(mainWindow);
//   view->follow({SessionChange::Kind::Replaced}, session.steps(), session.done());
//   connect(view, &HistoryView::stepChosen, &session, &GameSession::goToStep);

#include "model/historystep.h"
#include "model/sessionchange.h"

#include <QDateTime>
#include <QWidget>

#include <vector>

class QListView;

class HistoryView : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryView(QWidget *parent = nullptr);
    ~HistoryView() override;

    // The history changed as `change` says: `steps` are every step, the undone
    // ones too, oldest first, and the first `done` are done. The steps must stay
    // valid until the next call; a first call says Replaced.
    void follow(const SessionChange &change, const std::vector<const HistoryStep *> &steps,
                std::size_t done);

    // "Step 3, Give Jord to Player 3, made at 16:30:38": what a row is read as.
    static QString spokenStep(int done, const QString &name, const QDateTime &made);

signals:
    // The user chose the game after the first `done` steps (0 = START).
    void stepChosen(int done);

private:
    class Steps;

    Steps *m_steps;
    QListView *m_list;
    bool m_following = false; // while the list is set to the stack's current step
};
