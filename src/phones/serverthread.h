// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phones' server on a thread of its own, as the program runs it: every
// byte a phone sends is read, bounded and parsed there, and every snapshot
// written there to each phone, so that neither a flood of requests nor sixty
// phones to write to takes the GUI thread's time. The GUI thread hands over a
// snapshot without waiting (publish); Start and Stop wait for the server's
// thread to listen or to end every connection, never for a phone.

#include "phones/standingsserver.h"
#include "phones/tablephones.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>

class ServerThread final : public QObject, public PhonesServer
{
    Q_OBJECT

public:
    explicit ServerThread(StandingsServer::Limits limits = {}, QObject *parent = nullptr);
    ~ServerThread() override;

    quint16 start(const Settings &settings, QString *why) override;
    void stop() override;
    bool serving() const override { return m_serving; }
    void publish(const QByteArray &snapshot) override;
    int phones() const override { return m_phones; }
    // Called on the thread that made this server.
    void onPhonesChanged(std::function<void(int)> heard) override { m_heard = std::move(heard); }

    // What the listening socket holds now, asked on the server's thread; all 0
    // while not serving.
    struct Held
    {
        int connections = 0;
        qsizetype bytes = 0; // of the requests in progress
        int dropped = 0; // connections dropped or refused so far
    };
    Held held() const;

private:
    QThread m_thread;
    StandingsServer *m_server; // lives on m_thread
    std::atomic<bool> m_serving = false;
    std::atomic<int> m_phones = 0;
    std::function<void(int)> m_heard;
};
