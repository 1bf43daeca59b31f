// SPDX-License-Identifier: GPL-3.0-or-later
// The history kept with a saved game (format 2), read back: each step checked
// to lead to the game (savedstep.cpp writes the steps).
#include "model/historystep.h"
#include "model/savedgame.h"
#include "model/savedgamefields.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace savedgame {

namespace {

// The names of a step's parts in a refusal. Every part is named whether it is
// refused or not, so the patterns are looked up once a run (named()).
struct Names
{
    QString planetChange = QCoreApplication::translate("SavedGame", "planet change %1");
    QString agreementChange = QCoreApplication::translate("SavedGame", "agreement change %1");
    QString playerChange = QCoreApplication::translate("SavedGame", "player change %1");
    QString player = QCoreApplication::translate("SavedGame", "player %1");
    QString before = QCoreApplication::translate("SavedGame", "before the step");
    QString after = QCoreApplication::translate("SavedGame", "after the step");
    QString step = QCoreApplication::translate("SavedGame", "the step");
    QString tradeSelection = QCoreApplication::translate("SavedGame", "the trade selection");
    QString historyStep = QCoreApplication::translate("SavedGame", "history step %1");
    QString fingerprints = QCoreApplication::translate("SavedGame", "the fingerprints");
};

const Names &named()
{
    static const Names names;
    return names;
}

// A side of a history step: the values before or after it.
enum class Side { Before, After };

const char *sideKey(Side side)
{
    return side == Side::Before ? "before" : "after";
}

// The changes a step lists: planets, agreements and players one by one, and the
// rest. Each change names both sides, and the two sides differ in every key.
struct StepChanges
{
    QJsonArray planets;
    QJsonArray agreements;
    QJsonArray players;
    QJsonObject before;
    QJsonObject after;
    QJsonObject selection; // "before" and "after", both always given
    // The parts of the game the step names: planet slots, agreement cells
    // (first + 11 * second) and player slots.
    std::vector<int> planetSlots;
    std::vector<int> cells;
    std::vector<int> playerSlots;
};

// Both sides of an object of changes give the same keys, each with another value.
void checkSides(const QJsonObject &before, const QJsonObject &after, const QString &where)
{
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            refuse(QCoreApplication::translate("SavedGame", "%1: %2 is given before the step only")
                       .arg(where, quoted(it.key())));
        if (after.value(it.key()) == it.value())
            refuse(QCoreApplication::translate("SavedGame",
                                               "%1: %2 is the same before and after the step")
                       .arg(where, quoted(it.key())));
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            refuse(QCoreApplication::translate("SavedGame", "%1: %2 is given after the step only")
                       .arg(where, quoted(it.key())));
    }
}

// The rest's keys that a side of a step may give; any other is refused, since
// it would be read as no change at all.
constexpr std::array<const char *, 7> RestKeys {
    "playerCount", "started", "gameType", "expansionListed", "barredPair", "laws", "modifiers"};

void checkKnownKeys(const QJsonObject &side, const QString &where)
{
    for (auto it = side.begin(); it != side.end(); ++it) {
        const bool known = std::any_of(RestKeys.begin(), RestKeys.end(), [&](const char *key) {
            return it.key() == QLatin1StringView(key);
        });
        if (!known)
            refuse(QCoreApplication::translate("SavedGame", "%1: %2 is no input of the game")
                       .arg(where, quoted(it.key())));
    }
}

void checkPlayerKeys(const QJsonObject &side, int slot)
{
    static const QStringList keys = [] {
        QStringList all {"name",
                         "named",
                         "shortName",
                         "race",
                         "sarweenToolsAvailable",
                         "microTechAvailable",
                         "spaceDocks"};
        for (const ColourField &c : Colours)
            all << QLatin1StringView(c.key);
        for (const BoxField &box : Boxes)
            all << QLatin1StringView(box.key);
        for (const char *cost : CostKeys)
            all << QLatin1StringView(cost);
        return all;
    }();
    for (auto it = side.begin(); it != side.end(); ++it) {
        if (!keys.contains(it.key()))
            refuse(QCoreApplication::translate("SavedGame", "player %1: %2 is no input of a player")
                       .arg(slot)
                       .arg(quoted(it.key())));
    }
}

