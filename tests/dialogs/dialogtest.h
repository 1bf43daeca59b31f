// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: finding a control by its objectName and working
// a scroll bar the way the user does, with a click on one of its arrows.

#include "findcontrol.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Clicks the upper arrow (Qt's sub-line) or the lower one (add-line).
enum class Arrow { Up, Down };

inline void clickArrow(QScrollBar *bar, Arrow arrow)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect rect = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option,
        arrow == Arrow::Up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, rect.center());
}
