// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's leave for a started program to take the focus, and the running
// copy's window brought to the front with it.
//
// A launcher gives it in the environment: XDG_ACTIVATION_TOKEN on Wayland
// (single use: the first window activated with it spends it), DESKTOP_STARTUP_ID
// on X11. A second copy passes it to the running one with "come forward".
//
// What Qt 6.4 does with them: its Wayland plugin activates a window with
// XDG_ACTIVATION_TOKEN when it finds one in the environment at activateWindow()
// (and removes it), so the running copy puts the token there first. Its X11
// plugin reads DESKTOP_STARTUP_ID once, at start, for the first window shown, and
// offers no public way to give a window already shown another one; there the
// window is raised and activated as Qt does, which a window manager that guards
// against focus stealing may turn into a mark in the task bar.

#include <QByteArray>

class QWidget;

struct ActivationToken
{
    QByteArray value; // empty when the desktop gave none
    bool spendable = false; // XDG_ACTIVATION_TOKEN, taken out of the environment

    // Before the QApplication: a second copy's own message must not spend a
    // Wayland token meant for the running window. DESKTOP_STARTUP_ID stays, so
    // that Qt ends the launcher's busy cursor with the message it shows.
    static ActivationToken take();
    // This copy is the one that runs: its own window takes the token after all.
    void giveBack() const;
};

// Shows the window, out of the task bar if minimised, raised and active; a
// non-empty token is the desktop's leave to do so (see above).
void bringToFront(QWidget *window, const QByteArray &token = {});
