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
