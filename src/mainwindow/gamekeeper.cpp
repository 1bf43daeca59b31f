// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/gamekeeper.h"

#include "dialogs/loadform.h"
#include "dialogs/saveform.h"
#include "mainwindow/backgroundread.h"
#include "model/outsidetext.h"
#include "model/savedgame.h"
#include "session/autosave.h"
#include "session/gamesession.h"
#include "setup/activationtoken.h"
#include "widgets/windowdesign.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace {

// The message boxes of keeping the game, over the main window.
class MessageBoxPrompts : public GameKeeper::Prompts
{
public:
    explicit MessageBoxPrompts(QWidget *window)
        : m_window(window)
    {
    }

    bool continueLastGame(const QDateTime &changed) override
    {
        return ask("ContinueGame",
                   QObject::tr("The game last changed on %1 was not saved to a file.\n"
                               "Continue it?")
                       .arg(QLocale().toString(changed, QLocale::LongFormat)),
                   QMessageBox::Yes);
    }

    bool startNewGame() override
    {
        return ask("NewGameQuestion",
                   QObject::tr("Start a new game? The game in progress is kept as a backup."),
                   QMessageBox::No);
    }

    bool replaceFile(const QString &name, QWidget *dialog) override
    {
        return SaveForm::askToReplace(name, dialog);
    }

    void cannotKeep(const QString &message) override
    {
        QMessageBox::warning(m_window, m_window->windowTitle(), message);
    }

    void cannotContinue(const QString &message) override
    {
        QMessageBox::critical(m_window, m_window->windowTitle(), message);
    }

    bool loadHandedGame(const QString &name) override
    {
        return ask(
            "LoadHandedGame",
            QObject::tr("Load the game %1?\nThe game in progress is kept as a backup.").arg(name),
            QMessageBox::Yes);
    }

    void historyShortened(const QString &message) override
    {
        QMessageBox::information(m_window, m_window->windowTitle(), message);
    }

    void cannotLoad(const QString &message) override
    {
        QMessageBox box(QMessageBox::Critical, m_window->windowTitle(), message, QMessageBox::Ok,
                        m_window);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

private:
    bool ask(const char *name, const QString &text, QMessageBox::StandardButton byDefault) const
    {
        QMessageBox question(QMessageBox::Question, m_window->windowTitle(), text,
                             QMessageBox::Yes | QMessageBox::No, m_window);
        question.setObjectName(QLatin1String(name));
        question.setTextFormat(Qt::PlainText);
        question.setDefaultButton(byDefault);
        return question.exec() == QMessageBox::Yes;
    }

    QWidget *m_window;
};

} // namespace

