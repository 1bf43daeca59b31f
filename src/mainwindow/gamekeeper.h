// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game keeper: nothing entered is ever lost. It owns the game's history
// (Undo and Redo), keeps the game in the autosave folder after every change and
// offers it again after a run that ended without saving it, and carries out New
// Game, Save Game and Load Game.
//
// Every user action is one step: the window opens a Step, changes the game with
// a model command, and the Step's end closes it. When the step changed what a
// player records, it joins the history; when it changed anything else that is
// kept (the trade selection, the notes), the game is kept; a change of the
// planet panel's view alone travels with the next write, or the one at exit;
// and in every case the window shows the game once (the `show` the keeper was
// given). The game is kept off the GUI thread (AutosaveWriter); New Game,
// loading and recovery first wait for the last write. Undo, Redo, loading, recovering and New Game
// replace the game as a whole and show it the same way.
//
// What the keeper asks or tells the user goes through Prompts, which tests
// replace to answer directly.

#include "model/gamemodel.h"
#include "model/historystep.h"
#include "model/savedgame.h"
#include "setup/autosavewriter.h"
#include "model/gamehistory.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

class GameDelta;
class QWidget;
struct SavedGameResult;

class GameKeeper : public QObject
{
    Q_OBJECT

public:
    // The questions and messages of keeping the game. The default shows message
    // boxes over the window.
    class Prompts
    {
    public:
        virtual ~Prompts() = default;
        // "The game last changed on ... was not saved to a file. Continue it?"
        virtual bool continueLastGame(const QDateTime &changed) = 0;
        // "Start a new game? The game in progress is kept as a backup."
        virtual bool startNewGame() = 0;
        // "Replace <name>?" before saving over a file, over the Save Game dialog.
        virtual bool replaceFile(const QString &name, QWidget *dialog) = 0;
        // The autosave failed; said once a run.
        virtual void cannotKeep(const QString &message) = 0;
        // The last run's game cannot be continued.
        virtual void cannotContinue(const QString &message) = 0;
        // "Load the game <name>? The game in progress is kept as a backup.", for
        // a game handed to the program while one is in progress; the name as
        // shownFileName gives it, on one line.
        virtual bool loadHandedGame(const QString &name) = 0;
        // A game handed to the program cannot be loaded: the message names the
        // file (shownFileName) and the reason.
        virtual void cannotLoad(const QString &message) = 0;
        // The history reached its bound and its oldest steps are dropped; said
        // once a run.
        virtual void historyShortened(const QString &message) = 0;
    };

    // How the window shows the game: `whole` after the game was replaced (undo,
    // redo, loading, recovery, New Game), else after a step.
    using Show = std::function<void(bool whole)>;

    // The game belongs to the window and outlives the keeper; `start` is the game
    // as the program starts it, with the window's planet catalogue.
    GameKeeper(GameModel &game, GameModel start, QWidget *window, Show show);
    ~GameKeeper() override;

    void setPrompts(std::unique_ptr<Prompts> prompts);

    // One user action. Steps opened while one is open join it; the outermost
    // one's end closes the step. `refreshNow` shows the game at once without
    // closing (a dialog that applies every keystroke).
    class Step
    {
    public:
        Step(GameKeeper &keeper, QString what);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        GameKeeper &m_keeper;
        bool m_outer;
        GameModel m_before;
        QString m_what;
    };
    void refreshNow() { m_show(false); }

    // Returns once the games handed to the autosave are on the disk, so that what
    // is there is the game on screen; a failure is said as any other.
    void waitForWrites();
    // At exit: keeps what is not kept yet (the planet panel's view), then waits.
    void flush();

    // After START: set-up cannot be undone, so the history begins here.
    void beginHistory();

    QUndoStack *history() { return &m_history; }
    // The game and the steps done since START, oldest first; the steps stay
    // valid until the history changes.
    GameHistory stepsDone() const;
    const GameModel &start() const { return m_start; }

    // Step n of the history, 0 the oldest, as the undo stack holds it.
    const HistoryStep &step(int n) const;
    // Goes to the game after the first `done` steps, as that many Undo or Redo
    // would, and shows it once.
    void goToStep(int done);

