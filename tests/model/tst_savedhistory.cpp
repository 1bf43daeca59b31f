// SPDX-License-Identifier: GPL-3.0-or-later
// The history kept with a saved game: every step survives a save and a load
// with its name, its time and what it changed, the steps undone included; a
// history that does not lead to its game, or one cut short or changed, is
// refused with one line.

#include "model/gamecommands.h"
#include "model/planetview.h"
#include "model/replay.h"
#include "model/savedgame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace {

// Builds 30 planets that differ in name and small numbers. The loop counts from 0 and the names
// from 1, so p = 5 gives "Planet 6" with 1, 2, 1 and 0.
std::vector<PlanetRecord> catalogue()
{
    std::vector<PlanetRecord> planets;
    planets.reserve(30);
    for (int p = 0; p < 30; ++p)
        planets.push_back({"Planet " + std::to_string(p + 1), std::uint8_t(p % 4),
                           std::uint8_t(p % 3), std::uint8_t(p % 4), 0});
    return planets;
}

// Each call builds its own start state from the same catalogue, so the game that is played and the
// one handed to loadGame begin alike.
GameModel freshGame()
{
    return startState(catalogue());
}

// The lists stay in step: games has one entry more than steps, and games[n] is the game with n
// steps done. The tests use the number of steps done as an index into it.
struct Played
{
    GameModel end;
    std::vector<HistoryStep> steps;
    std::vector<GameModel> games; // before the first step and after each
};

// A game whose steps touch every kind of input a step can change: set-up (the
// number of players, races, the game type), then play (owners, boxes, docks,
// agreements, laws, modifiers, names, colours, the barred pair, a trade
// selection under way), each step made one second after the last.
Played play(int actions, quint32 seed)
{
    // A fixed seed makes a run repeatable. The refusal rows rely on this, because they change
    // steps at fixed positions.
    QRandomGenerator random(seed);
    GameModel game = freshGame();
    // The start state goes into games before any step, which is what makes games[0] the game with
    // nothing done.
    Played played {game, {}, {game}};
    // The time has 123 milliseconds, so a save that dropped them would fail the comparison of Made
    // in the round trip.
    QDateTime clock = QDateTime(QDate(2026, 12, 29), QTime(16, 30, 38, 123), Qt::UTC);
    // Runs one action on the running game and records it as a step built from the games before and
    // after it.
    const auto step = [&](const std::string &name, const std::function<void(GameModel &)> &act) {
        const GameModel before = game;
        act(game);
        // An action that leaves the recorded inputs alone adds no step, no game and no second.
        // That is why the number of steps can be below the number of actions, and the tests read
        // it from steps.size().
        if (sameRecordedInputs(before, game))
            return;
        clock = clock.addSecs(1);
        played.steps.emplace_back(name, clock, before, game);
        played.games.push_back(game);
    };
    // The count is set to ten before anything else because the races and the random actions below
    // address players 1 to 10.
    step("Players", [](GameModel &g) { setPlayerCount(g, 10); });
    step("Game type", [](GameModel &g) { setGameType(g, GameType::Expansion); });
    // Odd players get one race and even players the other. Set-up makes at most 13 steps (two, ten
    // races and the start), so a search from position 20 lands in play.
    for (int p = 1; p <= 10; ++p)
        step("Race", [p](GameModel &g) { chooseRace(g, p, p % 2 ? "Jol-Nar" : "Federation"); });
    step("START", startPlay);
    for (int n = 0; n < actions; ++n) {
        // The upper bound is left out of the draw, so this gives 1 to 10.
        const int player = random.bounded(1, 11);
        // This can be the same player as above; the agreement and the barred pair below each deal
        // with that case.
        const int other = random.bounded(1, 11);
        // Draws 0 to 8; the value 8 goes to the default branch.
        switch (random.bounded(9)) {
        case 0:
            step("Give Planet to Player", [&](GameModel &g) {
                // The second draw runs from 0 to 10, so the planet can also go to 0, which is none
                // of the ten players.
                handOver(g, random.bounded(g.PlanetCount), random.bounded(11));
            });
            break;
        case 1:
            step("Sarween Tools", [&](GameModel &g) {
                setTechBox(g, player, TechCheck::EnviroComp, random.bounded(2) == 1);
            });
            break;
        case 2:
            step("Docks", [&](GameModel &g) { setSpaceDocks(g, player, random.bounded(11)); });
            break;
        case 3:
            step("Agreement", [&](GameModel &g) {
                // An agreement is made only between two different players who have none yet. Any
                // other draw, a player paired with itself included, goes to breakAgreement, so
                // agreements both come and go over a long game.
                if (other != player && !g.Trade.hasAgreement(player, other))
                    g.Trade.makeAgreement(player, other);
                else
                    g.Trade.breakAgreement(player, other);
                // The text is set whether an agreement was made or broken, so the step can carry a
                // trade text along with the pair.
                g.TradeInfo = "Agreement of " + std::to_string(player);
            });
            break;
        case 4:
            step("Labour Union", [](GameModel &g) { setLabourUnion(g, !g.Law.LabourUnion); });
            break;
        case 5:
            step("Modifier", [&](GameModel &g) {
                setModifier(g, TechColour::Blue, std::int16_t(random.bounded(31)));
            });
            break;
        case 6:
            step("Name", [&](GameModel &g) {
                // A draw of 42 gives the name Zoë "42": a letter outside ASCII and quotes that
                // JSON has to escape.
                setPlayerName(g, player, "Zoë \"" + std::to_string(random.bounded(100)) + "\"");
                setPlayerColours(g, player, Colour::fromRgb(random.bounded(0x1000000)),
                                 Colour::windowText());
            });
            break;
        case 7:
            step("Bar trade", [&](GameModel &g) {
                g.NoTradeFirst = player;
                // The barred pair never names one player twice: player 4 drawn with 4 gives 4 and
                // 0.
                g.NoTradeSecond = other == player ? 0 : other;
                g.TradeState = 0;
            });
            break;
        default:
            step("Pick for a trade", [&](GameModel &g) {
                g.TradeState = 2; // a second player is awaited
                // State 2 needs a first player; the last refusal row shows that a history with
                // state 2 and first player 0 is refused.
                g.TradeFirstPlayer = player;
                setShortName(g, player, "P" + std::to_string(player));
            });
            break;
        }
    }
    played.end = game;
    return played;
}

