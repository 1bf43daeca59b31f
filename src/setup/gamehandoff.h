// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A saved game started with the program while a copy of it is already running
// (a double-click in the file manager) goes to the running copy, which keeps the
// books of the table: the copy that holds the lock listens on a local socket
// beside it, and the second copy hands it the game's path and ends.
//
// What passes: the path's bytes, absolute, then a zero byte; the running copy
// answers "1" once it has taken the game, "0" when it refuses it. Only a process
// of the same user is heard (the socket is the user's alone, and each peer's
// user is checked).
//
// The socket is a plain Unix one watched by the event loop: the program loads no
// network library for it, which would cost more memory at start than the whole
// hand-off is worth.

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

class GameHandOff : public QObject
{
    Q_OBJECT

public:
    explicit GameHandOff(QString socketPath, QObject *parent = nullptr);
    ~GameHandOff() override;

    // In the copy that holds the lock (so a socket file left there is a killed
    // copy's, and is replaced). False when the socket cannot be made: games
    // handed to this copy then open in a second copy's message only.
    bool listen();

    // In a second copy: hands `game` (an absolute path) to the running copy and
    // waits until it has taken it. False when no copy answers within `msecs`,
    // while a copy that has just taken the lock is still starting included.
    static bool handTo(const QString &socketPath, const QString &game, int msecs);

signals:
    // A game a second copy handed over, an absolute path; the file is not read.
    void gameHanded(const QString &path);

private:
    struct Peer;

    void take();
    void read(int fd);
    void drop(int fd);

    QString m_path;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<int, std::unique_ptr<Peer>> m_peers;
};