    // The most bytes the history's steps take in a saved game (savedStepBytes);
    // HistorySizeLimit unless set. Beyond it the oldest steps are dropped, down
    // to seven eighths of it, so that the next ones have room; the game itself
    // is never dropped. Applies from the next step or game shown.
    void setHistoryLimit(qint64 bytes) { m_historyLimit = bytes; }

    // The game and its history as Save Game writes them.
    QByteArray savedGame() const;

    // Replaces the game in progress and its history, shown whole; the game must
    // hold the window's planet catalogue. The game is the game after the first
    // `done` steps, the others are undone.
    void showGame(const GameModel &game, std::vector<HistoryStep> steps = {}, std::size_t done = 0);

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
    void setGamesFolder(const QString &folder) { m_gamesFolder = folder; }

    // "New Game": after a question when a game is in progress, the game as at
    // start-up; the game in progress is kept as a backup.
    void newGame();
    // "Save Game" and "Load Game" pick a file of the games folder.
    void saveGame();
    void loadGame();
    // A saved game handed to the program (its command line, or a second start
    // with a file, see GameHandOff), its name as the file system holds it: brings
    // the window to the front and reads the file at once. One that cannot be used
    // is refused with Load Game's reason; one that can is loaded as Load Game
    // does, after a question when a game is in progress, which is kept as a
    // backup. Both wait until no dialog and no step is open, and a game handed
    // while one waits takes its place: a burst of hand-offs asks the question
    // open and then one about the newest.
    void openGame(const QByteArray &fileName);
    void openGame(const QString &path);

private:
    void closeStep(const GameModel &before, const QString &what);
    // Undo and redo: the game back before a step or forth after it, the notes
    // and the planet panel's view kept as they are.
    void restore(const GameDelta &step, bool forward);
    // Keeps the game from the writer's thread, or (Once) written before it returns.
    enum class KeepAt { Thread, Once };
    void keep(KeepAt when = KeepAt::Thread);
    void warnAboutKeeping(const QString &problem);
    void setAsideUnsaved();
    // Shows a game read from a file in place of the one in progress, which is
    // kept as a backup when it had changes not saved.
    void replaceWithLoaded(SavedGameResult loaded);
    bool inProgress() const;
    // showGame with each step's savedStepBytes known.
    void replaceHistory(const GameModel &game, std::vector<HistoryStep> steps,
                        std::vector<qint64> bytes, std::size_t done);
    // Drops the oldest steps, and the newest undone if need be, until the
    // history is within its bound; false when it was already.
    bool boundHistory(std::vector<HistoryStep> &steps, std::vector<qint64> &bytes,
                      std::size_t &done) const;
    void openHandedGames();
    QString gamesFolder() const;

    GameModel &m_game;
    GameModel m_start;
    QWidget *m_window;
    Show m_show;
    std::unique_ptr<Prompts> m_prompts;
    QUndoStack m_history;
    std::size_t m_done = 0; // steps done; the stack's index lags during an undo or redo
    bool m_quiet = false; // while the stack is set to a step: one show at the end
    HistoryEdit m_historyEdit; // what became of the history since the last keep
    int m_depth = 0; // steps open
    QString m_autosaveFolder;
    std::unique_ptr<AutosaveWriter> m_writer; // while there is a folder
    bool m_viewPending = false; // the planet panel's view changed since the last keep
    QString m_gamesFolder;
    bool m_unsaved = false; // changes not saved to a file since the game began
    bool m_warned = false; // the autosave's failure was said
    qint64 m_historyLimit = HistorySizeLimit;
    std::vector<qint64> m_stepBytes; // savedStepBytes of each step of the stack
    qint64 m_historyBytes = 0; // their sum
    bool m_saidShortened = false; // the history's bound was said
    struct HandedGame;
    std::unique_ptr<HandedGame> m_handed; // the newest game handed, not yet taken
    bool m_askingHanded = false; // a question or refusal of a handed game is open
    QTimer m_handedRetry; // while a dialog or a step is open
};
