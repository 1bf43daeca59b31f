// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the plugins that the table loads (the score charts and printing) take
// from the program's look. They link no part of the program's widgets: the
// fonts, the desktop's colours and the contrast of two colours are the
// program's one copy, asked for through this interface (the program's side is
// table/programlook.h). A plugin keeps the reference it is given; the program's
// look outlives every plugin. Assistive technology needs nothing of it: the
// program installs its accessible interfaces once for the whole process
// (widgets/accessibility.h), and they serve a plugin's windows as any other;
// a plugin installs none of its own.

#include "model/colour.h"

#include <QColor>
#include <QFont>

class TableLook
{
public:
    // The windows' "Arial", bold or not, at `points`, as the program's fonts
    // resolve it on this desktop.
    virtual QFont arial(bool bold, double points) const = 0;
    // A stored colour (a player's, or one of the desktop's) as the desktop shows it.
    virtual QColor shown(const Colour &colour) const = 0;
    // How well two colours stand apart: 1 (the same) .. 21 (black on white).
    virtual double contrastRatio(const QColor &a, const QColor &b) const = 0;

protected:
    ~TableLook() = default;
};
