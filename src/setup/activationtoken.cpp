// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/activationtoken.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {

constexpr char WaylandToken[] = "XDG_ACTIVATION_TOKEN";
constexpr char StartupId[] = "DESKTOP_STARTUP_ID";

// X11 ignores a request for the focus stamped earlier than the last change of
// the focus, and Qt stamps it with the time of the last event it saw, which may
// be long ago in a copy that sat in the background. Its own request brings in a
// newer event, so asked again shortly after, it holds. Asked a few times at
// most: a window manager that refuses is not pressed further.
constexpr std::chrono::milliseconds ActivationRetry {100};
constexpr int ActivationRetries = 10;

void activateAgain(const QPointer<QWidget> &window, int left)
{
    QTimer::singleShot(ActivationRetry, window.data(), [window, left] {
        if (!window || window->isActiveWindow() || left == 0)
            return;
        window->activateWindow();
        activateAgain(window, left - 1);
    });
}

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
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        activateAgain(window, ActivationRetries);
}
