// SPDX-License-Identifier: GPL-3.0-or-later
// The phones' server on loopback, on its own thread as the program runs it, as
// phones and strangers reach it: the page
// and the standings for whoever has the token and nothing for anyone else;
// every stream has the whole snapshot first and then every change; and
// whatever a client sends or fails to read, the server holds no more than its
// bounds: connections, request size, time for a request, what a stream leaves
// untaken. Stop ends everything.

#include "phones/boundedtcpserver.h"
#include "phones/serverthread.h"
#include "rawclient.h"

#include <QNetworkInterface>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <netinet/in.h>

namespace {

const QByteArray Token = "g3K8b0Yc2Zq-Ud5RkT1xWw_7mNpA4sLh9jEo";
const QByteArray Page = "<!DOCTYPE html><title>Standings</title>";

QByteArray snapshot(int change)
{
    return QByteArrayLiteral(R"({"change":)") + QByteArray::number(change) + '}';
}

bool hasIPv6Loopback()
{
    return QNetworkInterface::allAddresses().contains(QHostAddress::LocalHostIPv6);
}

// A server serving the page on `address`, its snapshot the change 0.
struct Served
{
    explicit Served(const QString &address = QStringLiteral("127.0.0.1"), StreamLimits limits = {})
        : server(limits)
        , host(address)
    {
        QString why;
        port = server.start({address, 0, Token, Page}, &why);
        if (port == 0)
            qFatal("the server does not start: %s", qPrintable(why));
        server.publish(snapshot(0));
    }

    ServerThread server;
    QHostAddress host;
    quint16 port = 0;
};

// A client that has asked for the stream and has its first event.
std::unique_ptr<RawClient> streaming(const Served &served)
{
    auto client = std::make_unique<RawClient>();
    client->ask(served.host, served.port, '/' + Token + "/events");
    if (!waitFor([&client] { return !client->events().isEmpty(); }))
        qFatal("a stream has no first event");
    return client;
}

} // namespace

class TestStandingsServer : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void stream_givesTheWholeSnapshotFirst_thenEachChange();
    void sixtyPhones_receiveEveryChange_andTheSixtyFifthIsRefused();
    void heartbeat_keepsTheStreamTalking();
    void hostileRequest_isDropped_holdingLittle_data();
    void hostileRequest_isDropped_holdingLittle();
    void slowRequest_isDroppedAfterTheWait_whileStreamsStay();
    void streamSendingMore_isDropped();
    void phoneThatNeverReads_isDropped_whileOthersGetEverything();
    void stop_endsEveryConnection_andTheAddressAnswersNoMore();
    void goneClient_leavesNothingHeld_data();
    void goneClient_leavesNothingHeld();
};

void TestStandingsServer::answers_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type"); // of a 200
    QTest::addColumn<QByteArray>("body");

    const QString v4 = QStringLiteral("127.0.0.1");
    const QString v6 = QStringLiteral("::1");
    const QByteArray t = '/' + Token;
    QByteArray wrong = Token;
    wrong[wrong.size() - 1] = 'x';
    QTest::newRow("the page") << v4 << QByteArray("GET") << t + '/' << 200
                              << QByteArray("text/html; charset=utf-8") << Page;
    QTest::newRow("the snapshot") << v4 << QByteArray("GET") << t + "/standings.json" << 200
                                  << QByteArray("application/json") << snapshot(0);
    QTest::newRow("the page over IPv6") << v6 << QByteArray("GET") << t + '/' << 200
                                        << QByteArray("text/html; charset=utf-8") << Page;
    QTest::newRow("no token") << v4 << QByteArray("GET") << QByteArray("/") << 403 << QByteArray()
                              << QByteArray();
    QTest::newRow("a file of the machine") << v4 << QByteArray("GET") << QByteArray("/etc/passwd")
                                           << 403 << QByteArray() << QByteArray();
    QTest::newRow("a wrong token")
        << v4 << QByteArray("GET") << '/' + wrong + '/' << 403 << QByteArray() << QByteArray();
    QTest::newRow("a wrong token over IPv6")
        << v6 << QByteArray("GET") << '/' + wrong + '/' << 403 << QByteArray() << QByteArray();
    QTest::newRow("the token cut short")
        << v4 << QByteArray("GET") << t.chopped(1) + '/' << 403 << QByteArray() << QByteArray();
    QTest::newRow("the token and more")
        << v4 << QByteArray("GET") << t + "x/standings.json" << 403 << QByteArray() << QByteArray();
    QTest::newRow("the token, no slash")
        << v4 << QByteArray("GET") << t << 404 << QByteArray() << QByteArray();
    QTest::newRow("the token, another path")
        << v4 << QByteArray("GET") << t + "/saved.kor" << 404 << QByteArray() << QByteArray();
    QTest::newRow("the token, a deeper path")
        << v4 << QByteArray("GET") << t + "/events/x" << 404 << QByteArray() << QByteArray();
    QTest::newRow("POST to the page")
        << v4 << QByteArray("POST") << t + '/' << 405 << QByteArray() << QByteArray();
    QTest::newRow("PUT to the snapshot")
        << v4 << QByteArray("PUT") << t + "/standings.json" << 405 << QByteArray() << QByteArray();
    QTest::newRow("DELETE without the token")
        << v4 << QByteArray("DELETE") << QByteArray("/") << 403 << QByteArray() << QByteArray();
}

