// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Counts the events delivered to any object of the program while it lives:
// those of one type (the paint events, how many widgets an action repaints),
// or every one (whether a round of the event loop found anything to do).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class EventCounter : public QObject
{
public:
    // QEvent::None counts every event.
    explicit EventCounter(QEvent::Type type = QEvent::None)
        : m_type(type)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    long long count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_type == QEvent::None || event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};
