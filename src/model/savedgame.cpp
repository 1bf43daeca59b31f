// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/savedgame.h"

#include "model/regularfile.h"

#include <QDateTime>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr int CurrentFormat = 2;
const QString ProgramName = QStringLiteral("Quellar Manager II");

// The four technology colours as the keys of the costs and the modifiers name them.
constexpr std::array<const char *, 4> CostKeys {"redCost", "blueCost", "yellowCost", "greenCost"};
constexpr std::array<const char *, 4> CostColours {"red", "blue", "yellow", "green"};

// In the order of the keys above; for a const or a changeable record.
template<typename Player> auto costsOf(Player &player)
{
    return std::array {&player.RedCost, &player.BlueCost, &player.YellowCost, &player.GreenCost};
}

template<typename Game> auto modifiersOf(Game &game)
{
    return std::array {&game.RedModifier, &game.BlueModifier, &game.YellowModifier,
                       &game.GreenModifier};
}

// The three technology boxes: key and the box's caption for messages.
struct BoxField
{
    const char *key;
    const char *caption;
    int PlayerSetup::*value;
};
constexpr std::array<BoxField, 3> Boxes {{
    {"enviroComp", "Enviro Comp.", &PlayerSetup::Enviro},
    {"sarweenTools", "Sarween Tools", &PlayerSetup::SarweenTools},
    {"microTech", "Micro Tech.", &PlayerSetup::Micro},
}};

struct ColourField
{
    const char *key;
    Colour PlayerSetup::*value;
};
constexpr std::array<ColourField, 4> Colours {{
    {"nameFore", &PlayerSetup::NameFore},
    {"nameBack", &PlayerSetup::NameBack},
    {"tradeFore", &PlayerSetup::TradeFore},
    {"tradeBack", &PlayerSetup::TradeBack},
}};

struct LawField
{
    const char *key;
    bool Laws::*value;
};
constexpr std::array<LawField, 5> LawFields {{
    {"labourUnion", &Laws::LabourUnion},
    {"tavrinHouseRules", &Laws::TavrinHouseRules},
    {"economicIndependance", &Laws::EconomicIndependance},
    {"freeTrade", &Laws::FreeTrade},
    {"tradeRestrictions", &Laws::TradeRestrictions},
}};

constexpr std::array<std::pair<GameType, const char *>, 3> GameTypes {{
    {GameType::Normal, "normal"},
    {GameType::Expansion, "expansion"},
    {GameType::Custom, "custom"},
}};

// The text as it is: QString::fromStdString would drop a leading U+FEFF, which
// belongs to a name or a note like any other character.
QString qs(const std::string &text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// "#RRGGBB", "WindowText" or "ButtonFace".
QString colourText(Colour colour)
{
    switch (colour.role) {
    case Colour::Role::WindowText:
        return QStringLiteral("WindowText");
    case Colour::Role::ButtonFace:
        return QStringLiteral("ButtonFace");
    case Colour::Role::Rgb:
        break;
    }
    return u'#' + QStringLiteral("%1").arg(colour.rgb & 0xFFFFFFu, 6, 16, QChar(u'0')).toUpper();
}

// The inverse of colourText; the hex digits may be of either case.
std::optional<Colour> colourFromText(const QString &text)
{
    if (text == "WindowText")
        return Colour::windowText();
    if (text == "ButtonFace")
        return Colour::buttonFace();
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const qsizetype digit = QStringView(u"0123456789abcdef").indexOf(text[i].toLower());
        if (digit < 0)
            return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Colour::fromRgb(rgb);
}

QJsonObject firstAndSecond(int first, int second)
{
    return {{"first", first}, {"second", second}};
}

// A refusal ends the reading at once; loadGame turns it into its one line.
struct Refusal
{
    QString line;
};

[[noreturn]] void refuse(const QString &line)
{
    throw Refusal {line};
}

// Text from the file as a message shows it: in quotes and escaped as in JSON, so
// that a line break in it cannot break the message's one line.
QString quoted(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// A JSON number as a message shows it: 11, -1, 2.5, 1e+20.
QString shown(double value)
{
    return QString::number(value, 'g', 16);
}

// The fields of one JSON object, each read as the type it must have. `where`
// names the object in messages ("player 3"); it is empty for the top level.
class Fields
{
public:
    Fields(QJsonObject object, QString where)
        : m_object(std::move(object))
        , m_where(std::move(where))
    {
    }

    bool has(const char *key) const { return m_object.contains(QLatin1StringView(key)); }
    const QJsonObject &all() const { return m_object; }
    const QString &where() const { return m_where; }

    QJsonValue value(const char *key) const
    {
        const auto it = m_object.constFind(QLatin1StringView(key));
        if (it == m_object.constEnd())
            wrong(key, "is missing");
        return *it;
    }

    bool boolean(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            wrong(key, "is not true or false");
        return v.toBool();
    }

    QString text(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            wrong(key, "is not text");
        return v.toString();
    }

    std::string utf8(const char *key) const { return text(key).toStdString(); }

    // A whole number of any size; ranges are the caller's.
    double whole(const char *key) const
    {
        const QJsonValue v = value(key);
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d))
            wrong(key, "is not a whole number");
        return d;
    }

    // A whole number in lo..hi; outside it, the refusal is describe(shown value).
    template<typename Describe> int whole(const char *key, int lo, int hi, Describe describe) const
    {
        const double d = whole(key);
        if (d < lo || d > hi)
            refuse(describe(shown(d)));
        return static_cast<int>(d);
    }

    Fields object(const char *key, const QString &where) const
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            wrong(key, "is not an object");
        return {v.toObject(), where};
    }

    QJsonArray list(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            wrong(key, "is not a list");
        return v.toArray();
    }

