// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one part of the phones' server that differs between the versions of Qt
// HTTP Server: the socket a request came on, which a stream of events is then
// written to directly. Qt 6.4 gives it from the responder; from 6.5 on the
// responder keeps it to itself, and the request names the peer it came from.

class BoundedTcpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QTcpSocket;

// The socket carrying `request`, or nullptr.
QTcpSocket *streamSocket(const QHttpServerRequest &request, const QHttpServerResponder &responder,
                         const BoundedTcpServer &connections);
