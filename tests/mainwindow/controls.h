// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "findcontrol.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>

// Chooses a race from player i's open race list with the keyboard, as a user does.
inline void chooseRace(const QObject &window, int i, const QString &race)
{
    auto *list = control<QComboBox>(window, "Race", i);
    const int index = list->findText(race, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("race %s is not listed", qPrintable(race));
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
}

// Answers the next message box with the given button, keeping its text in `text`.
inline void answerNext(QObject *context, QMessageBox::StandardButton button,
                       QString *text = nullptr)
{
    QTimer::singleShot(0, context, [button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}
