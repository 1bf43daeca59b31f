// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The listening socket of the phones' page, handed to the HTTP server
// (QAbstractHttpServer::bind), which holds no bound of its own: this one sees
// every byte a phone sends before the HTTP server reads it, and drops
//   - a connection past the most that may be open (it is refused at once);
//   - a request that grows past its limit (RequestFraming), head or body;
//   - a connection that has not sent a whole request within the wait, counted
//     from its opening or from the first byte of its next request;
//   - a connection that sends anything after its request was made a stream
//     (endRequests()): a stream only listens.
// It counts what it holds: the connections open and the bytes of their
// requests in progress. The sockets are the HTTP server's once accepted; it
// deletes them when they close.

#include "phones/requestframing.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QTcpServer>
#include <QTimer>

#include <chrono>

class QTcpSocket;

struct ConnectionLimits
{
    int connections = 64; // open at once
    qsizetype request = RequestFraming::DefaultLimit; // bytes of one request
    std::chrono::milliseconds wait {10'000}; // for a whole request
};

class BoundedTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    using Limits = ConnectionLimits;

    explicit BoundedTcpServer(Limits limits = {}, QObject *parent = nullptr);

    int openConnections() const { return int(m_open.size()); }
    // The bytes of the requests in progress on every connection.
    qsizetype bytesHeld() const;
    // Connections dropped or refused so far, for any of the reasons above.
    int dropped() const { return m_dropped; }

    // `socket` carries a stream from now on: any byte it sends drops it.
    void endRequests(QTcpSocket *socket);
    // The open connection from `address` and `port`, or nullptr.
    QTcpSocket *connectionFrom(const QHostAddress &address, quint16 port) const;
    // Drops every connection and stops listening.
    void closeAll();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Connection
    {
        explicit Connection(qsizetype limit)
            : framing(limit)
        {
        }
        RequestFraming framing;
        QDeadlineTimer deadline; // forever while idle between requests
        bool streaming = false;
    };

    void read(QTcpSocket *socket);
    void drop(QTcpSocket *socket);
    void sweep();

    Limits m_limits;
    QHash<QTcpSocket *, Connection> m_open;
    QTimer m_sweep; // looks at the deadlines while any is running
    int m_dropped = 0;
};
