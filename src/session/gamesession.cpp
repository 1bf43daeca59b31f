// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/gamesession.h"

#include "model/gamecommands.h"
#include "model/outsidetext.h"
#include "model/planetview.h"
#include "model/savedgame.h"
#include "model/temporaryfilerecord.h"
#include "session/autosave.h"
#include "session/gamechange.h"

#include <QFile>
#include <QLocale>

#include <numeric>
#include <utility>

namespace {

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

GameSession::GameSession(GameModel start, QObject *parent)
    : QObject(parent)
    , m_game(start)
    , m_start(std::move(start))
{
    // The stack tells its new place after an Undo or Redo has changed the game:
    // the followers hear of it then, when both agree.
    connect(&m_history, &QUndoStack::indexChanged, this, &GameSession::historyMoved);
}

GameSession::~GameSession()
{
    // The stack's commands call back into the session while it clears.
    disconnect(&m_history, nullptr, this, nullptr);
    m_quiet = true;
    m_history.clear();
}

bool GameSession::inProgress() const
{
    return m_game.Started || !sameRecordedInputs(m_game, m_start) || !m_game.NotesText.empty();
}

GameSession::Step::Step(GameSession &session, QString what)
    : m_session(session)
    , m_outer(session.m_depth++ == 0)
    , m_what(std::move(what))
{
    if (m_outer)
        m_before = session.m_game;
}

GameSession::Step::~Step()
{
    --m_session.m_depth;
    if (m_outer)
        m_session.closeStep(m_before, m_what);
}

void GameSession::act(const QString &what, const std::function<void(GameModel &)> &command)
{
    const Step step(*this, what);
    command(m_game);
}

void GameSession::trade(const QString &what, const std::function<void(TradeSelection &)> &action)
{
    const Step step(*this, what);
    action(m_trade);
}

void GameSession::edit(const std::function<void(GameModel &)> &command)
{
    command(m_game);
    emitChanged(SessionChange::Kind::Edited, m_done);
}

void GameSession::emitChanged(SessionChange::Kind kind, std::size_t before, bool recorded,
                              const GameModel *beforeStep)
{
    emit changed({kind, before, m_done, recorded, beforeStep});
}

void GameSession::closeStep(const GameModel &before, const QString &what)
{
    const std::size_t wasDone = m_done;
    if (sameKept(before, m_game)) {
        // The view is no change worth a write of its own: the next one takes it.
        m_viewPending = m_viewPending || !sameView(before, m_game);
        emitChanged(SessionChange::Kind::Step, wasDone, false, &before);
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
        m_steps.resize(kept);
        m_stepBytes.push_back(savedStepBytes(change->step()));
        m_steps.push_back(&change->step());
        m_historyBytes += m_stepBytes.back();
        m_history.push(change);
        m_unsaved = true;
        if (m_historyBytes > m_historyLimit) {
            // The stack cannot drop its oldest commands: it is built again from
            // the steps that stay, which happens once in many steps.
            std::vector<HistoryStep> steps;
            steps.reserve(m_steps.size());
            for (const HistoryStep *step : m_steps)
                steps.push_back(*step);
            const GameModel now = m_game;
            replaceHistory(now, std::move(steps), std::move(m_stepBytes), m_done);
            keep();
            return;
        }
        emitChanged(SessionChange::Kind::Step, wasDone, true, &before);
        keep();
        return;
    }
    if (before.NotesText != m_game.NotesText)
        m_unsaved = true; // the notes are the user's too
    emitChanged(SessionChange::Kind::Step, wasDone, false, &before);
    keep();
}

void GameSession::startPlay()
{
    ::startPlay(m_game);
    // There is no way back to set-up, so the history begins here.
    m_quiet = true;
    m_history.clear();
    m_quiet = false;
    m_steps.clear();
    m_done = 0;
    m_stepBytes.clear();
    m_historyBytes = 0;
    m_historyEdit = {};
    m_unsaved = true;
    emitChanged(SessionChange::Kind::Started, 0);
    // The first write of a game just started is on the disk before the next
    // click: left to the writer's thread, a kill in the moment before it lands
    // would lose the game whole, set-up and all.
    keep(KeepAt::Once);
}

void GameSession::settle()
{
    settleTradeSelection(m_game);
    // A game shown whole may list other planets than the position was made for.
    settlePanelPosition(m_game);
}

void GameSession::restore(const GameDelta &step, bool forward)
{
    // The notes and the planet panel's view are no steps: they stay as they are.
    if (!m_quiet && !m_moving) {
        m_moving = true;
        m_movedFrom = m_done;
    }
    if (forward)
        step.redo(m_game);
    else
        step.undo(m_game);
    m_done = forward ? m_done + 1 : m_done - 1;
    if (m_quiet)
        return;
    settle();
    m_unsaved = true;
}

void GameSession::historyMoved()
{
    if (!m_moving)
        return;
    m_moving = false;
    emitChanged(m_done < m_movedFrom ? SessionChange::Kind::Undone : SessionChange::Kind::Redone,
                m_movedFrom);
    keep();
}

GameHistory GameSession::stepsDone(StepNames names) const
{
    GameHistory done;
    done.game = &m_game;
    done.steps.reserve(m_done);
    done.made.reserve(m_done);
    for (std::size_t n = 0; n < m_done; ++n) {
        const HistoryStep &step = *m_steps[n];
        done.steps.push_back(&step.Change);
        done.made.push_back(step.Made);
    }
    if (names == StepNames::Given) {
        done.names.reserve(m_done);
        for (std::size_t n = 0; n < m_done; ++n)
            done.names.push_back(QString::fromStdString(m_steps[n]->Name));
    }
    return done;
}

void GameSession::goToStep(int done)
{
    if (m_depth > 0 || done < 0 || done > m_history.count() || done == m_history.index())
        return;
    const std::size_t wasDone = m_done;
    m_quiet = true;
    m_history.setIndex(done);
    m_quiet = false;
    settle();
    m_unsaved = true;
    emitChanged(SessionChange::Kind::Jumped, wasDone);
    keep();
}

QByteArray GameSession::savedGame() const
{
    return ::saveGame(m_game, m_steps, static_cast<std::size_t>(m_history.index()));
}

void GameSession::replace(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done)
{
    std::vector<qint64> bytes;
    bytes.reserve(steps.size());
    for (const HistoryStep &step : steps)
        bytes.push_back(savedStepBytes(step));
    replaceHistory(game, std::move(steps), std::move(bytes), done);
}

bool GameSession::boundHistory(std::vector<HistoryStep> &steps, std::vector<qint64> &bytes,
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

void GameSession::replaceHistory(const GameModel &game, std::vector<HistoryStep> steps,
                                 std::vector<qint64> bytes, std::size_t done)
{
    const std::size_t wasDone = m_done;
    const bool shortened = boundHistory(steps, bytes, done);
    m_historyBytes = std::accumulate(bytes.begin(), bytes.end(), qint64 {0});
    m_stepBytes = std::move(bytes);
    m_quiet = true;
    m_history.clear();
    m_steps.clear();
    m_historyEdit = {0, steps, done};
    // The stack takes the steps as done, from the game after the last one, and
    // is then set back to `done`, which leads to `game` again.
    m_game = game;
    for (std::size_t n = done; n < steps.size(); ++n)
        steps[n].Change.redo(m_game);
    m_steps.reserve(steps.size());
    for (HistoryStep &step : steps) {
        auto *change
            = new GameChange(std::move(step), [this](const GameDelta &delta, bool forward) {
                  restore(delta, forward);
              });
        m_steps.push_back(&change->step());
        m_history.push(change);
    }
    m_done = static_cast<std::size_t>(m_history.count());
    m_history.setIndex(static_cast<int>(done));
    m_quiet = false;
    // The same books; the trade selection may have moved on since the step.
    m_game = game;
    settlePanelPosition(m_game);
    emitChanged(SessionChange::Kind::Replaced, wasDone);
    if (shortened && !std::exchange(m_saidShortened, true)) {
        emit historyShortened(
            tr("The history has grown past %1; from now on its oldest steps are dropped "
               "to make room for new ones. The game itself is kept whole.")
                .arg(QLocale().formattedDataSize(m_historyLimit)));
    }
}

void GameSession::newGame()
{
    setAsideUnsaved();
    replace(m_start);
    m_unsaved = false;
    keep();
}

void GameSession::load(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done)
{
    // The game in progress, if it had changes not saved, stays as a backup.
    setAsideUnsaved();
    replace(game, std::move(steps), done);
    m_unsaved = false;
    keep();
}

void GameSession::recover(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done)
{
    replace(game, std::move(steps), done);
    m_unsaved = true;
}

void GameSession::markSaved()
{
    m_unsaved = false;
    keep();
}

void GameSession::setAutosaveFolder(const QString &folder)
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
        connect(m_writer.get(), &AutosaveWriter::failed, this, &GameSession::warnAboutKeeping);
        // A new writer knows no history yet: the next keep hands it all.
        m_historyEdit = {0, {}, m_done};
        for (const HistoryStep *step : m_steps)
            m_historyEdit.append.push_back(*step);
    }
}

void GameSession::keep(KeepAt when)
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

void GameSession::waitForWrites()
{
    if (!m_writer)
        return;
    if (const QString problem = m_writer->waitForWrites(); !problem.isEmpty())
        warnAboutKeeping(problem);
}

void GameSession::flush()
{
    if (m_viewPending)
        keep();
    waitForWrites();
}

void GameSession::warnAboutKeeping(const QString &problem)
{
    // Said once: the game goes on, only the safety net is missing.
    if (m_warned)
        return;
    m_warned = true;
    emit keepingFailed(tr("The game cannot be kept in %1:\n%2\nSave it to a file to keep it.")
                           .arg(shownFileName(QFile::encodeName(m_autosaveFolder)), problem));
}

void GameSession::setAsideUnsaved()
{
    waitForWrites();
    if (!m_autosaveFolder.isEmpty() && m_unsaved)
        Autosave(m_autosaveFolder).setAside();
}