// The pointers lead into the caller's vector, so that vector must outlive the list and must not
// grow while the list is in use.
std::vector<const HistoryStep *> pointers(const std::vector<HistoryStep> &steps)
{
    std::vector<const HistoryStep *> list;
    list.reserve(steps.size());
    for (const HistoryStep &step : steps)
        list.push_back(&step);
    return list;
}

// The saved game after `done` of the played steps, the others undone.
QByteArray savedAfter(const Played &played, std::size_t done)
{
    // All steps are written whatever done is; the game saved with them must be the one at that
    // same index, or the history would not lead to it. done may run from 0 to the number of steps.
    return saveGame(played.games[done], pointers(played.steps), done);
}

QJsonObject objectOf(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The layout is Qt's indented form and need not match that of saveGame, since the text only goes
// back into loadGame.
QByteArray textOf(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

// Changes the steps of a saved game's history.
using Tamper = std::function<void(QJsonObject &history, QJsonArray &steps)>;

// Qt's JSON objects and arrays are taken out as copies, so a change reaches the text only when
// each is put back, the innermost first.
QByteArray tampered(const QByteArray &text, const Tamper &tamper)
{
    QJsonObject root = objectOf(text);
    QJsonObject history = root["history"].toObject();
    QJsonArray steps = history["steps"].toArray();
    tamper(history, steps);
    // The steps are written back after the tamper has run, so they survive even when it empties
    // the history. The first refusal row then holds "steps" alone, and "done" is what is reported
    // as missing.
    history["steps"] = steps;
    root["history"] = history;
    return textOf(root);
}

// Sets a value deep inside step n (0-based): path of keys and list positions.
Tamper setInStep(int n, const QStringList &path, const QJsonValue &value)
{
    // Everything is captured by copy because the tamper runs long after the arguments of setInStep
    // are gone.
    return [=](QJsonObject &, QJsonArray &steps) {
        // Goes down one path part per call and rebuilds each level on the way back. The function
        // has a name so that it can call itself.
        std::function<QJsonValue(QJsonValue, int)> set = [&](QJsonValue at, int depth) {
            if (depth == path.size())
                return value;
            // A part that reads as a number is a list position, anything else a key. With
            // {"planets", "0", "before"} the calls enter the key, then entry 0, then the key, and
            // depth 3 returns the new value.
            bool isIndex = false;
            const int index = path[depth].toInt(&isIndex);
            if (isIndex) {
                QJsonArray list = at.toArray();
                // The position must already exist in the list; unlike a key, it is not created.
                list[index] = set(list[index], depth + 1);
                return QJsonValue(list);
            }
            QJsonObject object = at.toObject();
            // A key that is not there is added, and a value that is no object counts as an empty
            // one. The rows that plant unknown inputs need this.
            object[path[depth]] = set(object[path[depth]], depth + 1);
            return QJsonValue(object);
        };
        steps[n] = set(steps[n], 0);
    };
}

// Reading through a const array gives a plain value, so a chain such as ["planets"][0] only looks
// things up and adds no keys.
QJsonValue stepAt(const QJsonArray &steps, int n)
{
    return steps.at(n);
}

// The first step whose saved form holds this key; -1 when none.
int stepWith(const QJsonArray &steps, const QString &key, int from = 0)
{
    // Callers use the position at once, so the played game must hold a step with the key they ask
    // for.
    for (int n = from; n < steps.size(); ++n) {
        if (steps[n].toObject().contains(key))
            return n;
    }
    return -1;
}

} // namespace

// Lets Qt's type system carry a Tamper, so that it can be a column of test data. It has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Tamper)

class TestSavedHistory : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function ending in _data first, then the test of the same name once for
    // each row it added.
    void roundTrip_keepsEveryStep_data();
    void roundTrip_keepsEveryStep();
    void save_keepsEachStepSmall();
    void save_writesEachStepAsQtsCompactJson();
    void load_badHistory_refusedWithOneLine_data();
    void load_badHistory_refusedWithOneLine();
};

