// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/phonessnapshot.h"

#include "table/standingstexts.h"
#include "widgets/contrast.h"
#include "widgets/designlabel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Turns the game and its computed standings into the JSON text sent to the phones. One pass over
// the rows builds a player object for each, keeping the rows' order; the barred pair, the laws in
// force and the last change then join them in one top-level object. The helpers here convert
// strings and colours to what JSON can hold, while the shared wording comes from the standings
// texts.
QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QString hex(const QColor &colour)
{
    // HexRgb leaves out any alpha, so the result is "#" and six digits, such as "#FF0000".
    return colour.name(QColor::HexRgb).toUpper();
}

} // namespace

QByteArray phonesSnapshot(const GameModel &game, const Standings &standings,
                          const QString &lastName, const QDateTime &lastMade)
{
    QJsonArray players;
    for (const StandingsRow &row : standings.Rows) {
        QJsonArray partners;
        for (const int slot : row.Partners)
            partners.append(text(tableName(game, slot)));
        const QColor swatch = toQColor(row.Back);
        players.append(QJsonObject {
            {QStringLiteral("rank"), row.Rank},
            {QStringLiteral("slot"), row.Slot},
            {QStringLiteral("colour"), hex(swatch)},
            {QStringLiteral("ink"), hex(textColourOn(swatch))},
            {QStringLiteral("name"), text(row.Name)},
            {QStringLiteral("race"), text(row.Race)},
            {QStringLiteral("influence"), row.Influence},
            {QStringLiteral("resources"), row.Resources},
            {QStringLiteral("credits"), row.CreditsReceived},
            {QStringLiteral("planets"), row.Planets},
            {QStringLiteral("docks"), row.SpaceDocks},
            {QStringLiteral("partners"), partners},
            {QStringLiteral("notWith"), text(row.NotWithName)},
            {QStringLiteral("trades"), tradesText(row)},
        });
    }
    // Slot 0 as the first of the pair means none is barred, and the array stays empty.
    QJsonArray barred;
    if (standings.BarredFirst != 0)
        barred = {text(tableName(game, standings.BarredFirst)),
                  text(tableName(game, standings.BarredSecond))};
    const QJsonObject snapshot {
        {QStringLiteral("state"), game.Started ? QStringLiteral("play") : QStringLiteral("setup")},
        {QStringLiteral("players"), players},
        {QStringLiteral("barred"), barred},
        {QStringLiteral("inForce"), inForceText(game, standings)},
        {QStringLiteral("last"), lastText(lastName, lastMade)},
    };
    // Compact output has no line breaks, so a snapshot fits one data line of the event stream.
    return QJsonDocument(snapshot).toJson(QJsonDocument::Compact);
}
