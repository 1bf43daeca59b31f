// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/standingstexts.h"

#include "model/outsidetext.h"
#include "model/statistics.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The Standings window's words, which the printed standings and the phones'
// snapshot share.
struct Said
{
    // Puts tr() in the "StandingsWindow" context, so these free functions find their translations
    // beside those of the window class.
    Q_DECLARE_TR_FUNCTIONS(StandingsWindow)
};

} // namespace

QString tradesText(const StandingsRow &row)
{
    QString trades = QString::fromStdString(row.TradesWith);
    if (row.NotWith != 0) {
        const QString notWith
            = Said::tr("not with %1").arg(QString::fromStdString(row.NotWithName));
        // With no partners the bar stands alone, without the separator: "not with Bart".
        trades = trades.isEmpty() ? notWith : trades + QStringLiteral("; ") + notWith;
    }
    return trades;
}

QString inForceText(const GameModel &game, const Standings &standings)
{
    // The laws by the menus' own names, as the menus translate them.
    QStringList inForce;
    for (std::string_view law : standings.InForce) {
        // translate() needs a null-terminated string, which a string_view does not promise, hence
        // the std::string copy.
        QString name = QCoreApplication::translate("MainMenus", std::string(law).c_str());
        // Compared before translation, so the match holds in every language; with BarredFirst at 0
        // the law is listed without a pair.
        if (law == "Economic Independance" && standings.BarredFirst != 0)
            name = Said::tr("%1 (%2 and %3)")
                       .arg(name, QString::fromStdString(tableName(game, standings.BarredFirst)),
                            QString::fromStdString(tableName(game, standings.BarredSecond)));
        inForce << name;
    }
    return inForce.isEmpty() ? Said::tr("In force: no law or house rule")
                             : Said::tr("In force: %1").arg(inForce.join(QStringLiteral(", ")));
}

QString lastText(const QString &name, const QDateTime &made)
{
    // An empty result makes the window hide this note. Both values go through one arg() call, so a
    // "%2" inside the step's name stays plain text.
    return name.isEmpty()
        ? QString()
        : Said::tr("Last: %1, %2")
              .arg(shownText(name), made.toLocalTime().toString(QStringLiteral("hh:mm")));
}
