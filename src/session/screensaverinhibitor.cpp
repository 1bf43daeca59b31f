// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/screensaverinhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>

#include <utility>

namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, Path, Service, method);
}

// The cookie an answer to Inhibit carries; none for an error or any other answer.
std::optional<uint> cookieOf(const QDBusPendingCallWatcher &call)
{
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("u"))
        return std::nullopt;
    return reply.arguments().constFirst().toUInt();
}

// No answer is awaited: there is nothing to do about one.
void giveBack(const QDBusConnection &bus, uint cookie)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    bus.send(call);
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QString application, QString reason, QObject *parent,
                                           BusOpener openBus)
    : QObject(parent)
    , m_application(std::move(application))
    , m_reason(std::move(reason))
    , m_openBus(std::move(openBus))
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    release();
    // An Inhibit still on its way outlives this object long enough to give
    // its cookie back; at the program's very end the bus leaving does it.
    if (QCoreApplication *app = QCoreApplication::instance(); m_asking && app) {
        QDBusPendingCallWatcher *call = m_asking;
        disconnect(call, nullptr, this, nullptr);
        call->setParent(app);
        connect(call, &QDBusPendingCallWatcher::finished, app,
                [bus = *m_bus](QDBusPendingCallWatcher *answered) {
                    if (const std::optional<uint> cookie = cookieOf(*answered))
                        giveBack(bus, *cookie);
                    answered->deleteLater();
                });
    }
}

void ScreenSaverInhibitor::hold()
{
    if (std::exchange(m_wanted, true))
        return;
    if (!m_bus) {
        m_bus = m_openBus();
        if (m_bus->isConnected()) {
            m_service = new QDBusServiceWatcher(Service, *m_bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
            connect(m_service, &QDBusServiceWatcher::serviceOwnerChanged, this,
                    [this](const QString &, const QString &before, const QString &after) {
                        if (!before.isEmpty())
                            serviceLeft();
                        if (!after.isEmpty())
                            serviceCame();
                    });
        }
    }
    if (!m_cookie && !m_asking)
        ask();
}

void ScreenSaverInhibitor::release()
{
    m_wanted = false;
    // A cookie still on its way is given back as it comes.
    if (m_cookie)
        giveBack(*m_bus, *std::exchange(m_cookie, std::nullopt));
}

void ScreenSaverInhibitor::ask()
{
    // A bus that is not there answers nothing, not even an error.
    if (!m_bus->isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << m_application << m_reason;
    // The call gives up after D-Bus's usual 25 seconds without an answer.
    m_asking = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(m_asking, &QDBusPendingCallWatcher::finished, this, &ScreenSaverInhibitor::answered);
}

void ScreenSaverInhibitor::answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    if (call == m_asking)
        m_asking = nullptr;
    const std::optional<uint> cookie = cookieOf(*call);
    if (!cookie) {
        if (std::exchange(m_askAgain, false) && m_wanted && !m_cookie)
            ask();
        return;
    }
    m_askAgain = false;
    if (m_wanted && !m_cookie)
        m_cookie = cookie;
    else
        giveBack(*m_bus, *cookie);
}

void ScreenSaverInhibitor::serviceCame()
{
    if (m_asking)
        m_askAgain = true;
    else if (m_wanted && !m_cookie)
        ask();
}

void ScreenSaverInhibitor::serviceLeft()
{
    m_cookie.reset();
}