// Each answer, whole: its status, its type and body, and on the page and the
// snapshot the headers that keep a browser from using them any other way.
void TestStandingsServer::answers()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    if (address == QLatin1String("::1") && !hasIPv6Loopback())
        QSKIP("this machine has no IPv6 loopback");

    Served served(address);
    RawClient client;
    client.ask(served.host, served.port, path, method);
    QVERIFY2(waitFor([&client] { return client.whole(); }), client.received().constData());
    QCOMPARE(client.status(), status);
    QCOMPARE(client.body(), body);
    if (status == 200) {
        QCOMPARE(client.header("Content-Type"), type);
        QCOMPARE(client.header("X-Content-Type-Options"), QByteArray("nosniff"));
        QCOMPARE(client.header("Cache-Control"), QByteArray("no-store"));
        QCOMPARE(client.header("Referrer-Policy"), QByteArray("no-referrer"));
        const QByteArray policy = client.header("Content-Security-Policy");
        QVERIFY2(policy.startsWith("default-src 'self';"), policy.constData());
        QVERIFY2(!policy.contains("http") && !policy.contains('*'), policy.constData());
    }
    if (status == 405)
        QCOMPARE(client.header("Allow"), QByteArray("GET"));
}

void TestStandingsServer::stream_givesTheWholeSnapshotFirst_thenEachChange()
{
    Served served;
    served.server.publish(snapshot(1));
    const auto late = streaming(served);
    QCOMPARE(late->status(), 200);
    QCOMPARE(late->header("Content-Type"), QByteArray("text/event-stream"));
    QCOMPARE(late->header("Cache-Control"), QByteArray("no-store"));
    QCOMPARE(late->events(), QList<QByteArray> {snapshot(1)});
    QCOMPARE(served.server.phones(), 1);

    served.server.publish(snapshot(2));
    QVERIFY(waitFor([&late] { return late->events().size() == 2; }));
    QCOMPARE(late->events(), (QList<QByteArray> {snapshot(1), snapshot(2)}));
    // A later phone has the latest alone.
    const auto later = streaming(served);
    QCOMPARE(later->events(), QList<QByteArray> {snapshot(2)});
    QCOMPARE(served.server.phones(), 2);
}

void TestStandingsServer::sixtyPhones_receiveEveryChange_andTheSixtyFifthIsRefused()
{
    Served served;
    std::vector<std::unique_ptr<RawClient>> phones;
    phones.reserve(64);
    for (int i = 0; i < 60; ++i)
        phones.push_back(streaming(served));
    QCOMPARE(served.server.phones(), 60);
    QList<QByteArray> expected {snapshot(0)};
    for (int change = 1; change <= 8; ++change) {
        served.server.publish(snapshot(change));
        expected << snapshot(change);
    }
    QVERIFY(waitFor([&] {
        return std::all_of(phones.begin(), phones.end(),
                           [](const auto &phone) { return phone->events().size() == 9; });
    }));
    for (const auto &phone : phones)
        QCOMPARE(phone->events(), expected);

    // Four more fill the 64 connections; the next is refused.
    for (int i = 0; i < 4; ++i)
        phones.push_back(streaming(served));
    QCOMPARE(served.server.held().connections, 64);
    RawClient refused;
    refused.ask(served.host, served.port, '/' + Token + "/events");
    QVERIFY(waitFor([&refused] { return refused.closed(); }));
    QVERIFY(refused.received().isEmpty());
    QCOMPARE(served.server.phones(), 64);
    QCOMPARE(served.server.held().connections, 64);
    QVERIFY(std::none_of(phones.begin(), phones.end(),
                         [](const auto &phone) { return phone->closed(); }));
}

