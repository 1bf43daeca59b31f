// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/scorehistory.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The charts' words, in the user's language when the program has its translation.
struct ScoreWords
{
    Q_DECLARE_TR_FUNCTIONS(ScoreHistory)
};

// No figure reads the players' names or colours (a name typed in the identity
// dialog changes the legend alone): `game` takes those of `from`, so that
// sameRecordedInputs(from, game) says whether their figures can differ. The
// figures of `game` stay the same.
void takeNamesAndColours(GameModel &game, const GameModel &from)
{
    for (std::size_t slot = 0; slot < game.Players.size(); ++slot) {
        game.Players[slot].Name = from.Players[slot].Name;
        PlayerSetup &setup = game.Setup[slot];
        const PlayerSetup &named = from.Setup[slot];
        setup.Named = named.Named;
        setup.ShortName = named.ShortName;
        setup.NameFore = named.NameFore;
        setup.NameBack = named.NameBack;
        setup.TradeFore = named.TradeFore;
        setup.TradeBack = named.TradeBack;
    }
}

} // namespace

std::string_view measureName(ScoreMeasure measure)
{
    switch (measure) {
    case ScoreMeasure::Influence:
        return QT_TRANSLATE_NOOP("ScoreHistory", "Influence");
    case ScoreMeasure::Resources:
        return QT_TRANSLATE_NOOP("ScoreHistory", "Resources");
    case ScoreMeasure::Credits:
        return QT_TRANSLATE_NOOP("ScoreHistory", "Credits received");
    case ScoreMeasure::Planets:
        break;
    }
    return QT_TRANSLATE_NOOP("ScoreHistory", "Planets held");
}

QString shownMeasureName(ScoreMeasure measure)
{
    return ScoreWords::tr(measureName(measure).data());
}

int scoreOf(const PlayerFigures &figures, ScoreMeasure measure)
{
    switch (measure) {
    case ScoreMeasure::Influence:
        return figures.Influence;
    case ScoreMeasure::Resources:
        return figures.Resources;
    case ScoreMeasure::Credits:
        return figures.Credits;
    case ScoreMeasure::Planets:
        break;
    }
    return figures.Planets;
}

std::string scoreSummary(const GameModel &game, const ScoreHistory &scores, ScoreMeasure measure)
{
    const std::size_t steps = scores.points() - 1;
    const QString measured = ScoreWords::tr(measureName(measure).data());
    std::string text
        = (steps == 0 ? ScoreWords::tr("%1 at START").arg(measured)
                      : ScoreWords::tr("%1 after %n step(s)", nullptr, int(steps)).arg(measured))
              .toStdString();
    for (int p = 1; p <= game.PlayerCount; ++p) {
        text += p == 1 ? ": " : ", ";
        text += tableName(game, p) + ' ' + std::to_string(scores.value(steps, p, measure));
    }
    return text;
}

ScoreHistory::Point ScoreHistory::pointOf(const GameModel &game)
{
    const Statistics stats = computeStatistics(game);
    Point point {};
    for (std::size_t p = 0; p < point.size(); ++p) {
        for (std::size_t m = 0; m < ScoreMeasures.size(); ++m)
            point[p][m] = scoreOf(stats.Player[p + 1], ScoreMeasures[m]);
    }
    return point;
}

void ScoreHistory::addPoint(const GameModel &game)
{
    const Point point = pointOf(game);
    Highest highest = m_highest.empty() ? Highest {} : m_highest.back();
    for (std::size_t p = 0; p < std::size_t(std::clamp(game.PlayerCount, 0, GameModel::MaxPlayers));
         ++p) {
        for (std::size_t m = 0; m < highest.size(); ++m)
            highest[m] = std::max(highest[m], point[p][m]);
    }
    m_points.push_back(point);
    m_highest.push_back(highest);
}

void ScoreHistory::keepPoints(std::size_t count)
{
    m_points.resize(count);
    m_highest.resize(count);
}

int ScoreHistory::value(std::size_t point, int player, ScoreMeasure measure) const
{
    return m_points.at(point).at(
        static_cast<std::size_t>(player - 1))[static_cast<std::size_t>(measure)];
}

void ScoreHistory::update(const GameModel &end, std::span<const GameDelta *const> steps)
{
    // The steps this history shares with the last one, from the first.
    const std::size_t shared = std::min(steps.size(), m_steps.size());
    std::size_t kept = 0;
    while (kept < shared && *steps[kept] == m_steps[kept])
        ++kept;

    // The game after the shared steps, along the new history.
    GameModel game = end;
    for (std::size_t n = steps.size(); n > kept; --n)
        steps[n - 1]->undo(game);

    // The figures kept hold while the old history reaches that same game: the
    // same game and the same steps back from it give the same games before.
    bool reuse = !m_points.empty();
    if (reuse) {
        GameModel old = m_end;
        for (std::size_t n = m_steps.size(); n > kept; --n)
            m_steps[n - 1].undo(old);
        takeNamesAndColours(old, game);
        reuse = sameRecordedInputs(old, game);
    }
    if (reuse) {
        m_unchanged = kept + 1;
        keepPoints(kept + 1);
        m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(kept), m_steps.end());
    } else {
        for (; kept > 0; --kept)
            steps[kept - 1]->undo(game);
        m_steps.clear();
        m_unchanged = 0;
        keepPoints(0);
        addPoint(game);
    }

    replayFrom(std::move(game), end, steps, kept);
}

void ScoreHistory::replayFrom(GameModel game, const GameModel &end,
                              std::span<const GameDelta *const> steps, std::size_t kept)
{
    m_replayed = steps.size() - kept;
    // Room for a long replay at once; a step or two more grow as the vectors
    // do, geometrically (reserving one more each time moved every step kept).
    if (m_steps.capacity() < steps.size() && m_replayed > 1) {
        m_steps.reserve(steps.size());
        m_points.reserve(steps.size() + 1);
    }
    for (std::size_t n = kept; n < steps.size(); ++n) {
        steps[n]->redo(game);
        m_steps.push_back(*steps[n]);
        addPoint(game);
    }
    m_end = end;
}

void ScoreHistory::follow(const GameModel &end, std::span<const GameDelta *const> steps,
                          std::size_t kept)
{
    if (m_points.empty() || kept > m_steps.size() || kept > steps.size()) {
        update(end, steps);
        return;
    }
    GameModel game = end;
    for (std::size_t n = steps.size(); n > kept; --n)
        steps[n - 1]->undo(game);
    // The game of the last update after those steps: its own end after a new
    // step or an edit, which leave its steps as they were.
    std::optional<GameModel> old;
    if (m_steps.size() > kept) {
        old = m_end;
        for (std::size_t n = m_steps.size(); n > kept; --n)
            m_steps[n - 1].undo(*old);
    }
    takeNamesAndColours(game, old ? *old : m_end);
    bool same = sameRecordedInputs(old ? *old : m_end, game);
    // An edit of the game in play reaches back until a step sets what it changed
    // (a law: the step before; a planet no step gave since START: every point).
    if (!same && !old)
        old = m_end;
    while (!same && kept > 0) {
        --kept;
        steps[kept]->undo(game);
        steps[kept]->undo(*old);
        same = sameRecordedInputs(*old, game);
    }
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(kept), m_steps.end());
    m_unchanged = same ? kept + 1 : 0;
    keepPoints(m_unchanged);
    if (!same)
        addPoint(game);
    replayFrom(std::move(game), end, steps, kept);
}
