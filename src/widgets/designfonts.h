// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

// The fonts of the program's windows, mapped to what Debian ships: "MS Sans Serif"
// and "Small Fonts" are the bitmap faces of fonts-wine (outside fontconfig's path,
// so they are registered here), "Arial" and "Arial Narrow" resolve to Liberation
// Sans and Liberation Sans Narrow (same metrics), "Comic Sans MS" to Comic Neue.
// When a face is missing Qt's usual substitution picks a close one of the same
// size and weight. On a high-density desktop (a device pixel ratio other than 1)
// the bitmap faces cannot be drawn, and their substitutes take their place at
// the same point sizes.
namespace DesignFonts {

// Registers the faces, looked up in wine/fonts/ of the system's data folders, and
// the substitutions. Cheap after the first call.
void load();

QFont smallFonts(); // "Small Fonts" 6.75 pt
QFont sansSerif(bool bold = false, double points = 8.25); // "MS Sans Serif"
QFont arial(bool bold = false, double points = 8.25); // "Arial"
QFont arialNarrow(bool bold = false, double points = 8.25); // "Arial Narrow"
QFont comic(bool bold = false, double points = 8.25); // "Comic Sans MS"

// Gives a control its design font. A control that already inherits that font
// from its container is left alone: setting a font costs a resolve and an event
// for every child, and a window has hundreds of controls.
void apply(QWidget *widget, const QFont &font);

} // namespace DesignFonts