void TestStandingsServer::heartbeat_keepsTheStreamTalking()
{
    StreamLimits limits;
    limits.heartbeat = std::chrono::milliseconds(100);
    Served served(QStringLiteral("127.0.0.1"), limits);
    const auto phone = streaming(served);
    QVERIFY(waitFor([&phone] { return phone->body().contains("\n\n:\n\n"); }));
    QCOMPARE(phone->events(), QList<QByteArray> {snapshot(0)});
}

void TestStandingsServer::hostileRequest_isDropped_holdingLittle_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("body"); // bytes sent after the head, while it is open

    const QByteArray get = "GET /" + Token + "/ HTTP/1.1\r\nHost: table\r\n";
    QTest::newRow("a body of 300 MiB announced") << get + "Content-Length: 314572800\r\n\r\n"
                                                 << qint64(300) * 1024 * 1024;
    QTest::newRow("a body of unknown length") << get + "Transfer-Encoding: chunked\r\n\r\n"
                                              << qint64(300) * 1024 * 1024;
    QTest::newRow("a header that never ends") << get + "X-Pad: " << qint64(300) * 1024 * 1024;
    QTest::newRow("two lengths") << get + "Content-Length: 5\r\nContent-Length: 6\r\n\r\n"
                                 << qint64(0);
}

// The server holds no more than one request's bound of any of them, and drops
// the connection long before the client could send what it announced.
void TestStandingsServer::hostileRequest_isDropped_holdingLittle()
{
    QFETCH(QByteArray, head);
    QFETCH(qint64, body);

    Served served;
    RawClient client;
    client.send(served.host, served.port, head);
    const QByteArray chunk(qsizetype(64) * 1024, 'a');
    qint64 sent = 0;
    qsizetype mostHeld = 0;
    QVERIFY(waitFor([&] {
        mostHeld = std::max(mostHeld, served.server.held().bytes);
        // More only as the system takes it: the client's own buffer stays small.
        while (sent < body && !client.closed() && client.socket().bytesToWrite() < chunk.size()) {
            client.write(chunk);
            sent += chunk.size();
        }
        return client.closed();
    }));
    QVERIFY2(sent <= qint64(8) * 1024 * 1024, qPrintable(QString::number(sent)));
    QVERIFY(mostHeld <= RequestFraming::DefaultLimit);
    QCOMPARE(served.server.held().dropped, 1);
    QVERIFY(waitFor([&served] { return served.server.held().connections == 0; }));
    // The server goes on serving.
    RawClient next;
    next.ask(served.host, served.port, '/' + Token + '/');
    QVERIFY(waitFor([&next] { return next.whole(); }));
    QCOMPARE(next.status(), 200);
}

void TestStandingsServer::slowRequest_isDroppedAfterTheWait_whileStreamsStay()
{
    StreamLimits limits;
    limits.requests.wait = std::chrono::milliseconds(300);
    Served served(QStringLiteral("127.0.0.1"), limits);
    const auto phone = streaming(served);
    RawClient half;
    half.send(served.host, served.port, "GET /" + Token + "/ HTTP/1.1\r\nHo");
    RawClient silent;
    silent.send(served.host, served.port, {});
    QVERIFY(waitFor([&] { return half.closed() && silent.closed(); }));
    QVERIFY(half.received().isEmpty());
    QCOMPARE(served.server.held().dropped, 2);
    // The stream's request was whole: it is not waited for.
    QVERIFY(!phone->closed());
    QCOMPARE(served.server.phones(), 1);
}

void TestStandingsServer::streamSendingMore_isDropped()
{
    Served served;
    const auto phone = streaming(served);
    phone->write("GET /" + Token + "/standings.json HTTP/1.1\r\n\r\n");
    QVERIFY(waitFor([&phone] { return phone->closed(); }));
    QCOMPARE(phone->events(), QList<QByteArray> {snapshot(0)});
    QVERIFY(!phone->body().contains("HTTP/1.1"));
    QCOMPARE(served.server.phones(), 0);
}

