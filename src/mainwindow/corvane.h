// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Corvane, the main window, is the composition root of the program: it builds the
// window from its parts, makes every connection, and turns each user action into
// one command of the game.
//
// The parts: the game (model/GameModel, every input, changed only by the
// game's commands in model/gamecommands.h, the trade selection in
// trade/TradeSelection and the planet hand-over in model/planetview.h); one
// PlayerColumn per player; the set-up panel (setup/SetupPanel); the turn-order panel
// (RankingPanel); the planet ownership panel (planets/PlanetPanel); the trade
// panel (trade/TradePanel); the table-side windows (dialogs/) and the windows the
// whole table sees (table/: the History), built when first opened; and the GameKeeper, which owns
// the history, the autosave, New, Save and Load. The parts speak values and signals; none changes
// the game itself.
//
// One event, end to end: the user drops the planet "Jord" on player 2's label in
// the planet panel -> the panel checks the drop and emits planetDropped(slot, 2)
// -> the window's handler opens a step of the keeper and runs the model's
// hand-over -> the step closes: the window refreshes once (UpdateValues: every
// figure computed from the game by computeStatistics, every column, the ranking,
// both panels), the step joins the history (Edit > Undo) and the game is handed
// to the autosave, which writes it off the GUI thread. No other path changes a
// figure.
//
// Positions are in the window's layout unit, device-independent pixels, so
// high-density screens scale.

#include "mainwindow/mainmenus.h"
#include "model/gamemodel.h"
#include "model/statistics.h"
#include "model/tradeselection.h"

#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include <array>
#include <functional>
#include <vector>

class DiceForm;
class GameKeeper;
class HistoryView;
class NoteForm;
class PlanetPanel;
class PlayerColumn;
class RankingPanel;
class ScoreChartsWindow;
class TableCharts;
class SetupPanel;
class StandingsWindow;
class TradePanel;
enum class TechCheck;

class Corvane : public QMainWindow
{
    Q_OBJECT

public:
    // The catalogue is the planet list read at start-up, at most 101 planets.
    explicit Corvane(const std::vector<PlanetRecord> &catalogue, QWidget *parent = nullptr);
    ~Corvane() override;

    const GameModel &game() const { return m_game; }
    // The game as the program starts it, with this window's planet catalogue.
    GameModel freshGame() const;
    // Shows a whole game in every window: it replaces the game in progress with
    // its history. The game must hold this window's planet catalogue.
    void showGame(const GameModel &game);

    // History, autosave and recovery, New, Save and Load.
    GameKeeper &keeper() { return *m_keeper; }
    QUndoStack *history();
    // See GameKeeper.
    void setAutosaveFolder(const QString &folder);
    void offerRecovery();
    void setGamesFolder(const QString &folder);

    // The one refresh: computes every figure from the game and shows the game in
    // every control of the window. Each user action runs it once.
    void UpdateValues();
    // Lays out every player control for PlayerCount players; columns above it
    // are hidden (or not built yet: a column is built when the number of players
    // first reaches it), and the race lists are gone once the game has started.
    void ArrangePlayerColumns();

signals:
    // The window shows the game as it now is (after each refresh).
    void refreshed();

protected:
    // The window icon is set just after the first paint.
    bool event(QEvent *event) override;
    // Closing the main window ends the program: every other window closes too.
    void closeEvent(QCloseEvent *event) override;

private:
    void connectMenus(const MainMenus &menus);
    void connectColumn(int i);
    // Shows the game: `whole` after it was replaced (start-up, undo, loading), when
    // the planet panel's view, the race lists and the notes are shown anew too.
    void refresh(bool whole);

    // Runs one user action: a step of the keeper around the command.
    void act(const QString &what, const std::function<void(GameModel &)> &command);
    QString playerCaption(int i) const;
    QString tradeStepName(int i) const;

    // The handlers of the window's controls, each one command of the game.
    void PlayNumScroll_Change(int players);
    void Option_Click(GameType type);
    void Race_Click(int i, const QString &race);
    void StartGameButton_Click();
    void TechBox_Click(int i, TechCheck box, bool ticked);
    void DockScroll_Change(int i, int docks);
    void SpaceDocks_Step(int i, int step);
    void MenuLabour_Click();
    void MenuTavrin_Click();
    void InvasionPlayer_Click(int index);
    void PlanetScroller_Change(int position);
    void InvasionPlayer_DragDrop(int slot, int target);
    void PlayerName_Click(int i);
    // The trade panel's buttons and labels and the Trade menu's laws.
    using TradeAction = std::function<TradeResult(TradeSelection &)>;
    void runTrade(const TradeAction &action, const QString &what);

    // The table-side windows. The dice roller and the notes stay open beside the
    // main window and share its keys (MainMenus::keys); the others are modal, and
    // give the keyboard back to the main window when they close.
    void Dice_Click();
    void Notes_Click();
    void ViewHistory_Click();
    void Stech_Click();
    void HTech_Click();
    void MenuTechMod_Click();
    void About_Click();
    // The standings: a window that follows the game, and its export to a file.
    void ViewStandings_Click();
    void showStandings();
    void ExportStandings_Click();
    // The windows for the whole table, non-modal, and what they export and print.
    void ViewCharts_Click();
    void ExportHistory_Click();
    void PrintStandings_Click();
    // The charts' library, loaded on first use; nullptr, said in a message, when it cannot be.
    TableCharts *tableCharts();
    void Quit_Click();
    // Closes every other window of the program; never refused.
    void Form_Unload();

    GameModel m_game;
    Statistics m_stats; // the figures last shown
    GameKeeper *m_keeper = nullptr;
    TradeSelection m_trade {m_game};

    std::array<PlayerColumn *, GameModel::MaxPlayers + 1> m_columns {}; // 1..10 are used
    SetupPanel *m_gameSetupPic = nullptr;
    RankingPanel *m_ranking = nullptr;
    PlanetPanel *m_invasionPic = nullptr;
    TradePanel *m_tradePic = nullptr;
    MainMenus m_menus;

    // What the last refresh laid out and showed, so that it does it again only
    // when the game asks for it: -1 until the first.
    int m_placedFor = -1; // PlayerCount
    int m_placedStarted = -1;
    int m_shownView = -1; // PanelPlayer
    bool m_iconAsked = false; // the window icon is on its way

    QPointer<DiceForm> m_diceForm; // open from the first "Dice Roller" until closed
    QPointer<NoteForm> m_noteForm;
    QPointer<StandingsWindow> m_standings; // built when first opened
    QPointer<ScoreChartsWindow> m_chartsForm;
    QPointer<HistoryView> m_historyView;
};
