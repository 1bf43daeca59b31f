// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/savedgame.h"

#include "model/outsidetext.h"
#include "model/regularfile.h"
#include "model/savedgamefields.h"
#include "model/temporaryfilerecord.h"

#include <QCoreApplication>
#include <QDateTime>

#include <QDir>
#include <QFile>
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

namespace savedgame {

constexpr int CurrentFormat = 2;
const QString ProgramName = QStringLiteral("Quellar Manager II");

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
    // Padded with zeros to six digits, because colourFromText takes nothing shorter: 0x008000
    // becomes "#008000", not "#8000".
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
    // Each digit shifts the value by four bits: "#FF8000" goes through 15, 255, 4088 and so on to
    // 0xFF8000. Six digits at most fill 24 bits, so nothing overflows.
    std::uint32_t rgb = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        // A character that is no hex digit is not found and gives -1, which refuses the whole
        // text.
        const qsizetype digit = QStringView(u"0123456789abcdef").indexOf(text[i].toLower());
        if (digit < 0)
            return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Colour::fromRgb(rgb);
}

// Agreements and the barred pair share this shape; readAgreements and readBarredPair expect the
// same two keys.
QJsonObject firstAndSecond(int first, int second)
{
    return {{"first", first}, {"second", second}};
}

// Text from the file as a message shows it: in quotes, on one line and bounded
// (outsidetext.h), whatever its length.
QString quoted(QStringView text)
{
    return u'"' + shownText(text) + u'"';
}

// A JSON number as a message shows it: 11, -1, 2.5, 1e+20.
QString shown(double value)
{
    // Format 'g' drops trailing zeros, so a whole number appears without a decimal point; sixteen
    // digits show numbers below 10^16 in full.
    return QString::number(value, 'g', 16);
}

bool isPlayer(double p)
{
    return p >= 1 && p <= GameModel::MaxPlayers;
}

// The entry of a list that must be an object; `where` names it ("planet 4").
Fields entry(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        refuse(QCoreApplication::translate("SavedGame", "%1 is not an object").arg(where));
    return {value.toObject(), where};
}

// The parse error as one line: where and what. A text that ends before the
// parser found what it expected was cut short, by a full disk or an interrupted copy.
QString syntaxError(const QByteArray &text, const QJsonParseError &error)
{
    const qsizetype offset = std::min<qsizetype>(error.offset, text.size());
    const QString line = QCoreApplication::translate("SavedGame", "line %1: ")
                             .arg(text.left(offset).count('\n') + 1);
    if (error.offset >= text.trimmed().size())
        return line + QCoreApplication::translate("SavedGame", "the JSON is cut short");
    return line
        + QCoreApplication::translate("SavedGame", "the JSON is corrupt (%1)")
              .arg(error.errorString());
}

