// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An evening at the table, played through the real main window as the person
// who runs it plays: ten players with a race each, START, then a mix of
// actions drawn from a seeded generator (planets changing hands, space docks,
// technology boxes, trade agreements made and broken, the laws, the cost
// modifiers, a scroll of the planet list, some Undo and Redo). Each action goes
// through the control a user would use (a drop on an owner, a click, a scroll
// bar, a menu item, the modifiers' dialog), so every step is the one the window
// makes. The same seed plays the same evening.
//
//   EveningPlay play(window, 7);
//   play.setUp();
//   while (window.session().steps().size() < 5000)
//       play.playOne();

#include "model/gamemodel.h"

#include <QRandomGenerator>

#include <array>
#include <vector>

class Corvane;
class QAbstractButton;
class QAction;
class QScrollBar;
class QWidget;

// Keeps the offscreen platform's notes of what it cannot do (raise a window,
// hint its size) off the terminal, where the figures go.
void quietPlatformNotes();

// The shipped planet list (data/Original.pln), which the games are played
// and read with.
std::vector<PlanetRecord> shippedPlanets();

class EveningPlay
{
public:
    // The kinds of action; Quick are those with no dialog and no undo, whose
    // cost is what a click costs.
    enum class Action {
        Planet, // a planet row dropped on an owner (a player or neutral)
        Docks, // one space dock more or fewer
        Box, // a technology box ticked or cleared
        Agreement, // one click of the trade panel: Add or Remove, then two players
        Law, // Labour Union, Tavrin house rules, Free Trade or Trade Restrictions
        Scroll, // the planet list scrolled a row (a view, not a step)
        Modifier, // a colour's cost shifted in the modifiers' dialog
        Undo,
        Redo,
    };
    static constexpr std::array<Action, 5> Quick {Action::Planet, Action::Docks, Action::Box,
                                                  Action::Agreement, Action::Law};

    // `window` must stay open while this plays.
    EveningPlay(Corvane &window, quint32 seed);

    // Ten players, a race each, START; then finds the controls.
    void setUp();
    // Finds the controls of a game of ten players (one loaded, say): before
    // any clock starts, since looking one up among the window's widgets is the
    // player's work, not the program's.
    void findControls();
    // One action of the evening's mix, drawn from the seed; returns which.
    Action playOne();
    // One action of the given kind, its details drawn from the seed.
    void play(Action action);

    // Delivers what an action posted (the repaints, the windows following the
    // change) until a round of the event loop delivers nothing more.
    static void settle();

private:
    void clickAgreement();
    void shiftModifier();

    Corvane &m_window;
    QRandomGenerator m_random;
    std::array<QScrollBar *, 11> m_docks {}; // 1..10
    std::array<QAbstractButton *, 30> m_boxes {}; // three a player
    QScrollBar *m_planetScroller = nullptr;
    std::array<QWidget *, 11> m_owners {}; // 0 = neutral, 1..10 the players
    QWidget *m_add = nullptr;
    QWidget *m_remove = nullptr;
    std::array<QWidget *, 11> m_traders {}; // 1..10
    std::array<QAction *, 4> m_laws {};
    QAction *m_modifiers = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    int m_agreementClick = 0; // where the trade panel's three clicks stand
};