void TestSavedHistory::roundTrip_keepsEveryStep_data()
{
    QTest::addColumn<int>("undone");
    QTest::newRow("every step done") << 0;
    QTest::newRow("the last ten undone") << 10;
    // The number of steps is known only after the game is played, so -1 stands for all of them.
    QTest::newRow("every step undone") << -1;
}

void TestSavedHistory::roundTrip_keepsEveryStep()
{
    QFETCH(int, undone);
    const Played played = play(300, 11);
    const std::size_t count = played.steps.size();
    // With 200 steps, undone 10 gives 190 and -1 gives 0. The numbers are unsigned, so undone must
    // not exceed the count.
    const std::size_t done = undone < 0 ? 0 : count - std::size_t(undone);
    const QByteArray text = savedAfter(played, done);

    const SavedGameResult loaded = loadGame(text, freshGame());
    // The error is compared before anything else, so a failed load shows the loader's own message.
    QCOMPARE(QString::fromStdString(loaded.error), QString());
    QVERIFY(loaded.game);
    QCOMPARE(loaded.done, done);
    QCOMPARE(loaded.history.size(), count);
    // Both games are saved without a history here, so this compares the games alone.
    QCOMPARE(saveGame(*loaded.game), saveGame(played.games[done]));
    for (std::size_t n = 0; n < count; ++n) {
        QCOMPARE(loaded.history[n].Name, played.steps[n].Name);
        QCOMPARE(loaded.history[n].Made, played.steps[n].Made);
    }
    // The steps lead through the same games, back and forth from the loaded one.
    GameModel game = *loaded.game;
    // Redoing the undone steps brings the game to the end of the history, the state replayGames is
    // given. With every step done the loop does nothing.
    for (std::size_t n = done; n < count; ++n)
        loaded.history[n].Change.redo(game);
    std::vector<const GameDelta *> changes;
    for (const HistoryStep &step : loaded.history)
        changes.push_back(&step.Change);
    replayGames(game, changes, [&](std::size_t n, const GameModel &at) {
        // A failure here leaves only the lambda, not the test, so the comparison below still runs.
        // The trade selection is compared by a call of its own.
        QVERIFY2(sameRecordedInputs(at, played.games[n]) && sameTradeSelection(at, played.games[n]),
                 qPrintable(QStringLiteral("after %1 steps").arg(n)));
    });
    // Saving what was loaded must give the same bytes, which covers the undone steps and the
    // number done as well.
    QCOMPARE(saveGame(*loaded.game, pointers(loaded.history), loaded.done), text);
}

void TestSavedHistory::save_keepsEachStepSmall()
{
    const Played played = play(400, 5);
    std::size_t largest = 0;
    for (const HistoryStep &step : played.steps) {
        // The step's line, its indent, the comma and the line break.
        const std::size_t bytes = std::size_t(savedStep(step).size()) + 14;
        // Keeping the largest size makes a failure report the worst step instead of the first one
        // over the limit.
        largest = std::max(largest, bytes);
    }
    QVERIFY2(largest <= 1024, qPrintable(QStringLiteral("a step takes %1 bytes").arg(largest)));
}

