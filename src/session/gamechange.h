// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/historystep.h"

#include <QDateTime>
#include <QUndoCommand>

#include <functional>

// One step of the game's history: what one action of the user changed (a
// HistoryStep, well under a kilobyte). The action has already been carried out
// when the step is pushed, so its first redo does nothing; undo and later redos
// hand the step to `apply`, which changes the game back or forth and shows it.
class GameChange : public QUndoCommand
{
public:
    using Apply = std::function<void(const GameDelta &, bool forward)>;

    GameChange(const QString &text, const GameModel &before, const GameModel &after, Apply apply)
        : GameChange(
            HistoryStep(text.toStdString(), QDateTime::currentDateTimeUtc(), before, after),
            std::move(apply))
    {
    }

    // A step kept with a saved game.
    GameChange(HistoryStep step, Apply apply)
        : QUndoCommand(QString::fromStdString(step.Name))
        , m_step(std::move(step))
        , m_apply(std::move(apply))
    {
    }

    void undo() override { m_apply(m_step.Change, false); }

    void redo() override
    {
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        m_apply(m_step.Change, true);
    }

    const HistoryStep &step() const { return m_step; }

private:
    HistoryStep m_step;
    Apply m_apply;
    bool m_pushed = true;
};
