// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/screenawake.h"

#include "session/gamesession.h"

#include <QGuiApplication>

using namespace std::chrono_literals;

// Gathers the session's signals, the idle timer and the on/off switch into a few flags, from which
// update() decides whether to hold the screen. Each event sets its flag first and then calls
// update(). Repeated calls are harmless, since a second hold() asks for nothing more.
ScreenAwake::ScreenAwake(GameSession &session, QObject *parent,
                         ScreenSaverInhibitor::BusOpener openBus)
    : QObject(parent)
    , m_session(session)
    , m_inhibitor(QGuiApplication::applicationDisplayName(), tr("A game is in progress"), this,
                  std::move(openBus))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(1h);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        m_idled = true;
        update();
    });
    connect(&session, &GameSession::changed, this, &ScreenAwake::follow);
    // A save that failed, or that a change overtook, leaves the game unsaved.
    connect(&session, &GameSession::saved, this, [this](const QString &problem) {
        if (problem.isEmpty() && !m_session.unsaved())
            saved();
    });
    update();
}

void ScreenAwake::setEnabled(bool on)
{
    m_enabled = on;
    update();
}

void ScreenAwake::letGo()
{
    // Nothing clears this again, so later signals or setEnabled(true) cannot renew the hold.
    m_ended = true;
    update();
}

void ScreenAwake::follow(const SessionChange &change)
{
    if (m_session.unsaved()) {
        m_idle.stop();
        m_idled = false;
    } else if (change.kind == SessionChange::Kind::Replaced) {
        // A game loaded, or begun anew, is as a game just saved.
        saved();
        return;
    }
    // A change that leaves the game saved gets here with the timer untouched, so the hour runs on.
    update();
}

void ScreenAwake::saved()
{
    m_idled = false;
    // Restarts a running timer: saved again after 40 minutes, the screen is held until minute 100.
    m_idle.start();
    update();
}

void ScreenAwake::update()
{
    if (m_enabled && !m_ended && !m_idled && m_session.game().Started)
        m_inhibitor.hold();
    else
        m_inhibitor.release();
}
