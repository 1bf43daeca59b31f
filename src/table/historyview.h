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
// window follows the undo stack at once, whatever changes it (a step, Undo,
// Redo, New Game, loading, recovery). Escape closes it (or leaves full screen
// first).
//
//   auto *view = new HistoryView(keeper->history(), madeAt, mainWindow);
//   connect(view, &HistoryView::stepChosen, keeper, &GameKeeper::goToStep);

#include <QDateTime>
#include <QWidget>

#include <functional>

class QListView;
class QUndoStack;

class HistoryView : public QWidget
{
    Q_OBJECT

public:
    // When step n (0 = the oldest) of the stack was made, UTC.
    using MadeAt = std::function<QDateTime(int step)>;

    HistoryView(QUndoStack *history, MadeAt madeAt, QWidget *parent = nullptr);
    ~HistoryView() override;

    // "Step 3, Give Jord to Player 3, made at 16:30:38": what a row is read as.
    static QString spokenStep(int done, const QString &name, const QDateTime &made);

signals:
    // The user chose the game after the first `done` steps (0 = START).
    void stepChosen(int done);

private:
    class Steps;

    void follow();

    QUndoStack *m_history;
    Steps *m_steps;
    QListView *m_list;
    bool m_following = false; // while the list is set to the stack's current step
};
