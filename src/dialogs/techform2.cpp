// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/techform2.h"

// Passes the expansion tree's design to TechChart and adds nothing itself.
TechForm2::TechForm2(QWidget *parent)
    : TechChart(hopesEndTechChart(), parent)
{
}
