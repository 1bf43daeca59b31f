// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phones' page lives in a Qt plugin of its own (libquellar-phones.so),
// loaded when the table first opens "Phones at the Table...": Qt Network, Qt
// HTTP Server and the QR codes cost a start nothing until then. The program
// reaches it only through these two interfaces (phonesloader.h) and hands it
// values: the page and each snapshot of the standings are made by the
// program (phonespage.h, phonessnapshot.h), once per change, and the plugin
// sends the same bytes to every phone. The plugin links nothing of the program.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <functional>
#include <memory>

// The page's server, read-only: it serves the page, the standings as JSON and
// as a stream of events, to whoever knows the token, and nothing else.
class PhonesServer
{
public:
    struct Settings
    {
        QString address; // the machine's own address to listen on: "192.168.1.5", "::1"
        quint16 port = 0; // 0: any the system gives
        QByteArray token; // the first part of every path; URL-safe
        QByteArray page; // the whole page, HTML
    };

    virtual ~PhonesServer() = default;

    // Serves from now on; the port it listens on, or 0 with the reason in one
    // line in `why`. A server that serves stops first.
    virtual quint16 start(const Settings &settings, QString *why) = 0;
    // Ends every connection and listens no more.
    virtual void stop() = 0;
    virtual bool serving() const = 0;
    // The standings as every phone is to see them now (JSON): sent at once to
    // every stream, and to each that connects later.
    virtual void publish(const QByteArray &snapshot) = 0;
    // The phones following the stream now.
    virtual int phones() const = 0;
    // `heard` is called with the number of phones whenever it changes.
    virtual void onPhonesChanged(std::function<void(int)> heard) = 0;
};

class TablePhones
{
public:
    virtual ~TablePhones() = default;

    // The machine's own addresses a phone on the same network can reach: the
    // one of the default route first, then the others; no loopback, no
    // link-local IPv6 address. Empty on a machine on no network.
    virtual QStringList localAddresses() const = 0;
    // `text` as a QR code, black on white with its quiet zone, one pixel a module.
    virtual QImage qrCode(const QString &text) const = 0;
    // A new server, not serving yet.
    virtual std::unique_ptr<PhonesServer> newServer() const = 0;
};

// The interface's name and version. The number goes up whenever these
// interfaces change in a way an older plugin would misread, so that the program
// refuses a plugin left from another version rather than run it.
#define TablePhones_iid "org.example.quellarmanager.TablePhones/1"
Q_DECLARE_INTERFACE(TablePhones, TablePhones_iid)
