// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's keys that jump between its panels, so that no panel is
// more than one key away:
//     Ctrl+1  the set-up panel's first control before START (the number of
//             players), the turn-order panel after it
//     Ctrl+2  the first control of player 1's column
//     Ctrl+3  the planet panel's row that last had the keyboard, else its first
//             row; nothing before START, while the set-up panel covers it
//     Ctrl+4  the trade panel's first control
// "First" is the first that Tab reaches. The focus moves as a Tab move does,
// so a screen reader says where it went. The keys belong to the main window
// alone: the notes and the dice roller keep theirs.

#include <QObject>

#include <functional>

class QAction;
class QWidget;

class PanelKeys : public QObject
{
    Q_OBJECT

public:
    struct Panels
    {
        QWidget *setup = nullptr;
        QWidget *ranking = nullptr;
        QWidget *planets = nullptr;
        QWidget *trade = nullptr;
        QWidget *columns = nullptr; // the area the player columns' controls lie in
        std::function<bool()> started; // whether the game is past START
    };

    // Adds the keys to the window.
    PanelKeys(QWidget *window, Panels panels);

    // The control that Ctrl+key gives the keyboard to now (key 1..4), or nullptr.
    QWidget *target(int key) const;

private:
    // The first control of the window's Tab chain for which `in` holds.
    QWidget *firstStop(const std::function<bool(const QWidget *)> &in) const;
    static bool isStop(const QWidget *w);

    QWidget *m_window = nullptr;
    Panels m_panels;
};
