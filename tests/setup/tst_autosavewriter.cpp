// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave written off the GUI thread: however many games are handed over
// while a write is in flight, the newest is the one on the disk once the writes
// are done, and a failure is reported once.

#include "hostilefiles.h"
#include "model/savedgame.h"
#include "setup/autosave.h"
#include "setup/autosavewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAutosaveWriter : public QObject
{
    Q_OBJECT

private slots:
    void manyGamesInARow_theNewestIsKept();
    void failure_isReportedOnce();
};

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

QTEST_GUILESS_MAIN(TestAutosaveWriter)
#include "tst_autosavewriter.moc"
