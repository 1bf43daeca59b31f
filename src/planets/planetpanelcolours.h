// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planet panel's colours: its face and text are the desktop's, the view's
// owner is yellow, and a drag lights the planet and the owner under it red.

#include "model/colour.h"
#include "widgets/designlabel.h"

#include <QColor>

namespace PlanetPanelColours {

inline QColor normalBack()
{
    return toQColor(Colour::buttonFace());
}

inline QColor normalText()
{
    return toQColor(Colour::windowText());
}

inline const QColor ViewYellow(0xFF, 0xFF, 0x00);
inline const QColor DragRed(0xFF, 0x00, 0x00);

} // namespace PlanetPanelColours
