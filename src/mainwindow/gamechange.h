// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/gamedelta.h"

#include <QDateTime>
#include <QUndoCommand>

#include <functional>

// One step of the game's history: what one action of the user changed (a
// GameDelta, well under a kilobyte). The action has already been carried out when
// the step is pushed, so its first redo does nothing; undo and later redos hand
// the step to `apply`, which changes the game back or forth and shows it.
class GameChange : public QUndoCommand
{
public:
    using Apply = std::function<void(const GameDelta &, bool forward)>;

    GameChange(const QString &text, const GameModel &before, const GameModel &after, Apply apply)
        : QUndoCommand(text)
        , m_delta(before, after)
        , m_apply(std::move(apply))
    {
    }

    void undo() override { m_apply(m_delta, false); }

    void redo() override
    {
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        m_apply(m_delta, true);
    }

    const GameDelta &delta() const { return m_delta; }

    // When the step was made (UTC): the history shows it, and a chart may run
    // along the clock instead of the steps.
    QDateTime made() const { return m_made; }
    void setMade(const QDateTime &made) { m_made = made; }

private:
    GameDelta m_delta;
    QDateTime m_made = QDateTime::currentDateTimeUtc();
    Apply m_apply;
    bool m_pushed = true;
};
