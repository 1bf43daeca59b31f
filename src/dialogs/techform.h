// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TechForm, the flowchart of the standard technology tree (20 technologies).
//
// Opened modally from the main window's "Standard" item (F5), over the main
// window's top-left corner; it takes nothing and returns nothing:
//     TechForm chart(this);
//     chart.exec();

#include "dialogs/techchart.h"

class TechForm : public TechChart
{
    Q_OBJECT

public:
    explicit TechForm(QWidget *parent = nullptr);
};
