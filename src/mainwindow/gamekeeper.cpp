// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/gamekeeper.h"

#include "dialogs/loadform.h"
#include "dialogs/saveform.h"
#include "dialogs/windowdesign.h"
#include "mainwindow/gamechange.h"
#include "model/outsidetext.h"
#include "model/savedgame.h"
#include "model/temporaryfilerecord.h"
#include "setup/activationtoken.h"
#include "setup/autosave.h"
#include "setup/autosavewriter.h"
#include "model/tradeselection.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QWidget>

#include <numeric>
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

// Everything a saved game holds but the planet panel's view: what is kept at once
// although it is no step of the history.
bool sameKept(const GameModel &a, const GameModel &b)
{
    return sameRecordedInputs(a, b) && sameTradeSelection(a, b) && a.NotesText == b.NotesText;
}

bool sameView(const GameModel &a, const GameModel &b)
{
    return a.PanelPlayer == b.PanelPlayer && a.PanelPosition == b.PanelPosition;
}

} // namespace

GameKeeper::GameKeeper(GameModel &game, GameModel start, QWidget *window, Show show)
    : QObject(window)
    , m_game(game)
    , m_start(std::move(start))
    , m_window(window)
    , m_show(std::move(show))
    , m_prompts(std::make_unique<MessageBoxPrompts>(window))
{
    m_handedRetry.setSingleShot(true);
    m_handedRetry.setInterval(200);
    connect(&m_handedRetry, &QTimer::timeout, this, &GameKeeper::openHandedGames);
}

GameKeeper::~GameKeeper() = default;

void GameKeeper::setPrompts(std::unique_ptr<Prompts> prompts)
{
    m_prompts = std::move(prompts);
}

GameKeeper::Step::Step(GameKeeper &keeper, QString what)
    : m_keeper(keeper)
    , m_outer(keeper.m_depth++ == 0)
    , m_what(std::move(what))
{
    if (m_outer)
        m_before = keeper.m_game;
}

GameKeeper::Step::~Step()
{
    --m_keeper.m_depth;
    if (m_outer)
        m_keeper.closeStep(m_before, m_what);
}

void GameKeeper::closeStep(const GameModel &before, const QString &what)
{
    m_show(false);
    if (sameKept(before, m_game)) {
        // The view is no change worth a write of its own: the next one takes it.
        m_viewPending = m_viewPending || !sameView(before, m_game);
        return;
    }
    if (!sameRecordedInputs(before, m_game)) {
        // A new step drops the steps undone, as the stack does.
        const auto kept = static_cast<std::size_t>(m_history.index());
        auto *change
            = new GameChange(what, before, m_game, [this](const GameDelta &step, bool forward) {
                  restore(step, forward);
              });
        m_done = kept + 1;
        m_historyEdit.then({kept, {change->step()}, m_done});
        for (std::size_t n = kept; n < m_stepBytes.size(); ++n)
            m_historyBytes -= m_stepBytes[n];
        m_stepBytes.resize(kept);
        m_stepBytes.push_back(savedStepBytes(change->step()));
        m_historyBytes += m_stepBytes.back();
        m_history.push(change);
        m_unsaved = true;
        if (m_historyBytes > m_historyLimit) {
            // The stack cannot drop its oldest commands: it is built again from
            // the steps that stay, which happens once in many steps.
            std::vector<HistoryStep> steps;
            steps.reserve(m_stepBytes.size());
            for (int n = 0; n < m_history.count(); ++n)
                steps.push_back(step(n));
            const GameModel now = m_game;
            replaceHistory(now, std::move(steps), std::move(m_stepBytes), m_done);
        }
    } else if (before.NotesText != m_game.NotesText) {
        m_unsaved = true; // the notes are the user's too
    }
    keep();
}

void GameKeeper::beginHistory()
{
    m_history.clear();
    m_done = 0;
    m_stepBytes.clear();
    m_historyBytes = 0;
    m_historyEdit = {};
    m_unsaved = true;
    // The first write of a game just started is on the disk before the next
    // click: left to the writer's thread, a kill in the moment before it lands
    // would lose the game whole, set-up and all.
    keep(KeepAt::Once);
}

void GameKeeper::restore(const GameDelta &step, bool forward)
{
    // The notes and the planet panel's view are no steps: they stay as they are.
    if (forward)
        step.redo(m_game);
    else
        step.undo(m_game);
    m_done = forward ? m_done + 1 : m_done - 1;
    if (m_quiet)
        return;
    settleTradeSelection(m_game);
    m_show(true);
    m_unsaved = true;
    keep();
}

GameHistory GameKeeper::stepsDone() const
{
    GameHistory done;
    done.game = &m_game;
    for (int n = 0; n < m_history.index(); ++n) {
        const auto *step = static_cast<const GameChange *>(m_history.command(n));
        done.steps.push_back(&step->delta());
        done.made.push_back(step->made());
        done.names.push_back(step->text());
    }
    return done;
}