// A step's line is written without building its JSON objects; it is the text
// Qt's own compact form gives for it, key order and escapes included, for
// every kind of step and for names of every kind of character.
void TestSavedHistory::save_writesEachStepAsQtsCompactJson()
{
    Played played = play(400, 3);
    // Each step added below starts from this game, not from the one before it. These steps form no
    // chain, which is fine because they are only written, never loaded.
    const GameModel game = played.end;
    // The first name is joined from two literals because the "a" of "after" is a hex digit and
    // would otherwise be read as part of the escape \xBF.
    const std::vector<std::string> names {std::string("\xEF\xBB\xBF") + "after a byte order mark",
                                          "tab\tand line\nbreak",
                                          "control \x01 and \x7f",
                                          "no UTF-8 \xff\xfe here",
                                          "quote \" and backslash \\",
                                          "line \xE2\x80\xA8 separator",
                                          "emoji \xF0\x9F\x98\x80",
                                          "a lone surrogate \xED\xA0\x80",
                                          "Zo\xC3\xAB"};
    for (const std::string &name : names) {
        GameModel named = game;
        setPlayerName(named, 2, name);
        // The name goes into the step's name, the player's name and the trade text, so the
        // escaping is tested in each place.
        named.TradeInfo = name;
        played.steps.emplace_back(name, QDateTime(QDate(2026, 12, 29), QTime(1, 2, 3, 4), Qt::UTC),
                                  game, named);
    }
    for (const HistoryStep &step : played.steps) {
        const QByteArray line = savedStep(step);
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(line, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(line, parsed.toJson(QJsonDocument::Compact).replace("\xEF\xBB\xBF", "\\ufeff"));
    }
}

void TestSavedHistory::load_badHistory_refusedWithOneLine_data()
{
    QTest::addColumn<int>("undone");
    QTest::addColumn<Tamper>("tamper");
    QTest::addColumn<QString>("error");

    const auto last = [](QJsonObject &history, QJsonArray &steps) {
        Q_UNUSED(history);
        return int(steps.size()) - 1;
    };
    QTest::newRow("no history in format 2")
        << 0 << Tamper([](QJsonObject &history, QJsonArray &) { history = {}; })
        << "the history: \"done\" is missing";
    QTest::newRow("more done than there are steps")
        << 0 << Tamper([](QJsonObject &history, QJsonArray &steps) {
               history["done"] = steps.size() + 1;
           })
        << "the history has %n steps, and %n1 of them are done";
    QTest::newRow("the last step cut off")
        << 0 << Tamper([=](QJsonObject &history, QJsonArray &steps) {
               // The number done is lowered as well, so that the count check passes and the
               // fingerprints decide. Of 100 steps 99 remain, and step 99 is named because the
               // saved game is still the one after step 100.
               steps.removeAt(last(history, steps));
               history["done"] = steps.size();
           })
        << "history step %n-1: it does not lead to the game after it";
    QTest::newRow("a step in the middle left out")
        << 0 << Tamper([](QJsonObject &history, QJsonArray &steps) {
               // This takes out the 21st step, since positions count from 0 and messages from 1.
               // Step 20, the last before the gap, is the one reported.
               steps.removeAt(20);
               history["done"] = steps.size();
           })
        << "history step 20: it does not lead to the game after it";
    // This removes the first undone step. Of 100 steps 90 are done, so position 90 goes, and the
    // step that moves into its place is number 91, or %n-9. Undone steps are reported against the
    // game before them.
    QTest::newRow("an undone step left out")
        << 10 << Tamper([](QJsonObject &, QJsonArray &steps) { steps.removeAt(steps.size() - 10); })
        << "history step %n-9: it does not follow the game before it";
    QTest::newRow("two steps swapped") << 0 << Tamper([](QJsonObject &, QJsonArray &steps) {
        // The copy must be a QJsonValue, because steps[30] is a reference into the array and would
        // change with the next line.
        const QJsonValue a = steps[30];
        steps[30] = steps[31];
        steps[31] = a;
    }) << "history step *: it does not lead to the game after it";
    QTest::newRow("the game does not come from the history")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               const int n = stepWith(steps, "planets");
               // Owners run from 0 to 10, so 11 is refused for its range before the question of
               // where the history leads matters.
               setInStep(n, {"planets", "0", "before"}, 11)(h, steps);
           })
        << "history step *: planet * has owner 11";
    QTest::newRow("an owner changed after a step")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               const int n = stepWith(steps, "planets", 20);
               QJsonObject change = stepAt(steps, n)["planets"][0].toObject();
               // Picks an owner that differs from both the old one and the one before the step, so
               // the step still changes something. After 4 and before 5, 5 is taken and 6 is used;
               // after 10 and before 3 wraps to 0.
               change["after"] = (change["after"].toInt() + 1) % 11 == change["before"].toInt()
                   ? (change["after"].toInt() + 2) % 11
                   : (change["after"].toInt() + 1) % 11;
               setInStep(n, {"planets", "0"}, change)(h, steps);
           })
        << "history step *: it does not lead to the game after it";
    QTest::newRow("a step that changes nothing")
        << 0 << Tamper([](QJsonObject &, QJsonArray &steps) {
               QJsonObject step = steps[25].toObject();
               for (const char *key : {"planets", "agreements", "players", "before", "after"})
                   step.remove(QLatin1StringView(key));
               steps[25] = step;
           })
        << "history step 26: it changes nothing a player records";
    QTest::newRow("a value the same on both sides")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               const int n = stepWith(steps, "players", 20);
               QJsonObject change = stepAt(steps, n)["players"][0].toObject();
               QJsonObject before = change["before"].toObject();
               // The key is set on both sides whether or not the step had it, so the row works for
               // any player change found.
               before["spaceDocks"] = 4;
               QJsonObject after = change["after"].toObject();
               after["spaceDocks"] = 4;
               change["before"] = before;
               change["after"] = after;
               setInStep(n, {"players", "0"}, change)(h, steps);
           })
        << "history step *: player *: \"spaceDocks\" is the same before and after the step";
    QTest::newRow("a value on one side only") << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
        const int n = stepWith(steps, "players", 20);
        setInStep(n, {"players", "0", "after", "spaceDocks"}, 2)(h, steps);
        // The change is read again because the line above altered the steps; an earlier copy would
        // lose the new value.
        QJsonObject change = stepAt(steps, n)["players"][0].toObject();
        QJsonObject before = change["before"].toObject();
        before.remove("spaceDocks");
        change["before"] = before;
        setInStep(n, {"players", "0"}, change)(h, steps);
    }) << "history step *: player *: \"spaceDocks\" is given after the step only";
    QTest::newRow("docks out of range") << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
        const int n = stepWith(steps, "players", 20);
        // Both values are above 10, and they differ, so the check for equal sides cannot answer
        // first. The pattern 1* accepts either number.
        setInStep(n, {"players", "0", "before", "spaceDocks"}, 11)(h, steps);
        setInStep(n, {"players", "0", "after", "spaceDocks"}, 12)(h, steps);
    }) << "history step *: player * has 1* space docks";
    QTest::newRow("an unknown input of a player")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               const int n = stepWith(steps, "players", 20);
               // The unknown key gets different values on both sides, so neither the equal nor the
               // one-sided check applies to it.
               setInStep(n, {"players", "0", "before", "mood"}, 1)(h, steps);
               setInStep(n, {"players", "0", "after", "mood"}, 2)(h, steps);
           })
        << "history step *: player *: \"mood\" is no input of a player";
    QTest::newRow("an unknown input of the game")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               setInStep(2, {"before", "round"}, 1)(h, steps);
               setInStep(2, {"after", "round"}, 2)(h, steps);
           })
        << "history step 3: before the step: \"round\" is no input of the game";
    QTest::newRow("the same planet twice") << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
        const int n = stepWith(steps, "planets");
        QJsonArray planets = stepAt(steps, n)["planets"].toArray();
        planets.append(planets[0]);
        setInStep(n, {"planets"}, planets)(h, steps);
    }) << "history step *: planet * changes twice";
    QTest::newRow("a planet the list does not hold")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               // The catalogue has 30 planets, so 31 is the first number past its end.
               setInStep(stepWith(steps, "planets"), {"planets", "0", "planet"}, 31)(h, steps);
           })
        << "history step *: a change of planet 31, which the planet list does not hold";
    QTest::newRow("an agreement of a player with itself")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               const int n = stepWith(steps, "agreements");
               const QJsonValue first = stepAt(steps, n)["agreements"][0]["first"];
               setInStep(n, {"agreements", "0", "second"}, first)(h, steps);
           })
        << "history step *: an agreement of player * with player *";
    QTest::newRow("a time that is none") << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
        setInStep(4, {"made"}, "yesterday")(h, steps);
    }) << "history step 5: \"made\" is not a time: \"yesterday\"";
    QTest::newRow("a step without a name") << 0 << Tamper([](QJsonObject &, QJsonArray &steps) {
        QJsonObject step = steps[6].toObject();
        step.remove("name");
        steps[6] = step;
    }) << "history step 7: \"name\" is missing";
    QTest::newRow("a step that is no object")
        << 0 << Tamper([](QJsonObject &, QJsonArray &steps) { steps[8] = 8; })
        << "history step 9: it is not an object";
    // Text of the file is quoted on one line and bounded, whatever it holds.
    const QString megabyte(1 << 20, u'k');
    // Quoted text is expected to stop after 60 characters, followed by three dots.
    const QString shownMegabyte = QString(60, u'k') + "...";
    // The key is captured by copy because the tamper runs after this function has returned.
    const auto playerKey = [](const QString &key) {
        return Tamper([key](QJsonObject &h, QJsonArray &steps) {
            const int n = stepWith(steps, "players", 20);
            setInStep(n, {"players", "0", "before", key}, 1)(h, steps);
            setInStep(n, {"players", "0", "after", key}, 2)(h, steps);
        });
    };
    QTest::newRow("a line break in a player's key")
        << 0 << playerKey("spaceDoc\nks")
        << "history step *: player *: \"spaceDoc\\nks\" is no input of a player";
    QTest::newRow("a player's key of a megabyte")
        << 0 << playerKey(megabyte)
        << "history step *: player *: \"" + shownMegabyte + "\" is no input of a player";
    QTest::newRow("a line separator in a key of the game")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               setInStep(2, {"before", "round\u2028"}, 1)(h, steps);
               setInStep(2, {"after", "round\u2028"}, 2)(h, steps);
           })
        << "history step 3: before the step: \"round\\u2028\" is no input of the game";
    // The bound counts characters after escaping: a line break becomes two, so "now" with its
    // break takes 5, and 12 of them fill the 60.
    QTest::newRow("a time of a megabyte of lines")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               setInStep(4, {"made"}, QString("now\n").repeated(1 << 18))(h, steps);
           })
        << "history step 5: \"made\" is not a time: \"" + QString("now\\n").repeated(12) + "...\"";
    QTest::newRow("a fingerprint of a megabyte")
        << 0 << Tamper([=](QJsonObject &h, QJsonArray &steps) {
               setInStep(6, {"fingerprints", "after"}, megabyte)(h, steps);
           })
        << "history step 7: the fingerprint \"" + shownMegabyte + "\" is not 16 hex digits";
    QTest::newRow("the trade selection waits without a first player")
        << 0 << Tamper([](QJsonObject &h, QJsonArray &steps) {
               const QJsonObject state {{"state", 2}, {"first", 0}, {"info", "x"}};
               setInStep(20, {"tradeSelection", "before"}, state)(h, steps);
           })
        << "history step 21: the trade selection waits for a second player without a first";
}

