// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows beside the main window and those the whole table looks at: the
// dice roller, the notes, Standings, History, Score Charts and the phones'
// page, each built when
// first opened, and what the table exports and prints. Every open window
// follows the session's one change signal; one opened late shows the session's
// game at once. A new window of this kind goes here, not into the main window.
//
// The dice roller, the notes and the table's windows stay open beside the main
// window and share its keys (`keys`).

#include "model/sessionchange.h"

#include <QList>
#include <QObject>
#include <QPointer>

class DiceForm;
class GameSession;
class HistoryView;
class NoteForm;
class PhonesControl;
class QAction;
class QWidget;
class ScoreChartsWindow;
class StandingsWindow;
class TableCharts;
struct MainMenus;

class TableWindows : public QObject
{
    Q_OBJECT

public:
    // The session outlives the controller; the windows open over `window`.
    TableWindows(GameSession &session, QWidget *window, QList<QAction *> keys);

    // Connects the menus' entries for the windows, the exports and the print.
    void connectMenus(const MainMenus &menus);

    void Dice_Click();
    void Notes_Click();
    void ViewHistory_Click();
    void ViewStandings_Click();
    void ViewCharts_Click();
    void ExportStandings_Click();
    void ExportHistory_Click();
    void PrintStandings_Click();

    // Closes every other window of the main window: the dice roller first and
    // the notes last; never refused.
    void closeAll();

private:
    void follow(const SessionChange &change);
    void showStandings();
    // The charts' library, loaded on first use; nullptr, said in a message, when it cannot be.
    TableCharts *tableCharts();

    GameSession &m_session;
    QWidget *m_window;
    QList<QAction *> m_keys;
    QPointer<DiceForm> m_diceForm; // open from the first "Dice Roller" until closed
    QPointer<NoteForm> m_noteForm;
    QPointer<StandingsWindow> m_standings;
    QPointer<ScoreChartsWindow> m_chartsForm;
    QPointer<HistoryView> m_historyView;
    PhonesControl *m_phones; // the phones' page, served from Start to Stop
};