// A phone that stops reading fills what the system buffers for it, then what
// the server may keep: then it is dropped, and the others had every change.
void TestStandingsServer::phoneThatNeverReads_isDropped_whileOthersGetEverything()
{
    StreamLimits limits;
    limits.unsent = qint64(64) * 1024;
    Served served(QStringLiteral("127.0.0.1"), limits);
    const auto reader = streaming(served);

    // A socket of the system's that asks for the stream and never reads, with
    // the least receive buffer the system gives.
    const int stuck = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(stuck >= 0);
    const int smallest = 1;
    QCOMPARE(::setsockopt(stuck, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest), 0);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(served.port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::connect(stuck, reinterpret_cast<const sockaddr *>(&to), sizeof to), 0);
    const QByteArray ask = "GET /" + Token + "/events HTTP/1.1\r\nHost: table\r\n\r\n";
    QCOMPARE(::write(stuck, ask.constData(), size_t(ask.size())), ssize_t(ask.size()));
    QVERIFY(waitFor([&served] { return served.server.phones() == 2; }));

    // Changes of 16 KiB each, until the stuck phone is dropped.
    const QByteArray padding(qsizetype(16) * 1024, 'x');
    int changes = 0;
    QVERIFY(waitFor([&] {
        if (served.server.phones() == 2 && changes < 5000)
            served.server.publish(R"({"change":)" + QByteArray::number(++changes) + R"(,"pad":")"
                                  + padding + "\"}");
        return served.server.phones() == 1;
    }));
    ::close(stuck);
    QVERIFY(waitFor([&] { return reader->events().size() == changes + 1; }));
    QCOMPARE(QJsonDocument::fromJson(reader->events().last())["change"].toInt(), changes);
}

void TestStandingsServer::stop_endsEveryConnection_andTheAddressAnswersNoMore()
{
    Served served;
    const auto phone = streaming(served);
    RawClient reader; // keeps its connection open after the page
    reader.ask(served.host, served.port, '/' + Token + '/');
    QVERIFY(waitFor([&reader] { return reader.whole(); }));
    RawClient half;
    half.send(served.host, served.port, "GET /");
    QVERIFY(waitFor([&served] { return served.server.held().connections == 3; }));

    served.server.stop();
    QVERIFY(!served.server.serving());
    QCOMPARE(served.server.phones(), 0);
    QVERIFY(waitFor([&] { return phone->closed() && reader.closed() && half.closed(); }));
    RawClient after;
    after.ask(served.host, served.port, '/' + Token + '/');
    QVERIFY(waitFor([&after] { return after.closed(); }));
    QCOMPARE(after.socket().error(), QAbstractSocket::ConnectionRefusedError);
}

void TestStandingsServer::goneClient_leavesNothingHeld_data()
{
    QTest::addColumn<QByteArray>("sent");
    const QByteArray t = '/' + Token + '/';
    QTest::newRow("the page") << "GET " + t + " HTTP/1.1\r\n\r\n";
    QTest::newRow("the stream") << "GET " + t + "events HTTP/1.1\r\n\r\n";
    QTest::newRow("half a request") << QByteArray("GET / HT");
    // A carriage return inside a header line, then a stream asked for behind
    // two other requests on the same connection.
    QTest::newRow("a stream behind a broken request") << "GET " + t
            + "standings.json HTTP/1.1\r\nHost: t1\rle\r\n\r\nGET /x/ev\xaas HTTP/1.1\r\n\r\nGET "
            + t + "events HTTP/1.1\r\n\r\n1\r\n\r\n";
}

// Whatever a client sent, once it is gone the server holds nothing of it.
void TestStandingsServer::goneClient_leavesNothingHeld()
{
    QFETCH(QByteArray, sent);
    Served served;
    {
        RawClient client;
        // Gone as soon as it has sent: the server answers after it went.
        client.send(served.host, served.port, sent);
        client.socket().disconnectFromHost();
        QVERIFY(waitFor([&client] { return client.closed(); }));
    }
    QVERIFY(waitFor([&served] {
        return served.server.held().connections == 0 && served.server.phones() == 0;
    }));
}

QTEST_GUILESS_MAIN(TestStandingsServer)
#include "tst_standingsserver.moc"
