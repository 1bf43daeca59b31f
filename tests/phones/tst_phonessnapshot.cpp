// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot every phone receives: the names as they were typed, whatever
// they hold; each player's colour with a text colour that reads on it (4.5:1);
// the state of the game, the barred pair and the laws as the Standings window
// words them.

#include "model/gamecommands.h"
#include "model/standings.h"
#include "model/statistics.h"
#include "phones/phonessnapshot.h"
#include "testcatalogue.h"
#include "widgets/contrast.h"
#include "widgets/designlabel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Works out the statistics, the standings from them and the snapshot from both, as one chain, for
// a fixed moment, so that no result hangs on the clock. The bytes are parsed back, so the tests
// compare values and not spelling. Bytes that are not JSON would give an empty object, and the
// tests then fail on the values they look up.
QJsonObject snapshotOf(const GameModel &game, const QString &last = {})
{
    const QByteArray bytes = phonesSnapshot(game, computeStandings(game, computeStatistics(game)),
                                            last, QDateTime(QDate(2027, 1, 4), QTime(21, 14)));
    // One line: each snapshot is one event of the stream.
    if (bytes.contains('\n') || bytes.contains('\r'))
        qFatal("a snapshot of more than one line");
    return QJsonDocument::fromJson(bytes).object();
}

GameModel threePlayers()
{
    // Each call gives a game of its own, so a test may rename, recolour and start it without
    // touching another test.
    GameModel game = startState(testCatalogue(12));
    setPlayerCount(game, 3);
    return game;
}

} // namespace

class TestPhonesSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void names_comeBackAsTyped_data();
    void names_comeBackAsTyped();
    void colours_carryATextThatReads_data();
    void colours_carryATextThatReads();
    void game_stateLawsAndBarredPair();
};

void TestPhonesSnapshot::names_comeBackAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a script") << QStringLiteral("<script>alert(1)</script>");
    QTest::newRow("quotes") << QStringLiteral("\"';--");
    // Holds both a bare ampersand and one that is escaped already: escaping or unescaping on the
    // way would change one of the two.
    QTest::newRow("an ampersand") << QStringLiteral("Tom & Jerry &amp;");
    QTest::newRow("markup closing the card") << QStringLiteral("</li></ol><img src=x>");
    QTest::newRow("UTF-8") << QStringLiteral("Ærøskøbing 漢字 😀");
    // The line break has to travel escaped inside the JSON; written raw it would split the event,
    // and snapshotOf() stops the program on that.
    QTest::newRow("a backslash and a line break") << QStringLiteral("a\\nb\nc");
}

void TestPhonesSnapshot::names_comeBackAsTyped()
{
    QFETCH(QString, name);
    GameModel game = threePlayers();
    setPlayerName(game, 2, name.toStdString());
    // The agreement puts player 2, who has the name under test, among the partners of player 1.
    game.Trade.makeAgreement(1, 2);
    const QJsonObject snapshot = snapshotOf(game, name);
    QStringList names;
    for (const auto &player : snapshot[QLatin1String("players")].toArray())
        names << player[QLatin1String("name")].toString();
    QVERIFY2(names.contains(name), qPrintable(names.join(u'|')));
    // As a partner too, and as the last step's name, shown on one line.
    bool partner = false;
    for (const auto &player : snapshot[QLatin1String("players")].toArray())
        partner = partner || player[QLatin1String("partners")].toArray().contains(name);
    QVERIFY(partner);
    QVERIFY(snapshot[QLatin1String("last")].toString().startsWith(QLatin1String("Last: ")));
}