private:
    [[noreturn]] void wrong(const char *key, const char *what) const
    {
        const QString field
            = QStringLiteral("\"%1\" %2").arg(QLatin1StringView(key), QLatin1StringView(what));
        refuse(m_where.isEmpty() ? field : m_where + ": " + field);
    }

    QJsonObject m_object;
    QString m_where;
};

bool isPlayer(double p)
{
    return p >= 1 && p <= GameModel::MaxPlayers;
}

// The entry of a list that must be an object; `where` names it ("planet 4").
Fields entry(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        refuse(where + " is not an object");
    return {value.toObject(), where};
}

// The parse error as one line: where and what. A text that ends before the
// parser found what it expected was cut short, by a full disk or an interrupted copy.
QString syntaxError(const QByteArray &text, const QJsonParseError &error)
{
    const qsizetype offset = std::min<qsizetype>(error.offset, text.size());
    const QString line = QStringLiteral("line %1: ").arg(text.left(offset).count('\n') + 1);
    if (error.offset >= text.trimmed().size())
        return line + "the JSON is cut short";
    return line + "the JSON is corrupt (" + error.errorString() + u')';
}

// A player's fields: all of them in a saved game, or those a side of a history
// step gives (`partial`).
void readPlayer(const Fields &fields, int slot, PlayerRecord &player, PlayerSetup &setup,
                bool partial = false)
{
    const auto given = [&](const char *key) { return !partial || fields.has(key); };
    if (given("name"))
        player.Name = fields.utf8("name");
    if (given("named"))
        setup.Named = fields.boolean("named");
    if (given("shortName"))
        setup.ShortName = fields.utf8("shortName");
    if (given("race"))
        setup.Race = fields.utf8("race");
    for (const ColourField &c : Colours) {
        if (!given(c.key))
            continue;
        const QString text = fields.text(c.key);
        const std::optional<Colour> colour = colourFromText(text);
        if (!colour) {
            refuse(QStringLiteral("player %1: \"%2\" holds an unknown colour %3")
                       .arg(slot)
                       .arg(QLatin1StringView(c.key), quoted(text)));
        }
        setup.*c.value = *colour;
    }
    for (const BoxField &box : Boxes) {
        if (!given(box.key))
            continue;
        setup.*box.value = fields.whole(box.key, 0, 1, [&](const QString &v) {
            return QStringLiteral("the %1 box of player %2 holds %3")
                .arg(QLatin1StringView(box.caption))
                .arg(slot)
                .arg(v);
        });
    }
    if (given("sarweenToolsAvailable"))
        setup.SarweenToolsEnabled = fields.boolean("sarweenToolsAvailable");
    if (given("microTechAvailable"))
        setup.MicroEnabled = fields.boolean("microTechAvailable");
    if (given("spaceDocks")) {
        setup.SpaceDocks = fields.whole("spaceDocks", 0, 10, [&](const QString &v) {
            return QStringLiteral("player %1 has %2 space docks").arg(slot).arg(v);
        });
    }
    const auto costs = costsOf(player);
    for (std::size_t c = 0; c < costs.size(); ++c) {
        if (!given(CostKeys[c]))
            continue;
        *costs[c] = fields.whole(CostKeys[c], 0, 255, [&](const QString &v) {
            return QStringLiteral("the %1 cost of player %2 is %3")
                .arg(QLatin1StringView(CostColours[c]))
                .arg(slot)
                .arg(v);
        });
    }
}

