// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/localaddresses.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QUdpSocket>

#include <algorithm>

namespace {

// The address this machine sends from towards `far`: connecting a UDP socket
// asks the system for its route and sends nothing. Null without a route.
QHostAddress routeTowards(const QHostAddress &far)
{
    QUdpSocket probe;
    probe.connectToHost(far, 9);
    return probe.waitForConnected(0) || probe.state() == QAbstractSocket::ConnectedState
        ? probe.localAddress()
        : QHostAddress();
}

} // namespace

QStringList localAddresses()
{
    QList<QHostAddress> found;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            QHostAddress ip = entry.ip();
            if (ip.isNull() || ip.isLoopback()
                || (ip.protocol() == QAbstractSocket::IPv6Protocol && ip.isLinkLocal()))
                continue;
            ip.setScopeId({});
            found << ip;
        }
    }
    // The documentation's own networks: no packet goes there, only the route is asked.
    const QList<QHostAddress> routes = {routeTowards(QHostAddress(QStringLiteral("192.0.2.1"))),
                                        routeTowards(QHostAddress(QStringLiteral("2001:db8::1")))};
    const auto rank = [&routes](const QHostAddress &ip) {
        if (std::find(routes.begin(), routes.end(), ip) != routes.end())
            return 0;
        return ip.protocol() == QAbstractSocket::IPv4Protocol ? 1 : 2;
    };
    std::stable_sort(
        found.begin(), found.end(),
        [&rank](const QHostAddress &a, const QHostAddress &b) { return rank(a) < rank(b); });
    QStringList addresses;
    for (const QHostAddress &ip : found) {
        if (!addresses.contains(ip.toString()))
            addresses << ip.toString();
    }
    return addresses;
}
