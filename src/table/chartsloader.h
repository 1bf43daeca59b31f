// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads the charts' library (tablecharts.h) on first use: beside the program
// in the build tree, or in its installed folder. Once loaded it stays.

#include <QString>

class TableCharts;

// The charts, or nullptr with the reason in one line in `why`.
TableCharts *loadTableCharts(QString *why);
