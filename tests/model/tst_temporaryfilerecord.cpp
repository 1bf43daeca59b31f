// SPDX-License-Identifier: GPL-3.0-or-later
// Save Game's temporary files: a save stopped where a kill would leave its
// temporary file leaves one that the next start removes, and nothing else is
// ever removed, whatever its name; a save that ends leaves no temporary file
// and no record; a record that is no list of ours, or names what is not ours,
// removes nothing.

#include "model/temporaryfilerecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The user's own files beside the game, of the shape a temporary file has.
const QStringList UsersFiles {"game.kor.ABC123", "game.kor.backup"};

// The games folder's listing: these files and the user's own.
QStringList withUsersFiles(QStringList names)
{
    names << UsersFiles;
    names.sort();
    return names;
}

} // namespace

class TestTemporaryFileRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stoppedSave_leftoverIsRemovedNextTime();
    void save_leavesNoTemporaryFileAndNoRecord();
    void failingSave_leavesTheOldFileAndNoTemporaryFile();
    void record_removesOnlyWhatIsOurs_data();
    void record_removesOnlyWhatIsOurs();

private:
    // Fresh for each test: the program's data folder, where the record is, and
    // the user's folder of games with game.kor and the user's own files.
    std::optional<QTemporaryDir> m_dataFolder;
    std::optional<QTemporaryDir> m_gamesFolder;
    QString m_data;
    QString m_games;
    QString m_game;
};

void TestTemporaryFileRecord::init()
{
    m_dataFolder.emplace();
    m_gamesFolder.emplace();
    QVERIFY(m_dataFolder->isValid() && m_gamesFolder->isValid());
    m_data = m_dataFolder->path();
    m_games = m_gamesFolder->path();
    m_game = QDir(m_games).filePath(QStringLiteral("game.kor"));
    for (const QString &name : UsersFiles)
        QVERIFY(put(QDir(m_games).filePath(name), "the user's own"));
    QVERIFY(put(m_game, "the old game"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestTemporaryFileRecord::stoppedSave_leftoverIsRemovedNextTime()
{
    TemporaryFileRecord killed(m_data);
    killed.stopOnceMadeForTesting();
    QVERIFY(!killed.writeFileAtomically(m_game, "the new game").isEmpty());
    // As a kill there leaves them: the old game, a temporary file, its record.
    const QStringList left = filesIn(m_games);
    QCOMPARE(left.size(), UsersFiles.size() + 2);
    QCOMPARE(contentsOf(m_game), QByteArray("the old game"));
    QVERIFY(QFileInfo::exists(killed.recordPath()));

    TemporaryFileRecord(m_data).removeLeftovers();
    QCOMPARE(filesIn(m_games), withUsersFiles({"game.kor"}));
    QCOMPARE(filesIn(m_data), QStringList());
    QCOMPARE(contentsOf(m_game), QByteArray("the old game"));

    // The next save clears what a kill left as well, before it writes.
    killed.stopOnceMadeForTesting();
    QVERIFY(!killed.writeFileAtomically(m_game, "the new game").isEmpty());
    QCOMPARE(TemporaryFileRecord(m_data).writeFileAtomically(m_game, "the new game"), QString());
    QCOMPARE(filesIn(m_games), withUsersFiles({"game.kor"}));
    QCOMPARE(contentsOf(m_game), QByteArray("the new game"));
}

void TestTemporaryFileRecord::save_leavesNoTemporaryFileAndNoRecord()
{
    const TemporaryFileRecord record(m_data);
    // A new file gets the umask's usual mode, a replaced one keeps its own.
    const QString fresh = QDir(m_games).filePath(QStringLiteral("fresh.kor"));
    QCOMPARE(record.writeFileAtomically(fresh, "a game"), QString());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(::chmod(QFile::encodeName(m_game).constData(), 0640), 0);
    QCOMPARE(record.writeFileAtomically(m_game, "the new game"), QString());
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(m_game).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0666 & ~mask));

    // A link is written through: the user's link stays a link.
    const QString link = QDir(m_games).filePath(QStringLiteral("linked.kor"));
    QVERIFY(QFile::link(m_game, link));
    QCOMPARE(record.writeFileAtomically(link, "through the link"), QString());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentsOf(m_game), QByteArray("through the link"));

    QCOMPARE(filesIn(m_games), withUsersFiles({"fresh.kor", "game.kor", "linked.kor"}));
    QCOMPARE(filesIn(m_data), QStringList());
}

