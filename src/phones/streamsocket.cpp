// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/streamsocket.h"

#include "phones/boundedtcpserver.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QtGlobal>

// Picks the socket lookup at compile time by Qt version; each branch leaves some parameters
// unused, hence their marks.
QTcpSocket *streamSocket([[maybe_unused]] const QHttpServerRequest &request,
                         [[maybe_unused]] const QHttpServerResponder &responder,
                         [[maybe_unused]] const BoundedTcpServer &connections)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    return responder.socket();
#else
    // Address and port together name the peer, since connections from one address differ by port.
    return connections.connectionFrom(request.remoteAddress(), request.remotePort());
#endif
}
