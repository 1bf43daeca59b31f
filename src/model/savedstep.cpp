// SPDX-License-Identifier: GPL-3.0-or-later
// A history step written as the saved game keeps it: one line of compact JSON
// naming what the step changed, on both sides (read back in savedhistory.cpp).
#include "model/historystep.h"
#include "model/savedgame.h"
#include "model/savedgamefields.h"
#include "model/stepline.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace savedgame;

namespace {

// A player's inputs as the saved game names them, in the order of their keys.
struct PlayerKey
{
    // The key must be one that checkPlayerKeys in savedhistory.cpp accepts; that check allows the
    // same 18, and a step giving any other is refused on reading.
    const char *key;
    // Gets both records, as a player's inputs are split between PlayerRecord and PlayerSetup. The
    // lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*write)(StepLine &line, const PlayerRecord &record, const PlayerSetup &setup);
};

void colour(StepLine &line, Colour colour)
{
    line.ascii(colourText(colour).toStdString());
}

// clang-format off
const std::array<PlayerKey, 18> PlayerKeys {{
    {"blueCost", [](StepLine &l, const PlayerRecord &r, const PlayerSetup &) { l.number(r.BlueCost); }},
    {"enviroComp", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.number(s.Enviro); }},
    {"greenCost", [](StepLine &l, const PlayerRecord &r, const PlayerSetup &) { l.number(r.GreenCost); }},
    {"microTech", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.number(s.Micro); }},
    {"microTechAvailable", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.boolean(s.MicroEnabled); }},
    {"name", [](StepLine &l, const PlayerRecord &r, const PlayerSetup &) { l.text(r.Name); }},
    {"nameBack", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { colour(l, s.NameBack); }},
    {"nameFore", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { colour(l, s.NameFore); }},
    {"named", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.boolean(s.Named); }},
    {"race", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.text(s.Race); }},
    {"redCost", [](StepLine &l, const PlayerRecord &r, const PlayerSetup &) { l.number(r.RedCost); }},
    {"sarweenTools", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.number(s.SarweenTools); }},
    {"sarweenToolsAvailable", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.boolean(s.SarweenToolsEnabled); }},
    {"shortName", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.text(s.ShortName); }},
    {"spaceDocks", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { l.number(s.SpaceDocks); }},
    {"tradeBack", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { colour(l, s.TradeBack); }},
    {"tradeFore", [](StepLine &l, const PlayerRecord &, const PlayerSetup &s) { colour(l, s.TradeFore); }},
    {"yellowCost", [](StepLine &l, const PlayerRecord &r, const PlayerSetup &) { l.number(r.YellowCost); }},
}};
// clang-format on

void gameType(StepLine &line, const GameModel &game)
{
    // Relies on GameTypes having an entry for the game's type: the iterator found is used as it
    // is, so a new GameType needs its name there too.
    const auto type = std::find_if(GameTypes.begin(), GameTypes.end(),
                                   [&](const auto &t) { return t.first == game.Type; });
    line.ascii(type->second);
}

// An object of a few members of one type, given in the order of their keys.
template<typename Value, std::size_t N>
void members(StepLine &line, const std::array<std::pair<const char *, Value>, N> &values)
{
    line.open();
    for (const auto &[key, value] : values) {
        line.key(key);
        // The kind matters to the reader: Fields::boolean refuses a number and Fields::whole
        // refuses true or false.
        if constexpr (std::is_same_v<Value, bool>)
            line.boolean(value);
        else
            line.number(value);
    }
    line.close();
}

void barredPair(StepLine &line, const GameModel &game)
{
    // Value and N are spelled out because a nested braced list gives the compiler nothing to
    // deduce them from.
    members<int, 2>(line, {{{"first", game.NoTradeFirst}, {"second", game.NoTradeSecond}}});
}

void laws(StepLine &line, const GameModel &game)
{
    const Laws &law = game.Law;
    // All five laws go out together, so a step that changes one law holds the whole object on both
    // sides.
    members<bool, 5>(line,
                     {{
                         {"economicIndependance", law.EconomicIndependance},
                         {"freeTrade", law.FreeTrade},
                         {"labourUnion", law.LabourUnion},
                         {"tavrinHouseRules", law.TavrinHouseRules},
                         {"tradeRestrictions", law.TradeRestrictions},
                     }});
}

