// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/requestframing.h"

#include <algorithm>

namespace {

// The header's name when `line` is "Name: value", lower-cased; "" otherwise.
QByteArray headerName(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    return colon <= 0 ? QByteArray() : line.left(colon).trimmed().toLower();
}

// A Content-Length value: decimal digits alone, at most `limit`; -1 otherwise.
qsizetype lengthValue(QByteArrayView value, qsizetype limit)
{
    value = value.trimmed();
    if (value.isEmpty())
        return -1;
    qsizetype length = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return -1;
        length = length * 10 + (c - '0');
        if (length > limit)
            return -1;
    }
    return length;
}

} // namespace

bool RequestFraming::take(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size() && m_state != State::Refused) {
        if (m_inBody) {
            const qsizetype part = std::min(m_bodyLeft, bytes.size() - at);
            m_bodyLeft -= part;
            m_held += part;
            at += part;
            if (m_bodyLeft == 0)
                endRequest();
            continue;
        }
        const char c = bytes[at++];
        m_state = State::InRequest;
        if (++m_held > m_limit) {
            refuse();
            break;
        }
        if (c == '\n') {
            endLine();
            continue;
        }
        if (m_line.size() < KeptLine)
            m_line.append(c);
        ++m_lineLength;
    }
    return m_state != State::Refused;
}

void RequestFraming::endLine()
{
    if (m_line.endsWith('\r')) {
        m_line.chop(1);
        --m_lineLength;
    }
    const QByteArray line = std::exchange(m_line, {});
    const qsizetype length = std::exchange(m_lineLength, 0);
    if (length == 0) {
        // Empty lines before a request line are passed over, as HTTP allows.
        if (m_lines == 0)
            return;
        if (m_contentLength > 0) {
            if (m_held + m_contentLength > m_limit)
                return refuse();
            m_inBody = true;
            m_bodyLeft = m_contentLength;
            return;
        }
        return endRequest();
    }
    if (m_lines++ == 0)
        return; // the request line
    // A line folded onto the one before could hide a header from this count.
    if (line.startsWith(' ') || line.startsWith('\t'))
        return refuse();
    // Every header line names its header before a colon, within what is kept.
    const QByteArray name = headerName(line);
    if (name.isEmpty() || name == "transfer-encoding")
        return refuse();
    if (name == "content-length") {
        const qsizetype value = length > KeptLine
            ? -1
            : lengthValue(QByteArrayView(line).sliced(line.indexOf(':') + 1), m_limit);
        if (value < 0 || m_contentLength >= 0)
            return refuse();
        m_contentLength = value;
    }
}

void RequestFraming::endRequest()
{
    ++m_whole;
    m_state = State::Idle;
    m_held = 0;
    m_inBody = false;
    m_bodyLeft = 0;
    m_lines = 0;
    m_contentLength = -1;
}

void RequestFraming::refuse()
{
    m_state = State::Refused;
    m_held = 0;
    m_line.clear();
}
