// SPDX-License-Identifier: GPL-3.0-or-later
// How long one refresh takes: the pure statistics pass, and the main window's
// UpdateValues, which also rewrites every label and the ranking. Run by hand:
//   build/test/bin/bench_refresh -platform offscreen

#include "mainwindow/corvane.h"
#include "model/statistics.h"

#include <QAction>
#include <QtTest>

namespace {

// Ten players holding the 101 planets in turn, with a few agreements and every bonus.
GameModel busyGame()
{
    GameModel game;
    game.PlayerCount = 10;
    game.PlanetCount = GameModel::PlanetSlots;
    for (int p = 0; p < game.PlanetCount; ++p) {
        PlanetRecord &planet = game.Planets[static_cast<std::size_t>(p)];
        planet.Name = "Planet " + std::to_string(p);
        planet.Resources = static_cast<std::uint8_t>(p % 5);
        planet.Influence = static_cast<std::uint8_t>(p % 4);
        planet.Specialty = static_cast<std::uint8_t>(p % 4);
        planet.Owner = static_cast<std::uint8_t>(p % 11);
    }
    for (int i = 1; i <= 10; ++i) {
        PlayerSetup &setup = game.Setup[static_cast<std::size_t>(i)];
        setup.Enviro = setup.SarweenTools = setup.Micro = 1;
        game.Trade.makeAgreement(i, i % 10 + 1);
    }
    game.Setup[1].Race = "Xxcha";
    game.Setup[2].Race = "Federation";
    game.Law.FreeTrade = true;
    return game;
}

} // namespace

class BenchRefresh : public QObject
{
    Q_OBJECT

private slots:
    void statistics()
    {
        GameModel game = busyGame();
        int sink = 0;
        QBENCHMARK
        {
            sink += computeStatistics(game).Player[3].Credits;
        }
        QVERIFY(sink > 0);
    }

    void windowRefresh()
    {
        Corvane window({});
        window.show();
        QBENCHMARK
        {
            window.UpdateValues();
        }
    }

    // The same with the standings window open, at full HD: every refresh lays
    // it out anew.
    void windowRefreshWithStandings()
    {
        Corvane window({});
        window.show();
        window.showGame(busyGame());
        window.findChild<QAction *>(QStringLiteral("ViewStandings"))->trigger();
        auto *standings = window.findChild<QWidget *>(QStringLiteral("StandingsWindow"));
        QVERIFY(standings);
        standings->resize(1920, 1080);
        QBENCHMARK
        {
            window.UpdateValues();
        }
    }
};

QTEST_MAIN(BenchRefresh)
#include "bench_refresh.moc"