void TestTemporaryFileRecord::failingSave_leavesTheOldFileAndNoTemporaryFile()
{
    const TemporaryFileRecord record(m_data);
    // The disk takes 100 bytes of the file, no more.
    rlimit saved = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString problem = record.writeFileAtomically(m_game, QByteArray(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);

    QCOMPARE(problem, QStringLiteral("File too large"));
    QCOMPARE(contentsOf(m_game), QByteArray("the old game"));
    QCOMPARE(filesIn(m_games), withUsersFiles({"game.kor"}));
    QCOMPARE(filesIn(m_data), QStringList());

    const QString nowhere = QDir(m_games).filePath(QStringLiteral("gone/game.kor"));
    QCOMPARE(record.writeFileAtomically(nowhere, "a game"),
             QStringLiteral("No such file or directory"));
    QCOMPARE(filesIn(m_data), QStringList());
}

void TestTemporaryFileRecord::record_removesOnlyWhatIsOurs_data()
{
    // What the record holds, "@" standing for the games folder; what is made
    // there first; and the warning, if any.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("warning");
    const QString noList = QStringLiteral("holds no list of files");
    QTest::newRow("a folder") << QByteArray("@/game.kor.Fold3r00\0", 20) << "folder" << QString();
    QTest::newRow("a link to the user's file")
        << QByteArray("@/game.kor.L1nk0000\0", 20) << "link" << QString();
    QTest::newRow("a file of another user")
        << QByteArray("@/game.kor.0ther000\0", 20) << "another user's" << QString();
    QTest::newRow("a name no longer there")
        << QByteArray("@/game.kor.G0ne0000\0", 20) << "nothing" << QString();
    QTest::newRow("garbage bytes")
        << QByteArray("\x01\xfe@/game.kor.ABC123") << "nothing" << noList;
    QTest::newRow("a name not ended") << QByteArray("@/game.kor.ABC123") << "nothing" << noList;
    QTest::newRow("a relative name") << QByteArray("game.kor.ABC123\0", 16) << "nothing" << noList;
    QTest::newRow("larger than a record is") << QByteArray(64 * 1024 + 1, '/') << "nothing"
                                             << "cannot be read (it is larger than 65536 bytes)";
    QTest::newRow("the record is a FIFO") << QByteArray() << "FIFO record"
                                          << "cannot be read (it is not a regular file (a FIFO))";
}

void TestTemporaryFileRecord::record_removesOnlyWhatIsOurs()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, made);
    QFETCH(QString, warning);

    const TemporaryFileRecord keeper(m_data);
    const QByteArray games = QFile::encodeName(m_games);
    // The name recorded, for the rows that make something there.
    const QString recorded = record.isEmpty()
        ? QString()
        : QString::fromUtf8(QByteArray(record).replace('@', games).chopped(1));
    if (made == "folder") {
        QVERIFY(QDir().mkdir(recorded));
        QVERIFY(put(QDir(recorded).filePath(QStringLiteral("inside.kor")), "kept"));
    } else if (made == "link") {
        QVERIFY(QFile::link(m_game, recorded));
    } else if (made == "another user's") {
        QVERIFY(put(recorded, "not ours"));
        if (::chown(QFile::encodeName(recorded).constData(), 4242, 4242) != 0)
            QSKIP("only root can give a file to another user");
    }
    const QString recordPath = keeper.recordPath();
    if (made == "FIFO record")
        QCOMPARE(::mkfifo(QFile::encodeName(recordPath).constData(), 0600), 0);
    else
        QVERIFY(put(recordPath, QByteArray(record).replace('@', games)));
    const QStringList before = filesIn(m_games);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));

    keeper.removeLeftovers();
    QCOMPARE(filesIn(m_games), before);
    if (made == "folder")
        QCOMPARE(filesIn(recorded), QStringList {"inside.kor"});
    if (made == "link")
        QVERIFY(QFileInfo(recorded).isSymLink());
    if (made == "FIFO record") {
        // Left where it is, and the save is still made, without its record.
        QVERIFY(QFileInfo(recordPath).exists());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("cannot be written .*saved without it")));
        QCOMPARE(keeper.writeFileAtomically(m_game, "the new game"), QString());
        QCOMPARE(contentsOf(m_game), QByteArray("the new game"));
    } else {
        QCOMPARE(filesIn(m_data), QStringList());
    }
    QCOMPARE(filesIn(m_games), before);
}

QTEST_GUILESS_MAIN(TestTemporaryFileRecord)
#include "tst_temporaryfilerecord.moc"
