// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/autosavewriter.h"

#include "model/savedgame.h"

#include <algorithm>

void HistoryEdit::then(HistoryEdit next)
{
    if (next.keep <= keep) {
        keep = next.keep;
        append = std::move(next.append);
    } else {
        append.erase(append.begin() + static_cast<std::ptrdiff_t>(next.keep - keep), append.end());
        for (QByteArray &line : next.append)
            append.push_back(std::move(line));
    }
    done = next.done;
}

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

void AutosaveWriter::store(const QString &folder, GameModel game, bool unsaved, HistoryEdit history)
{
    {
        const std::lock_guard lock(m_mutex);
        // A game waiting is replaced; what its history became is not lost.
        if (m_next) {
            m_next->history.then(std::move(history));
            history = std::move(m_next->history);
        }
        m_next = Job {folder, std::move(game), unsaved, std::move(history)};
    }
    m_wake.notify_one();
}

QString AutosaveWriter::storeAtOnce(const QString &folder, const GameModel &game, bool unsaved,
                                    HistoryEdit history)
{
    Job job {folder, game, unsaved, std::move(history)};
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_writing; });
        if (m_next) {
            m_next->history.then(std::move(job.history));
            job.history = std::move(m_next->history);
            m_next.reset();
        }
        m_writing = true; // the thread waits until this write is done
    }
    QString problem = write(job, Autosave::Flush::No);
    {
        const std::lock_guard lock(m_mutex);
        m_writing = false;
        if (!problem.isEmpty())
            m_failure = problem;
        // The same game once more from the thread, this time onto the disk; the
        // history it holds is what was just written.
        job.history = {m_steps.size(), {}, job.history.done};
        m_next = std::move(job);
    }
    m_idle.notify_all();
    m_wake.notify_one();
    if (!problem.isEmpty())
        emit failed(problem);
    return problem;
}

QString AutosaveWriter::write(const Job &job, Autosave::Flush flush)
{
    m_steps.resize(std::min(m_steps.size(), job.history.keep));
    m_steps.insert(m_steps.end(), job.history.append.begin(), job.history.append.end());
    return Autosave(job.folder)
        .store(saveGame(job.game, std::span<const QByteArray>(m_steps), job.history.done),
               job.unsaved, flush);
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
            m_writing = true;
        }
        const QString problem = write(job, Autosave::Flush::ToDisk);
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