// Reads the lists of one step's changes and checks their shape: no entry twice,
// both sides of every change given and different.
StepChanges readChanges(const Fields &step, int planetCount)
{
    StepChanges changes;
    const auto listOf
        = [&](const char *key) { return step.has(key) ? step.list(key) : QJsonArray(); };
    const auto sidesOf = [](const Fields &fields, const QString &where) {
        return std::pair {fields.object("before", where).all(),
                          fields.object("after", where).all()};
    };

    changes.planets = listOf("planets");
    std::array<bool, GameModel::PlanetSlots + 1> planetSeen {};
    for (qsizetype n = 0; n < changes.planets.size(); ++n) {
        const Fields change = entry(changes.planets[n], named().planetChange.arg(n + 1));
        const int planet = change.whole("planet", 1, planetCount, [](const QString &v) {
            return QCoreApplication::translate(
                       "SavedGame", "a change of planet %1, which the planet list does not hold")
                .arg(v);
        });
        const auto owner = [&](const char *side) {
            return change.whole(side, 0, GameModel::MaxPlayers, [&](const QString &v) {
                return QCoreApplication::translate("SavedGame", "planet %1 has owner %2")
                    .arg(planet)
                    .arg(v);
            });
        };
        if (std::exchange(planetSeen[static_cast<std::size_t>(planet)], true))
            refuse(QCoreApplication::translate("SavedGame", "planet %1 changes twice").arg(planet));
        if (owner("before") == owner("after"))
            refuse(
                QCoreApplication::translate("SavedGame", "planet %1 keeps its owner").arg(planet));
        changes.planetSlots.push_back(planet - 1);
    }

    changes.agreements = listOf("agreements");
    TradeMatrix agreementSeen;
    for (qsizetype n = 0; n < changes.agreements.size(); ++n) {
        const Fields change = entry(changes.agreements[n], named().agreementChange.arg(n + 1));
        const double first = change.whole("first");
        const double second = change.whole("second");
        if (!isPlayer(first) || !isPlayer(second) || first == second) {
            refuse(
                QCoreApplication::translate("SavedGame", "an agreement of player %1 with player %2")
                    .arg(shown(first), shown(second)));
        }
        const int a = static_cast<int>(first);
        const int b = static_cast<int>(second);
        if (agreementSeen.cell(a, b) != 0)
            refuse(QCoreApplication::translate("SavedGame",
                                               "the agreement of players %1 and %2 changes twice")
                       .arg(a)
                       .arg(b));
        agreementSeen.makeAgreement(a, b);
        changes.cells.push_back(a + TradeMatrix::Size * b);
        if (change.boolean("before") == change.boolean("after"))
            refuse(QCoreApplication::translate("SavedGame",
                                               "the agreement of players %1 and %2 stays as it was")
                       .arg(a)
                       .arg(b));
    }

    changes.players = listOf("players");
    std::array<bool, GameModel::PlayerSlots> playerSeen {};
    for (qsizetype n = 0; n < changes.players.size(); ++n) {
        const Fields change = entry(changes.players[n], named().playerChange.arg(n + 1));
        const int slot = change.whole("player", 1, GameModel::MaxPlayers, [](const QString &v) {
            return QCoreApplication::translate("SavedGame", "a change of player %1").arg(v);
        });
        if (std::exchange(playerSeen[static_cast<std::size_t>(slot)], true))
            refuse(QCoreApplication::translate("SavedGame", "player %1 changes twice").arg(slot));
        const QString where = named().player.arg(slot);
        const auto [before, after] = sidesOf(change, where);
        checkPlayerKeys(before, slot);
        checkPlayerKeys(after, slot);
        checkSides(before, after, where);
        if (before.isEmpty())
            refuse(QCoreApplication::translate("SavedGame", "player %1 changes nothing").arg(slot));
        changes.playerSlots.push_back(slot);
    }

    if (step.has("before") || step.has("after")) {
        std::tie(changes.before, changes.after) = sidesOf(step, {});
        checkKnownKeys(changes.before, named().before);
        checkKnownKeys(changes.after, named().after);
        checkSides(changes.before, changes.after, named().step);
    }
    const Fields selection = step.object("tradeSelection", named().tradeSelection);
    selection.object("before", selection.where());
    selection.object("after", selection.where());
    changes.selection = selection.all();
    return changes;
}

// Sets one side of a step's changes in the game, checking every value as a
// saved game's own.
void applySide(const StepChanges &changes, Side side, GameModel &game)
{
    const char *key = sideKey(side);
    for (const QJsonValue value : changes.planets) {
        const Fields change(value.toObject(), {});
        const auto planet = static_cast<std::size_t>(change.whole("planet") - 1);
        game.Planets[planet].Owner = static_cast<std::uint8_t>(change.whole(key));
    }
    for (const QJsonValue value : changes.agreements) {
        const Fields change(value.toObject(), {});
        const auto a = static_cast<int>(change.whole("first"));
        const auto b = static_cast<int>(change.whole("second"));
        game.Trade.setCell(a, b, change.boolean(key) ? TradeMatrix::Agreement : 0);
        if (game.Trade.cell(a, b) != 0 && game.Trade.cell(b, a) != 0) {
            refuse(QCoreApplication::translate("SavedGame",
                                               "the agreement of players %1 and %2 is made twice")
                       .arg(std::min(a, b))
                       .arg(std::max(a, b)));
        }
    }
    for (const QJsonValue value : changes.players) {
        const Fields change(value.toObject(), {});
        const auto slot = static_cast<int>(change.whole("player"));
        const auto s = static_cast<std::size_t>(slot);
        readPlayer(change.object(key, {}), slot, game.Players[s], game.Setup[s], true);
    }
    QJsonObject rest = side == Side::Before ? changes.before : changes.after;
    rest.insert("tradeSelection", changes.selection.value(QLatin1StringView(key)));
    readRest(Fields(rest, {}), game, true);
    checkTradeSelection(game);
}

} // namespace

