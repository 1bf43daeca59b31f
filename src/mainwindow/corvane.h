#pragma once

// Corvane, the main window, is the composition root of the program.
//
// The game lives in GameModel (model/), a plain C++ record of every input: planet
// owners, races, technology boxes, space docks, agreements, laws, modifiers,
// names and colours. Corvane creates the model and every control, and makes
// every connection: the player table (one column per player), the set-up panel,
// the turn-order panel, the planet ownership panel (planets/PlanetPanel) and the
// trade panel (trade/TradePanel, driven by trade/TradeSelection), and the
// table-side windows (dialogs/), built when first opened. The controls hold no
// fact that the model lacks; they show the model and turn the user's actions
// into changes of it.
//
// One event, end to end: the user drops the planet "Jord" on player 2's label in
// the planet panel -> the panel asks the model whether the drop applies -> a
// Change opens -> the planet's Owner becomes 2 -> UpdateValues() recomputes every
// figure from the model and writes every label, the planet panel's view and the
// trade lines -> TurnOrder() re-ranks -> the Change closes: the step joins the
// history (Edit > Undo) and the game is kept in the autosave folder. No other
// path changes a figure. Undo, loading a file, recovering the last run's game
// and New Game all show a whole game through showAll(), which writes every
// control from the model without raising their handlers.
//
// Positions are in the window's layout unit, device-independent pixels (device-independent, so
// high-density screens scale). ArrangePlayerColumns() lays the player controls out for the number
// of players in the game and hides the columns of the others.

#include "model/gamemodel.h"
#include "model/statistics.h"
#include "trade/tradeselection.h"

#include <QMainWindow>
#include <QPointer>
#include <QUndoStack>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class DesignLabel;
class DiceForm;
class NoteForm;
class QAction;
class DrawnPanel;
class LineControl;
class PlanetPanel;
class TradePanel;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QScrollBar;

class Corvane : public QMainWindow
{
    Q_OBJECT

public:
    // The catalogue is the planet list read at start-up, at most 101 planets.
    explicit Corvane(std::vector<PlanetRecord> catalogue, QWidget *parent = nullptr);
    ~Corvane() override;

    const GameModel &game() const { return m_game; }

    // Shows a whole game in every window: it replaces the game in progress with
    // its history, and the trade selection starts idle. The game must hold this
    // window's planet catalogue.
    void showGame(const GameModel &game);
    // The game as the program starts it, with this window's planet catalogue.
    GameModel freshGame() const;

    // Keeps the game after every change in this folder, and offers there the
    // game of the last run. Without a folder (tests) nothing is kept. What a
    // write cut short left in the folder is removed at once.
    void setAutosaveFolder(const QString &folder);
    // When the last run left a game with changes not saved to a file, asks
    // whether to continue it; declining keeps it as a backup. A game that cannot
    // be read or loaded is refused with the reason and kept as a backup too.
    void offerRecovery();
    // The folder the Save Game and Load Game dialogs show; the user's documents
    // folder unless set.
    void setGamesFolder(const QString &folder);
    // The history of the game's changes, for Undo and Redo.
    QUndoStack *history() { return &m_history; }

    // The technology cost modifiers: 15 + the shift of each colour's cost, 0..30.
    // Setting one does not recompute; the caller runs UpdateValues.
    std::int16_t greenModifier() const { return m_game.GreenModifier; }
    std::int16_t blueModifier() const { return m_game.BlueModifier; }
    std::int16_t redModifier() const { return m_game.RedModifier; }
    std::int16_t yellowModifier() const { return m_game.YellowModifier; }
    void setGreenModifier(std::int16_t value) { m_game.GreenModifier = value; }
    void setBlueModifier(std::int16_t value) { m_game.BlueModifier = value; }
    void setRedModifier(std::int16_t value) { m_game.RedModifier = value; }
    void setYellowModifier(std::int16_t value) { m_game.YellowModifier = value; }

    // Recomputes every figure from the model, writes every player column and the
    // agreement count sentence, then re-ranks (TurnOrder).
    void UpdateValues();
    // Writes the ranking table from the figures UpdateValues last computed; the
    // name, house rules and Letnev italics may change without a recomputation.
    void TurnOrder();

    // Lays out every player control for PlayerCount players; columns above it are hidden.
    void ArrangePlayerColumns();
    void HidePlayerColumn(int player);
    void ShowPlayerColumn(int player);

protected:
    // Closing the main window ends the program: every other window closes too.
    void closeEvent(QCloseEvent *event) override;
    // Up and Down on a player's space docks count move its dock bar.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls of one player, index 1..10 in every array of the window.
    struct PlayerControls
    {
        DesignLabel *PlayerName = nullptr;
        LineControl *StatLine = nullptr;
        DesignLabel *RaceLabel = nullptr;
        QComboBox *Race = nullptr;
        DesignLabel *PlayerResources = nullptr;
        DesignLabel *PlayerInfluence = nullptr;
        DesignLabel *PlayerPlanets = nullptr;
        DesignLabel *PlayerCredits = nullptr;
        DesignLabel *PlayerGreenTech = nullptr;
        DesignLabel *PlayerBlueTech = nullptr;
        DesignLabel *PlayerRedTech = nullptr;
        DesignLabel *PlayerYellowTech = nullptr;
        DesignLabel *SpaceDocks = nullptr;
        QScrollBar *DockScroll = nullptr;
        QCheckBox *Enviro = nullptr;
        QCheckBox *SarweenTools = nullptr;
        QCheckBox *Micro = nullptr;
        // the player's rank row of the turn-order table, the owner label of the
        // planet panel and the trade panel label belong to the same column
        DesignLabel *PolPlay = nullptr;
        DesignLabel *PRes = nullptr;
        DesignLabel *PInf = nullptr;
        DesignLabel *InvasionPlayer = nullptr;
        DesignLabel *TradePlayer = nullptr;

