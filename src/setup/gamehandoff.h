// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A saved game started with the program while a copy of it is already running
// (a double-click in the file manager) goes to the running copy, which keeps the
// books of the table: the copy that holds the lock listens on a local socket
// beside it, and the second copy hands it the game's path and ends.
//
// What passes: the path's bytes, absolute, then a zero byte; the running copy
// answers "1" once it has taken the game.

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

class GameHandOff : public QObject
{
    Q_OBJECT

public:
    explicit GameHandOff(QString socketPath, QObject *parent = nullptr);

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
    void take();
    void read(QLocalSocket *socket);

    QString m_path;
    QLocalServer m_server;
};
