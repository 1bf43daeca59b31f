// SPDX-License-Identifier: GPL-3.0-or-later
// The standings as comma-separated values: read back by a strict reader, every
// field is what the standings hold, whatever the names contain.

#include "csvrows.h"
#include "gamefixture.h"
#include "model/csvtext.h"
#include "model/standingscsv.h"

#include <QtTest>

namespace {

QStringList fieldsOf(const StandingsRow &row)
{
    auto text = [](const std::string &s) { return QString::fromStdString(s); };
    return {QString::number(row.Rank),
            text(row.Name),
            text(row.Race),
            QString::number(row.Influence),
            QString::number(row.Resources),
            QString::number(row.CreditsReceived),
            QString::number(row.Planets),
            QString::number(row.SpaceDocks),
            text(row.TradesWith),
            text(row.NotWithName)};
}

} // namespace

class TestStandingsCsv : public QObject
{
    Q_OBJECT

private slots:
    void field_data();
    void field();
    void readsBack_data();
    void readsBack();
};

void TestStandingsCsv::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Chen"
                           << "Chen";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks at the ends quoted") << " Bo "
                                               << "\" Bo \"";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    QTest::newRow("quotes doubled") << "Ann \"B\""
                                    << "\"Ann \"\"B\"\"\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
    QTest::newRow("letters beyond ASCII") << "Åsa 🚀"
                                          << "Åsa 🚀";
}

void TestStandingsCsv::field()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(QString::fromStdString(csvField(text.toStdString())), field);
}

void TestStandingsCsv::readsBack_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QStringList>("names"); // of slots 1..; "-" leaves the player unnamed

    QTest::newRow("two players, plain names") << 2 << QStringList {"Alexandra", "Bart"};
    QTest::newRow("six players, names that need quotes")
        << 6 << QStringList {"Smith, Jr.", "Ann \"the Bold\"", "two\r\nlines", "\"", ",", "Åsa 🚀"};
    QTest::newRow("ten players, none named")
        << 10 << QStringList {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
}

void TestStandingsCsv::readsBack()
{
    QFETCH(int, players);
    QFETCH(QStringList, names);

    GameModel game;
    game.PlayerCount = players;
    for (qsizetype k = 0; k < names.size(); ++k) {
        if (names[k] != QLatin1String("-"))
            nameAs(game, int(k) + 1, names[k].toStdString());
    }
    setupOf(game, 1).Race = "Hacan";
    for (int slot = 1; slot <= players; ++slot)
        give(game, slot, slot % 3, slot);
    game.Trade.makeAgreement(1, 2);
    game.Trade.makeAgreement(players, 1);
    game.NoTradeFirst = 2;
    game.NoTradeSecond = players;
    const Standings standings = computeStandings(game, computeStatistics(game));

    const std::string csv = standingsCsv(standings);
    QString fault;
    const QList<QStringList> rows = csvRows(QString::fromUtf8(csv), &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(rows.size(), qsizetype {players + 1});
    QCOMPARE(rows.front(),
             (QStringList {"Rank", "Name", "Race", "Influence", "Resources", "Credits received",
                           "Planets", "Space docks", "Trades with", "Not allowed to trade with"}));
    for (int r = 0; r < players; ++r)
        QCOMPARE(rows[r + 1], fieldsOf(standings.Rows[static_cast<std::size_t>(r)]));
    // The names come through whole: the first row is the player of most influence.
    QCOMPARE(rows[1][1], QString::fromStdString(tableName(game, players)));
}

QTEST_APPLESS_MAIN(TestStandingsCsv)
#include "tst_standingscsv.moc"