// A player's fields: all of them in a saved game, or those a side of a history
// step gives (`partial`).
void readPlayer(const Fields &fields, int slot, PlayerRecord &player, PlayerSetup &setup,
                bool partial)
{
    const auto given = [&](const char *key) { return !partial || fields.has(key); };
    const auto playerText = [&](const char *key) {
        const QString text = fields.text(key);
        if (text.size() > PlayerTextLimit) {
            refuse(QCoreApplication::translate("SavedGame",
                                               "player %1: \"%2\" is longer than %3 characters")
                       .arg(slot)
                       .arg(QLatin1StringView(key))
                       .arg(PlayerTextLimit));
        }
        return text.toStdString();
    };
    if (given("name"))
        player.Name = playerText("name");
    if (given("named"))
        setup.Named = fields.boolean("named");
    if (given("shortName"))
        setup.ShortName = playerText("shortName");
    if (given("race"))
        setup.Race = playerText("race");
    for (const ColourField &c : Colours) {
        if (!given(c.key))
            continue;
        const QString text = fields.text(c.key);
        const std::optional<Colour> colour = colourFromText(text);
        if (!colour) {
            refuse(QCoreApplication::translate("SavedGame",
                                               "player %1: \"%2\" holds an unknown colour %3")
                       .arg(slot)
                       .arg(QLatin1StringView(c.key), quoted(text)));
        }
        setup.*c.value = *colour;
    }
    for (const BoxField &box : Boxes) {
        if (!given(box.key))
            continue;
        setup.*box.value = fields.whole(box.key, 0, 1, [&](const QString &v) {
            return QCoreApplication::translate("SavedGame", "the %1 box of player %2 holds %3")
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
            return QCoreApplication::translate("SavedGame", "player %1 has %2 space docks")
                .arg(slot)
                .arg(v);
        });
    }
    const auto costs = costsOf(player);
    for (std::size_t c = 0; c < costs.size(); ++c) {
        if (!given(CostKeys[c]))
            continue;
        *costs[c] = fields.whole(CostKeys[c], 0, 255, [&](const QString &v) {
            return QCoreApplication::translate("SavedGame", "the %1 cost of player %2 is %3")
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
        refuse(QCoreApplication::translate(
                   "SavedGame",
                   "it was made with another planet list (%1 planets in the file, %2 "
                   "here)")
                   .arg(planets.size())
                   .arg(game.PlanetCount));
    }
    // Each part is named whether it is refused or not: the names' patterns are
    // looked up once a run.
    static const QString planetAt = QCoreApplication::translate("SavedGame", "planet %1");
    for (int p = 0; p < game.PlanetCount; ++p) {
        const int number = p + 1;
        const Fields fields = entry(planets[p], planetAt.arg(number));
        PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        const QString name = fields.text("name");
        if (name != qs(planet.Name)) {
            refuse(QCoreApplication::translate("SavedGame",
                                               "it was made with another planet list (planet %1 is "
                                               "%2 in the file, %3 here)")
                       .arg(number)
                       .arg(quoted(name), quoted(qs(planet.Name))));
        }
        planet.Owner = static_cast<std::uint8_t>(
            fields.whole("owner", 0, GameModel::MaxPlayers, [&](const QString &v) {
                return QCoreApplication::translate("SavedGame", "planet %1 has owner %2")
                    .arg(number)
                    .arg(v);
            }));
    }
}

void readAgreements(const QJsonArray &agreements, TradeMatrix &trade)
{
    trade.clear();
    static const QString agreementAt = QCoreApplication::translate("SavedGame", "agreement %1");
    for (qsizetype n = 0; n < agreements.size(); ++n) {
        const Fields fields = entry(agreements[n], agreementAt.arg(n + 1));
        const double first = fields.whole("first");
        const double second = fields.whole("second");
        if (!isPlayer(first) || !isPlayer(second)) {
            refuse(
                QCoreApplication::translate("SavedGame", "an agreement of player %1 with player %2")
                    .arg(shown(first), shown(second)));
        }
        const int a = static_cast<int>(first);
        const int b = static_cast<int>(second);
        if (a == b)
            refuse(QCoreApplication::translate("SavedGame", "an agreement of player %1 with itself")
                       .arg(a));
        // One cell per agreement: a pair in either orientation may come once.
        if (trade.hasAgreement(a, b)) {
            refuse(QCoreApplication::translate("SavedGame",
                                               "the agreement of players %1 and %2 is listed twice")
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
        refuse(QCoreApplication::translate("SavedGame", "the barred pair is players %1 and %2")
                   .arg(shown(first), shown(second)));
    }
    game.NoTradeFirst = static_cast<int>(first);
    game.NoTradeSecond = static_cast<int>(second);
}

// The trade selection's states, as the trade panel numbers them: 0 idle, 1 and 2
// adding, 3 and 4 removing, 5 and 6 choosing the barred pair.
constexpr int AddingSecond = 2;
constexpr int RemovingSecond = 4;
// Also the highest state readTradeSelection accepts, so a state added after it needs that limit
// raised.
constexpr int BarringSecond = 6;

// The second click pairs the player clicked with the one picked first; without
// one it would record an agreement or a barred pair with nobody.
void checkTradeSelection(const GameModel &game)
{
    const bool waitsForSecond
        = game.TradeState == AddingSecond || game.TradeState == RemovingSecond;
    if ((waitsForSecond && game.TradeFirstPlayer == 0)
        || (game.TradeState == BarringSecond && !isPlayer(game.NoTradeFirst)))
        refuse(QCoreApplication::translate(
            "SavedGame", "the trade selection waits for a second player without a first"));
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
    const Fields selection = top.object(
        "tradeSelection", QCoreApplication::translate("SavedGame", "the trade selection"));
    game.TradeState = selection.whole("state", 0, BarringSecond, [](const QString &v) {
        return QCoreApplication::translate("SavedGame", "the trade selection is in state %1")
            .arg(v);
    });
    game.TradeFirstPlayer
        = selection.whole("first", 0, GameModel::MaxPlayers, [](const QString &v) {
              return QCoreApplication::translate("SavedGame",
                                                 "the trade selection's first player is %1")
                  .arg(v);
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
            return QCoreApplication::translate("SavedGame", "the number of players is %1").arg(v);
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
            refuse(QCoreApplication::translate("SavedGame", "the game type %1 is unknown")
                       .arg(quoted(type)));
        game.Type = known->first;
    }
    if (given("expansionListed"))
        game.ExpansionListed = top.boolean("expansionListed");
    if (given("barredPair"))
        readBarredPair(
            top.object("barredPair", QCoreApplication::translate("SavedGame", "the barred pair")),
            game);
    if (given("laws")) {
        const Fields laws
            = top.object("laws", QCoreApplication::translate("SavedGame", "the laws"));
        for (const LawField &law : LawFields)
            game.Law.*law.value = laws.boolean(law.key);
    }
    if (given("modifiers")) {
        const Fields modifiers
            = top.object("modifiers", QCoreApplication::translate("SavedGame", "the modifiers"));
        const auto modifier = modifiersOf(game);
        for (std::size_t c = 0; c < modifier.size(); ++c) {
            *modifier[c] = static_cast<std::int16_t>(
                modifiers.whole(CostColours[c], 0, 2 * NeutralModifier, [&](const QString &v) {
                    return QCoreApplication::translate("SavedGame", "the %1 modifier is %2")
                        .arg(QLatin1StringView(CostColours[c]), v);
                }));
        }
    }
    if (given("tradeSelection"))
        readTradeSelection(top, game);
}

// Every input but the notes and the planet panel's view.
void readInputs(const Fields &top, GameModel &game)
{
    readRest(top, game, false);
    checkTradeSelection(game);

    const QJsonArray players = top.list("players");
    if (players.size() != GameModel::MaxPlayers) {
        refuse(QCoreApplication::translate("SavedGame", "\"players\" holds %1 entries, not %2")
                   .arg(players.size())
                   .arg(GameModel::MaxPlayers));
    }
    for (int slot = 1; slot <= GameModel::MaxPlayers; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        readPlayer(entry(players[slot - 1],
                         QCoreApplication::translate("SavedGame", "player %1").arg(slot)),
                   slot, game.Players[s], game.Setup[s]);
    }

    readPlanets(top.list("planets"), game);
    readAgreements(top.list("agreements"), game.Trade);
}

SavedGameResult readGame(const QByteArray &text, const GameModel &fresh)
{
    if (text.trimmed().isEmpty())
        refuse(QCoreApplication::translate("SavedGame", "the file is empty"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(syntaxError(text, error));
    const QJsonObject object = document.object();
    if (!document.isObject() || object.value(QLatin1StringView("program")) != ProgramName)
        refuse(QCoreApplication::translate("SavedGame", "it is not a saved game of %1")
                   .arg(ProgramName));

    const Fields top(object, {});
    // The format comes first: a newer file may differ in anything else.
    const double format = top.whole("format");
    if (format > CurrentFormat)
        refuse(QCoreApplication::translate("SavedGame", "made by a newer version (format %1)")
                   .arg(shown(format)));
    if (format < 1)
        refuse(
            QCoreApplication::translate("SavedGame", "an unknown format (%1)").arg(shown(format)));

    GameModel game = fresh;
    readInputs(top, game);

    // The notes join the game once its history is read: the walks over the
    // history copy the game, and the notes are no part of any step.
    const QString noteText = top.text("notes");
    if (noteText.size() > NotesLimit)
        refuse(QCoreApplication::translate("SavedGame", "the notes hold more than %1 characters")
                   .arg(NotesLimit));
    std::string notes = noteText.toStdString();

    const Fields panel
        = top.object("planetPanel", QCoreApplication::translate("SavedGame", "the planet panel"));
    const double panelPlayer = panel.whole("player");
    if (!(panelPlayer >= 0 && panelPlayer <= GameModel::MaxPlayers)
        && panelPlayer != GameModel::AllPlanets)
        refuse(QCoreApplication::translate("SavedGame", "the planet panel shows owner %1")
                   .arg(shown(panelPlayer)));
    game.PanelPlayer = static_cast<int>(panelPlayer);
    game.PanelPosition = panel.whole("position", 0, INT_MAX, [](const QString &v) {
        return QCoreApplication::translate("SavedGame", "the planet panel position is %1").arg(v);
    });

    SavedGameResult result;
    // Format 1 kept no history: such a game goes on with an empty one.
    if (format >= 2)
        readHistory(top, game, result);
    game.NotesText = std::move(notes);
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

} // namespace savedgame

using namespace savedgame;

QByteArray saveGame(const GameModel &game, std::span<const QByteArray> steps, std::size_t done)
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
    qsizetype room = 128;
    for (const QByteArray &step : steps)
        room += step.size() + 16;
    text.reserve(text.size() + room);
    text += ",\n    \"history\": {\n        \"done\": " + QByteArray::number(qulonglong(done));
    text += ",\n        \"steps\": [";
    for (std::size_t n = 0; n < steps.size(); ++n) {
        text += n == 0 ? "\n            " : ",\n            ";
        text += steps[n];
    }
    text += steps.empty() ? "]\n    }\n}\n" : "\n        ]\n    }\n}\n";
    return text;
}

QByteArray saveGame(const GameModel &game, std::span<const HistoryStep *const> steps,
                    std::size_t done)
{
    std::vector<QByteArray> saved;
    saved.reserve(steps.size());
    for (const HistoryStep *step : steps)
        saved.push_back(savedStep(*step));
    return saveGame(game, std::span<const QByteArray>(saved), done);
}

QByteArray saveGame(const GameModel &game)
{
    return saveGame(game, std::span<const QByteArray>(), 0);
}

SavedGameResult loadGame(const QByteArray &text, const GameModel &fresh)
{
    try {
        return readGame(text, fresh);
    } catch (const Refusal &refusal) {
        return {std::nullopt, {}, 0, {}, refusal.line.toStdString()};
    }
}

std::string writeSavedGame(const QString &path, const QByteArray &text,
                           const TemporaryFileRecord *record)
{
    const QString problem
        = record ? record->writeFileAtomically(path, text) : writeFileAtomically(path, text);
    if (problem.isEmpty())
        return {};
    return QCoreApplication::translate("SavedGame", "cannot write \"%1\": %2")
        .arg(shownFileName(QFile::encodeName(path)), problem)
        .toStdString();
}

std::string writeSavedGame(const QString &path, const GameModel &game)
{
    return writeSavedGame(path, saveGame(game));
}

SavedGameResult readSavedGame(const QString &path, const GameModel &fresh)
{
    return readSavedGame(QFile::encodeName(path), fresh);
}

SavedGameResult readSavedGame(const QByteArray &fileName, const GameModel &fresh)
{
    const RegularFileResult file = readRegularFile(fileName, SavedGameSizeLimit);
    if (!file.ok()) {
        return {std::nullopt,
                {},
                0,
                {},
                QCoreApplication::translate("SavedGame", "cannot read \"%1\": %2")
                    .arg(shownFileName(fileName), file.error)
                    .toStdString()};
    }
    return loadGame(file.bytes, fresh);
}
