// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "findcontrol.h"
#include "model/gamemodel.h"
#include "planets/planetpanel.h"
#include "widgets/designlabel.h"

#include <QScrollBar>
#include <QString>

// The planet panel's controls, found by name in the panel or in the window that
// holds it, as tests find every other control.
inline DesignLabel *planetName(const QObject &window, int row) // 0..11
{
    return control<DesignLabel>(window, "InvasionPlanet", row);
}

inline DesignLabel *resourceInfluence(const QObject &window, int row) // 0..11
{
    return control<DesignLabel>(window, "InvasionResInf", row);
}

inline DesignLabel *ownerLabel(const QObject &window, int index) // 0..10, 20 "All planets"
{
    return control<DesignLabel>(window, "InvasionPlayer", index);
}

inline QScrollBar *planetScroller(const QObject &window)
{
    return control<QScrollBar>(window, QStringLiteral("PlanetScroller"));
}

// The catalogue slot of the planet a row offers, as the user finds it: the row
// can be given (it opens the "Give to" menu) and shows that planet's name.
// EmptyRow for a row with nothing to give; -1 for a name the catalogue lacks.
inline int shownSlot(const QObject &window, const GameModel &game, int row)
{
    const DesignLabel *name = planetName(window, row);
    if (!name->opensMenu())
        return PlanetPanel::EmptyRow;
    for (int slot = 0; slot < game.PlanetCount; ++slot) {
        if (QString::fromStdString(game.Planets[std::size_t(slot)].Name) == name->text())
            return slot;
    }
    return -1;
}
