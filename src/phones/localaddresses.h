// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The machine's own addresses that a phone on the same network can reach
// (TablePhones::localAddresses): those of the interfaces that are up, not the
// loopback and not link-local IPv6 (a phone cannot be sent to one without its
// interface). The address the default route leaves from comes first, then
// the other IPv4 addresses, then IPv6, each group in the system's order.
//
//   on Wi-Fi 192.168.1.5 and a cable 10.0.0.2, the default route on Wi-Fi,
//   and 2001:db8::5 on the Wi-Fi:   {"192.168.1.5", "10.0.0.2", "2001:db8::5"}
//   on no network:                  {}

#include <QStringList>

QStringList localAddresses();
