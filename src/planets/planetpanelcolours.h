// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The planet panel's colours: its face and text are the desktop's, the view's
// owner is yellow, and a drag lights the planet and the owner under it red. The
// text on a colour of the panel's own is the desktop's where it reads there.

#include "model/colour.h"
#include "widgets/contrast.h"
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

// The text on a label's background, the panel's face or a colour of its own.
inline QColor textOn(const QColor &back)
{
    return desktopTextOn(back, normalText());
}

inline const QColor ViewYellow(0xFF, 0xFF, 0x00);
inline const QColor DragRed(0xFF, 0x00, 0x00);

} // namespace PlanetPanelColours
