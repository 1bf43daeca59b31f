// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stand-in for the desktop's screen saver on a private session bus (the
// suites that use it run under dbus-run-session: PRIVATEBUS in
// tests/CMakeLists.txt). On a connection of its own it takes the name
// org.freedesktop.ScreenSaver at /org/freedesktop/ScreenSaver and /ScreenSaver,
// answers Inhibit as it is told, and records every Inhibit and UnInhibit.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class StandInScreenSaver : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    enum class Answer {
        Cookie, // at once
        Error, // org.freedesktop.DBus.Error.Failed
        NotACookie, // a text
        Later, // when answerHeldBack() is called, or never
    };
    Q_ENUM(Answer)

    // `name` names its connection; its cookies count from `firstCookie`, so
    // that two stand-ins one after the other hand out different ones.
    explicit StandInScreenSaver(QString name = QStringLiteral("standin"), uint firstCookie = 100)
        : m_name(std::move(name))
        , m_next(firstCookie)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name);
        m_onBus = bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), this,
                                     QDBusConnection::ExportAllSlots)
            && bus.registerObject(QStringLiteral("/ScreenSaver"), this,
                                  QDBusConnection::ExportAllSlots)
            && bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }
    ~StandInScreenSaver() override { leave(); }
    StandInScreenSaver(const StandInScreenSaver &) = delete;
    StandInScreenSaver &operator=(const StandInScreenSaver &) = delete;

    // It holds the name on the bus.
    bool onBus() const { return m_onBus; }

    // Leaves the bus at once, with any call it has not answered.
    void leave()
    {
        if (!std::exchange(m_onBus, false))
            return;
        m_heldBack.clear();
        QDBusConnection::disconnectFromBus(m_name);
    }

    // Answers the calls held back (Later), each with a cookie.
    void answerHeldBack()
    {
        for (const QDBusMessage &call : std::exchange(m_heldBack, {}))
            QDBusConnection(m_name).send(call.createReply(QVariant::fromValue(takeCookie())));
    }

    Answer answer = Answer::Cookie;
    QList<uint> given; // the cookies handed out, in order
    QList<uint> takenBack; // UnInhibit's cookies, in order
    QStringList reasons; // each Inhibit's reason, in order

public slots:
    uint Inhibit(const QString &application, const QString &reason)
    {
        Q_UNUSED(application)
        reasons << reason;
        switch (answer) {
        case Answer::Cookie:
            return takeCookie();
        case Answer::Error:
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
            return 0;
        case Answer::NotACookie:
            setDelayedReply(true);
            connection().send(message().createReply(QStringLiteral("not a cookie")));
            return 0;
        case Answer::Later:
            setDelayedReply(true);
            m_heldBack << message();
            return 0;
        }
        return 0;
    }

    void UnInhibit(uint cookie) { takenBack << cookie; }

private:
    uint takeCookie()
    {
        given << m_next;
        return m_next++;
    }

    QString m_name;
    uint m_next;
    bool m_onBus = false;
    QList<QDBusMessage> m_heldBack;
};

// Returns once every call `bus` sent before it has reached the bus and what
// answers there (the stand-in, or the bus itself when it is gone): one
// connection's calls arrive in the order they were sent. Events are handled
// meanwhile, so the stand-in in this process can answer.
inline bool callsArrived(const QDBusConnection &bus)
{
    const bool standIn
        = bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver"));
    const QDBusMessage call = standIn
        ? QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                         QStringLiteral("/org/freedesktop/ScreenSaver"),
                                         QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                         QStringLiteral("Introspect"))
        : QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    return bus.call(call, QDBus::BlockWithGui, 60000).type() == QDBusMessage::ReplyMessage;
}
