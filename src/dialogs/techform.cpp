// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/techform.h"

// Passes the standard tree's design to TechChart and adds nothing itself.
TechForm::TechForm(QWidget *parent)
    : TechChart(standardTechChart(), parent)
{
}