GameKeeper::GameKeeper(GameSession &session, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_window(window)
    , m_prompts(std::make_unique<MessageBoxPrompts>(window))
    , m_reading(new BackgroundRead(window))
{
    m_handedRetry.setSingleShot(true);
    m_handedRetry.setInterval(200);
    connect(&m_handedRetry, &QTimer::timeout, this, &GameKeeper::openHandedGames);
    connect(&session, &GameSession::keepingFailed, this,
            [this](const QString &message) { m_prompts->cannotKeep(message); });
    connect(&session, &GameSession::historyShortened, this,
            [this](const QString &message) { m_prompts->historyShortened(message); });
}

GameKeeper::~GameKeeper() = default;

void GameKeeper::setPrompts(std::unique_ptr<Prompts> prompts)
{
    m_prompts = std::move(prompts);
}

void GameKeeper::setProgressDelay(std::chrono::milliseconds delay)
{
    m_reading->setProgressDelay(delay);
}

void GameKeeper::offerRecovery()
{
    const QString folder = m_session.autosaveFolder();
    if (folder.isEmpty() || m_reading->running())
        return;
    m_session.waitForWrites();
    const Autosave autosave(folder);
    // Most starts have nothing to offer, and see so at once.
    if (!autosave.marked())
        return;
    // The kept game is read off the GUI thread, and so, after Yes, is it checked.
    const auto pending = std::make_shared<std::optional<Autosave::Pending>>();
    if (!m_reading->run(tr("Reading the game of the last run..."),
                        [pending, autosave, hook = m_beforeReading] {
                            if (hook)
                                hook();
                            *pending = autosave.pending();
                        })
        || !*pending)
        return;
    // A game that cannot be continued stays where the user can still find it.
    const auto refuse = [&](const QString &reason) {
        autosave.setAside();
        m_prompts->cannotContinue(
            tr("The game of the last run cannot be continued: %1.\n"
               "It is kept as %2.")
                .arg(reason, shownFileName(QFile::encodeName(autosave.backupPath(1)))));
    };
    // One that cannot even be read is not offered.
    if (!(*pending)->error.isEmpty()) {
        refuse((*pending)->error);
        return;
    }
    if (!m_prompts->continueLastGame((*pending)->changed)) {
        autosave.setAside();
        return;
    }
    const auto loaded = std::make_shared<SavedGameResult>();
    if (!m_reading->run(tr("Reading the game of the last run..."),
                        [loaded, pending, fresh = m_session.startState(), hook = m_beforeReading] {
                            if (hook)
                                hook();
                            *loaded = ::loadGame((*pending)->game, fresh);
                        }))
        return;
    if (!loaded->game) {
        refuse(QString::fromStdString(loaded->error));
        return;
    }
    m_session.recover(*loaded->game, std::move(loaded->history), loaded->done,
                      std::move(loaded->lines));
}

void GameKeeper::newGame()
{
    if (m_session.inProgress() && !m_prompts->startNewGame())
        return;
    m_session.newGame();
}

QString GameKeeper::gamesFolder() const
{
    // A program started from the desktop may have / or a read-only folder as its
    // working folder, so the games live in the user's documents.
    return m_gamesFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : m_gamesFolder;
}

void GameKeeper::saveGame()
{
    const QString folder = gamesFolder();
    SaveForm dialog(
        folder,
        [this, &folder](const QString &path, const FileDone &done) {
            // A fresh account may have no documents folder yet; a folder the user
            // typed is theirs to make.
            if (QFileInfo(path).absolutePath() == QDir(folder).absolutePath()
                && !QDir().mkpath(folder)) {
                done(tr("cannot make the folder \"%1\"")
                         .arg(shownFileName(QFile::encodeName(folder))));
                return;
            }
            // Written on the autosave's thread; the dialog waits for the answer.
            connect(&m_session, &GameSession::saved, this, done, Qt::SingleShotConnection);
            m_session.save(path);
        },
        m_window,
        [this](const QString &name, QWidget *over) { return m_prompts->replaceFile(name, over); });
    WindowDesign::runModal(dialog);
}

void GameKeeper::loadGame()
{
    // The window takes no input during a read; a second Load waits for none.
    if (m_reading->running())
        return;
    LoadForm dialog(
        gamesFolder(),
        [this](const QString &path) {
            std::optional<SavedGameResult> loaded = readInBackground(QFile::encodeName(path));
            if (!loaded)
                return QString(); // the window closed meanwhile: the program ends
            if (!loaded->game)
                return QString::fromStdString(loaded->error);
            replaceWithLoaded(std::move(*loaded));
            return QString();
        },
        m_window);
    WindowDesign::runModal(dialog);
}

std::optional<SavedGameResult> GameKeeper::readInBackground(const QByteArray &fileName)
{
    const auto result = std::make_shared<SavedGameResult>();
    const QString name = shownFileName(fileName.mid(fileName.lastIndexOf('/') + 1));
    if (!m_reading->run(tr("Loading %1...").arg(name),
                        [result, fileName, fresh = m_session.startState(), hook = m_beforeReading] {
                            if (hook)
                                hook();
                            *result = readSavedGame(fileName, fresh);
                        }))
        return std::nullopt;
    return std::move(*result);
}

void GameKeeper::replaceWithLoaded(SavedGameResult loaded)
{
    m_session.load(*loaded.game, std::move(loaded.history), loaded.done, std::move(loaded.lines));
}

void GameKeeper::openGame(const QString &path)
{
    openGame(QFile::encodeName(path));
}

void GameKeeper::openGame(const QByteArray &fileName)
{
    m_handed = fileName;
    // Minimised or behind other windows, the window comes to the front, so the
    // question is seen where the game is kept.
    bringToFront(m_window);
    openHandedGames();
}

void GameKeeper::openHandedGames()
{
    // The open question's end takes the game waiting.
    if (m_askingHanded)
        return;
    // A game replaced beneath an open dialog or step would be changed by it,
    // and one read meanwhile waits for the read under way.
    if (m_session.stepOpen() || QApplication::activeModalWidget() || m_reading->running()) {
        m_handedRetry.start();
        return;
    }
    m_askingHanded = true;
    const auto asked = qScopeGuard([this] { m_askingHanded = false; });
    while (m_handed) {
        const QByteArray fileName = *std::exchange(m_handed, std::nullopt);
        // Read before any question, so that none is asked about a file that
        // cannot be loaded.
        std::optional<SavedGameResult> loaded = readInBackground(fileName);
        if (!loaded)
            return; // the window closed meanwhile
        if (m_handed)
            continue; // a newer game came while this one was read
        const QString name = shownFileName(fileName);
        if (!loaded->game) {
            m_prompts->cannotLoad(tr("The game %1 cannot be loaded:\n%2")
                                      .arg(name, QString::fromStdString(loaded->error)));
            continue;
        }
        if (m_session.inProgress() && !m_prompts->loadHandedGame(name))
            continue;
        replaceWithLoaded(std::move(*loaded));
    }
}
