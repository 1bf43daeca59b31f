// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game in play and its one owner. The session holds the game, the trade
// selection in progress, the undo history and the keeping of the game (the
// autosave and Save's file, written off the GUI thread by AutosaveWriter);
// nothing else holds a reference into the game. Every change goes through it
// and is followed by one signal, changed(SessionChange), which the main window
// and every table window follow the same way.
//
// Every user action is one step: act() runs a model command inside a Step, and
// the Step's end closes it. When the step changed what a player records, it
// joins the history; changed() is emitted once, so that every window shows the
// game, and then the game is handed to the autosave when the step changed
// anything kept (a step of the history, the trade selection, the notes); a
// change of the planet panel's view alone travels with the next write, or the
// one at exit. Undo, Redo, a jump in the history, loading,
// recovery and New Game replace the game as a whole and say so.
//
//   GameSession session(startState(catalogue));
//   connect(&session, &GameSession::changed, window, &Window::follow);
//   session.act(tr("Labour Union"), [](GameModel &g) { setLabourUnion(g, true); });
//
// What must be said to the user (the autosave failing, the history cut to its
// bound) is signalled once a run; the session asks no question itself.

#include "model/gamehistory.h"
#include "model/gamemodel.h"
#include "model/historystep.h"
#include "model/savedgame.h"
#include "model/sessionchange.h"
#include "model/tradeselection.h"
#include "session/autosavewriter.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

class GameDelta;

class GameSession : public QObject
{
    Q_OBJECT

public:
    // `start` is the game as the program starts it, with its planet catalogue;
    // the session begins with it.
    explicit GameSession(GameModel start, QObject *parent = nullptr);
    ~GameSession() override;

    const GameModel &game() const { return m_game; }
    // The game as the program starts it, with its planet catalogue: what New Game
    // begins again from, and what a saved game is read against.
    const GameModel &startState() const { return m_start; }
    // A game is in progress: started, set up otherwise than at start-up, or with notes.
    bool inProgress() const;

    // One user action. Steps opened while one is open join it; the outermost
    // one's end closes the step.
    class Step
    {
    public:
        Step(GameSession &session, QString what);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        GameSession &m_session;
        bool m_outer;
        GameModel m_before; // the game as the step began, but for its notes (left empty)
        QString m_what;
    };
    bool stepOpen() const { return m_depth > 0; }

    // A step named `what` (as Undo shows it) around one model command.
    void act(const QString &what, const std::function<void(GameModel &)> &command);
    // A step of the trade selection: a press, a click or a law.
    void trade(const QString &what, const std::function<void(TradeSelection &)> &action);
    // Inside an open step (a dialog that applies every keystroke): changes the
    // game and says so at once (Edited), without closing the step.
    void edit(const std::function<void(GameModel &)> &command);
    // START: play begins, and with it the history, since set-up cannot be undone.
    void startPlay();

    // The undo history, for the Edit menu's Undo and Redo. Followers read the
    // steps from steps() and stepsDone(), not from here.
    QUndoStack *history() { return &m_history; }
    // Every step of the history, the undone ones too, oldest first; valid until
    // the next change. The first `done()` of them are done.
    const std::vector<const HistoryStep *> &steps() const { return m_steps; }
    std::size_t done() const { return m_done; }
    const HistoryStep &step(int n) const { return *m_steps[std::size_t(n)]; }
    // The game and the steps done since START, oldest first; valid until the
    // next change. With StepNames::Left the steps' names stay out (`names` is
    // empty): a follower that shows none (the score charts, at every change)
    // does not turn every name into text again.
    enum class StepNames { Given, Left };
    GameHistory stepsDone(StepNames names = StepNames::Given) const;
    // Goes to the game after the first `done` steps, as that many Undo or Redo
    // would (Jumped). Ignored while a step is open.
    void goToStep(int done);

    // The most bytes the history's steps take in a saved game (savedStepBytes);
    // HistorySizeLimit unless set. Beyond it the oldest steps are dropped, down
    // to seven eighths of it, so that the next ones have room; the game itself
    // is never dropped. Applies from the next step or game replaced.
    void setHistoryLimit(qint64 bytes) { m_historyLimit = bytes; }

    // The game and its history as Save Game writes them, made on the calling thread.
    QByteArray savedGame() const;
    // Save Game: writes the game and its history to the saved-game file at `path`
    // from the autosave writer's thread (the texts of the steps made there
    // already) and returns at once; saved() follows. The game counts as saved
    // once the file is on the disk, not before.
    void save(const QString &path);

