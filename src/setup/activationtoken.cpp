// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/activationtoken.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

constexpr char WaylandToken[] = "XDG_ACTIVATION_TOKEN";
constexpr char StartupId[] = "DESKTOP_STARTUP_ID";

} // namespace

ActivationToken ActivationToken::take()
{
    ActivationToken token;
    token.value = qgetenv(WaylandToken);
    if (!token.value.isEmpty()) {
        token.spendable = true;
        qunsetenv(WaylandToken);
        return token;
    }
    token.value = qgetenv(StartupId);
    return token;
}

void ActivationToken::giveBack() const
{
    if (spendable)
        qputenv(WaylandToken, value);
}

void bringToFront(QWidget *window, const QByteArray &token)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    if (!token.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv(WaylandToken, token);
    window->activateWindow();
}