// Owners only: the planets' figures are the running catalogue's.
void readPlanets(const QJsonArray &planets, GameModel &game)
{
    if (planets.size() != game.PlanetCount) {
        refuse(QStringLiteral("it was made with another planet list (%1 planets in the file, %2 "
                              "here)")
                   .arg(planets.size())
                   .arg(game.PlanetCount));
    }
    for (int p = 0; p < game.PlanetCount; ++p) {
        const int number = p + 1;
        const Fields fields = entry(planets[p], QStringLiteral("planet %1").arg(number));
        PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        const QString name = fields.text("name");
        if (name != qs(planet.Name)) {
            refuse(QStringLiteral("it was made with another planet list (planet %1 is %2 in the "
                                  "file, %3 here)")
                       .arg(number)
                       .arg(quoted(name), quoted(qs(planet.Name))));
        }
        planet.Owner = static_cast<std::uint8_t>(
            fields.whole("owner", 0, GameModel::MaxPlayers, [&](const QString &v) {
                return QStringLiteral("planet %1 has owner %2").arg(number).arg(v);
            }));
    }
}

void readAgreements(const QJsonArray &agreements, TradeMatrix &trade)
{
    trade.clear();
    for (qsizetype n = 0; n < agreements.size(); ++n) {
        const Fields fields = entry(agreements[n], QStringLiteral("agreement %1").arg(n + 1));
        const double first = fields.whole("first");
        const double second = fields.whole("second");
        if (!isPlayer(first) || !isPlayer(second)) {
            refuse(QStringLiteral("an agreement of player %1 with player %2")
                       .arg(shown(first), shown(second)));
        }
        const int a = static_cast<int>(first);
        const int b = static_cast<int>(second);
        if (a == b)
            refuse(QStringLiteral("an agreement of player %1 with itself").arg(a));
        // One cell per agreement: a pair in either orientation may come once.
        if (trade.hasAgreement(a, b)) {
            refuse(QStringLiteral("the agreement of players %1 and %2 is listed twice")
                       .arg(std::min(a, b))
                       .arg(std::max(a, b)));
        }
        trade.makeAgreement(a, b);
    }
}

// Nobody (0 and 0), a first player while the second is still being chosen (k and
// 0), or two different players.
void readBarredPair(const Fields &fields, GameModel &game)
{
    const double first = fields.whole("first");
    const double second = fields.whole("second");
    const bool nobody = first == 0 && second == 0;
    const bool halfChosen = isPlayer(first) && second == 0;
    if (!nobody && !halfChosen && (!isPlayer(first) || !isPlayer(second) || first == second)) {
        refuse(QStringLiteral("the barred pair is players %1 and %2")
                   .arg(shown(first), shown(second)));
    }
    game.NoTradeFirst = static_cast<int>(first);
    game.NoTradeSecond = static_cast<int>(second);
}

// The trade selection's states, as the trade panel numbers them: 0 idle, 1 and 2
// adding, 3 and 4 removing, 5 and 6 choosing the barred pair.
constexpr int AddingSecond = 2;
constexpr int RemovingSecond = 4;
constexpr int BarringSecond = 6;

// The second click pairs the player clicked with the one picked first; without
// one it would record an agreement or a barred pair with nobody.
void checkTradeSelection(const GameModel &game)
{
    const bool waitsForSecond
        = game.TradeState == AddingSecond || game.TradeState == RemovingSecond;
    if ((waitsForSecond && game.TradeFirstPlayer == 0)
        || (game.TradeState == BarringSecond && !isPlayer(game.NoTradeFirst)))
        refuse(QStringLiteral("the trade selection waits for a second player without a first"));
}

// The selection in progress and the trade panel's text. A file that holds none
// (written before they were kept) loads idle, with the panel's start-up text.
void readTradeSelection(const Fields &top, GameModel &game)
{
    if (!top.has("tradeSelection")) {
        const GameModel idle;
        game.TradeState = idle.TradeState;
        game.TradeFirstPlayer = idle.TradeFirstPlayer;
        game.TradeInfo = idle.TradeInfo;
        return;
    }
    const Fields selection = top.object("tradeSelection", QStringLiteral("the trade selection"));
    game.TradeState = selection.whole("state", 0, BarringSecond, [](const QString &v) {
        return "the trade selection is in state " + v;
    });
    game.TradeFirstPlayer
        = selection.whole("first", 0, GameModel::MaxPlayers, [](const QString &v) {
              return "the trade selection's first player is " + v;
          });
    game.TradeInfo = selection.utf8("info");
}

