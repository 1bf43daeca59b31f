// SPDX-License-Identifier: GPL-3.0-or-later
// How the bytes of a connection are cut into requests, and what is refused:
// the examples of requestframing.h, given whole, byte by byte and in pieces
// that split every line, so that where a read ends changes nothing.

#include "phones/requestframing.h"

#include <QtTest>

namespace {

using State = RequestFraming::State;

// 29 bytes: 18 for the request line, 9 for the header and 2 for the empty line, line ends
// included.
const QByteArray Get = "GET /t/ HTTP/1.1\r\nHost: a\r\n\r\n";

} // namespace

class TestRequestFraming : public QObject
{
    Q_OBJECT

private slots:
    void framing_data();
    void framing();
    void limit_holdsForHeadAndBody();
};

void TestRequestFraming::framing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("state"); // RequestFraming::State
    QTest::addColumn<qint64>("whole");
    // Bytes kept of a request that is not finished; once a request is whole, none of it is held.
    QTest::addColumn<qsizetype>("held");

    const int idle = int(State::Idle);
    const int in = int(State::InRequest);
    const int refused = int(State::Refused);
    const QByteArray head = "GET /t/ HTTP/1.1\r\n";
    QTest::newRow("one request") << Get << idle << qint64(1) << qsizetype(0);
    QTest::newRow("two requests") << Get + "GET /t/ HTTP/1.1\r\n\r\n"
                                  << idle << qint64(2) << qsizetype(0);
    QTest::newRow("bare line feeds")
        << QByteArray("GET /t/ HTTP/1.1\nHost: a\n\n") << idle << qint64(1) << qsizetype(0);
    QTest::newRow("empty lines before a request")
        << "\r\n\r\n" + Get << idle << qint64(1) << qsizetype(0);
    QTest::newRow("a body counted")
        << head + "Content-Length: 5\r\n\r\nhello" << idle << qint64(1) << qsizetype(0);
    // The name is in small letters and the value has spaces around it: neither may matter.
    QTest::newRow("a length of 0") << head + "content-length:  0 \r\n\r\n"
                                   << idle << qint64(1) << qsizetype(0);
    // 18 bytes of request line and 9 of header; the empty line that would end the head has not
    // come.
    QTest::newRow("a request in progress")
        << QByteArray("GET /t/ HTTP/1.1\r\nHost: a\r\n") << in << qint64(0) << qsizetype(27);
    QTest::newRow("a body in progress")
        << head + "Content-Length: 5\r\n\r\nhel" << in << qint64(0) << qsizetype(18 + 19 + 2 + 3);
    // The first request is counted and let go; only the three letters of the next are held.
    QTest::newRow("a second request in progress") << Get + "GET" << in << qint64(1) << qsizetype(3);
    // Refused on the announced length alone: no byte of the body is given.
    QTest::newRow("a body of 300 MiB") << head + "Content-Length: 314572800\r\n\r\n"
                                       << refused << qint64(0) << qsizetype(0);
    QTest::newRow("a body past the limit") << head + "Content-Length: 16384\r\n\r\n"
                                           << refused << qint64(0) << qsizetype(0);
    QTest::newRow("a chunked body") << head + "Transfer-Encoding: chunked\r\n\r\n"
                                    << refused << qint64(0) << qsizetype(0);
    // Refused although the two agree; a repeated length is not weighed against the first.
    QTest::newRow("two lengths") << head + "Content-Length: 5\r\nContent-Length: 5\r\n\r\n"
                                 << refused << qint64(0) << qsizetype(0);
    QTest::newRow("a negative length") << head + "Content-Length: -1\r\n\r\n"
                                       << refused << qint64(0) << qsizetype(0);
    QTest::newRow("a length with letters") << head + "Content-Length: 5x\r\n\r\n"
                                           << refused << qint64(0) << qsizetype(0);
    QTest::newRow("an empty length") << head + "Content-Length:\r\n\r\n"
                                     << refused << qint64(0) << qsizetype(0);
    QTest::newRow("a folded line") << head + "Host: a\r\n folded\r\n\r\n"
                                   << refused << qint64(0) << qsizetype(0);
    QTest::newRow("a line without a name") << head + "no colon\r\n\r\n"
                                           << refused << qint64(0) << qsizetype(0);
    QTest::newRow("a name far down its line")
        << head + QByteArray(70, ' ') + "Content-Length: 9\r\n\r\n"
        << refused << qint64(0) << qsizetype(0);
    // The line has no end, so the refusal cannot wait for one: it has to come from the count of
    // bytes.
    QTest::newRow("a head past the limit")
        << head + "X-Pad: " + QByteArray(RequestFraming::DefaultLimit, 'a') << refused << qint64(0)
        << qsizetype(0);
    // The good request behind the refused one is not counted: whole stays 0.
    QTest::newRow("refused stays refused")
        << head + "Transfer-Encoding: x\r\n\r\n" + Get << refused << qint64(0) << qsizetype(0);
}

void TestRequestFraming::framing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, state);
    QFETCH(qint64, whole);
    QFETCH(qsizetype, held);

    // In sevens the 29 bytes of Get arrive as 7, 7, 7, 7 and 1. Feeding goes on after a refusal,
    // so take() is also called on a framing that has refused already.
    for (const qsizetype piece : {bytes.size(), qsizetype(1), qsizetype(7)}) {
        RequestFraming framing;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            framing.take(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        QCOMPARE(int(framing.state()), state);
        QCOMPARE(framing.wholeRequests(), whole);
        // For a refused connection the held column is not compared; the bound below applies in
        // either case.
        if (framing.state() != State::Refused)
            QCOMPARE(framing.held(), held);
        QVERIFY(framing.held() <= RequestFraming::DefaultLimit);
    }
}

// A limit of one request's size: head and body together, to the byte.
void TestRequestFraming::limit_holdsForHeadAndBody()
{
    const QByteArray head = "POST /t/ HTTP/1.1\r\nContent-Length: 10\r\n\r\n";
    // The head is 41 bytes, so the limit here is 51 and the request fills it exactly. With 50,
    // below, the head alone is refused, as 41 and the 10 announced are already one too many.
    RequestFraming fits(head.size() + 10);
    QVERIFY(fits.take(head + QByteArray(10, 'b')));
    QCOMPARE(fits.wholeRequests(), qint64(1));
    RequestFraming over(head.size() + 9);
    QVERIFY(!over.take(head));
    RequestFraming headOnly(10);
    // Ten bytes, just the limit, with no line end yet; the eleventh is refused.
    QVERIFY(headOnly.take("GET /t/ HT"));
    QVERIFY(!headOnly.take("T"));
}

// No application object is made: framing works on bytes alone and needs no event loop.
QTEST_APPLESS_MAIN(TestRequestFraming)
#include "tst_requestframing.moc"