        // All 22 controls, for hiding and showing the column.
        std::array<QWidget *, 22> all() const;
    };

    void buildMenus();
    void buildSetupPanel(QWidget *central);
    void buildTurnOrderPanel(QWidget *central);
    void buildPlayerTable(QWidget *central);

    // The start-up sequence of the window.
    void Form_Load();
    // The number-of-players bar counts downwards: value v means 11 - v players.
    void PlayNumScroll_Change();
    // Installs the catalogue read at start-up and shows its first twelve planets.
    void LoadPlanetList();

    // The technology boxes and space docks of player i (1..10). The boxes' handlers
    // follow the box's value, so a change made by the program runs them as a
    // click does.
    void Enviro_Click(int i);
    void SarweenTools_Click(int i);
    void Micro_Click(int i);
    void EnableTechChecks(int i);
    // The dock bar counts downwards: value v is 10 - v docks. The docks label's
    // caption follows, and a change of caption recomputes (SpaceDocks_Change).
    void DockScroll_Change(int i);
    void SpaceDocks_Change(int i);

    void MenuLabour_Click();
    void MenuTavrin_Click();

    // Game set-up: the game type, a player's race, START.
    void OptionNormal_Click();
    // Makes every race list offer the basic races, or those and the expansion's.
    void listRaces(bool expansion);
    void OptionExpand_Click();
    void Race_Click(int i);
    // Gives every planet of this exact name to the player, whoever held it.
    void AssignHomePlanet(std::string_view name, int player);
    // Hides the set-up panel and the race lists for good.
    void StartGameButton_Click();

    // The planet panel: choosing a view (0..10 or 20), scrolling it, and a planet
    // dropped on an owner label (or given to it from the planet's menu).
    void InvasionPlayer_Click(int index);
    void PlanetScroller_Change(int position);
    void InvasionPlayer_DragDrop(int slot, int target);
    // Lowers the panel's position to the largest one of the view shown.
    void settlePanelPosition();

    // Opens the identity dialog of player i beside the name label.
    void PlayerName_Click(int i);

    // The trade panel's buttons, labels and the Trade menu's laws: the selection
    // changes the game, and the window shows what it asks for.
    using TradeAction = std::function<TradeResult(TradeSelection &)>;
    void runTrade(const TradeAction &action, const QString &what);

    // The auxiliary windows. The dice roller and the notes stay open beside the
    // main window; the others are modal.
    void Dice_Click();
    void Notes_Click();
    void Stech_Click();
    void HTech_Click();
    void MenuTechMod_Click();
    void About_Click();

    // "New Game": after a question when a game is in progress, everything as at
    // start-up; the game in progress is kept as a backup.
    void New_Click();
    // "Save Game" and "Load Game" pick a file of the user's documents folder.
    void SGame_Click();
    void LGame_Click();
    QString gamesFolder() const;

    void Quit_Click();

    // Every user action that changes the books opens a change; when the outermost
    // one closes and the recorded inputs differ, the step joins the history and
    // the game is kept. Nested actions (a race ticking Enviro Comp.) join the
    // outer step.
    class Change
    {
    public:
        Change(Corvane *window, QString what);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        Corvane *m_window;
        bool m_outer;
        GameModel m_before;
        QString m_what;
    };
    void endChange(const GameModel &before, const QString &what);
    // Undo and redo: the game as it was before or after a step, the trade selection
    // and the trade panel's text included, shown as loading shows them; the notes
    // and the planet panel's view stay as they are.
    void restoreInputs(const GameModel &inputs);
    // Writes every control from the game, then recomputes.
    void showAll();
    void startFreshHistory();
    void showStartRanking();
    void keepGame();
    QString playerCaption(int i) const;
    // Closes every other window of the program; never refused.
    void Form_Unload();

    PlayerSetup &setupOf(int i) { return m_game.Setup[static_cast<std::size_t>(i)]; }

    GameModel m_game;
    Statistics m_stats; // the figures last shown
    QUndoStack m_history;
    int m_changeDepth = 0;
    QString m_autosaveFolder;
    QString m_gamesFolder;
    bool m_unsaved = false; // changes not saved to a file since the game began
    bool m_autosaveWarned = false;
    TradeSelection m_trade {m_game};
    std::vector<PlanetRecord> m_catalogue;

    std::array<PlayerControls, GameModel::MaxPlayers + 1> m_player {}; // 1..10 are used

    DrawnPanel *m_gameSetupPic = nullptr;
    DrawnPanel *m_upLefPic = nullptr;
    PlanetPanel *m_invasionPic = nullptr;
    TradePanel *m_tradePic = nullptr;

    QScrollBar *m_playNumScroll = nullptr;
    QRadioButton *m_optionNormal = nullptr;
    QRadioButton *m_optionExpand = nullptr;
    QRadioButton *m_optionCustom = nullptr;
    QPushButton *m_startGameButton = nullptr;
    QAction *m_menuLabour = nullptr;
    QAction *m_menuTavrin = nullptr;
    QAction *m_menuTres = nullptr;
    QAction *m_menuTFree = nullptr;
    QAction *m_menuTRestr = nullptr;

    QPointer<DiceForm> m_diceForm; // open from the first "Dice Roller" until closed
    QPointer<NoteForm> m_noteForm;
};
