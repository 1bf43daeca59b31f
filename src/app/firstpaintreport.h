// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For start-up benchmarks only (--report-first-paint, --quit-after-first-paint):
// once the window has painted for the first time, prints the moment on the
// system's monotonic clock and the resident memory at that moment
// ("first_paint_ns=81234567890 rss_kib=34816"), so that a script can time start
// to visible without a person at the keyboard. With `quit`, it then ends the
// program: the paint under way is finished and shown; work the program queued
// for after it is not waited for.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <cstdio>
#include <ctime>

class FirstPaintReport : public QObject
{
public:
    FirstPaintReport(bool quit, QObject *parent)
        : QObject(parent)
        , m_quit(quit)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            timespec now {};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first_paint_ns=%lld rss_kib=%lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                        residentKiB());
            std::fflush(stdout);
            // The event loop ends when the paint returns to it.
            if (m_quit)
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

    bool m_quit;
    bool m_painted = false;
};
