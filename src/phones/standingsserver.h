// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phones' page as Qt HTTP Server serves it, on the event loop of the
// thread it lives on (the program gives it one of its own: serverthread.h).
// Every request comes through a BoundedTcpServer; every answer is one of
//   GET /<token>/                 the page
//   GET /<token>/standings.json   the latest snapshot
//   GET /<token>/events           the snapshots as server-sent events: the
//                                 latest at once, then each new one, and a
//                                 comment every heartbeat so that phones and
//                                 proxies keep the stream open
//   /<anything but the token>...  403, no body (the token compared in constant time)
//   another method on /<token>/   405
//   GET /<token>/<anything else>  404
// Nothing changes the game, and no file is served.
//
// A snapshot is made one event once and written to every stream; a stream
// whose phone stops reading is dropped once what it has not taken passes
// `unsent`, so the server never waits for a phone and never keeps more for it.

#include "phones/boundedtcpserver.h"
#include "phones/tablephones.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;

struct StreamLimits
{
    ConnectionLimits requests;
    qint64 unsent = qint64(256) * 1024; // bytes a stream may leave untaken
    std::chrono::milliseconds heartbeat {15'000};
};

class StandingsServer final : public QObject, public PhonesServer
{
    Q_OBJECT

public:
    using Limits = StreamLimits;

    explicit StandingsServer(Limits limits = {}, QObject *parent = nullptr);
    ~StandingsServer() override;

    quint16 start(const Settings &settings, QString *why) override;
    void stop() override;
    bool serving() const override { return m_connections != nullptr; }
    void publish(const QByteArray &snapshot) override;
    int phones() const override { return int(m_streams.size()); }
    void onPhonesChanged(std::function<void(int)> heard) override { m_heard = std::move(heard); }

    // The listening socket while serving, with its counts; else nullptr.
    const BoundedTcpServer *connections() const { return m_connections; }

private:
    struct Stream
    {
        std::unique_ptr<QHttpServerResponder> responder; // kept while the stream lasts
        QPointer<QTcpSocket> socket;
    };

    void answer(const QHttpServerRequest &request, QHttpServerResponder &responder);
    void openStream(const QHttpServerRequest &request, QHttpServerResponder &responder);
    // Writes `bytes` to every stream, dropping those that take too little.
    void sendToStreams(const QByteArray &bytes);
    void closed(QTcpSocket *socket);
    void tellPhones();

    Limits m_limits;
    Settings m_settings;
    std::unique_ptr<QHttpServer> m_http;
    QPointer<BoundedTcpServer> m_connections; // the HTTP server's while serving
    QByteArray m_snapshot = QByteArrayLiteral("{}");
    std::vector<Stream> m_streams;
    QTimer m_heartbeat;
    std::function<void(int)> m_heard;
};