// The game the history's steps lead through must be the game of the file: going
// back from it over the steps done, each step must end where the one after it
// (or the game) begins, and going forth over the steps undone, each must begin
// where the one before it ended; and the games on both sides of every step must
// have the fingerprints the step names, so that no step is missing, added or out
// of its place. A step must change what a player records, as
// every step the program makes does.
void readHistory(const Fields &top, const GameModel &game, SavedGameResult &result)
{
    const Fields history
        = top.object("history", QCoreApplication::translate("SavedGame", "the history"));
    const QJsonArray steps = history.list("steps");
    const auto count = static_cast<int>(steps.size());
    const int done = history.whole("done", 0, count, [&](const QString &v) {
        return QCoreApplication::translate("SavedGame",
                                           "the history has %1 steps, and %2 of them are done")
            .arg(count)
            .arg(v);
    });

    std::vector<std::optional<HistoryStep>> read(static_cast<std::size_t>(count));
    // One step, given the game on the side the walk comes from and its
    // fingerprint. The walk changes the parts the step names in place: what a
    // step costs is the step, whatever else the game holds.
    const auto readStep = [&](int n, GameModel &walk, std::uint64_t &print, Side from) {
        const QString where = named().historyStep.arg(n + 1);
        try {
            if (!steps[n].isObject())
                refuse(QCoreApplication::translate("SavedGame", "it is not an object"));
            const Fields step(steps[n].toObject(), {});
            const std::string name = step.utf8("name");
            const QString made = step.text("made");
            const QDateTime time = QDateTime::fromString(made, Qt::ISODateWithMs).toUTC();
            if (!time.isValid())
                refuse(QCoreApplication::translate("SavedGame", "\"made\" is not a time: %1")
                           .arg(quoted(made)));
            const Fields prints = step.object("fingerprints", named().fingerprints);
            const auto printOf = [&](Side side) {
                const QString text = prints.text(sideKey(side));
                bool ok = false;
                const std::uint64_t value = text.toULongLong(&ok, 16);
                if (!ok || text.size() != 16)
                    refuse(QCoreApplication::translate("SavedGame",
                                                       "the fingerprint %1 is not 16 hex digits")
                               .arg(quoted(text)));
                return value;
            };
            const std::uint64_t printBefore = printOf(Side::Before);
            const std::uint64_t printAfter = printOf(Side::After);
            const StepChanges changes = readChanges(step, walk.PlanetCount);
            const auto parts = [&] {
                return GameDelta::Parts(walk, changes.planetSlots, changes.cells,
                                        changes.playerSlots);
            };

            // The trade selection is no step of its own: it may have moved on
            // between two steps, and each step holds it on both sides.
            const GameDelta::Parts was = parts();
            applySide(changes, from, walk);
            const GameDelta::Parts known = parts();
            const bool fromAfter = from == Side::After;
            if (!known.sameRecordedInputs(was) || print != (fromAfter ? printAfter : printBefore)) {
                refuse(fromAfter ? QCoreApplication::translate(
                           "SavedGame", "it does not lead to the game after it")
                                 : QCoreApplication::translate(
                                     "SavedGame", "it does not follow the game before it"));
            }
            applySide(changes, fromAfter ? Side::Before : Side::After, walk);
            const GameDelta::Parts other = parts();
            if (other.sameRecordedInputs(known))
                refuse(QCoreApplication::translate("SavedGame",
                                                   "it changes nothing a player records"));
            print = fingerprint(walk);
            if (print != (fromAfter ? printBefore : printAfter))
                refuse(QCoreApplication::translate("SavedGame",
                                                   "its changes do not match its fingerprints"));
            read[static_cast<std::size_t>(n)] = HistoryStep(
                name, time, fromAfter ? GameDelta(other, known) : GameDelta(known, other),
                printBefore, printAfter);
        } catch (const Refusal &refusal) {
            refuse(where + ": " + refusal.line);
        }
    };

    // Two walks, each a copy of the game made once: back over the steps done,
    // forth over those undone.
    const std::uint64_t print = fingerprint(game);
    GameModel back = game;
    std::uint64_t backPrint = print;
    for (int n = done - 1; n >= 0; --n)
        readStep(n, back, backPrint, Side::After);
    GameModel forth = game;
    std::uint64_t forthPrint = print;
    for (int n = done; n < count; ++n)
        readStep(n, forth, forthPrint, Side::Before);

    // Each step's line is made here, off the GUI thread when the file is read
    // there: the session counts its bytes and the autosave writes it.
    result.history.reserve(read.size());
    result.lines.reserve(read.size());
    for (std::optional<HistoryStep> &step : read) {
        result.lines.push_back(savedStep(*step));
        result.history.push_back(std::move(*step));
    }
    result.done = static_cast<std::size_t>(done);
}

} // namespace savedgame
