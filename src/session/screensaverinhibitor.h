// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks the desktop not to blank the screen or sleep, and lets it again, through
// its screen saver on the session bus (org.freedesktop.ScreenSaver at
// /org/freedesktop/ScreenSaver):
//
//   hold()      Inhibit(application, reason) -> a cookie
//   hold()      nothing more: one cookie at a time
//   release()   UnInhibit(cookie)
//
// Nothing waits on the bus: it is reached on the first hold(), never before,
// and every call is asynchronous. Where there is no bus or no screen saver, or
// it answers with an error, with anything but a cookie or not at all, nothing
// is said and the screen is simply not held; it is asked again after the next
// release() and hold(), or when a screen saver comes onto the bus.
//
// Every cookie is given back once: one that arrives after release() (or after
// this object is gone) is given back at once, and one whose screen saver has
// left the bus is forgotten, since a screen saver that comes back knows it no
// more and may hand the same number to another program.

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

class ScreenSaverInhibitor : public QObject
{
    Q_OBJECT

public:
    // How the bus is reached on the first hold(): the session bus unless given.
    using BusOpener = std::function<QDBusConnection()>;

    // `application` and `reason` are what the desktop shows of the hold.
    ScreenSaverInhibitor(QString application, QString reason, QObject *parent = nullptr,
                         BusOpener openBus = &QDBusConnection::sessionBus);
    // Releases.
    ~ScreenSaverInhibitor() override;
    ScreenSaverInhibitor(const ScreenSaverInhibitor &) = delete;
    ScreenSaverInhibitor &operator=(const ScreenSaverInhibitor &) = delete;

    void hold();
    void release();
    // A hold is asked for (whatever the desktop did with it).
    bool holding() const { return m_wanted; }
    // The desktop holds the screen for us: a cookie is in hand.
    bool held() const { return m_cookie.has_value(); }

private:
    void ask();
    void answered(QDBusPendingCallWatcher *call);
    void serviceCame();
    void serviceLeft();

    QString m_application;
    QString m_reason;
    BusOpener m_openBus;
    std::optional<QDBusConnection> m_bus; // from the first hold()
    QDBusServiceWatcher *m_service = nullptr; // while the bus is connected
    QPointer<QDBusPendingCallWatcher> m_asking; // an Inhibit not answered yet
    // A screen saver came while an Inhibit was on its way, perhaps to the one
    // before it or to none: should that one come back empty, the new one is asked.
    bool m_askAgain = false;
    std::optional<uint> m_cookie;
    bool m_wanted = false;
};
