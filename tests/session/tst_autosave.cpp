// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game on the disk: the marker of changes not saved to a file, the three
// backups of games set aside, a folder that cannot be made, and the move out of
// the folder earlier versions kept it in.

#include "hostilefiles.h"
#include "session/autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class TestAutosave : public QObject
{
    Q_OBJECT

private slots:
    void unsavedMark_decidesWhatIsPending();
    void setAside_keepsTheNewestThree();
    void folderThatCannotBeMade_isReported();
    void formerFolder_isMovedIntoTheNewOne();
    void formerFolder_neverReplacesAKeptGame();
};

void TestAutosave::unsavedMark_decidesWhatIsPending()
{
    const QTemporaryDir dir;
    const Autosave autosave(dir.path());
    QVERIFY(!autosave.pending());

    QCOMPARE(autosave.store("game one", true), QString());
    const std::optional<Autosave::Pending> pending = autosave.pending();
    QVERIFY(pending);
    QCOMPARE(pending->game, QByteArray("game one"));
    QCOMPARE(pending->error, QString());

    // Saved to a file since: kept, but nothing to offer.
    QCOMPARE(autosave.store("game two", false), QString());
    QVERIFY(!autosave.pending());
    QCOMPARE(readAll(autosave.gamePath()), QByteArray("game two"));
}

void TestAutosave::setAside_keepsTheNewestThree()
{
    const QTemporaryDir dir;
    const Autosave autosave(dir.path());
    for (const char *game : {"first", "second", "third", "fourth"}) {
        QCOMPARE(autosave.store(game, true), QString());
        autosave.setAside();
        QVERIFY(!autosave.pending());
    }
    QCOMPARE(readAll(autosave.backupPath(1)), QByteArray("fourth"));
    QCOMPARE(readAll(autosave.backupPath(2)), QByteArray("third"));
    QCOMPARE(readAll(autosave.backupPath(3)), QByteArray("second"));
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath(QStringLiteral("backup-4.kor"))));
    QVERIFY(!QFile::exists(autosave.gamePath()));
}

// Even for root: a folder cannot be made inside a file.
void TestAutosave::folderThatCannotBeMade_isReported()
{
    const QTemporaryDir dir;
    const Autosave autosave(folderInsideAFile(dir));
    QVERIFY(!autosave.store("game", true).isEmpty());
    QVERIFY(!autosave.pending());
}

// The former folder lies inside the new one, as the program's two names do.
void TestAutosave::formerFolder_isMovedIntoTheNewOne()
{
    const QTemporaryDir dir;
    const QString former = QDir(dir.path()).filePath(QStringLiteral("quellar-manager"));
    const Autosave old(former);
    QCOMPARE(old.store("older game", true), QString());
    old.setAside();
    QCOMPARE(old.store("last game", true), QString());
    QFile leftover(old.gamePath() + QStringLiteral(".AbCdEf"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    const Autosave autosave(dir.path());
    autosave.moveFrom(former);
    const std::optional<Autosave::Pending> pending = autosave.pending();
    QVERIFY(pending);
    QCOMPARE(pending->game, QByteArray("last game"));
    QCOMPARE(readAll(autosave.backupPath(1)), QByteArray("older game"));
    QVERIFY(!QFileInfo::exists(former));

    // A second start finds nothing to move and changes nothing.
    autosave.moveFrom(former);
    QCOMPARE(autosave.pending()->game, QByteArray("last game"));
}

void TestAutosave::formerFolder_neverReplacesAKeptGame()
{
    const QTemporaryDir dir;
    const QString former = QDir(dir.path()).filePath(QStringLiteral("quellar-manager"));
    QCOMPARE(Autosave(former).store("old game", true), QString());
    const Autosave autosave(dir.path());
    QCOMPARE(autosave.store("saved new game", false), QString());

    autosave.moveFrom(former);
    QCOMPARE(readAll(autosave.gamePath()), QByteArray("saved new game"));
    QVERIFY(!autosave.pending()); // the old game's marker stayed with it
    QCOMPARE(Autosave(former).pending()->game, QByteArray("old game"));
}

QTEST_GUILESS_MAIN(TestAutosave)
#include "tst_autosave.moc"