const HistoryStep &GameKeeper::step(int n) const
{
    return static_cast<const GameChange *>(m_history.command(n))->step();
}

void GameKeeper::goToStep(int done)
{
    if (m_depth > 0 || done < 0 || done > m_history.count() || done == m_history.index())
        return;
    m_quiet = true;
    m_history.setIndex(done);
    m_quiet = false;
    settleTradeSelection(m_game);
    m_show(true);
    m_unsaved = true;
    keep();
}

QByteArray GameKeeper::savedGame() const
{
    std::vector<const HistoryStep *> steps;
    steps.reserve(static_cast<std::size_t>(m_history.count()));
    for (int n = 0; n < m_history.count(); ++n)
        steps.push_back(&step(n));
    return ::saveGame(m_game, steps, static_cast<std::size_t>(m_history.index()));
}

void GameKeeper::showGame(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done)
{
    std::vector<qint64> bytes;
    bytes.reserve(steps.size());
    for (const HistoryStep &step : steps)
        bytes.push_back(savedStepBytes(step));
    replaceHistory(game, std::move(steps), std::move(bytes), done);
}

bool GameKeeper::boundHistory(std::vector<HistoryStep> &steps, std::vector<qint64> &bytes,
                              std::size_t &done) const
{
    qint64 total = std::accumulate(bytes.begin(), bytes.end(), qint64 {0});
    if (total <= m_historyLimit)
        return false;
    // Down to seven eighths, so that the steps to come find room.
    const qint64 room = m_historyLimit - m_historyLimit / 8;
    // The oldest steps done go first: the game stays the game after the steps
    // kept. A game loaded far back in its history loses its newest undone steps.
    std::size_t oldest = 0;
    while (total > room && oldest < done)
        total -= bytes[oldest++];
    std::size_t end = steps.size();
    while (total > room && end > done)
        total -= bytes[--end];
    steps.erase(steps.begin() + std::ptrdiff_t(end), steps.end());
    bytes.erase(bytes.begin() + std::ptrdiff_t(end), bytes.end());
    steps.erase(steps.begin(), steps.begin() + std::ptrdiff_t(oldest));
    bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(oldest));
    done -= oldest;
    return true;
}

void GameKeeper::replaceHistory(const GameModel &game, std::vector<HistoryStep> steps,
                                std::vector<qint64> bytes, std::size_t done)
{
    const bool shortened = boundHistory(steps, bytes, done);
    m_historyBytes = std::accumulate(bytes.begin(), bytes.end(), qint64 {0});
    m_stepBytes = std::move(bytes);
    m_history.clear();
    m_historyEdit = {0, steps, done};
    // The stack takes the steps as done, from the game after the last one, and
    // is then set back to `done`, which leads to `game` again.
    m_game = game;
    for (std::size_t n = done; n < steps.size(); ++n)
        steps[n].Change.redo(m_game);
    m_quiet = true;
    for (HistoryStep &step : steps) {
        m_history.push(
            new GameChange(std::move(step), [this](const GameDelta &change, bool forward) {
                restore(change, forward);
            }));
    }
    m_done = static_cast<std::size_t>(m_history.count());
    m_history.setIndex(static_cast<int>(done));
    m_quiet = false;
    // The same books; the trade selection may have moved on since the step.
    m_game = game;
    m_show(true);
    if (shortened && !std::exchange(m_saidShortened, true)) {
        m_prompts->historyShortened(
            tr("The history has grown past %1; from now on its oldest steps are dropped "
               "to make room for new ones. The game itself is kept whole.")
                .arg(QLocale().formattedDataSize(m_historyLimit)));
    }
}

void GameKeeper::setAutosaveFolder(const QString &folder)
{
    waitForWrites();
    m_autosaveFolder = folder;
    if (folder.isEmpty()) {
        m_writer.reset();
        return;
    }
    Autosave(folder).removeLeftovers();
    // What a save cut short left beside the user's files, recorded in this folder.
    TemporaryFileRecord(folder).removeLeftovers();
    if (!m_writer) {
        m_writer = std::make_unique<AutosaveWriter>();
        connect(m_writer.get(), &AutosaveWriter::failed, this, &GameKeeper::warnAboutKeeping);
        // A new writer knows no history yet: the next keep hands it all.
        m_historyEdit = {0, {}, m_done};
        for (int n = 0; n < m_history.count(); ++n)
            m_historyEdit.append.push_back(step(n));
    }
}

void GameKeeper::keep(KeepAt when)
{
    m_viewPending = false;
    m_historyEdit.done = m_done;
    // From here on the history is what the writer was told.
    HistoryEdit edit = std::exchange(
        m_historyEdit, HistoryEdit {static_cast<std::size_t>(m_history.count()), {}, m_done});
    if (!m_writer)
        return;
    if (when == KeepAt::Once)
        m_writer->storeAtOnce(m_autosaveFolder, m_game, m_unsaved, std::move(edit));
    else
        m_writer->store(m_autosaveFolder, m_game, m_unsaved, std::move(edit));
}