void modifiers(StepLine &line, const GameModel &game)
{
    members<int, 4>(line,
                    {{
                        {"blue", game.BlueModifier},
                        {"green", game.GreenModifier},
                        {"red", game.RedModifier},
                        {"yellow", game.YellowModifier},
                    }});
}

// The rest's inputs (restObject's keys), in the order of their keys.
struct RestKey
{
    // Must also stand in RestKeys of savedhistory.cpp, where checkKnownKeys refuses a step giving
    // any key it does not know.
    const char *key;
    void (*write)(StepLine &line, const GameModel &game);
};

const std::array<RestKey, 7> RestKeyWriters {{
    {"barredPair", barredPair},
    {"expansionListed", [](StepLine &l, const GameModel &g) { l.boolean(g.ExpansionListed); }},
    {"gameType", gameType},
    {"laws", laws},
    {"modifiers", modifiers},
    {"playerCount", [](StepLine &l, const GameModel &g) { l.number(g.PlayerCount); }},
    {"started", [](StepLine &l, const GameModel &g) { l.boolean(g.Started); }},
}};

// Written for both sides of each step even when they are equal, since readChanges requires
// "before" and "after" of the trade selection and does not compare them.
void writeSelection(StepLine &line, const GameModel &game)
{
    line.open();
    line.key("first");
    line.number(game.TradeFirstPlayer);
    line.key("info");
    line.text(game.TradeInfo);
    line.key("state");
    line.number(game.TradeState);
    line.close();
}

// The members of both sides of a change whose values differ, each side as
// the inside of its object: two values are the same when their texts are.
struct Sides
{
    // Both strings gain the same keys in the same order, so either both are empty or neither is.
    std::string before;
    std::string after;

    // Runs `write` once for each side, with true for the side before, and keeps the member only if
    // the texts differ. A red cost going from 5 to 3 adds "redCost":5 to `before` and "redCost":3
    // to `after`.
    template<typename Write> void add(const char *key, Write write)
    {
        std::string was;
        std::string is;
        StepLine wasLine(was);
        StepLine isLine(is);
        write(wasLine, true);
        write(isLine, false);
        // An equal member has to be left out: checkSides refuses a key whose value is the same
        // before and after the step.
        if (was == is)
            return;
        for (auto [side, value] : {std::pair {&before, &was}, std::pair {&after, &is}}) {
            // The sides are joined from separate pieces, so the comma between two members is put
            // here, and none comes before the first.
            if (!side->empty())
                *side += ',';
            StepLine(*side).key(key);
            *side += *value;
        }
    }
};

// `out` must be the string that `line` writes to: the ready members are appended to it directly,
// between the braces `line` puts there.
void writeSide(StepLine &line, std::string &out, const std::string &members)
{
    line.open();
    out += members;
    line.close();
}

// As Qt's ISODateWithMs gives a time in UTC: "2026-12-29T16:30:38.123Z".
void writeTime(StepLine &line, std::string &out, const QDateTime &made)
{
    const QDateTime utc = made.toUTC();
    const QDate date = utc.date();
    // Only years of four digits take the quick way below. Others, and an invalid date, whose year
    // Qt gives as 0, are left to Qt's own formatting.
    if (date.year() < 1000 || date.year() > 9999) {
        line.text(utc.toString(Qt::ISODateWithMs));
        return;
    }
    const QTime time = utc.time();
    // The text is 24 characters, with its two quotes 26 and with the closing null 27, so 32 is
    // enough for a year of four digits.
    std::array<char, 32> text {};
    std::snprintf(text.data(), text.size(), "\"%04d-%02d-%02dT%02d:%02d:%02d.%03dZ\"", date.year(),
                  date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec());
    // The quotes are part of the format above, so the text goes straight to `out` as a finished
    // JSON string.
    out += text.data();
}

} // namespace