void TestSavedHistory::load_badHistory_refusedWithOneLine()
{
    QFETCH(int, undone);
    QFETCH(Tamper, tamper);
    QFETCH(QString, error);
    // The game is played once and shared by all rows; a row changes only the text saved from it.
    static const Played played = play(120, 3);
    const std::size_t count = played.steps.size();
    const QByteArray text = tampered(savedAfter(played, count - std::size_t(undone)), tamper);

    const SavedGameResult loaded = loadGame(text, freshGame());
    // A refusal must hand back neither a game nor any part of the history.
    QVERIFY(!loaded.game);
    QVERIFY(loaded.history.empty());
    const QString got = QString::fromStdString(loaded.error);
    QVERIFY2(!got.contains(u'\n'), qPrintable(got));
    QVERIFY2(got.size() <= 200, qPrintable(got.left(200) + "... is too long"));
    // %n is the number of steps, %n1 one more, %n-9 nine fewer; * any text.
    QString expected = QString(error).replace("%n1", QString::number(count + 1));
    for (int fewer = 1; fewer < 10; ++fewer)
        expected.replace(QStringLiteral("%n-%1").arg(fewer), QString::number(count - fewer));
    expected.replace("%n", QString::number(count));
    // Escaping makes the message literal and turns * into \*, which is then opened up to match any
    // text. Anchoring makes the pattern cover the whole message, so extra words fail too.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(expected).replace("\\*", ".*")));
    QVERIFY2(pattern.match(got).hasMatch(), qPrintable(got + " is not " + expected));
}

// Makes a main function that creates no application object. The moc output is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(TestSavedHistory)
#include "tst_savedhistory.moc"
