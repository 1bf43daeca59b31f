// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/standingsserver.h"

#include "phones/streamsocket.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QUrl>

namespace {

using Status = QHttpServerResponder::StatusCode;

// The page may use only itself and what it holds inline: no font, script or
// picture from anywhere else, and no frame, form or base of another origin.
const QByteArray Policy = QByteArrayLiteral(
    "default-src 'self'; script-src 'self' 'unsafe-inline'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data:; base-uri 'none'; form-action 'none'; frame-ancestors 'none'");

// The head of a stream of events, written to its socket directly: the body has
// no length and lasts until either side closes.
const QByteArray StreamHead = "HTTP/1.1 200 OK\r\n"
                              "Content-Type: text/event-stream\r\n"
                              "Content-Security-Policy: "
    + Policy
    + "\r\n"
      "X-Content-Type-Options: nosniff\r\n"
      "Cache-Control: no-store\r\n"
      "Referrer-Policy: no-referrer\r\n"
      "Connection: close\r\n"
      "\r\n";

// Keeps a stream open through phones and proxies that close quiet connections.
const QByteArray Heartbeat = QByteArrayLiteral(":\n\n");

void reply(QHttpServerResponder &responder, Status status, const QByteArray &type = {},
           const QByteArray &body = {})
{
    responder.write(body,
                    {{"Content-Type", type.isEmpty() ? QByteArrayLiteral("text/plain") : type},
                     {"Content-Security-Policy", Policy},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Cache-Control", "no-store"},
                     {"Referrer-Policy", "no-referrer"}},
                    status);
}

// Whether `given` is `secret`, in a time that depends on the secret's length
// alone, so that no answer tells how much of a guess was right.
bool sameSecret(QByteArrayView given, QByteArrayView secret)
{
    unsigned difference = given.size() == secret.size() ? 0 : 1;
    for (qsizetype i = 0; i < secret.size(); ++i) {
        const char guessed = i < given.size() ? given[i] : '\0';
        difference |= static_cast<unsigned char>(guessed ^ secret[i]);
    }
    return difference == 0;
}

// A snapshot as one event: each of its lines a data line (JSON has none, but
// the stream's framing must hold whatever is published).
QByteArray eventOf(const QByteArray &snapshot)
{
    QByteArray event;
    for (const QByteArray &line : QByteArray(snapshot).replace('\r', "").split('\n'))
        event += "data: " + line + '\n';
    return event + '\n';
}

} // namespace

StandingsServer::StandingsServer(Limits limits, QObject *parent)
    : QObject(parent)
    , m_limits(limits)
{
    // A child, so that it goes with the server to the thread it is moved to.
    m_heartbeat.setParent(this);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { sendToStreams(Heartbeat); });
}

StandingsServer::~StandingsServer()
{
    m_heard = nullptr;
    stop();
}

quint16 StandingsServer::start(const Settings &settings, QString *why)
{
    stop();
    QHostAddress address;
    if (!address.setAddress(settings.address)) {
        *why = tr("%1 is not an address of this computer").arg(settings.address);
        return 0;
    }
    auto connections = std::make_unique<BoundedTcpServer>(m_limits.requests);
    if (!connections->listen(address, settings.port)) {
        *why = connections->errorString();
        return 0;
    }
    m_settings = settings;
    m_http = std::make_unique<QHttpServer>();
    // Every request comes here: the server has no route of its own. The
    // responder is an rvalue in Qt 6.4 and an lvalue later; answer takes both.
    m_http->setMissingHandler([this](const QHttpServerRequest &request, auto &&responder) {
        answer(request, responder);
    });
    m_connections = connections.release();
    m_http->bind(m_connections); // the HTTP server's from now on
    m_heartbeat.start(m_limits.heartbeat);
    return m_connections->serverPort();
}

void StandingsServer::stop()
{
    m_heartbeat.stop();
    const bool hadPhones = !m_streams.empty();
    m_streams.clear();
    if (m_connections)
        m_connections->closeAll();
    m_http.reset();
    if (hadPhones)
        tellPhones();
}

void StandingsServer::publish(const QByteArray &snapshot)
{
    m_snapshot = snapshot;
    sendToStreams(eventOf(m_snapshot));
}

void StandingsServer::answer(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    // "/<token>/<what>": what is left after the token and its slash, or none
    // when there is no slash after it.
    const QByteArray path = request.url().path(QUrl::FullyEncoded).toLatin1();
    const QByteArrayView afterRoot
        = path.startsWith('/') ? QByteArrayView(path).sliced(1) : QByteArrayView();
    const qsizetype slash = afterRoot.indexOf('/');
    if (!path.startsWith('/')
        || !sameSecret(slash < 0 ? afterRoot : afterRoot.first(slash), m_settings.token))
        return responder.write(Status::Forbidden);
    if (request.method() != QHttpServerRequest::Method::Get)
        return responder.write({{"Allow", "GET"}}, Status::MethodNotAllowed);
    const QByteArrayView what = slash < 0 ? QByteArrayView() : afterRoot.sliced(slash + 1);
    if (slash >= 0 && what.isEmpty())
        return reply(responder, Status::Ok, "text/html; charset=utf-8", m_settings.page);
    if (what == "standings.json")
        return reply(responder, Status::Ok, "application/json", m_snapshot);
    if (what == "events")
        return openStream(request, responder);
    reply(responder, Status::NotFound);
}

void StandingsServer::openStream(const QHttpServerRequest &request, QHttpServerResponder &responder)
{
    QTcpSocket *socket = streamSocket(request, responder, *m_connections);
    if (!socket)
        return reply(responder, Status::InternalServerError);
    // A phone may be gone already when a request it sent before going is
    // answered: its socket has said so, and would never say it again.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_connections->endRequests(socket);
    socket->write(StreamHead);
    socket->write(eventOf(m_snapshot));
    m_streams.push_back({std::make_unique<QHttpServerResponder>(std::move(responder)), socket});
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { closed(socket); });
    tellPhones();
}

void StandingsServer::sendToStreams(const QByteArray &bytes)
{
    // Dropping a stream removes it from the list (closed): go through a copy.
    QList<QPointer<QTcpSocket>> sockets;
    for (const Stream &stream : m_streams)
        sockets << stream.socket;
    for (const QPointer<QTcpSocket> &socket : sockets) {
        if (!socket)
            continue;
        if (socket->bytesToWrite() + bytes.size() > m_limits.unsent)
            socket->abort();
        else
            socket->write(bytes);
    }
}

void StandingsServer::closed(QTcpSocket *socket)
{
    const auto before = m_streams.size();
    std::erase_if(m_streams, [socket](const Stream &stream) {
        return !stream.socket || stream.socket == socket;
    });
    if (m_streams.size() != before)
        tellPhones();
}

void StandingsServer::tellPhones()
{
    if (m_heard)
        m_heard(phones());
}