void GameKeeper::waitForWrites()
{
    if (!m_writer)
        return;
    if (const QString problem = m_writer->waitForWrites(); !problem.isEmpty())
        warnAboutKeeping(problem);
}

void GameKeeper::flush()
{
    if (m_viewPending)
        keep();
    waitForWrites();
}

void GameKeeper::warnAboutKeeping(const QString &problem)
{
    // Said once: the game goes on, only the safety net is missing.
    if (m_warned)
        return;
    m_warned = true;
    m_prompts->cannotKeep(tr("The game cannot be kept in %1:\n%2\nSave it to a file to keep it.")
                              .arg(shownFileName(QFile::encodeName(m_autosaveFolder)), problem));
}

void GameKeeper::setAsideUnsaved()
{
    waitForWrites();
    if (!m_autosaveFolder.isEmpty() && m_unsaved)
        Autosave(m_autosaveFolder).setAside();
}

void GameKeeper::offerRecovery()
{
    if (m_autosaveFolder.isEmpty())
        return;
    waitForWrites();
    const Autosave autosave(m_autosaveFolder);
    const std::optional<Autosave::Pending> pending = autosave.pending();
    if (!pending)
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
    if (!pending->error.isEmpty()) {
        refuse(pending->error);
        return;
    }
    if (!m_prompts->continueLastGame(pending->changed)) {
        autosave.setAside();
        return;
    }
    const SavedGameResult loaded = ::loadGame(pending->game, m_start);
    if (!loaded.game) {
        refuse(QString::fromStdString(loaded.error));
        return;
    }
    showGame(*loaded.game, loaded.history, loaded.done);
    m_unsaved = true;
}

bool GameKeeper::inProgress() const
{
    return m_game.Started || !sameRecordedInputs(m_game, m_start) || !m_game.NotesText.empty();
}

void GameKeeper::newGame()
{
    if (inProgress() && !m_prompts->startNewGame())
        return;
    setAsideUnsaved();
    showGame(m_start);
    m_unsaved = false;
    keep();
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
        [this, &folder](const QString &path) {
            // A fresh account may have no documents folder yet; a folder the user
            // typed is theirs to make.
            if (QFileInfo(path).absolutePath() == QDir(folder).absolutePath()
                && !QDir().mkpath(folder))
                return tr("cannot make the folder \"%1\"")
                    .arg(shownFileName(QFile::encodeName(folder)));
            // Without a folder of the program's own (tests), unrecorded.
            const TemporaryFileRecord record(m_autosaveFolder);
            const std::string problem
                = writeSavedGame(path, savedGame(), m_autosaveFolder.isEmpty() ? nullptr : &record);
            if (!problem.empty())
                return QString::fromStdString(problem);
            m_unsaved = false;
            keep();
            return QString();
        },
        m_window,
        [this](const QString &name, QWidget *over) { return m_prompts->replaceFile(name, over); });
    WindowDesign::runModal(dialog);
}

void GameKeeper::loadGame()
{
    LoadForm dialog(
        gamesFolder(),
        [this](const QString &path) {
            SavedGameResult loaded = readSavedGame(path, m_start);
            if (!loaded.game)
                return QString::fromStdString(loaded.error);
            replaceWithLoaded(std::move(loaded));
            return QString();
        },
        m_window);
    WindowDesign::runModal(dialog);
}

void GameKeeper::replaceWithLoaded(SavedGameResult loaded)
{
    // The game in progress, if it had changes not saved, stays as a backup.
    setAsideUnsaved();
    showGame(*loaded.game, std::move(loaded.history), loaded.done);
    m_unsaved = false;
    keep();
}

struct GameKeeper::HandedGame
{
    QString name; // as the questions show it
    SavedGameResult loaded; // read and checked as it was handed
};

void GameKeeper::openGame(const QString &path)
{
    openGame(QFile::encodeName(path));
}

void GameKeeper::openGame(const QByteArray &fileName)
{
    // Read now, so that no question is asked about a file that cannot be loaded.
    auto handed = std::make_unique<HandedGame>();
    handed->name = shownFileName(fileName);
    handed->loaded = readSavedGame(fileName, m_start);
    m_handed = std::move(handed);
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
    // A game replaced beneath an open dialog or step would be changed by it.
    if (m_depth > 0 || QApplication::activeModalWidget()) {
        m_handedRetry.start();
        return;
    }
    m_askingHanded = true;
    const auto asked = qScopeGuard([this] { m_askingHanded = false; });
    while (m_handed) {
        const std::unique_ptr<HandedGame> handed = std::move(m_handed);
        if (!handed->loaded.game) {
            m_prompts->cannotLoad(
                tr("The game %1 cannot be loaded:\n%2")
                    .arg(handed->name, QString::fromStdString(handed->loaded.error)));
            continue;
        }
        if (inProgress() && !m_prompts->loadHandedGame(handed->name))
            continue;
        replaceWithLoaded(std::move(handed->loaded));
    }
}
