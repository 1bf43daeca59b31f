// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The score charts' figures: every player's influence, resources, credits
// received and planets held before the first step of the history (the game at
// START) and after each step, exactly as computeStatistics gives them for the
// game of that moment (replay.h).
//
// A six-hour game has thousands of steps, and the charts follow every change, so
// the figures are kept between two updates: an update replays only the steps
// that differ from the last one's (a new step, an undo, a redo: one step), and
// the whole history only when it is another (a game loaded, New Game).
//
//   update(end, {})            -> 1 point: the figures of end
//   update(end, {a, b, c})     -> 4 points: before a, after a, after b, after c
//   then update(end', {a, b})  -> 3 points, nothing replayed (c was undone)
//   then update(end'', {a, b, d}) -> 4 points, d alone replayed

#include "model/gamedelta.h"
#include "model/gamemodel.h"
#include "model/statistics.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ScoreMeasure { Influence, Resources, Credits, Planets };

// In the order the charts list them.
inline constexpr std::array<ScoreMeasure, 4> ScoreMeasures {
    ScoreMeasure::Influence, ScoreMeasure::Resources, ScoreMeasure::Credits, ScoreMeasure::Planets};

// "Influence", "Resources", "Credits received", "Planets held"
std::string_view measureName(ScoreMeasure measure);
// The same as the charts show it, in the user's language.
QString shownMeasureName(ScoreMeasure measure);

// The figure of a player's column the measure charts; Credits is the "Receive
// Credits" figure.
int scoreOf(const PlayerFigures &figures, ScoreMeasure measure);

class ScoreHistory;

// What a chart shows, in words for assistive technology: the measure, how far
// the game has come, and every player's figure now, by player:
//   "Influence at START: Player 1 0, Player 2 0"
//   "Resources after 1 step: Alexandra 3, Player 2 0"
//   "Planets after 42 steps: Alexandra 5, Bob 4, Chen 2"
std::string scoreSummary(const GameModel &game, const ScoreHistory &scores, ScoreMeasure measure);

class ScoreHistory
{
public:
    // Brings the figures up to the game `end` and the steps that led to it,
    // oldest first, as replayStatistics(end, steps) would give them. The steps
    // are copied; they need not outlive the call.
    void update(const GameModel &end, std::span<const GameDelta *const> steps);

    // As update(end, steps), when the first `kept` steps are those of the last
    // update (a step added after them, an undo back to them, a redo or a jump
    // forward from them, an edit of the game after them): their figures are kept
    // without comparing the steps, and the steps after them replayed. The game
    // after them is compared once: an edit of the game in play (a change inside
    // a step still open) reaches back until a step sets what it changed, and the
    // figures from there are replayed too. An update of its own when there is no
    // last update or it had fewer steps.
    //   follow(end', {a, b}, 2)        after {a, b, c}: c undone, nothing replayed
    //   follow(end'', {a, b, d}, 2)    d alone replayed
    //   follow(end''', {a, b, d}, 3)   a law changed since: the last point alone
    void follow(const GameModel &end, std::span<const GameDelta *const> steps, std::size_t kept);

    // Steps + 1 after an update, 0 before the first.
    std::size_t points() const { return m_points.size(); }

    // Player 1..10 at point 0..points() - 1 (0: before the first step).
    int value(std::size_t point, int player, ScoreMeasure measure) const;

    // The highest figure of the measure of any player of `end` at any point.
    int highest(ScoreMeasure measure) const
    {
        return m_highest.back()[static_cast<std::size_t>(measure)];
    }

    // How many steps the last update replayed: all of them when the history was
    // another, else those after the part it shares with the one before.
    std::size_t replayed() const { return m_replayed; }

    // How many points, from the first, the last update left as they were: every
    // point after them was replayed (so the charts draw again from there).
    std::size_t unchanged() const { return m_unchanged; }

private:
    using Point = std::array<std::array<int, ScoreMeasures.size()>, GameModel::MaxPlayers>;
    using Highest = std::array<int, ScoreMeasures.size()>;
    static Point pointOf(const GameModel &game);
    // Adds the figures of `game` after the points kept.
    void addPoint(const GameModel &game);
    void keepPoints(std::size_t count);
    // Replays the steps after the first `kept` from `game`, the game after them,
    // adding a point for each; `end` is the game after the last.
    void replayFrom(GameModel game, const GameModel &end, std::span<const GameDelta *const> steps,
                    std::size_t kept);

    std::vector<GameDelta> m_steps;
    std::vector<Point> m_points; // m_steps.size() + 1 once updated
    std::vector<Highest> m_highest; // the highest of m_points up to each, by measure
    GameModel m_end; // the game after the last of m_steps
    std::size_t m_replayed = 0;
    std::size_t m_unchanged = 0;
};
