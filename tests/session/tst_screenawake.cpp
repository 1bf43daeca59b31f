// SPDX-License-Identifier: GPL-3.0-or-later
// When the screen is kept awake, with the game in play and no bus (the
// desktop's side is tst_screensaverinhibitor's): from START to New Game, while
// turned on, and until the game has been saved (or loaded) and left unchanged
// for the idle time (a millisecond here); the bus is not reached before a game
// is played.

#include "model/gamecommands.h"
#include "model/planetview.h"
#include "session/gamesession.h"
#include "session/screenawake.h"

#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

std::vector<PlanetRecord> catalogue()
{
    std::vector<PlanetRecord> planets(12);
    for (std::size_t p = 0; p < planets.size(); ++p)
        planets[p].Name = "P" + std::to_string(p);
    return planets;
}

// A session and the screen following it, on a bus that is not there.
constexpr std::chrono::milliseconds IdleTime = 1ms;

struct Table
{
    GameSession session {startState(catalogue())};
    int busOpened = 0;
    ScreenAwake screen {session, nullptr, [this] {
                            ++busOpened;
                            return QDBusConnection::connectToBus(
                                QStringLiteral("unix:path=/nonexistent/bus"),
                                QStringLiteral("nowhere"));
                        }};

    Table() { screen.setIdleTime(IdleTime); }

    // Returns once the idle time has passed since now: a timer due later than
    // one started before it fires after it.
    static void leftAlone()
    {
        bool past = false;
        QTimer::singleShot(2 * IdleTime, [&past] { past = true; });
        QTRY_VERIFY_WITH_TIMEOUT(past, 60000);
    }

    GameModel started() const
    {
        GameModel game = session.startState();
        setPlayerCount(game, 4);
        startPlay(game);
        return game;
    }

    // One letter, one thing done at the table:
    //   p  set-up: the number of players     s  START
    //   c  a change of the game              u  Undo
    //   v  the planet panel's view           t  the notes typed
    //   S  saved to a file                   n  New Game
    //   l  a started game loaded             L  a game at set-up loaded
    //   r  a started game recovered
    //   0  turned off    1  turned on        x  the program ends
    //   .  left alone for the idle time
    void play(const QString &actions)
    {
        const QTemporaryDir files;
        for (const QChar action : actions) {
            switch (action.toLatin1()) {
            case '.':
                leftAlone();
                break;
            case 'p':
                session.act(QStringLiteral("Number of Players"),
                            [](GameModel &g) { setPlayerCount(g, 5); });
                break;
            case 's':
                session.startPlay();
                break;
            case 'c':
                session.act(QStringLiteral("Labour Union"),
                            [](GameModel &g) { setLabourUnion(g, !g.Law.LabourUnion); });
                break;
            case 'u':
                session.history()->undo();
                break;
            case 'v':
                session.act(QStringLiteral("View"), [](GameModel &g) { setPanelView(g, 1); });
                break;
            case 't':
                session.act(QStringLiteral("Notes"), [](GameModel &g) { g.NotesText += "x"; });
                break;
            case 'S':
                session.save(files.filePath(QStringLiteral("game.kor")));
                session.waitForWrites();
                break;
            case 'n':
                session.newGame();
                break;
            case 'l':
                session.load(started(), {}, 0);
                break;
            case 'L':
                session.load(session.startState(), {}, 0);
                break;
            case 'r':
                session.recover(started(), {}, 0);
                break;
            case '0':
                screen.setEnabled(false);
                break;
            case '1':
                screen.setEnabled(true);
                break;
            case 'x':
                screen.letGo();
                break;
            default:
                qFatal("no such action: %c", action.toLatin1());
            }
        }
    }
};

} // namespace

class TestScreenAwake : public QObject
{
    Q_OBJECT

private slots:
    void holding_followsTheGame_data();
    void holding_followsTheGame();
};

void TestScreenAwake::holding_followsTheGame_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<bool>("holding");
    QTest::addColumn<int>("busOpened");
    QTest::newRow("set-up only") << "pcvt." << false << 0;
    QTest::newRow("START") << "ps" << true << 1;
    QTest::newRow("START and play") << "pscvtcu" << true << 1;
    QTest::newRow("START, left alone unsaved") << "psc." << true << 1;
    QTest::newRow("New Game") << "pscn" << false << 1;
    QTest::newRow("New Game and set-up") << "pscnpc" << false << 1;
    QTest::newRow("New Game and START") << "pscnps." << true << 1;
    QTest::newRow("saved") << "pscS" << true << 1;
    QTest::newRow("saved, left alone") << "pscS." << false << 1;
    QTest::newRow("saved, a change, left alone") << "pscSc." << true << 1;
    QTest::newRow("saved, left alone, a change") << "pscS.c" << true << 1;
    QTest::newRow("saved, left alone, Undo") << "pscS.u" << true << 1;
    QTest::newRow("saved, left alone, the notes") << "pscS.t" << true << 1;
    QTest::newRow("saved, left alone, the view") << "pscS.v" << false << 1;
    QTest::newRow("saved, left alone, New Game, START") << "pscS.nps" << true << 1;
    QTest::newRow("a started game loaded") << "l" << true << 1;
    QTest::newRow("loaded, left alone") << "l." << false << 1;
    QTest::newRow("loaded over an unsaved game, left alone") << "psc.l." << false << 1;
    QTest::newRow("loaded, left alone, a change") << "l.c" << true << 1;
    QTest::newRow("a game at set-up loaded") << "psL" << false << 1;
    QTest::newRow("a started game recovered, left alone") << "r." << true << 1;
    QTest::newRow("turned off") << "ps0" << false << 1;
    QTest::newRow("turned off before START") << "0psc" << false << 0;
    QTest::newRow("turned on again") << "ps01" << true << 1;
    QTest::newRow("turned on at set-up") << "01p" << false << 0;
    QTest::newRow("the program ends") << "psx" << false << 1;
    QTest::newRow("a change after the end") << "psxc1" << false << 1;
}

void TestScreenAwake::holding_followsTheGame()
{
    QFETCH(QString, actions);
    QFETCH(bool, holding);
    QFETCH(int, busOpened);
    Table table;
    table.play(actions);
    QCOMPARE(table.screen.holding(), holding);
    QCOMPARE(table.busOpened, busOpened);
}

QTEST_GUILESS_MAIN(TestScreenAwake)
#include "tst_screenawake.moc"
