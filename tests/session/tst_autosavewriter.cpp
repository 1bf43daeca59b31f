// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave written off the GUI thread: however many games are handed over
// while a write is in flight, the newest is the one on the disk once the writes
// are done, a save among them is written as it was handed, and a failure is
// reported once.

#include "hostilefiles.h"
#include "model/savedgame.h"
#include "session/autosave.h"
#include "session/autosavewriter.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

class TestAutosaveWriter : public QObject
{
    Q_OBJECT

private slots:
    void manyGamesInARow_theNewestIsKept();
    void storedAtOnce_isInPlaceOnReturn_andStaysAfterTheWrites();
    void saveAmongManyGames_isWrittenAsHanded();
    void failure_isReportedOnce();
    void historyEdits_addUp_data();
    void historyEdits_addUp();
    void historyInPieces_isKeptWhole_data();
    void historyInPieces_isKeptWhole();
};

namespace {

// A step that gives one of the ten players one more space dock, in turn.
HistoryStep dockStep(const std::string &name, GameModel &game)
{
    static int turn = 0;
    const GameModel before = game;
    PlayerSetup &player = game.Setup[std::size_t(turn++ % 10 + 1)];
    player.SpaceDocks = player.SpaceDocks % 10 + 1;
    return {name, QDateTime::currentDateTimeUtc(), before, game};
}

QStringList namesOf(const std::vector<HistoryStep> &steps)
{
    QStringList names;
    for (const HistoryStep &step : steps)
        names << QString::fromStdString(step.Name);
    return names;
}

// The names of steps handed over as their lines.
QStringList namesOf(const std::vector<QByteArray> &lines)
{
    QStringList names;
    for (const QByteArray &line : lines)
        names << QJsonDocument::fromJson(line).object().value(QLatin1String("name")).toString();
    return names;
}

// An edit by letters: "2+cd/3" keeps two steps, adds c and d, and three are done.
HistoryEdit edit(const QString &text, GameModel &game)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    const QStringList kept = parts[0].split(QLatin1Char('+'));
    HistoryEdit result {kept[0].toULongLong(), {}, parts[1].toULongLong()};
    for (const QChar letter : kept.value(1))
        result.append.push_back(savedStep(dockStep(QString(letter).toStdString(), game)));
    return result;
}

} // namespace

void TestAutosaveWriter::manyGamesInARow_theNewestIsKept()
{
    const QTemporaryDir folder;
    AutosaveWriter writer;
    GameModel game;
    for (int n = 0; n < 200; ++n) {
        game.NotesText = "change " + std::to_string(n);
        writer.store(folder.path(), game, true);
    }
    QCOMPARE(writer.waitForWrites(), QString());

    const std::optional<Autosave::Pending> kept = Autosave(folder.path()).pending();
    QVERIFY(kept);
    const SavedGameResult loaded = loadGame(kept->game, GameModel());
    QVERIFY(loaded.game);
    QCOMPARE(loaded.game->NotesText, std::string("change 199"));
}

// The first write of a game just begun lands before storeAtOnce returns; games
// waiting for the thread are older and never come after it, and what the thread
// writes next (again, with the flush) is the same game and history.
void TestAutosaveWriter::storedAtOnce_isInPlaceOnReturn_andStaysAfterTheWrites()
{
    const QTemporaryDir folder;
    AutosaveWriter writer;
    GameModel game;
    for (int n = 0; n < 50; ++n) {
        game.NotesText = "set-up " + std::to_string(n);
        writer.store(folder.path(), game, true);
    }
    game.NotesText = "begun";
    game.Started = true;
    HistoryEdit history {0, {}, 0};
    history.append.push_back(savedStep(dockStep("a", game)));
    history.done = 1;
    QCOMPARE(writer.storeAtOnce(folder.path(), game, true, std::move(history)), QString());

    const auto keptGame = [&] {
        const std::optional<Autosave::Pending> kept = Autosave(folder.path()).pending();
        return kept ? loadGame(kept->game, GameModel()) : SavedGameResult();
    };
    for (const bool afterTheWrites : {false, true}) {
        if (afterTheWrites)
            QCOMPARE(writer.waitForWrites(), QString());
        const SavedGameResult loaded = keptGame();
        QVERIFY2(loaded.game, loaded.error.c_str());
        QCOMPARE(loaded.game->NotesText, std::string("begun"));
        QCOMPARE(loaded.history.size(), std::size_t(1));
        QCOMPARE(loaded.done, std::size_t(1));
    }
    // Nothing is left under a temporary name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
             QStringList({"autosave.kor", "unsaved"}));
}

