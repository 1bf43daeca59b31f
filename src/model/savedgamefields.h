// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces the saved game (savedgame.cpp) and the history kept with it
// (savedhistory.cpp) share: the keys of the file, how a field is read and
// checked, and how a refusal ends the reading. For those two files only.

#include "model/gamemodel.h"
#include "model/savedgame.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace savedgame {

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

// A refusal ends the reading at once; loadGame turns it into its one line.
struct Refusal
{
    QString line;
};

[[noreturn]] inline void refuse(const QString &line)
{
    throw Refusal {line};
}

// Text of the game as a QString, a leading U+FEFF kept.
QString qs(const std::string &text);
// Text from the file as a message shows it: in quotes, on one line, bounded.
QString quoted(QStringView text);
// A JSON number as a message shows it: 11, -1, 2.5, 1e+20.
QString shown(double value);
// A colour as the saved game holds it: "#RRGGBB", "WindowText" or "ButtonFace".
QString colourText(Colour colour);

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
            wrong(key, QT_TRANSLATE_NOOP("SavedGame", "is missing"));
        return *it;
    }

    bool boolean(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isBool())
            wrong(key, QT_TRANSLATE_NOOP("SavedGame", "is not true or false"));
        return v.toBool();
    }

    QString text(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isString())
            wrong(key, QT_TRANSLATE_NOOP("SavedGame", "is not text"));
        return v.toString();
    }

    std::string utf8(const char *key) const { return text(key).toStdString(); }

    // A whole number of any size; ranges are the caller's.
    double whole(const char *key) const
    {
        const QJsonValue v = value(key);
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d))
            wrong(key, QT_TRANSLATE_NOOP("SavedGame", "is not a whole number"));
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
            wrong(key, QT_TRANSLATE_NOOP("SavedGame", "is not an object"));
        return {v.toObject(), where};
    }

    QJsonArray list(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isArray())
            wrong(key, QT_TRANSLATE_NOOP("SavedGame", "is not a list"));
        return v.toArray();
    }

private:
    [[noreturn]] void wrong(const char *key, const char *what) const
    {
        const QString field
            = QStringLiteral("\"%1\" %2")
                  .arg(QLatin1StringView(key), QCoreApplication::translate("SavedGame", what));
        refuse(m_where.isEmpty() ? field : m_where + ": " + field);
    }

    QJsonObject m_object;
    QString m_where;
};

bool isPlayer(double p);
// The entry of a list that must be an object; `where` names it ("planet 4").
Fields entry(const QJsonValue &value, const QString &where);

// A player's fields, all of them, or those a side of a history step gives (`partial`).
void readPlayer(const Fields &fields, int slot, PlayerRecord &player, PlayerSetup &setup,
                bool partial = false);
// The inputs outside the players, the planets and the agreements, all or (`partial`)
// those given.
void readRest(const Fields &top, GameModel &game, bool partial);
// A second click awaited has its first player.
void checkTradeSelection(const GameModel &game);
// The history kept with a game of format 2, checked to lead to `game`.
void readHistory(const Fields &top, const GameModel &game, SavedGameResult &result);

QJsonObject firstAndSecond(int first, int second);
QJsonObject playerObject(const PlayerRecord &record, const PlayerSetup &setup);
// The inputs readRest reads, in the same keys, but the trade selection.
QJsonObject restObject(const GameModel &game);
QJsonObject selectionObject(const GameModel &game);
// Qt's JSON reader drops a U+FEFF at the start of a text; escaped, it is kept.
QByteArray jsonText(const QJsonObject &object, QJsonDocument::JsonFormat format);

} // namespace savedgame
