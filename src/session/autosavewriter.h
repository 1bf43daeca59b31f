// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the game in the autosave folder from a thread of its own, so that no
// action of the user waits for the disk.
//
// The GUI thread hands over a copy of the game and what changed in its history
// since the last one (a step or two, not the whole history, each step already
// turned into its text); the writer keeps the history's texts, turns the game
// into the saved-game text with them and stores it (Autosave::store: written,
// flushed, renamed, the folder flushed). One write is in flight at a time. A
// game handed over meanwhile waits in a single place, where a newer one replaces
// it: nothing queues up behind a slow disk, and the newest game always reaches
// it. A crash at any moment leaves the last complete write on the disk.
//
// Save Game goes the same way: the saved-game file is made from the same texts
// of the steps and written on the writer's thread, then the game is kept. A
// save is never replaced by a newer game: one handed over meanwhile waits
// behind it.

#include "model/gamemodel.h"
#include "session/autosave.h"

#include <QObject>
#include <QString>

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// What became of the game's history: its first `keep` steps stay, `append`
// follow them (each step's line as savedStep gives it, made once on the GUI
// thread or by the reader, and shared with the session), and `done` of them
// all are done (the game is the game after them).
//   {0, {}, 0}          no history (New Game, START)
//   {5, {line}, 6}      a new step after five, which drops any that were undone
//   {6, {}, 4}          two undone
struct HistoryEdit
{
    std::size_t keep = 0;
    std::vector<QByteArray> append;
    std::size_t done = 0;

    // This edit, then `next`.
    void then(HistoryEdit next);
};

class AutosaveWriter : public QObject
{
    Q_OBJECT

public:
    explicit AutosaveWriter(QObject *parent = nullptr);
    // Waits for the last write, then ends the thread.
    ~AutosaveWriter() override;

    AutosaveWriter(const AutosaveWriter &) = delete;
    AutosaveWriter &operator=(const AutosaveWriter &) = delete;

    // Keeps this game and its history in the folder; `unsaved` when it has changes
    // not saved to a file. Returns at once. Without a folder nothing is written,
    // and the history's texts are kept for the next save.
    void store(const QString &folder, GameModel game, bool unsaved, HistoryEdit history = {});

    // Writes this game and its history to the saved-game file at `path`
    // (writeSavedGame: whole or not at all, on the disk, its temporary file
    // recorded in `folder` when there is one), then keeps it in the folder as
    // store() does, unmarked once the file is written. Returns at once; saved()
    // follows once the file is written or has failed.
    void save(const QString &path, const QString &folder, GameModel game, bool unsaved,
              HistoryEdit history);
    // How the last save went, once: "" or the reason in one line; nothing while
    // it is in flight, or when it was taken already.
    std::optional<QString> takeSaved();

    // Keeps this game before it returns, from the calling thread, for a game just
    // begun, which a kill a moment later must not cost whole: it is written and
    // renamed into place at once (after a write in flight and a save waiting,
    // which it may have to wait for), without the flush; a game waiting is older
    // and is dropped, and the writer's thread then writes this game again with
    // the flush. Returns "" or the reason it could not be written, which is also
    // signalled.
    QString storeAtOnce(const QString &folder, const GameModel &game, bool unsaved,
                        HistoryEdit history = {});

    // Returns once every game handed over is on the disk or has failed, with the
    // reason of the last failure since the last call ("" when none).
    QString waitForWrites();

signals:
    // A write failed; delivered on the thread the writer belongs to.
    void failed(const QString &reason);
    // A save's outcome can be taken (takeSaved); delivered the same way.
    void saved();

private:
    struct Job
    {
        QString folder;
        GameModel game;
        bool unsaved = false;
        HistoryEdit history;
        std::optional<QString> saveTo; // a saved-game file to write first
    };

    // Hands a job to the thread, where it replaces the last one waiting unless
    // that is a save; with m_mutex held.
    void enqueue(Job job);
    bool saveWaiting() const;
    void run();
    // Writes a job's game with its history; on the thread that holds m_writing.
    QString write(const Job &job, Autosave::Flush flush);

    std::mutex m_mutex;
    std::condition_variable m_wake; // a job is waiting, or the writer stops
    std::condition_variable m_idle; // nothing is waiting or in flight
    std::deque<Job> m_waiting; // at most a game, a save and a game after it
    bool m_writing = false;
    bool m_stop = false;
    QString m_failure; // since the last waitForWrites
    std::optional<QString> m_saved; // the last save's outcome, until taken
    std::vector<QByteArray> m_steps; // the history as written; only while m_writing is ours
    std::thread m_thread;
};
