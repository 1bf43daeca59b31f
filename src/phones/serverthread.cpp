// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/serverthread.h"

#include <QMetaObject>

// Runs a StandingsServer on its own thread and reaches it by calls posted to that thread's event
// loop. start, stop and held wait for the answer, so they must be called from another thread;
// publish returns at once. Phone counts travel the other way, queued to the thread this object
// lives in.
ServerThread::ServerThread(StandingsServer::Limits limits, QObject *parent)
    : QObject(parent)
    , m_server(new StandingsServer(limits))
{
    m_thread.setObjectName(QStringLiteral("Phones' server"));
    m_server->moveToThread(&m_thread);
    // Heard on the server's thread, told on this one.
    m_server->onPhonesChanged([this](int phones) {
        m_phones = phones;
        // Queued to this object's thread, so m_heard is not called from the server's thread.
        QMetaObject::invokeMethod(
            this,
            [this, phones] {
                if (m_heard)
                    m_heard(phones);
            },
            Qt::QueuedConnection);
    });
    m_thread.start();
}

ServerThread::~ServerThread()
{
    // The server ends every connection as it goes, on its own thread.
    StandingsServer *server = m_server;
    // The event loop must still be running to delete the server, so quit comes after.
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

quint16 ServerThread::start(const Settings &settings, QString *why)
{
    quint16 port = 0;
    QString reason;
    // Blocking lets the lambda use these locals by reference.
    QMetaObject::invokeMethod(
        m_server, [&] { port = m_server->start(settings, &reason); }, Qt::BlockingQueuedConnection);
    m_serving = port != 0;
    if (port == 0)
        *why = reason;
    return port;
}

void ServerThread::stop()
{
    QMetaObject::invokeMethod(
        m_server, [this] { m_server->stop(); }, Qt::BlockingQueuedConnection);
    m_serving = false;
}

void ServerThread::publish(const QByteArray &snapshot)
{
    // The snapshot is copied into the lambda, which may run after this returns.
    QMetaObject::invokeMethod(
        m_server, [server = m_server, snapshot] { server->publish(snapshot); },
        Qt::QueuedConnection);
}

ServerThread::Held ServerThread::held() const
{
    Held held;
    QMetaObject::invokeMethod(
        m_server,
        [this, &held] {
            if (const BoundedTcpServer *connections = m_server->connections())
                held = {connections->openConnections(), connections->bytesHeld(),
                        connections->dropped()};
        },
        Qt::BlockingQueuedConnection);
    return held;
}
