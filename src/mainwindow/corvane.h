// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Corvane, the main window, is the composition root of the program: it builds the
// window from its parts, makes every connection, and turns each user action into
// one command of the game.
//
// The parts: the session (session/GameSession), the one owner of the game in
// play (model/GameModel, changed only by the model's commands in
// model/gamecommands.h, the trade selection in model/tradeselection.h and the
// planet hand-over in model/planetview.h), its undo history and its keeping; one
// PlayerColumn per player; the set-up panel (setup/SetupPanel); the turn-order
// panel (RankingPanel); the planet ownership panel (planets/PlanetPanel); the
// trade panel (trade/TradePanel); the GameKeeper, which asks the questions of
// New, Save, Load and recovery; TableWindows, which opens the windows beside
// this one and those for the whole table (dice, notes, Standings, History, Score
// Charts) and keeps them following the session; and ScreenAwake
// (session/screenawake.h), which keeps the screen from sleeping while the game
// is played. The parts are given values and
// speak signals; none holds the game or changes it.
//
// One event, end to end: the user drops the planet "Jord" on player 2's label in
// the planet panel -> the panel checks the drop against the game it was last
// shown and emits planetDropped(slot, 2) -> the window's handler asks the session
// for a step around the model's hand-over -> the step closes: it joins the
// history (Edit > Undo), the session hands the game to the autosave, which writes
// it off the GUI thread, and emits changed(Step) once -> this window refreshes
// (UpdateValues: every figure computed from the game by computeStatistics, every
// column, the ranking, both panels) and every open table window follows the
// same signal. No other path changes a figure.
//
// Positions are in the window's layout unit, device-independent pixels, so
// high-density screens scale.

#include "mainwindow/mainmenus.h"
#include "model/gamemodel.h"
#include "model/sessionchange.h"
#include "model/tradeselection.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class GameKeeper;
class GameSession;
class PlanetPanel;
class PlayerColumn;
class RankingPanel;
class ScreenAwake;
class SetupPanel;
class TableWindows;
class TradePanel;
enum class TechCheck;

class Corvane : public QMainWindow
{
    Q_OBJECT

public:
    // The catalogue is the planet list read at start-up, at most 101 planets.
    explicit Corvane(const std::vector<PlanetRecord> &catalogue, QWidget *parent = nullptr);
    ~Corvane() override;

    // The game in play, its history and its keeping.
    GameSession &session() { return *m_session; }
    const GameModel &game() const;
    // The game as the program starts it, with this window's planet catalogue.
    GameModel freshGame() const;
    // Shows a whole game in every window: it replaces the game in progress with
    // its history. The game must hold this window's planet catalogue.
    void showGame(const GameModel &game);

    // New, Save, Load, recovery and their questions.
    GameKeeper &keeper() { return *m_keeper; }
    // The screen kept awake while the game is played.
    ScreenAwake &screenAwake() { return *m_awake; }
    // See GameSession and GameKeeper.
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
    void follow(const SessionChange &change);
    // Shows the game: `whole` after it was replaced (start-up, undo, loading),
    // when the planet panel's view and the race lists are shown anew too. It
    // reads the game and changes nothing of it.
    void refresh(bool whole);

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
    // Kept in the program's settings, not in the game.
    void MenuKeepAwake_Click(bool on);
    void InvasionPlayer_Click(int index);
    void PlanetScroller_Change(int position);
    void InvasionPlayer_DragDrop(int slot, int target);
    void PlayerName_Click(int i);
    // The trade panel's buttons and labels and the Trade menu's laws.
    using TradeAction = std::function<TradeResult(TradeSelection &)>;
    void runTrade(const TradeAction &action, const QString &what);

    // The modal windows, which give the keyboard back to the main window when
    // they close; the others are the table windows'.
    void Stech_Click();
    void HTech_Click();
    void MenuTechMod_Click();
    void About_Click();
    void Quit_Click();

    GameSession *m_session = nullptr;
    GameKeeper *m_keeper = nullptr;
    TableWindows *m_tables = nullptr;
    ScreenAwake *m_awake = nullptr;

    std::array<PlayerColumn *, GameModel::MaxPlayers + 1> m_columns {}; // 1..10 are used
    SetupPanel *m_setupPanel = nullptr;
    RankingPanel *m_ranking = nullptr;
    PlanetPanel *m_planetPanel = nullptr;
    TradePanel *m_tradePanel = nullptr;
    MainMenus m_menus;

    // What the last refresh laid out and showed, so that it does it again only
    // when the game asks for it: -1 until the first.
    int m_placedFor = -1; // PlayerCount
    int m_placedStarted = -1;
    int m_shownView = -1; // PanelPlayer
    bool m_iconAsked = false; // the window icon is on its way
};
