// SPDX-License-Identifier: GPL-3.0-or-later
// The history kept with a saved game (format 2): each step written as what it
// changed, on both sides, and read back checked to lead to the game.
#include "model/historystep.h"
#include "model/savedgame.h"
#include "model/savedgamefields.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <tuple>

namespace savedgame {

namespace {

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
            refuse(QStringLiteral("%1: %2 is given before the step only")
                       .arg(where, quoted(it.key())));
        if (after.value(it.key()) == it.value())
            refuse(QStringLiteral("%1: %2 is the same before and after the step")
                       .arg(where, quoted(it.key())));
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            refuse(
                QStringLiteral("%1: %2 is given after the step only").arg(where, quoted(it.key())));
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
            refuse(QStringLiteral("%1: %2 is no input of the game").arg(where, quoted(it.key())));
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
            refuse(QStringLiteral("player %1: %2 is no input of a player")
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
        const Fields change
            = entry(changes.planets[n], QStringLiteral("planet change %1").arg(n + 1));
        const int planet = change.whole("planet", 1, planetCount, [](const QString &v) {
            return "a change of planet " + v + ", which the planet list does not hold";
        });
        const auto owner = [&](const char *side) {
            return change.whole(side, 0, GameModel::MaxPlayers, [&](const QString &v) {
                return QStringLiteral("planet %1 has owner %2").arg(planet).arg(v);
            });
        };
        if (std::exchange(planetSeen[static_cast<std::size_t>(planet)], true))
            refuse(QStringLiteral("planet %1 changes twice").arg(planet));
        if (owner("before") == owner("after"))
            refuse(QStringLiteral("planet %1 keeps its owner").arg(planet));
        changes.planetSlots.push_back(planet - 1);
    }

    changes.agreements = listOf("agreements");
    TradeMatrix agreementSeen;
    for (qsizetype n = 0; n < changes.agreements.size(); ++n) {
        const Fields change
            = entry(changes.agreements[n], QStringLiteral("agreement change %1").arg(n + 1));
        const double first = change.whole("first");
        const double second = change.whole("second");
        if (!isPlayer(first) || !isPlayer(second) || first == second) {
            refuse(QStringLiteral("an agreement of player %1 with player %2")
                       .arg(shown(first), shown(second)));
        }
        const int a = static_cast<int>(first);
        const int b = static_cast<int>(second);
        if (agreementSeen.cell(a, b) != 0)
            refuse(
                QStringLiteral("the agreement of players %1 and %2 changes twice").arg(a).arg(b));
        agreementSeen.makeAgreement(a, b);
        changes.cells.push_back(a + TradeMatrix::Size * b);
        if (change.boolean("before") == change.boolean("after"))
            refuse(
                QStringLiteral("the agreement of players %1 and %2 stays as it was").arg(a).arg(b));
    }

    changes.players = listOf("players");
    std::array<bool, GameModel::PlayerSlots> playerSeen {};
    for (qsizetype n = 0; n < changes.players.size(); ++n) {
        const Fields change
            = entry(changes.players[n], QStringLiteral("player change %1").arg(n + 1));
        const int slot = change.whole("player", 1, GameModel::MaxPlayers,
                                      [](const QString &v) { return "a change of player " + v; });
        if (std::exchange(playerSeen[static_cast<std::size_t>(slot)], true))
            refuse(QStringLiteral("player %1 changes twice").arg(slot));
        const QString where = QStringLiteral("player %1").arg(slot);
        const auto [before, after] = sidesOf(change, where);
        checkPlayerKeys(before, slot);
        checkPlayerKeys(after, slot);
        checkSides(before, after, where);
        if (before.isEmpty())
            refuse(QStringLiteral("player %1 changes nothing").arg(slot));
        changes.playerSlots.push_back(slot);
    }

