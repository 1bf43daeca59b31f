// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/corvane.h"
#include "widgets/designlabel.h"
#include "widgets/editablelist.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QRegularExpression>
#include <QStringList>

// Every control of the main window as the user sees it: text, colours, check
// mark, value, availability, visibility and italics, by objectName, sorted.
//
// With `inGameOnly` the controls of the player columns beyond the number of
// players in the game are left out: they are hidden, and what they would show
// once the number rises is recomputed then.
inline QStringList everything(const Corvane &window, bool inGameOnly = false)
{
    static const QRegularExpression columnControl(QStringLiteral(
        "^(PlayerName|StatLine|RaceLabel|Race|PlayerResources|PlayerInfluence|PlayerPlanets|"
        "PlayerCredits|PlayerGreenTech|PlayerBlueTech|PlayerRedTech|PlayerYellowTech|SpaceDocks|"
        "DockScroll|Enviro|SarweenTools|Micro|PolPlay|PRes|PInf|InvasionPlayer|TradePlayer)"
        "\\((\\d+)\\)$"));
    QStringList seen;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || w->window() != &window)
            continue; // the main window's own controls, not Qt's parts or other windows
        if (inGameOnly) {
            const QRegularExpressionMatch column = columnControl.match(w->objectName());
            if (column.hasMatch() && column.captured(2).toInt() > window.game().PlayerCount)
                continue;
        }
        QString line = QStringLiteral("%1 visible %2 enabled %3 italic %4")
                           .arg(w->objectName())
                           .arg(w->isVisibleTo(&window))
                           .arg(w->isEnabled())
                           .arg(w->font().italic());
        if (const auto *label = qobject_cast<const DesignLabel *>(w))
            line += QStringLiteral(" '%1' %2 on %3")
                        .arg(label->text(), label->textColour().name(), label->backColour().name());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            line += QStringLiteral(" '%1' checked %2").arg(button->text()).arg(button->isChecked());
        if (const auto *list = qobject_cast<const QComboBox *>(w)) {
            const auto *editable = qobject_cast<const EditableList *>(w);
            line += QStringLiteral(" '%1' of %2")
                        .arg(editable ? editable->shownText() : list->currentText())
                        .arg(list->count());
        }
        if (const auto *bar = qobject_cast<const QAbstractSlider *>(w))
            line += QStringLiteral(" value %1 of %2..%3")
                        .arg(bar->value())
                        .arg(bar->minimum())
                        .arg(bar->maximum());
        seen << line;
    }
    for (const QAction *action : window.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            seen << QStringLiteral("%1 checked %2 enabled %3")
                        .arg(action->objectName())
                        .arg(action->isChecked())
                        .arg(action->isEnabled());
    }
    seen.sort();
    return seen;
}
