// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game keeper: the questions around keeping the game. It carries out New
// Game, Save Game and Load Game, offers the last run's game again after a run
// that ended without saving it, and takes the games handed to the program. The
// game itself, its history and its keeping are the session's (GameSession):
// the keeper asks it to replace the game or set it aside.
//
// What the keeper asks or tells the user goes through Prompts, which tests
// replace to answer directly; what the session has to say (the autosave
// failing, the history cut to its bound) goes through them too.
//
// Every game it reads (Load Game, recovery, a game handed over) is read and
// checked off the GUI thread (BackgroundRead): the window waits disabled,
// with a progress dialog once the read lasts, and gets the game whole, or the
// reason it cannot be used, as if it had been read at once. One read runs at
// a time: a game handed over meanwhile waits for its end.

#include "model/savedgame.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class BackgroundRead;
class GameSession;
class QWidget;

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

    // The session outlives the keeper; the questions are asked over `window`.
    GameKeeper(GameSession &session, QWidget *window);
    ~GameKeeper() override;

    void setPrompts(std::unique_ptr<Prompts> prompts);
    // Runs on the reading thread before each read: tests hold a read there, to
    // see the window while it waits.
    void setBeforeReading(std::function<void()> hook) { m_beforeReading = std::move(hook); }
    // How long a read runs before its progress shows: 300 ms unless set.
    void setProgressDelay(std::chrono::milliseconds delay);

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
    // the window to the front and reads the file, before any question about it.
    // One that cannot be used is refused with Load Game's reason; one that can
    // is loaded as Load Game does, after a question when a game is in progress,
    // which is kept as a backup. All this waits until no dialog, no step and no
    // read is open, and a game handed while one waits takes its place: a burst
    // of hand-offs asks the question open and then one about the newest.
    void openGame(const QByteArray &fileName);
    void openGame(const QString &path);

private:
    // Shows a game read from a file in place of the one in progress, which is
    // kept as a backup when it had changes not saved.
    void replaceWithLoaded(SavedGameResult loaded);
    // Reads and checks the saved game at fileName off the GUI thread; nothing
    // when the window closed meanwhile.
    std::optional<SavedGameResult> readInBackground(const QByteArray &fileName);
    void openHandedGames();
    QString gamesFolder() const;

    GameSession &m_session;
    QWidget *m_window;
    std::unique_ptr<Prompts> m_prompts;
    QString m_gamesFolder;
    BackgroundRead *m_reading;
    std::function<void()> m_beforeReading;
    std::optional<QByteArray> m_handed; // the file of the newest game handed, not yet read
    bool m_askingHanded = false; // a question or refusal of a handed game is open
    QTimer m_handedRetry; // while a dialog or a step is open
};