// The inputs outside the players, the planets and the agreements: all of them in
// a saved game, or those a side of a history step gives (`partial`). The trade
// selection is checked against the barred pair by the caller, once both are read.
void readRest(const Fields &top, GameModel &game, bool partial)
{
    const auto given = [&](const char *key) { return !partial || top.has(key); };
    if (given("playerCount")) {
        game.PlayerCount = top.whole("playerCount", 2, GameModel::MaxPlayers, [](const QString &v) {
            return "the number of players is " + v;
        });
    }
    if (given("started"))
        game.Started = top.boolean("started");
    if (given("gameType")) {
        const QString type = top.text("gameType");
        const auto known = std::find_if(GameTypes.begin(), GameTypes.end(), [&](const auto &t) {
            return type == QLatin1StringView(t.second);
        });
        if (known == GameTypes.end())
            refuse("the game type " + quoted(type) + " is unknown");
        game.Type = known->first;
    }
    if (given("expansionListed"))
        game.ExpansionListed = top.boolean("expansionListed");
    if (given("barredPair"))
        readBarredPair(top.object("barredPair", QStringLiteral("the barred pair")), game);
    if (given("laws")) {
        const Fields laws = top.object("laws", QStringLiteral("the laws"));
        for (const LawField &law : LawFields)
            game.Law.*law.value = laws.boolean(law.key);
    }
    if (given("modifiers")) {
        const Fields modifiers = top.object("modifiers", QStringLiteral("the modifiers"));
        const auto modifier = modifiersOf(game);
        for (std::size_t c = 0; c < modifier.size(); ++c) {
            *modifier[c] = static_cast<std::int16_t>(
                modifiers.whole(CostColours[c], 0, 2 * NeutralModifier, [&](const QString &v) {
                    return QStringLiteral("the %1 modifier is %2")
                        .arg(QLatin1StringView(CostColours[c]), v);
                }));
        }
    }
    if (given("tradeSelection"))
        readTradeSelection(top, game);
}

// Every input but the notes and the planet panel's view: of the game, or of the
// game its history starts from.
void readInputs(const Fields &top, GameModel &game)
{
    readRest(top, game, false);
    checkTradeSelection(game);

    const QJsonArray players = top.list("players");
    if (players.size() != GameModel::MaxPlayers) {
        refuse(QStringLiteral("\"players\" holds %1 entries, not %2")
                   .arg(players.size())
                   .arg(GameModel::MaxPlayers));
    }
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        readPlayer(entry(players[slot - 1], QStringLiteral("player %1").arg(slot)), slot,
                   game.Players[s], game.Setup[s]);
    }

    readPlanets(top.list("planets"), game);
    readAgreements(top.list("agreements"), game.Trade);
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
};