    // Replaces the game and its history (Replaced); the game must hold the start
    // game's planet catalogue. The game is the game after the first `done`
    // steps, the others are undone. `lines` are the steps' lines as savedStep
    // gives them, when made already (by the reader, off the GUI thread); else
    // they are made here. Nothing is kept or set aside.
    void replace(const GameModel &game, std::vector<HistoryStep> steps = {}, std::size_t done = 0,
                 std::vector<QByteArray> lines = {});
    // New Game: the game in progress, when it had changes not saved, is set
    // aside as a backup, and the start game replaces it.
    void newGame();
    // A game read from a file replaces the one in progress, which is set aside
    // as a backup when it had changes not saved.
    void load(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done,
              std::vector<QByteArray> lines = {});
    // The last run's game, read from the autosave, continues: it has changes not
    // saved to a file.
    void recover(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done,
                 std::vector<QByteArray> lines = {});
    // The game has changes not saved to a file: since START, a change, Undo,
    // Redo or a recovery, and until it is saved, loaded or begun anew.
    bool unsaved() const { return m_unsaved; }

    // Keeps the game after every change in this folder, where the temporary
    // files of Save are recorded too. Without a folder (tests) nothing is kept.
    // What a write cut short left in the folder is removed at once.
    void setAutosaveFolder(const QString &folder);
    const QString &autosaveFolder() const { return m_autosaveFolder; }
    // Returns once the games handed to the autosave, and a save in flight, are
    // on the disk, so that what is there is the game on screen; a failure is
    // said as any other, and a save's outcome by saved() before it returns.
    void waitForWrites();
    // At exit: keeps what is not kept yet (the planet panel's view), then waits.
    void flush();

signals:
    // After every change of the game or its history, once; see SessionChange.
    void changed(const SessionChange &change);
    // The autosave failed: the message says where and why. Once a run.
    void keepingFailed(const QString &message);
    // The history reached its bound and its oldest steps are dropped. Once a run.
    void historyShortened(const QString &message);
    // A save is on the disk (""), or could not be written: the reason in one line.
    void saved(const QString &problem);

private:
    void closeStep(const GameModel &before, const QString &what);
    // Undo and redo: the game back before a step or forth after it, the notes
    // and the planet panel's view kept as they are.
    void restore(const GameDelta &step, bool forward);
    void historyMoved();
    // After the game changed as a whole: the selection idle, the view within range.
    void settle();
    // Keeps the game from the writer's thread, or (Once) written before it returns.
    enum class KeepAt { Thread, Once };
    void keep(KeepAt when = KeepAt::Thread);
    // What became of the history since the last keep, from here on the writer's.
    HistoryEdit takeHistoryEdit();
    // A save's outcome, when the writer has one: the game is saved, or it is not.
    void takeSaved();
    void warnAboutKeeping(const QString &problem);
    void setAsideUnsaved();
    // replace() with each step's line made.
    void replaceHistory(const GameModel &game, std::vector<HistoryStep> steps,
                        std::vector<QByteArray> lines, std::size_t done);
    // Drops the oldest steps, and the newest undone if need be, until the
    // history is within its bound; false when it was already.
    bool boundHistory(std::vector<HistoryStep> &steps, std::vector<QByteArray> &lines,
                      std::size_t &done) const;
    void push(HistoryStep step);
    void emitChanged(SessionChange::Kind kind, std::size_t before, bool recorded = false,
                     const GameModel *beforeStep = nullptr);

    GameModel m_game;
    GameModel m_start;
    std::string m_keptNotes; // the notes as the last step (or the game replaced) left them
    TradeSelection m_trade {m_game};
    QUndoStack m_history;
    std::vector<const HistoryStep *> m_steps; // each command's step, as the stack holds them
    std::size_t m_done = 0; // steps done; the stack's index lags during an undo or redo
    bool m_quiet = false; // while the stack is set to a step: one signal at the end
    std::size_t m_movedFrom = 0; // steps done before an Undo or Redo of the stack
    bool m_moving = false; // an Undo or Redo of the stack is under way
    HistoryEdit m_historyEdit; // what became of the history since the last keep
    int m_depth = 0; // steps open
    QString m_autosaveFolder;
    std::unique_ptr<AutosaveWriter> m_writer = std::make_unique<AutosaveWriter>();
    bool m_viewPending = false; // the planet panel's view changed since the last keep
    bool m_unsaved = false; // changes not saved to a file since the game began
    bool m_keptSinceSave = false; // a game was handed to the writer after the last save
    bool m_warned = false; // the autosave's failure was said
    qint64 m_historyLimit = HistorySizeLimit;
    // Each step's line (savedStep), shared with the autosave writer's copy.
    std::vector<QByteArray> m_stepLines;
    qint64 m_historyBytes = 0; // their savedStepBytes, summed
    bool m_saidShortened = false; // the history's bound was said
};