void TestPhonesSnapshot::colours_carryATextThatReads_data()
{
    QTest::addColumn<bool>("desktop"); // the desktop's button face, not a colour of its own
    QTest::addColumn<uint>("rgb");
    QTest::newRow("black") << false << 0x000000u;
    QTest::newRow("white") << false << 0xFFFFFFu;
    QTest::newRow("yellow") << false << 0xFFFF00u;
    // The narrow case: by the WCAG formula white on this grey gives about 4.48, just short of 4.5,
    // while black gives about 4.69. A text colour chosen by a rough idea of dark and light can
    // fail here.
    QTest::newRow("mid grey") << false << 0x777777u;
    QTest::newRow("blue") << false << 0x0000FFu;
    // The 0 only fills the column: with desktop true the colour is not made from rgb.
    QTest::newRow("the desktop's button face") << true << 0u;
}

void TestPhonesSnapshot::colours_carryATextThatReads()
{
    QFETCH(bool, desktop);
    QFETCH(uint, rgb);
    const Colour back = desktop ? Colour::buttonFace() : Colour::fromRgb(rgb);
    GameModel game = threePlayers();
    game.Setup[1].NameBack = back;
    const QJsonObject snapshot = snapshotOf(game);
    // The player is found by slot and not by place in the array. Without a slot 1 this stays
    // empty, both colours are invalid and the check after them fails.
    QJsonObject first;
    for (const auto &player : snapshot[QLatin1String("players")].toArray()) {
        if (player[QLatin1String("slot")].toInt() == 1)
            first = player.toObject();
    }
    const QColor colour(first[QLatin1String("colour")].toString());
    const QColor ink(first[QLatin1String("ink")].toString());
    QVERIFY(colour.isValid() && ink.isValid());
    QCOMPARE(colour, toQColor(back));
    QVERIFY2(contrastRatio(colour, ink) >= 4.5, qPrintable(ink.name()));
}

void TestPhonesSnapshot::game_stateLawsAndBarredPair()
{
    GameModel game = threePlayers();
    setPlayerName(game, 1, "Alexandra");
    setPlayerName(game, 3, "Chen");
    QCOMPARE(snapshotOf(game)[QLatin1String("state")].toString(), QStringLiteral("setup"));
    QCOMPARE(snapshotOf(game)[QLatin1String("inForce")].toString(),
             QStringLiteral("In force: no law or house rule"));
    // With no last step the text is empty altogether, without the "Last: " that leads it
    // otherwise.
    QCOMPARE(snapshotOf(game)[QLatin1String("last")].toString(), QString());
    startPlay(game);
    setLabourUnion(game, true);
    // The pair is set by player number, 1 and 3, and the snapshot gives it by name, in the same
    // order.
    game.NoTradeFirst = 1;
    game.NoTradeSecond = 3;
    const QJsonObject snapshot = snapshotOf(game, QStringLiteral("Labour Union"));
    QCOMPARE(snapshot[QLatin1String("state")].toString(), QStringLiteral("play"));
    QCOMPARE(snapshot[QLatin1String("inForce")].toString(),
             QStringLiteral("In force: Labour Union"));
    QCOMPARE(snapshot[QLatin1String("barred")].toArray(),
             (QJsonArray {QStringLiteral("Alexandra"), QStringLiteral("Chen")}));
    QCOMPARE(snapshot[QLatin1String("players")].toArray().size(), 3);
    // The moment is the one snapshotOf() passes. It is built as local time, so toLocalTime()
    // leaves it alone and the text ends in 21:14 in any time zone.
    QCOMPARE(snapshot[QLatin1String("last")].toString(),
             QStringLiteral("Last: Labour Union, ")
                 + QDateTime(QDate(2027, 1, 4), QTime(21, 14))
                       .toLocalTime()
                       .toString(QStringLiteral("hh:mm")));
    // The bar is also told from the player's side: player 1 is given the name of the other one in
    // the pair.
    for (const auto &player : snapshot[QLatin1String("players")].toArray()) {
        if (player[QLatin1String("slot")].toInt() == 1)
            QCOMPARE(player[QLatin1String("notWith")].toString(), QStringLiteral("Chen"));
    }
}

QTEST_MAIN(TestPhonesSnapshot)
#include "tst_phonessnapshot.moc"
