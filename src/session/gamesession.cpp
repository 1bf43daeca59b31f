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

bool sameView(const GameModel &a, const GameModel &b)
{
    return a.PanelPlayer == b.PanelPlayer && a.PanelPosition == b.PanelPosition;
}

} // namespace

GameSession::GameSession(GameModel start, QObject *parent)
    : QObject(parent)
    , m_game(start)
    , m_start(std::move(start))
    , m_keptNotes(m_game.NotesText)
{
    // The stack tells its new place after an Undo or Redo has changed the game:
    // the followers hear of it then, when both agree.
    connect(&m_history, &QUndoStack::indexChanged, this, &GameSession::historyMoved);
    connect(m_writer.get(), &AutosaveWriter::failed, this, &GameSession::warnAboutKeeping);
    connect(m_writer.get(), &AutosaveWriter::saved, this, &GameSession::takeSaved);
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
    if (m_outer) {
        // All but the notes, which may hold a million characters: the step's end
        // compares them with those the last step left (m_keptNotes).
        std::string notes;
        notes.swap(session.m_game.NotesText);
        m_before = session.m_game;
        notes.swap(session.m_game.NotesText);
    }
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
    const bool notesChanged = m_game.NotesText != m_keptNotes;
    if (notesChanged)
        m_keptNotes = m_game.NotesText;
    // Everything a saved game holds but the planet panel's view is kept at once,
    // although not all of it is a step of the history.
    if (sameRecordedInputs(before, m_game) && sameTradeSelection(before, m_game) && !notesChanged) {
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
        // The step's line is made once: its bytes count here, and the autosave
        // writes it.
        QByteArray line = savedStep(change->step());
        m_historyEdit.then({kept, {line}, m_done});
        for (std::size_t n = kept; n < m_stepLines.size(); ++n)
            m_historyBytes -= savedStepBytes(m_stepLines[n]);
        m_stepLines.resize(kept);
        m_steps.resize(kept);
        m_historyBytes += savedStepBytes(line);
        m_stepLines.push_back(std::move(line));
        m_steps.push_back(&change->step());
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
            replaceHistory(now, std::move(steps), std::move(m_stepLines), m_done);
            keep();
            return;
        }
        emitChanged(SessionChange::Kind::Step, wasDone, true, &before);
        keep();
        return;
    }
    if (notesChanged)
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
    m_stepLines.clear();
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

void GameSession::replace(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done,
                          std::vector<QByteArray> lines)
{
    if (lines.size() != steps.size()) {
        lines.clear();
        lines.reserve(steps.size());
        for (const HistoryStep &step : steps)
            lines.push_back(savedStep(step));
    }
    replaceHistory(game, std::move(steps), std::move(lines), done);
}

namespace {

qint64 bytesOf(const std::vector<QByteArray> &lines)
{
    return std::accumulate(
        lines.begin(), lines.end(), qint64 {0},
        [](qint64 sum, const QByteArray &line) { return sum + savedStepBytes(line); });
}

} // namespace

bool GameSession::boundHistory(std::vector<HistoryStep> &steps, std::vector<QByteArray> &lines,
                               std::size_t &done) const
{
    qint64 total = bytesOf(lines);
    if (total <= m_historyLimit)
        return false;
    // Down to seven eighths, so that the steps to come find room.
    const qint64 room = m_historyLimit - m_historyLimit / 8;
    // The oldest steps done go first: the game stays the game after the steps
    // kept. A game loaded far back in its history loses its newest undone steps.
    std::size_t oldest = 0;
    while (total > room && oldest < done)
        total -= savedStepBytes(lines[oldest++]);
    std::size_t end = steps.size();
    while (total > room && end > done)
        total -= savedStepBytes(lines[--end]);
    steps.erase(steps.begin() + std::ptrdiff_t(end), steps.end());
    lines.erase(lines.begin() + std::ptrdiff_t(end), lines.end());
    steps.erase(steps.begin(), steps.begin() + std::ptrdiff_t(oldest));
    lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(oldest));
    done -= oldest;
    return true;
}

void GameSession::replaceHistory(const GameModel &game, std::vector<HistoryStep> steps,
                                 std::vector<QByteArray> lines, std::size_t done)
{
    const std::size_t wasDone = m_done;
    const bool shortened = boundHistory(steps, lines, done);
    m_historyBytes = bytesOf(lines);
    // The writer shares the lines: the history's text is kept once.
    m_historyEdit = {0, lines, done};
    m_stepLines = std::move(lines);
    m_quiet = true;
    m_history.clear();
    m_steps.clear();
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
    m_keptNotes = m_game.NotesText;
    settlePanelPosition(m_game);
    emitChanged(SessionChange::Kind::Replaced, wasDone);
    if (shortened && !std::exchange(m_saidShortened, true)) {
        emit historyShortened(
            tr("The history has grown past %1; from now on its oldest steps are dropped "
               "to make room for new ones. The game itself is kept whole.")
                .arg(QLocale().formattedDataSize(m_historyLimit)));
    }
}

// The followers of a game replaced find it saved or not as it is.
void GameSession::newGame()
{
    setAsideUnsaved();
    m_unsaved = false;
    replace(m_start);
    keep();
}

void GameSession::load(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done,
                       std::vector<QByteArray> lines)
{
    // The game in progress, if it had changes not saved, stays as a backup.
    setAsideUnsaved();
    m_unsaved = false;
    replace(game, std::move(steps), done, std::move(lines));
    keep();
}

void GameSession::recover(const GameModel &game, std::vector<HistoryStep> steps, std::size_t done,
                          std::vector<QByteArray> lines)
{
    m_unsaved = true;
    replace(game, std::move(steps), done, std::move(lines));
}

void GameSession::setAutosaveFolder(const QString &folder)
{
    waitForWrites();
    m_autosaveFolder = folder;
    if (folder.isEmpty())
        return;
    Autosave(folder).removeLeftovers();
    // What a save cut short left beside the user's files, recorded in this folder.
    TemporaryFileRecord(folder).removeLeftovers();
}

HistoryEdit GameSession::takeHistoryEdit()
{
    m_viewPending = false;
    m_historyEdit.done = m_done;
    return std::exchange(m_historyEdit,
                         HistoryEdit {static_cast<std::size_t>(m_history.count()), {}, m_done});
}

void GameSession::keep(KeepAt when)
{
    m_keptSinceSave = true;
    // Without a folder the writer still takes the history, for Save.
    if (when == KeepAt::Once && !m_autosaveFolder.isEmpty())
        m_writer->storeAtOnce(m_autosaveFolder, m_game, m_unsaved, takeHistoryEdit());
    else
        m_writer->store(m_autosaveFolder, m_game, m_unsaved, takeHistoryEdit());
}

void GameSession::save(const QString &path)
{
    m_keptSinceSave = false;
    m_writer->save(path, m_autosaveFolder, m_game, m_unsaved, takeHistoryEdit());
}

void GameSession::takeSaved()
{
    const std::optional<QString> problem = m_writer->takeSaved();
    if (!problem)
        return;
    // A game kept since the save may differ from the file, and stays marked.
    if (problem->isEmpty() && !m_keptSinceSave)
        m_unsaved = false;
    emit saved(*problem);
}

void GameSession::waitForWrites()
{
    if (const QString problem = m_writer->waitForWrites(); !problem.isEmpty())
        warnAboutKeeping(problem);
    takeSaved();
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
