#pragma once

#include "model/gamemodel.h"

#include <QUndoCommand>

#include <functional>

// One step of the game's history: the recorded inputs before and after one action
// of the user. The action has already been carried out when the step is pushed,
// so its first redo does nothing; undo and later redos hand the inputs to apply,
// which shows them in every window.
class GameChange : public QUndoCommand
{
public:
    using Apply = std::function<void(const GameModel &)>;

    GameChange(const QString &text, GameModel before, GameModel after, Apply apply)
        : QUndoCommand(text)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_apply(std::move(apply))
    {
    }

    void undo() override { m_apply(m_before); }

    void redo() override
    {
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        m_apply(m_after);
    }

private:
    GameModel m_before;
    GameModel m_after;
    Apply m_apply;
    bool m_pushed = true;
};
