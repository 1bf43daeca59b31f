// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/boundedtcpserver.h"

#include <QTcpSocket>

#include <algorithm>

namespace {

constexpr int SystemSendBuffer = 64 * 1024; // bytes

} // namespace

BoundedTcpServer::BoundedTcpServer(Limits limits, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
{
    // A tenth of the wait: a request that runs out of time is dropped at most
    // that much later.
    m_sweep.setInterval(std::max(std::chrono::milliseconds(10), m_limits.wait / 10));
    connect(&m_sweep, &QTimer::timeout, this, &BoundedTcpServer::sweep);
}

qsizetype BoundedTcpServer::bytesHeld() const
{
    qsizetype held = 0;
    for (const Connection &connection : m_open)
        held += connection.framing.held();
    return held;
}

void BoundedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor) || m_open.size() >= m_limits.connections) {
        ++m_dropped;
        socket->abort();
        delete socket;
        return;
    }
    // The socket reads no more from the system than one request may hold (and a
    // byte, to see it overflow); the rest waits in the system's own buffer.
    socket->setReadBufferSize(m_limits.request + 1);
    // What the system itself keeps unsent for a phone is bounded too.
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, SystemSendBuffer);
    m_open.insert(socket, Connection(m_limits.request))
        .value()
        .deadline.setRemainingTime(m_limits.wait);
    m_sweep.start();
    // Connected before the HTTP server's own slot, so this one sees each byte first.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
    // Closed, it holds nothing more; the HTTP server deletes it.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { m_open.remove(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { m_open.remove(socket); });
    addPendingConnection(socket);
}

void BoundedTcpServer::read(QTcpSocket *socket)
{
    const auto found = m_open.find(socket);
    if (found == m_open.end())
        return;
    Connection &connection = found.value();
    // The HTTP server reads all that has come at each readyRead, after this
    // slot: what is available now is what it has not seen.
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    if (connection.streaming || !connection.framing.take(bytes))
        return drop(socket);
    if (connection.framing.state() == RequestFraming::State::Idle)
        connection.deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    else if (connection.deadline.isForever()) {
        connection.deadline.setRemainingTime(m_limits.wait);
        m_sweep.start();
    }
}

void BoundedTcpServer::drop(QTcpSocket *socket)
{
    ++m_dropped;
    m_open.remove(socket);
    // Nobody reads it any more, not even the HTTP server's slot still to come
    // in this readyRead; it deletes the socket as it deletes every one that closes.
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    socket->abort();
}

void BoundedTcpServer::sweep()
{
    QList<QTcpSocket *> late;
    bool waiting = false;
    for (auto it = m_open.cbegin(); it != m_open.cend(); ++it) {
        if (it->deadline.hasExpired())
            late << it.key();
        else
            waiting = waiting || !it->deadline.isForever();
    }
    for (QTcpSocket *socket : late)
        drop(socket);
    if (!waiting)
        m_sweep.stop();
}

void BoundedTcpServer::endRequests(QTcpSocket *socket)
{
    if (const auto found = m_open.find(socket); found != m_open.end())
        found->streaming = true;
}

QTcpSocket *BoundedTcpServer::connectionFrom(const QHostAddress &address, quint16 port) const
{
    for (auto it = m_open.cbegin(); it != m_open.cend(); ++it) {
        if (it.key()->peerPort() == port && it.key()->peerAddress().isEqual(address))
            return it.key();
    }
    return nullptr;
}

void BoundedTcpServer::closeAll()
{
    close();
    const QList<QTcpSocket *> open = m_open.keys();
    m_open.clear();
    for (QTcpSocket *socket : open)
        socket->abort();
}
