// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as what a phone sends to the phones' server, on a loopback
// connection to the server as the program runs it (on its own thread, its
// bounded listening socket and Qt HTTP Server behind it): the server answers or drops the
// connection, and never crashes, hangs or holds more than its bounds; once the client is gone it
// holds nothing of it. The same bytes cut into requests in one piece and in two, at a point the
// input chooses, frame alike.

#include "fuzzcheck.h"

#include "phones/boundedtcpserver.h"
#include "phones/requestframing.h"
#include "phones/serverthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>

#include <memory>

namespace {

const QByteArray Token = "fuzzfuzzfuzzfuzzfuzzfuzzfuz";

struct Served
{
    Served()
    {
        QString why;
        port = server.start({QStringLiteral("127.0.0.1"), 0, Token, "<!DOCTYPE html>"}, &why);
        require(port != 0, "the server starts on loopback", why.toStdString());
        server.publish(R"({"players":[]})");
    }

    ServerThread server;
    quint16 port = 0;
};

Served &served()
{
    static int argc = 1;
    static char name[] = "fuzz_phonesserver";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Served served;
    return served;
}

void requireSameFraming(const QByteArray &bytes)
{
    RequestFraming whole;
    whole.take(bytes);
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(std::uint8_t(bytes[0])) % bytes.size();
    RequestFraming split;
    split.take(QByteArrayView(bytes).first(cut));
    split.take(QByteArrayView(bytes).sliced(cut));
    require(whole.state() == split.state() && whole.wholeRequests() == split.wholeRequests()
                && whole.held() == split.held(),
            "where a read ends does not change how requests are framed");
    require(whole.held() <= RequestFraming::DefaultLimit, "a request holds at most its bound");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    requireSameFraming(bytes);

    Served &s = served();
    {
        QTcpSocket phone;
        phone.connectToHost(QHostAddress::LocalHost, s.port);
        phone.write(bytes);
        // Sent, and then the phone goes: the server sees the end after the bytes.
        phone.disconnectFromHost();
        QDeadlineTimer deadline(5'000);
        while (phone.state() != QAbstractSocket::UnconnectedState) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            require(s.server.held().bytes <= RequestFraming::DefaultLimit,
                    "the server holds at most one request's bound");
            require(!deadline.hasExpired(), "the connection ends within 5 s", bytes.toStdString());
        }
    }
    QDeadlineTimer deadline(5'000);
    while (s.server.held().connections > 0 || s.server.phones() > 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        require(!deadline.hasExpired(), "the server lets a gone phone go within 5 s",
                std::to_string(s.server.held().connections) + " connections, "
                    + std::to_string(s.server.phones()) + " phones");
    }
    require(s.server.serving(), "the server goes on serving");
    return 0;
}
