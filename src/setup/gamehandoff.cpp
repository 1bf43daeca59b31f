// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/gamehandoff.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <climits>

GameHandOff::GameHandOff(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_path(std::move(socketPath))
{
    connect(&m_server, &QLocalServer::newConnection, this, &GameHandOff::take);
}

bool GameHandOff::listen()
{
    QLocalServer::removeServer(m_path);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(m_path);
}

void GameHandOff::take()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket); // what came with the connection
    }
}

void GameHandOff::read(QLocalSocket *socket)
{
    const QByteArray seen = socket->peek(socket->bytesAvailable());
    const qsizetype end = seen.indexOf('\0');
    if (end < 0) {
        if (seen.size() > PATH_MAX)
            socket->abort(); // no path is that long
        return;
    }
    const QString path = QFile::decodeName(socket->read(end + 1).chopped(1));
    const bool usable = QDir::isAbsolutePath(path);
    socket->write(usable ? "1" : "0");
    socket->disconnectFromServer();
    if (usable)
        emit gameHanded(path);
}

bool GameHandOff::handTo(const QString &socketPath, const QString &game, int msecs)
{
    const QDeadlineTimer deadline(msecs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    while (!socket.waitForConnected(int(deadline.remainingTime()))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50); // the running copy may not be listening yet
        socket.connectToServer(socketPath);
    }
    socket.write(QFile::encodeName(game) + '\0');
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.read(1) == "1";
}
