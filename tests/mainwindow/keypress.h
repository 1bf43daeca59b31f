// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// The widget the keyboard reaches: the open popup's focus (a menu, a list), the
// focus widget of the active window, or that window when nothing in it has it.
inline QWidget *focused()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// Presses a key on the widget the keyboard reaches; false when nothing has it.
inline bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused();
    if (!target) {
        qWarning("nothing has the keyboard focus");
        return false;
    }
    QTest::keyClick(target, Qt::Key(key), modifiers);
    return true;
}

// The focus widget, or the control it belongs to (a list's edit field).
inline QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}
