// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A phone as the tests play it: one TCP connection of its own (QTcpSocket; Qt's
// network access manager would share six connections a host), a request
// written by hand, and what came back, read as HTTP and as server-sent events.

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>

#include <memory>

class RawClient
{
public:
    RawClient()
        : m_socket(std::make_unique<QTcpSocket>())
    {
        QObject::connect(m_socket.get(), &QTcpSocket::readyRead, m_socket.get(),
                         [this] { m_received += m_socket->readAll(); });
    }

    // Connects and sends `request` as it is.
    void send(const QHostAddress &host, quint16 port, const QByteArray &request)
    {
        m_socket->connectToHost(host, port);
        m_socket->write(request);
    }
    // Connects and asks for `path` by `method`.
    void ask(const QHostAddress &host, quint16 port, const QByteArray &path,
             const QByteArray &method = "GET")
    {
        send(host, port, method + ' ' + path + " HTTP/1.1\r\nHost: table\r\n\r\n");
    }
    void write(const QByteArray &bytes) { m_socket->write(bytes); }

    QTcpSocket &socket() { return *m_socket; }
    bool closed() const { return m_socket->state() == QAbstractSocket::UnconnectedState; }
    const QByteArray &received() const { return m_received; }

    // The answer's head has come.
    bool answered() const { return m_received.contains("\r\n\r\n"); }
    // The whole answer has come: its head, and a body of its Content-Length.
    bool whole() const
    {
        return answered() && body().size() >= header("Content-Length").toLongLong();
    }
    int status() const { return m_received.mid(9, 3).toInt(); } // "HTTP/1.1 403 ..."
    QByteArray header(const QByteArray &name) const
    {
        const QByteArray head = m_received.left(m_received.indexOf("\r\n\r\n"));
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
    QByteArray body() const
    {
        return answered() ? m_received.mid(m_received.indexOf("\r\n\r\n") + 4) : QByteArray();
    }

    // The data of each whole event of the stream so far; comments left out.
    QList<QByteArray> events() const
    {
        QList<QByteArray> events;
        QByteArray stream = body();
        const qsizetype end = stream.lastIndexOf("\n\n");
        if (end < 0)
            return events;
        stream.truncate(end + 2);
        QByteArray data;
        for (const QByteArray &line : stream.split('\n')) {
            if (line.startsWith("data: "))
                data += line.mid(6);
            else if (line.isEmpty() && !data.isEmpty())
                events << std::exchange(data, {});
        }
        return events;
    }
    // The latest event, as JSON.
    QJsonObject latest() const
    {
        const QList<QByteArray> all = events();
        return all.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(all.last()).object();
    }

private:
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_received;
};

// Waits for `done`, long enough for a loaded machine under the sanitizers.
template<typename Done> bool waitFor(Done done)
{
    return QTest::qWaitFor(done, 20'000);
}
