// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For start-up benchmarks only (--quit-after-first-paint): once the window has
// painted for the first time, prints the resident memory at that moment
// ("rss_kib=34816") and ends the program, so a script can time start to visible
// without a person at the keyboard. The paint under way is finished and shown;
// work the program queued for after it is not waited for.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <cstdio>

class FirstPaintExit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            std::printf("rss_kib=%lld\n", residentKiB());
            std::fflush(stdout);
            // The event loop ends when the paint returns to it.
            QCoreApplication::quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long residentKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
        return -1;
    }

    bool m_painted = false;
};
