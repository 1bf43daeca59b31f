// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps the table's screen awake while a game is played: from START on, the
// desktop is asked not to blank the screen or sleep (ScreenSaverInhibitor),
// and it may again
//   - on New Game, or any game not started taking the game's place;
//   - when the game has been saved to a file (or loaded from one) and nothing
//     has changed since for an hour; the next change holds the screen again;
//   - when it is turned off (Options > Keep the Screen Awake), and at exit.
// A change of the planet panel's view alone is no change here: it is not one
// of the game's either, and Save would not keep it.

#include "model/sessionchange.h"
#include "session/screensaverinhibitor.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class GameSession;

class ScreenAwake : public QObject
{
    Q_OBJECT

public:
    // Follows the session from now on, which must outlive its changes here.
    explicit ScreenAwake(GameSession &session, QObject *parent = nullptr,
                         ScreenSaverInhibitor::BusOpener openBus = &QDBusConnection::sessionBus);

    // On unless set.
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    // How long a saved game stays unchanged before the screen may sleep: an
    // hour unless set.
    void setIdleTime(std::chrono::milliseconds time) { m_idle.setInterval(time); }
    // The program ends: the screen may sleep, whatever comes after.
    void letGo();
    // The desktop is asked to keep the screen awake.
    bool holding() const { return m_inhibitor.holding(); }

private:
    void follow(const SessionChange &change);
    void saved();
    void update();

    GameSession &m_session;
    ScreenSaverInhibitor m_inhibitor;
    QTimer m_idle; // runs from the save or load while nothing changes
    bool m_enabled = true;
    bool m_idled = false; // the saved game has been left unchanged for the idle time
    bool m_ended = false;
};
