// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/autosavewriter.h"

#include "model/savedgame.h"
#include "setup/autosave.h"

// Writes autosaves on a thread of its own, so that store() returns without waiting for the disk.
// store() puts a job in the single slot m_next and wakes run(), which takes it out and writes it
// with the mutex released. Both sides touch the job slot and the flags only under m_mutex, and
// m_idle wakes those waiting for a write to end.
AutosaveWriter::AutosaveWriter(QObject *parent)
    : QObject(parent)
    , m_thread([this] { run(); })
{
}

AutosaveWriter::~AutosaveWriter()
{
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_next && !m_writing; });
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void AutosaveWriter::store(const QString &folder, GameModel game, bool unsaved)
{
    {
        const std::lock_guard lock(m_mutex);
        // A job not yet taken is replaced: of the games stored during one write, only the latest
        // is written.
        m_next = Job {folder, std::move(game), unsaved};
    }
    m_wake.notify_one();
}

QString AutosaveWriter::waitForWrites()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_next && !m_writing; });
    return std::exchange(m_failure, QString());
}

void AutosaveWriter::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_next || m_stop; });
            if (!m_next)
                return;
            job = std::move(*m_next);
            m_next.reset();
            // Set under the lock that empties m_next; otherwise a waiter could find both clear
            // with the write still to come.
            m_writing = true;
        }
        const QString problem = Autosave(job.folder).store(saveGame(job.game), job.unsaved);
        {
            const std::lock_guard lock(m_mutex);
            m_writing = false;
            if (!problem.isEmpty())
                m_failure = problem;
        }
        m_idle.notify_all();
        if (!problem.isEmpty())
            emit failed(problem);
    }
}
