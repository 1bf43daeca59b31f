// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The phones' page as the table windows' controller runs it: the window
// "Phones at the Table", the server in the phones' plugin (loaded when the
// window first opens), and what it serves. Each Start draws a new token, so a
// page once stopped is gone for good; the port is the one the system gave the
// first time, kept in the settings and asked for again at every Start, and
// another is taken (and kept) only when it is in use. Stop and the end of the
// program end every connection; a new or loaded game goes on being served.
// The menu item's check mark shows while the page is served.

#include "model/gamemodel.h"
#include "model/standings.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class PhonesServer;
class PhonesWindow;
class QAction;
class QWidget;
class TablePhones;

class PhonesControl : public QObject
{
    Q_OBJECT

public:
    // The window opens over `window` and shares its `keys`.
    PhonesControl(QWidget *window, QList<QAction *> keys);
    ~PhonesControl() override;

    // The menu item that opens the window and shows the check mark.
    void setMenuItem(QAction *item);

    // "Phones at the Table...": opens the window, loading the plugin first; a
    // plugin that cannot be loaded is said in a message.
    void Phones_Click();
    bool serving() const;
    // Serves on `address` (one of the machine's own); false, said in the
    // window, when it cannot.
    bool start(const QString &address);
    void stop();

    // The standings the phones are to see now (sent only while serving).
    void showStandings(const GameModel &game, const Standings &standings, const QString &lastName,
                       const QDateTime &lastMade);

    // The page's address while serving, else "".
    QString url() const { return m_url; }

    // The settings key that keeps the port.
    static constexpr const char *PortKey = "phones/port";

signals:
    // Serving started (with the page to be given the standings at once) or stopped.
    void servingChanged(bool serving);

private:
    void showState();

    QWidget *m_window;
    QList<QAction *> m_keys;
    QPointer<QAction> m_item;
    QPointer<PhonesWindow> m_form;
    TablePhones *m_phones = nullptr; // the plugin, once loaded
    std::unique_ptr<PhonesServer> m_server;
    QString m_url;
    QImage m_code;
};

// A new token for the page's address: 160 bits from the system's random
// source, in the 27 URL-safe characters of base64url.
QByteArray newPhonesToken();
// The page's address: "http://192.168.1.5:8080/<token>/", "http://[2001:db8::5]:8080/<token>/".
QString phonesUrl(const QString &address, quint16 port, const QByteArray &token);
