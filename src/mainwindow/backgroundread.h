// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A saved game read and checked off the GUI thread while the window waits.
// The reading runs on a thread of its own; meanwhile the window is disabled,
// so that nothing of the game can change, and the event loop runs, so that it
// paints and hears a second start. A read that lasts past a moment (300 ms)
// shows a progress dialog saying what is read, so that a large file never
// leaves the window frozen without a sign.
//
//   auto result = std::make_shared<SavedGameResult>();
//   if (!read.run(tr("Loading round-3.kor..."), [=] { *result = readSavedGame(...); }))
//       return; // the window was closed meanwhile
//   ... *result, on the GUI thread, whole
//
// The task must hold what it uses (copies, shared pointers): a read that the
// window's closing abandons ends on its own, its result dropped.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QEventLoop;
class QThread;
class QWidget;

class BackgroundRead : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundRead(QWidget *window);
    // Waits for an abandoned read to end.
    ~BackgroundRead() override;

    // Runs `task` on a thread of its own and returns true once it has ended.
    // Returns false, its result to be dropped, when the window closes first
    // (the program then ends), or at once when a read is under way already.
    bool run(const QString &what, std::function<void()> task);
    bool running() const { return m_running; }

    // How long a read runs before its progress shows.
    void setProgressDelay(std::chrono::milliseconds delay) { m_delay = delay; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::chrono::milliseconds m_delay {300};
    std::unique_ptr<QThread> m_thread;
    QEventLoop *m_waiting = nullptr; // while a read runs
    bool m_running = false;
    bool m_closed = false; // the window closed during the read
};