// Games handed before a save are taken into it, those after it wait behind it:
// the file holds the game and history of the moment it was asked for, the
// autosave the newest, and the outcome is taken once.
void TestAutosaveWriter::saveAmongManyGames_isWrittenAsHanded()
{
    const QTemporaryDir folder;
    const QTemporaryDir games;
    const QString path = QDir(games.path()).filePath(QStringLiteral("game.kor"));
    AutosaveWriter writer;
    GameModel game;
    std::size_t steps = 0;
    for (int n = 0; n < 100; ++n) {
        game.NotesText = "change " + std::to_string(n);
        HistoryEdit history {steps, {}, steps + 1};
        history.append.push_back(savedStep(dockStep(std::to_string(n), game)));
        ++steps;
        if (n == 49)
            writer.save(path, folder.path(), game, true, std::move(history));
        else
            writer.store(folder.path(), game, true, std::move(history));
    }
    QCOMPARE(writer.waitForWrites(), QString());
    QCOMPARE(writer.takeSaved(), std::optional<QString>(QString()));
    QCOMPARE(writer.takeSaved(), std::optional<QString>());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SavedGameResult saved = loadGame(file.readAll(), GameModel());
    QVERIFY2(saved.game, saved.error.c_str());
    QCOMPARE(saved.game->NotesText, std::string("change 49"));
    QCOMPARE(saved.history.size(), std::size_t(50));
    const SavedGameResult kept = loadGame(Autosave(folder.path()).pending()->game, GameModel());
    QVERIFY2(kept.game, kept.error.c_str());
    QCOMPARE(kept.game->NotesText, std::string("change 99"));
    QCOMPARE(kept.history.size(), std::size_t(100));
}

void TestAutosaveWriter::failure_isReportedOnce()
{
    const QTemporaryDir dir;

    AutosaveWriter writer;
    // The signal comes from the writer's thread and is delivered here.
    int failed = 0;
    const QObject here;
    connect(&writer, &AutosaveWriter::failed, &here, [&failed] { ++failed; });
    writer.store(folderInsideAFile(dir), GameModel(), true);
    QVERIFY(!writer.waitForWrites().isEmpty());
    QCOMPARE(writer.waitForWrites(), QString()); // said; nothing new since
    QTRY_COMPARE(failed, 1);
}

void TestAutosaveWriter::historyEdits_addUp_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("both");
    QTest::newRow("a step after a step") << "3+d/4"
                                         << "4+e/5"
                                         << "3+de/5";
    QTest::newRow("an undo after a step") << "3+d/4"
                                          << "4/3"
                                          << "3+d/3";
    QTest::newRow("a step after an undo drops the undone") << "3+de/5"
                                                           << "4+f/5"
                                                           << "3+df/5";
    QTest::newRow("a step further back than the first") << "3+de/5"
                                                        << "1+f/2"
                                                        << "1+f/2";
    QTest::newRow("a new game after steps") << "3+de/5"
                                            << "0/0"
                                            << "0/0";
}

void TestAutosaveWriter::historyEdits_addUp()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QString, both);
    GameModel game;
    HistoryEdit edited = edit(first, game);
    edited.then(edit(then, game));
    const QStringList parts = both.split(QLatin1Char('/'));
    QCOMPARE(edited.keep, parts[0].split(QLatin1Char('+'))[0].toULongLong());
    QCOMPARE(namesOf(edited.append).join(QString()), parts[0].section(QLatin1Char('+'), 1));
    QCOMPARE(edited.done, parts[1].toULongLong());
}

void TestAutosaveWriter::historyInPieces_isKeptWhole_data()
{
    QTest::addColumn<bool>("waitEachTime");
    QTest::newRow("each piece written") << true;
    QTest::newRow("pieces handed faster than written") << false;
}

// The history handed over a step at a time, with undos and a step that drops
// them, is kept whole with the game it leads to.
void TestAutosaveWriter::historyInPieces_isKeptWhole()
{
    QFETCH(bool, waitEachTime);
    const QTemporaryDir folder;
    AutosaveWriter writer;
    GameModel game;
    std::vector<HistoryStep> played;
    for (int n = 0; n < 40; ++n) {
        played.push_back(dockStep(std::to_string(n), game));
        writer.store(folder.path(), game, true,
                     {std::size_t(n), {savedStep(played.back())}, std::size_t(n) + 1});
        if (waitEachTime)
            writer.waitForWrites();
    }
    // Two undone, then a step in their place, made from where Undo left the game.
    played[39].Change.undo(game);
    writer.store(folder.path(), game, true, {40, {}, 39});
    played[38].Change.undo(game);
    writer.store(folder.path(), game, true, {40, {}, 38});
    played.erase(played.begin() + 38, played.end());
    const GameModel before = game;
    game.Setup[2].SpaceDocks = 0;
    played.emplace_back("last", QDateTime::currentDateTimeUtc(), before, game);
    writer.store(folder.path(), game, true, {38, {savedStep(played.back())}, 39});
    QCOMPARE(writer.waitForWrites(), QString());

    const SavedGameResult loaded = loadGame(Autosave(folder.path()).pending()->game, GameModel());
    QCOMPARE(QString::fromStdString(loaded.error), QString());
    QCOMPARE(namesOf(loaded.history), namesOf(played));
    QCOMPARE(loaded.done, std::size_t(39));
    QCOMPARE(loaded.game->Setup[2].SpaceDocks, 0);
}

QTEST_GUILESS_MAIN(TestAutosaveWriter)
#include "tst_autosavewriter.moc"