// Finds what the step changed by comparing two games, one with the step undone and one with it
// redone, and writes only the parts that differ. The members are written in the order of their
// keys, which is why the lists stand between the single members.
QByteArray savedStep(const HistoryStep &step)
{
    // Any game will do: the step sets the same parts of it on both sides, and
    // the rest stays the same.
    static const GameModel anyGame;
    GameModel before = anyGame;
    GameModel after = anyGame;
    // For a step that gives planet 4 from player 2 to player 5, Planets[3].Owner is now 2 in
    // `before` and 5 in `after`, whatever anyGame held there.
    step.Change.undo(before);
    step.Change.redo(after);
    // The return type is spelled out to hand back a reference; without it each call would copy a
    // whole game.
    const auto side = [&](bool was) -> const GameModel & { return was ? before : after; };

    std::string out;
    out.reserve(512);
    StepLine line(out);
    line.open();

    // Gathered in one pass ahead of the writing, because "after" and "before" are apart in the
    // line, with the agreements between them.
    Sides rest;
    for (const RestKey &key : RestKeyWriters)
        rest.add(key.key, [&](StepLine &l, bool was) { key.write(l, side(was)); });
    if (!rest.after.empty()) {
        line.key("after");
        writeSide(line, out, rest.after);
    }

    bool listed = false;
    // Begins an entry, and before the first one the list itself, so a list without changes leaves
    // no key; readChanges takes a missing list as empty. The caller closes the entry's object.
    const auto list = [&](const char *key) {
        if (!std::exchange(listed, true)) {
            line.key(key);
            line.open('[');
        }
        line.entry();
        line.open();
    };
    // Must follow each loop before the next key is written: it closes the list if one was begun
    // and clears `listed` for the next list.
    const auto endList = [&] {
        if (std::exchange(listed, false))
            line.close(']');
    };
    // Goes over both orders of a pair, as cell (1, 2) and cell (2, 1) are separate; "first" and
    // "second" tell the reader which one to set.
    for (int a = 1; a <= GameModel::MaxPlayers; ++a) {
        for (int b = 1; b <= GameModel::MaxPlayers; ++b) {
            const bool was = before.Trade.cell(a, b) != 0;
            const bool is = after.Trade.cell(a, b) != 0;
            if (was == is)
                continue;
            list("agreements");
            line.key("after");
            line.boolean(is);
            line.key("before");
            line.boolean(was);
            line.key("first");
            line.number(a);
            line.key("second");
            line.number(b);
            line.close();
        }
    }
    endList();

    if (!rest.before.empty()) {
        line.key("before");
        writeSide(line, out, rest.before);
    }
    const auto hex = [](std::uint64_t print) {
        // Padded with zeros because the reader refuses a fingerprint that is not exactly 16
        // digits: 0x1a2b becomes "0000000000001a2b".
        return QByteArray::number(qulonglong(print), 16).rightJustified(16, '0').toStdString();
    };
    line.key("fingerprints");
    line.open();
    line.key("after");
    // Taken from the step, not worked out from `after`, which is anyGame with the step's parts set
    // and not the game that was played.
    line.ascii(hex(step.After));
    line.key("before");
    line.ascii(hex(step.Before));
    line.close();
    line.key("made");
    writeTime(line, out, step.Made);
    line.key("name");
    line.text(step.Name);

    for (int p = 0; p < GameModel::PlanetSlots; ++p) {
        const auto s = static_cast<std::size_t>(p);
        if (before.Planets[s].Owner == after.Planets[s].Owner)
            continue;
        list("planets");
        line.key("after");
        line.number(after.Planets[s].Owner);
        line.key("before");
        line.number(before.Planets[s].Owner);
        line.key("planet");
        // Slots count from 0 and planets in the file from 1; applySide takes the 1 off again.
        line.number(p + 1);
        line.close();
    }
    endList();

    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // Spares an unchanged player the formatting of 18 members on two sides.
        if (before.Players[s] == after.Players[s] && before.Setup[s] == after.Setup[s])
            continue;
        Sides player;
        for (const PlayerKey &key : PlayerKeys) {
            player.add(key.key, [&](StepLine &l, bool was) {
                key.write(l, side(was).Players[s], side(was).Setup[s]);
            });
        }
        list("players");
        line.key("after");
        writeSide(line, out, player.after);
        line.key("before");
        writeSide(line, out, player.before);
        line.key("player");
        line.number(slot);
        line.close();
    }
    endList();

    line.key("tradeSelection");
    line.open();
    line.key("after");
    writeSelection(line, after);
    line.key("before");
    writeSelection(line, before);
    line.close();
    line.close();
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

// Writes the whole step just to count it; where the line is already at hand, the overload below
// gives the same number without that work.
qint64 savedStepBytes(const HistoryStep &step)
{
    return savedStepBytes(savedStep(step));
}

// Counts bytes of UTF-8, not characters, together with what separates the steps in the file: a
// line of 300 bytes counts as 314.
qint64 savedStepBytes(const QByteArray &line)
{
    // ",\n" and twelve blanks, as saveGame lays the steps out.
    return line.size() + 14;
}
