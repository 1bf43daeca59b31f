// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/autosavewriter.h"

#include "model/savedgame.h"
#include "model/temporaryfilerecord.h"

#include <algorithm>

// Passes games from the thread that changes them to one that writes them. store() and save() queue
// a job under m_mutex and wake run(), which takes one job at a time and hands it to write() with
// the mutex released; storeAtOnce() calls write() on its own thread. A history travels as an edit
// to what the job before it left, so a job that is dropped must have its edit merged into the
// next, or m_steps no longer matches the game.
void HistoryEdit::then(HistoryEdit next)
{
    // The next edit cuts back to this one's kept steps or further, so nothing appended here
    // survives: {5, {a}, 6} then {3, {b}, 4} gives {3, {b}, 4}.
    if (next.keep <= keep) {
        keep = next.keep;
        append = std::move(next.append);
    } else {
        // Both keeps count from the start of the history: {5, {a, b}, 7} then {6, {c}, 7} keeps
        // one appended line and gives {5, {a, c}, 7}. next.keep must not exceed keep plus the
        // lines appended.
        append.erase(append.begin() + static_cast<std::ptrdiff_t>(next.keep - keep), append.end());
        for (QByteArray &line : next.append)
            append.push_back(std::move(line));
    }
    done = next.done;
}

// The thread starts inside this initialiser, so m_thread has to stay the last member: run() uses
// the others at once.
AutosaveWriter::AutosaveWriter(QObject *parent)
    : QObject(parent)
    , m_thread([this] { run(); })
{
}

AutosaveWriter::~AutosaveWriter()
{
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void AutosaveWriter::enqueue(Job job)
{
    // A game waiting is replaced; what its history became is not lost. A save
    // is never replaced: what follows it waits behind it.
    if (!m_waiting.empty() && !m_waiting.back().saveTo) {
        Job &last = m_waiting.back();
        // The older edit is the one extended, since the newer counts from its result. The merged
        // edit moves into the job before the job overwrites last.
        last.history.then(std::move(job.history));
        job.history = std::move(last.history);
        last = std::move(job);
    } else {
        m_waiting.push_back(std::move(job));
    }
}

// Call with m_mutex held. A save already taken by run() is not seen here; m_writing covers it.
bool AutosaveWriter::saveWaiting() const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(),
                       [](const Job &job) { return job.saveTo.has_value(); });
}

void AutosaveWriter::store(const QString &folder, GameModel game, bool unsaved, HistoryEdit history)
{
    {
        const std::lock_guard lock(m_mutex);
        enqueue({folder, std::move(game), unsaved, std::move(history), std::nullopt});
    }
    m_wake.notify_one();
}

void AutosaveWriter::save(const QString &path, const QString &folder, GameModel game, bool unsaved,
                          HistoryEdit history)
{
    {
        const std::lock_guard lock(m_mutex);
        // An outcome nobody has taken yet is dropped, so it cannot pass for this save's.
        m_saved.reset();
        enqueue({folder, std::move(game), unsaved, std::move(history), path});
    }
    m_wake.notify_one();
}

std::optional<QString> AutosaveWriter::takeSaved()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_saved, std::nullopt);
}

QString AutosaveWriter::storeAtOnce(const QString &folder, const GameModel &game, bool unsaved,
                                    HistoryEdit history)
{
    Job job {folder, game, unsaved, std::move(history), std::nullopt};
    {
        std::unique_lock lock(m_mutex);
        // A save goes first; then at most one game waits, which is older.
        m_idle.wait(lock, [this] { return !m_writing && !saveWaiting(); });
        if (!m_waiting.empty()) {
            m_waiting.back().history.then(std::move(job.history));
            job.history = std::move(m_waiting.back().history);
            // run() looks at the queue and not at m_writing, so the empty queue is what keeps it
            // away from m_steps during the write below.
            m_waiting.clear();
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
        // Queued under the lock that clears m_writing, so no waiter sees the writer idle before
        // the flushed write.
        enqueue(std::move(job));
    }
    m_idle.notify_all();
    m_wake.notify_one();
    if (!problem.isEmpty())
        emit failed(problem);
    return problem;
}

QString AutosaveWriter::write(const Job &job, Autosave::Flush flush)
{
    // The min keeps resize from adding empty lines. Seven steps with {5, {line}, 6} become six,
    // and this happens even when nothing is written, for a later save.
    m_steps.resize(std::min(m_steps.size(), job.history.keep));
    m_steps.insert(m_steps.end(), job.history.append.begin(), job.history.append.end());
    if (job.folder.isEmpty() && !job.saveTo)
        return {};
    const QByteArray text
        = saveGame(job.game, std::span<const QByteArray>(m_steps), job.history.done);
    bool unsaved = job.unsaved;
    if (job.saveTo) {
        const TemporaryFileRecord record(job.folder);
        const std::string problem
            = writeSavedGame(*job.saveTo, text, job.folder.isEmpty() ? nullptr : &record);
        // A failed save leaves the game marked. Its reason travels through m_saved alone; the
        // value returned concerns the autosave.
        unsaved = unsaved && !problem.empty();
        {
            const std::lock_guard lock(m_mutex);
            m_saved = QString::fromStdString(problem);
        }
        // Said as soon as the file is on the disk; the game is kept after it.
        emit saved();
    }
    if (job.folder.isEmpty())
        return {};
    return Autosave(job.folder).store(text, unsaved, flush);
}

QString AutosaveWriter::waitForWrites()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
    return std::exchange(m_failure, QString());
}

void AutosaveWriter::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_waiting.empty() || m_stop; });
            // Stopping counts only once the queue is empty.
            if (m_waiting.empty())
                return;
            job = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Set under the lock that empties the queue, so the job is at no moment neither
            // waiting nor in flight.
            m_writing = true;
        }
        const QString problem = write(job, Autosave::Flush::ToDisk);
        {
            const std::lock_guard lock(m_mutex);
            m_writing = false;
            if (!problem.isEmpty())
                m_failure = problem;
        }
        // Waiters test different conditions, so all are woken to check their own.
        m_idle.notify_all();
        if (!problem.isEmpty())
            emit failed(problem);
    }
}
