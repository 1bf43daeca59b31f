// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the drag of a planet row carries: the row, in data of the program's own
// type, so that only a drag from the planet panel gives a planet.

#include <QString>

class QMimeData;

namespace PlanetDrag {

QString mimeType();
// New data for a drag of `row` (the drag takes it over).
QMimeData *data(int row);
// The row the data carries: -1 when it is not a planet row of ours.
int row(const QMimeData *data, int rows);

} // namespace PlanetDrag
