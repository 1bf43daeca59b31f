// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tests share: finding a control by its objectName and working
// a scroll bar the way the user does, with a click on one of its arrows.

#include "findcontrol.h"

#include <QApplication>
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

// Walks the keyboard focus with Tab, from wherever it is in the window, until
// `target` has it; false when a round of the window's tab stops never reaches it.
inline bool tabTo(QWidget *window, QWidget *target)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    for (int presses = 0; presses < 32; ++presses) {
        if (QApplication::focusWidget() == target)
            return true;
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return false;
}
