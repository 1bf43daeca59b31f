// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The longest the GUI thread went without coming back to its event loop: a
// timer asks to tick every millisecond, and the longest gap between two ticks
// (or between the start and the first, or the last and the stop) is the
// longest stall. It measures the same whether the work runs inside one call
// (today's Save and Load) or is spread over the loop by a worker thread: start
// it, set the work off, let the loop run until the work says it is done
// (waitFor), and stop it.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

class GuiStall
{
public:
    GuiStall()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.setInterval(1);
        QObject::connect(&m_ticks, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_ticks.start();
    }
    // The longest gap since start() in milliseconds, and starts again: a
    // measure in two parts (a dialog's own opening, then the work after it).
    double restart()
    {
        tick();
        const double longest = m_longest;
        m_longest = 0;
        return longest;
    }
    // The longest gap since start() or restart(), in milliseconds.
    double stop()
    {
        const double longest = restart();
        m_ticks.stop();
        return longest;
    }
    // Milliseconds since start().
    double elapsed() const { return double(m_clock.nsecsElapsed()) / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, double(now - m_last) / 1e6);
        m_last = now;
    }

    QTimer m_ticks;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    double m_longest = 0;
};

// Runs the event loop until `done()` holds, for `limitMs` at most; false when
// it never did.
template<typename Done> bool waitFor(Done done, int limitMs = 120000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        // Waits in the loop as the program does between clicks, a millisecond at a time.
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}
