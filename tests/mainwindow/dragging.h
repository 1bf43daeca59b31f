// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/planetdrag.h"
#include "planets/planetpanel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include <memory>

// The drag of a planet row, delivered as the desktop delivers it: the widget
// that accepted the last enter receives the moves, the leave and the drop.
class Drag
{
public:
    explicit Drag(int row)
        : m_data(PlanetDrag::data(row))
    {
    }

    void over(QWidget *target, QPoint at = {})
    {
        at = at.isNull() ? target->rect().center() : at;
        QDragEnterEvent enter(at, Qt::MoveAction, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    void leave(QWidget *target)
    {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
    }

    // The pointer reaches the target, then the button is released there.
    void drop(QWidget *target, QPoint at = {})
    {
        at = at.isNull() ? target->rect().center() : at;
        over(target, at);
        QDropEvent drop(at, Qt::MoveAction, m_data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

private:
    std::unique_ptr<QMimeData> m_data;
};
