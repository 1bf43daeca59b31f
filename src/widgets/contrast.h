// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How well a text stands out from what it stands on, as the web's accessibility
// guidelines measure it: relative luminance 0 (black) .. 1 (white), and the
// contrast ratio 1 (the same) .. 21 (black on white). Body text wants 4.5.
//
//   relativeLuminance(black) = 0, (white) = 1, (#808080) = 0.2159
//   contrastRatio(black, white) = 21, (white, #777777) = 4.48

#include <QColor>

double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);

// Black or white, whichever stands out more from `back`; never less than 4.58:1.
QColor textColourOn(const QColor &back);

// `text` where it stands out 4.5:1 from `back`, else black or white, whichever
// stands out more: a colour the window fixes on the desktop's face.
//
//   readableTextOn(white, #808080) = black   (grey would be 3.95:1)
//   readableTextOn(black, #C0C0C0) = #C0C0C0
QColor readableTextOn(const QColor &back, const QColor &text);

// The desktop's text colour on a colour the window fixes (a player's swatch, the
// planet panel's yellow): as readableTextOn, but also kept where it stands out
// as well as black would. The window's fixed colours were chosen for black text,
// so a desktop with black text sees them as it always did.
//
//   desktopTextOn(yellow, white)   = black   (white would be 1.07:1)
//   desktopTextOn(blue, white)     = white   (8.59:1)
//   desktopTextOn(#4040FF, black)  = black   (3.4:1, as it always was)
//   desktopTextOn(#4040FF, #202020) = white  (a dark grey is worse than black)
//
// Both work each pair out once and then look it up: labels ask at every refresh.
QColor desktopTextOn(const QColor &back, const QColor &desktopText);
