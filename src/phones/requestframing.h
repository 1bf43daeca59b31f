// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bytes a phone sends on one connection, cut into requests as HTTP frames
// them: a head of lines up to an empty line, then as many bytes of body as its
// Content-Length announces. It parses nothing else; it keeps each request in
// progress within `limit` bytes, head and body together, and refuses what no
// page of ours needs. The HTTP server parses the same bytes; this only says how
// much of them one request may hold, so that nobody can make the server keep
// more.
//
//   "GET /t/ HTTP/1.1\r\nHost: a\r\n\r\n"                       one whole request
//   "GET /t/ HTTP/1.1\r\nHost: a\r\n\r\nGET /t/ HTTP/1.1\r\n\r\n" two whole requests
//   "GET /t/ HTTP/1.1\nHost: a\n\n"                             one (bare line feeds)
//   "POST /t/ HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello"        one (its body counted)
//   "GET /t/ HTTP/1.1\r\nHost: a\r\n"                           in progress, 27 bytes held
//   "GET /t/ HTTP/1.1\r\nContent-Length: 314572800\r\n\r\n"     refused: more than the limit
//   "GET /t/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"    refused: a body of no known size
//   "...\r\nContent-Length: 5\r\nContent-Length: 6\r\n..."      refused: two lengths
//   "...\r\nContent-Length: -1\r\n...", "...: 5x\r\n..."        refused: not a length
//   "...\r\n folded line\r\n...", "...\r\nno colon\r\n..."       refused: not a header line
//   16 KiB + 1 of header lines                                 refused: more than the limit
//
// Once refused it stays refused: the connection is to be dropped.

#include <QByteArray>
#include <QByteArrayView>

class RequestFraming
{
public:
    // The most one request may hold: its head, and its body if it has one.
    static constexpr qsizetype DefaultLimit = qsizetype(16) * 1024;

    explicit RequestFraming(qsizetype limit = DefaultLimit)
        : m_limit(limit)
    {
    }

    enum class State {
        Idle, // between requests: every byte so far belonged to a whole request
        InRequest, // a request has begun and is not whole yet
        Refused,
    };

    // Takes the next bytes of the connection; false once refused.
    bool take(QByteArrayView bytes);

    State state() const { return m_state; }
    // Bytes of the request in progress (0 when idle or refused): never more
    // than the limit.
    qsizetype held() const { return m_held; }
    // Requests made whole so far.
    qint64 wholeRequests() const { return m_whole; }

private:
    void refuse();
    void endLine();
    void endRequest();

    // What is kept of a line: enough for every header name that matters and
    // its value; a longer line that names one of them is refused.
    static constexpr qsizetype KeptLine = 64;

    qsizetype m_limit;
    State m_state = State::Idle;
    qsizetype m_held = 0;
    qint64 m_whole = 0;
    bool m_inBody = false;
    qsizetype m_bodyLeft = 0;
    int m_lines = 0; // lines of the head so far, the request line included
    qsizetype m_lineLength = 0;
    QByteArray m_line; // the first KeptLine bytes of the line in progress
    qsizetype m_contentLength = -1; // -1: none announced
};