// Both sides of an object of changes give the same keys, each with another value.
void checkSides(const QJsonObject &before, const QJsonObject &after, const QString &where)
{
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            refuse(QStringLiteral("%1: \"%2\" is given before the step only").arg(where, it.key()));
        if (after.value(it.key()) == it.value())
            refuse(QStringLiteral("%1: \"%2\" is the same before and after the step")
                       .arg(where, it.key()));
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            refuse(QStringLiteral("%1: \"%2\" is given after the step only").arg(where, it.key()));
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
            refuse(QStringLiteral("%1: \"%2\" is no input of the game").arg(where, it.key()));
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
            refuse(QStringLiteral("player %1: \"%2\" is no input of a player")
                       .arg(slot)
                       .arg(it.key()));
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
    for (const QJsonValue &value : changes.planets) {
        const Fields change(value.toObject(), {});
        const auto planet = static_cast<std::size_t>(change.whole("planet") - 1);
        game.Planets[planet].Owner = static_cast<std::uint8_t>(change.whole(key));
    }
    for (const QJsonValue &value : changes.agreements) {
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
    for (const QJsonValue &value : changes.players) {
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
    // One step, given the game on the side the walk comes from.
    const auto readStep = [&](int n, GameModel &walk, Side from) {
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

            // The trade selection is no step of its own: it may have moved on
            // between two steps, and each step holds it on both sides.
            GameModel known = walk;
            applySide(changes, from, known);
            const bool fromAfter = from == Side::After;
            if (!sameRecordedInputs(known, walk)
                || fingerprint(walk) != (fromAfter ? printAfter : printBefore)) {
                refuse(fromAfter ? QStringLiteral("it does not lead to the game after it")
                                 : QStringLiteral("it does not follow the game before it"));
            }
            GameModel other = known;
            applySide(changes, fromAfter ? Side::Before : Side::After, other);
            if (sameRecordedInputs(other, known))
                refuse(QStringLiteral("it changes nothing a player records"));
            HistoryStep kept = fromAfter ? HistoryStep(name, time, other, known)
                                         : HistoryStep(name, time, known, other);
            if (kept.Before != printBefore || kept.After != printAfter)
                refuse(QStringLiteral("its changes do not match its fingerprints"));
            read[static_cast<std::size_t>(n)] = std::move(kept);
            walk = std::move(other);
        } catch (const Refusal &refusal) {
            refuse(where + ": " + refusal.line);
        }
    };

    GameModel back = game;
    for (int n = done - 1; n >= 0; --n)
        readStep(n, back, Side::After);
    GameModel forth = game;
    for (int n = done; n < count; ++n)
        readStep(n, forth, Side::Before);

    result.history.reserve(read.size());
    for (std::optional<HistoryStep> &step : read)
        result.history.push_back(std::move(*step));
    result.done = static_cast<std::size_t>(done);
}

SavedGameResult readGame(const QByteArray &text, const GameModel &fresh)
{
    if (text.trimmed().isEmpty())
        refuse(QStringLiteral("the file is empty"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(syntaxError(text, error));
    const QJsonObject object = document.object();
    if (!document.isObject() || object.value(QLatin1StringView("program")) != ProgramName)
        refuse("it is not a saved game of " + ProgramName);

    const Fields top(object, {});
    // The format comes first: a newer file may differ in anything else.
    const double format = top.whole("format");
    if (format > CurrentFormat)
        refuse(QStringLiteral("made by a newer version (format %1)").arg(shown(format)));
    if (format < 1)
        refuse(QStringLiteral("an unknown format (%1)").arg(shown(format)));

    GameModel game = fresh;
    readInputs(top, game);

    game.NotesText = top.utf8("notes");

    const Fields panel = top.object("planetPanel", QStringLiteral("the planet panel"));
    const double panelPlayer = panel.whole("player");
    if (!(panelPlayer >= 0 && panelPlayer <= GameModel::MaxPlayers)
        && panelPlayer != GameModel::AllPlanets)
        refuse("the planet panel shows owner " + shown(panelPlayer));
    game.PanelPlayer = static_cast<int>(panelPlayer);
    game.PanelPosition = panel.whole("position", 0, INT_MAX, [](const QString &v) {
        return "the planet panel position is " + v;
    });

    SavedGameResult result;
    // Format 1 kept no history: such a game goes on with an empty one.
    if (format >= 2)
        readHistory(top, game, result);
    result.game = std::move(game);
    return result;
}

QJsonObject playerObject(const PlayerRecord &record, const PlayerSetup &setup)
{
    QJsonObject player {
        {"name", qs(record.Name)},
        {"named", setup.Named},
        {"shortName", qs(setup.ShortName)},
        {"race", qs(setup.Race)},
        {"sarweenToolsAvailable", setup.SarweenToolsEnabled},
        {"microTechAvailable", setup.MicroEnabled},
        {"spaceDocks", setup.SpaceDocks},
    };
    for (const ColourField &c : Colours)
        player.insert(QLatin1StringView(c.key), colourText(setup.*c.value));
    for (const BoxField &box : Boxes)
        player.insert(QLatin1StringView(box.key), setup.*box.value);
    const auto costs = costsOf(record);
    for (std::size_t c = 0; c < costs.size(); ++c)
        player.insert(QLatin1StringView(CostKeys[c]), *costs[c]);
    return player;
}

// The inputs readRest reads, in the same keys, but the trade selection.
QJsonObject restObject(const GameModel &game)
{
    QJsonObject laws;
    for (const LawField &law : LawFields)
        laws.insert(QLatin1StringView(law.key), game.Law.*law.value);

    QJsonObject modifiers;
    const auto modifier = modifiersOf(game);
    for (std::size_t c = 0; c < modifier.size(); ++c)
        modifiers.insert(QLatin1StringView(CostColours[c]), *modifier[c]);

    const auto type = std::find_if(GameTypes.begin(), GameTypes.end(),
                                   [&](const auto &t) { return t.first == game.Type; });
    return {
        {"playerCount", game.PlayerCount},
        {"started", game.Started},
        {"gameType", QLatin1StringView(type->second)},
        {"expansionListed", game.ExpansionListed},
        {"barredPair", firstAndSecond(game.NoTradeFirst, game.NoTradeSecond)},
        {"laws", laws},
        {"modifiers", modifiers},
    };
}

QJsonObject selectionObject(const GameModel &game)
{
    return {
        {"state", game.TradeState}, {"first", game.TradeFirstPlayer}, {"info", qs(game.TradeInfo)}};
}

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

// Qt's JSON reader drops a U+FEFF at the start of a text; escaped, it is kept.
QByteArray jsonText(const QJsonObject &object, QJsonDocument::JsonFormat format)
{
    return QJsonDocument(object).toJson(format).replace("\xEF\xBB\xBF", "\\ufeff");
}

// Every input but the notes and the planet panel's view, as readInputs reads them.
QJsonObject inputsObject(const GameModel &game)
{
    QJsonArray players;
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        players.append(playerObject(game.Players[s], game.Setup[s]));
    }

    QJsonArray planets;
    for (int p = 0; p < game.PlanetCount; ++p) {
        const PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        planets.append(QJsonObject {{"name", qs(planet.Name)}, {"owner", int(planet.Owner)}});
    }

    // Row and column 0 belong to the neutral owner and are never set.
    QJsonArray agreements;
    for (int a = 1; a <= GameModel::MaxPlayers; ++a) {
        for (int b = 1; b <= GameModel::MaxPlayers; ++b) {
            if (game.Trade.cell(a, b) != 0)
                agreements.append(firstAndSecond(a, b));
        }
    }

    QJsonObject inputs = restObject(game);
    inputs.insert("tradeSelection", selectionObject(game));
    inputs.insert("players", players);
    inputs.insert("planets", planets);
    inputs.insert("agreements", agreements);
    return inputs;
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

QByteArray saveGame(const GameModel &game, const SavedHistoryText &history)
{
    QJsonObject root = inputsObject(game);
    root.insert("program", ProgramName);
    root.insert("format", CurrentFormat);
    root.insert("notes", qs(game.NotesText));
    root.insert("planetPanel",
                QJsonObject {{"player", game.PanelPlayer}, {"position", game.PanelPosition}});
    QByteArray text = jsonText(root, QJsonDocument::Indented);

    // The history comes last, each step on a line of its own: the text of a step
    // is made once, and a long history stays easy to read.
    text.chop(2); // "}\n"
    text += ",\n    \"history\": {\n        \"done\": "
        + QByteArray::number(qulonglong(history.done));
    text += ",\n        \"steps\": [";
    for (std::size_t n = 0; n < history.steps.size(); ++n) {
        text += n == 0 ? "\n            " : ",\n            ";
        text += history.steps[n];
    }
    text += history.steps.empty() ? "]\n    }\n}\n" : "\n        ]\n    }\n}\n";
    return text;
}

QByteArray saveGame(const GameModel &game, std::span<const HistoryStep *const> steps,
                    std::size_t done)
{
    SavedHistoryText history;
    history.done = done;
    for (const HistoryStep *step : steps)
        history.steps.push_back(savedStep(*step));
    return saveGame(game, history);
}

QByteArray saveGame(const GameModel &game)
{
    return saveGame(game, SavedHistoryText());
}

SavedGameResult loadGame(const QByteArray &text, const GameModel &fresh)
{
    try {
        return readGame(text, fresh);
    } catch (const Refusal &refusal) {
        return {std::nullopt, {}, 0, refusal.line.toStdString()};
    }
}

std::string writeSavedGame(const QString &path, const QByteArray &text)
{
    const QString problem = writeFileAtomically(path, text);
    if (problem.isEmpty())
        return {};
    return QStringLiteral("cannot write \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), problem)
        .toStdString();
}

std::string writeSavedGame(const QString &path, const GameModel &game)
{
    return writeSavedGame(path, saveGame(game));
}

SavedGameResult readSavedGame(const QString &path, const GameModel &fresh)
{
    const RegularFileResult file = readRegularFile(path, SavedGameSizeLimit);
    if (!file.ok()) {
        return {std::nullopt,
                {},
                0,
                QStringLiteral("cannot read \"%1\": %2")
                    .arg(QDir::toNativeSeparators(path), file.error)
                    .toStdString()};
    }
    return loadGame(file.bytes, fresh);
}
