// SPDX-License-Identifier: GPL-3.0-or-later
// The game record: installing a catalogue and the one-cell agreement encoding.

#include "model/gamemodel.h"

#include <QtTest>

class TestGameModel : public QObject
{
    Q_OBJECT

private slots:
    void installCatalogue_everyPlanetNeutral();
    void installCatalogue_replacesAnEarlierOne();
    void agreement_isOneCellReadBothWays();
};

void TestGameModel::installCatalogue_everyPlanetNeutral()
{
    std::vector<PlanetRecord> catalogue(3);
    catalogue[0] = {"Jord", 4, 2, BlueSpecialty, 0};
    catalogue[1] = {"Nar", 2, 1, NoSpecialty, 7}; // an owner in the input is not kept
    catalogue[2] = {"", 0, 0, NoSpecialty, 0};

    GameModel game;
    game.installCatalogue(catalogue);
    QCOMPARE(game.PlanetCount, 3);
    QCOMPARE(game.Planets[0].Name, std::string("Jord"));
    QCOMPARE(game.Planets[0].Specialty, std::uint8_t(BlueSpecialty));
    QCOMPARE(game.Planets[1].Owner, std::uint8_t(0));
    QCOMPARE(game.Planets[2], PlanetRecord {});
}

void TestGameModel::installCatalogue_replacesAnEarlierOne()
{
    GameModel game;
    game.installCatalogue(std::vector<PlanetRecord>(GameModel::PlanetSlots,
                                                    PlanetRecord {"X", 1, 1, RedSpecialty, 0}));
    QCOMPARE(game.PlanetCount, 101);

    game.installCatalogue({PlanetRecord {"Jol", 1, 2, GreenSpecialty, 0}});
    QCOMPARE(game.PlanetCount, 1);
    // The slots past the new catalogue hold nothing of the old one.
    QCOMPARE(game.Planets[1], PlanetRecord {});
    QCOMPARE(game.Planets[100], PlanetRecord {});
}

void TestGameModel::agreement_isOneCellReadBothWays()
{
    TradeMatrix trade;
    trade.makeAgreement(3, 7);
    QCOMPARE(trade.cell(3, 7), std::int16_t(-1));
    QCOMPARE(trade.cell(7, 3), std::int16_t(0));
    QVERIFY(trade.hasAgreement(3, 7));
    QVERIFY(trade.hasAgreement(7, 3));
    QVERIFY(!trade.hasAgreement(3, 6));

    // Any nonzero cell reads as an agreement.
    trade.setCell(2, 5, 1);
    QVERIFY(trade.hasAgreement(5, 2));

    trade.breakAgreement(7, 3); // broken in the other order than it was made
    QCOMPARE(trade.cell(3, 7), std::int16_t(0));
    QCOMPARE(trade.cell(7, 3), std::int16_t(0));
    QVERIFY(!trade.hasAgreement(3, 7));
}

QTEST_APPLESS_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
