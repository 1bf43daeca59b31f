// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "findcontrol.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QObject>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <iterator>

// Sets the number of players as the user does, with the set-up panel's bar
// (which counts downwards).
inline void choosePlayers(const QObject &window, int players)
{
    control<QScrollBar>(window, QStringLiteral("PlayNumScroll"))->setValue(11 - players);
}

// The control arrays of a player column. A column's controls are built when the
// number of players first reaches it; until then it has none of them and counts
// as hidden.
inline bool isColumnControl(const char *name)
{
    static const char *const names[] = {
        "PlayerName",      "StatLine",        "RaceLabel",     "Race",
        "PlayerResources", "PlayerInfluence", "PlayerPlanets", "PlayerCredits",
        "PlayerGreenTech", "PlayerBlueTech",  "PlayerRedTech", "PlayerYellowTech",
        "SpaceDocks",      "DockScroll",      "Enviro",        "SarweenTools",
        "Micro",
    };
    return std::any_of(std::begin(names), std::end(names),
                       [name](const char *column) { return std::strcmp(name, column) == 0; });
}

// The player of a player column's control "Name(i)", or 0 for any other control.
inline int columnPlayer(const QString &objectName)
{
    const qsizetype open = objectName.indexOf(QLatin1Char('('));
    if (open < 0 || !isColumnControl(qPrintable(objectName.left(open))))
        return 0;
    return objectName.mid(open + 1).chopped(1).toInt();
}

inline bool columnBuilt(const QObject &window, int player)
{
    return window.findChild<QWidget *>(QStringLiteral("PlayerName(%1)").arg(player)) != nullptr;
}

// Whether name(index) is out of the user's sight: hidden, or a control of a player
// column not built yet. Any other missing control ends the test run.
inline bool isHidden(const QObject &window, const char *name, int index)
{
    if (isColumnControl(name) && !columnBuilt(window, index)
        && !window.findChild<QWidget *>(
            QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index)))
        return true;
    return control(window, name, index)->isHidden();
}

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

// The same for a message box that comes once the event loop has run a while
// (after a read off the GUI thread): answers the first one that comes, within
// the life of `context`.
inline void answerWhenAsked(QObject *context, QMessageBox::StandardButton button,
                            QString *text = nullptr)
{
    auto *waiting = new QTimer(context);
    waiting->setInterval(5);
    QObject::connect(waiting, &QTimer::timeout, context, [waiting, button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        waiting->deleteLater();
        waiting->stop();
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
    waiting->start();
}
