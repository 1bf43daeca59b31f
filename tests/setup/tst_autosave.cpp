// The kept game on the disk: the marker of changes not saved to a file, the three
// backups of games set aside, and a folder that cannot be made.

#include "hostilefiles.h"
#include "setup/autosave.h"

#include <QDir>
#include <QFile>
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

QTEST_GUILESS_MAIN(TestAutosave)
#include "tst_autosave.moc"
