// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TechForm2, the flowchart of the "Hope's End" technology tree (24 technologies).
//
// Opened modally from the main window's "Hope's End" item (F6), over the main
// window's top-left corner; it takes nothing and returns nothing:
//     TechForm2 chart(this);
//     chart.exec();

#include "dialogs/techchart.h"

class TechForm2 : public TechChart
{
    Q_OBJECT

public:
    explicit TechForm2(QWidget *parent = nullptr);
};