    if (step.has("before") || step.has("after")) {
        std::tie(changes.before, changes.after) = sidesOf(step, {});
        checkKnownKeys(changes.before, QStringLiteral("before the step"));
        checkKnownKeys(changes.after, QStringLiteral("after the step"));
        checkSides(changes.before, changes.after, QStringLiteral("the step"));
    }
    const Fields selection = step.object("tradeSelection", QStringLiteral("the trade selection"));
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
            refuse(QStringLiteral("the agreement of players %1 and %2 is made twice")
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
    const Fields history = top.object("history", QStringLiteral("the history"));
    const QJsonArray steps = history.list("steps");
    const auto count = static_cast<int>(steps.size());
    const int done = history.whole("done", 0, count, [&](const QString &v) {
        return QStringLiteral("the history has %1 steps, and %2 of them are done")
            .arg(count)
            .arg(v);
    });

    std::vector<std::optional<HistoryStep>> read(static_cast<std::size_t>(count));
    // One step, given the game on the side the walk comes from and its
    // fingerprint. The walk changes the parts the step names in place: what a
    // step costs is the step, whatever else the game holds.
    const auto readStep = [&](int n, GameModel &walk, std::uint64_t &print, Side from) {
        const QString where = QStringLiteral("history step %1").arg(n + 1);
        try {
            if (!steps[n].isObject())
                refuse(QStringLiteral("it is not an object"));
            const Fields step(steps[n].toObject(), {});
            const std::string name = step.utf8("name");
            const QString made = step.text("made");
            const QDateTime time = QDateTime::fromString(made, Qt::ISODateWithMs).toUTC();
            if (!time.isValid())
                refuse("\"made\" is not a time: " + quoted(made));
            const Fields prints = step.object("fingerprints", QStringLiteral("the fingerprints"));
            const auto printOf = [&](Side side) {
                const QString text = prints.text(sideKey(side));
                bool ok = false;
                const std::uint64_t value = text.toULongLong(&ok, 16);
                if (!ok || text.size() != 16)
                    refuse(QStringLiteral("the fingerprint %1 is not 16 hex digits")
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
                refuse(fromAfter ? QStringLiteral("it does not lead to the game after it")
                                 : QStringLiteral("it does not follow the game before it"));
            }
            applySide(changes, fromAfter ? Side::Before : Side::After, walk);
            const GameDelta::Parts other = parts();
            if (other.sameRecordedInputs(known))
                refuse(QStringLiteral("it changes nothing a player records"));
            print = fingerprint(walk);
            if (print != (fromAfter ? printBefore : printAfter))
                refuse(QStringLiteral("its changes do not match its fingerprints"));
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

    result.history.reserve(read.size());
    for (std::optional<HistoryStep> &step : read)
        result.history.push_back(std::move(*step));
    result.done = static_cast<std::size_t>(done);
}

} // namespace savedgame

using namespace savedgame;

namespace {

// The keys in which two objects differ, on either side.
void differences(const QJsonObject &a, const QJsonObject &b, QJsonObject &before,
                 QJsonObject &after)
{
    for (auto it = a.begin(); it != a.end(); ++it) {
        const QJsonValue other = b.value(it.key());
        if (other != it.value()) {
            before.insert(it.key(), it.value());
            after.insert(it.key(), other);
        }
    }
}

} // namespace

QByteArray savedStep(const HistoryStep &step)
{
    // Any game will do: the step sets the same parts of it on both sides, and
    // the rest stays the same.
    static const GameModel anyGame;
    GameModel before = anyGame;
    GameModel after = anyGame;
    step.Change.undo(before);
    step.Change.redo(after);

    const auto hex
        = [](std::uint64_t print) { return QStringLiteral("%1").arg(print, 16, 16, QChar(u'0')); };
    QJsonObject saved {
        {"name", qs(step.Name)},
        {"made", step.Made.toUTC().toString(Qt::ISODateWithMs)},
        {"fingerprints", QJsonObject {{"before", hex(step.Before)}, {"after", hex(step.After)}}}};
    QJsonArray planets;
    for (int p = 0; p < GameModel::PlanetSlots; ++p) {
        const auto s = static_cast<std::size_t>(p);
        if (before.Planets[s].Owner != after.Planets[s].Owner) {
            planets.append(QJsonObject {{"planet", p + 1},
                                        {"before", int(before.Planets[s].Owner)},
                                        {"after", int(after.Planets[s].Owner)}});
        }
    }
    QJsonArray agreements;
    for (int a = 1; a <= GameModel::MaxPlayers; ++a) {
        for (int b = 1; b <= GameModel::MaxPlayers; ++b) {
            const bool was = before.Trade.cell(a, b) != 0;
            const bool is = after.Trade.cell(a, b) != 0;
            if (was != is) {
                QJsonObject change = firstAndSecond(a, b);
                change.insert("before", was);
                change.insert("after", is);
                agreements.append(change);
            }
        }
    }
    QJsonArray players;
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        if (before.Players[s] == after.Players[s] && before.Setup[s] == after.Setup[s])
            continue;
        QJsonObject was;
        QJsonObject is;
        differences(playerObject(before.Players[s], before.Setup[s]),
                    playerObject(after.Players[s], after.Setup[s]), was, is);
        players.append(QJsonObject {{"player", slot}, {"before", was}, {"after", is}});
    }
    QJsonObject was;
    QJsonObject is;
    differences(restObject(before), restObject(after), was, is);

    if (!planets.isEmpty())
        saved.insert("planets", planets);
    if (!agreements.isEmpty())
        saved.insert("agreements", agreements);
    if (!players.isEmpty())
        saved.insert("players", players);
    if (!was.isEmpty()) {
        saved.insert("before", was);
        saved.insert("after", is);
    }
    saved.insert(
        "tradeSelection",
        QJsonObject {{"before", selectionObject(before)}, {"after", selectionObject(after)}});
    return jsonText(saved, QJsonDocument::Compact);
}

qint64 savedStepBytes(const HistoryStep &step)
{
    // ",\n" and twelve blanks, as saveGame lays the steps out.
    return savedStep(step).size() + 14;
}
