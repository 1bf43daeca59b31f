// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own look (widgets/: DesignFonts, toQColor, contrastRatio) as
// the table's plugins take it (table/tablelook.h).

#include "table/tablelook.h"

// The one look, for the program's life.
const TableLook &programLook();
