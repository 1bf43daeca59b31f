// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of the one-copy lock and the hand-off socket is one no other user
// can write, own or replace: a folder in the way that fails a rule is refused
// and left as it is, and with another user's folders where the program would
// otherwise look, the lock and the socket go to the user's own.
//
// The program in the last test is this test program itself, started with
// "--claim": it takes the lock where the program would, listens beside it, and
// prints where, with the process's environment pointing every folder Qt looks
// at into a fresh temporary folder (never the machine's /tmp/runtime-<user>).

#include "setup/gamehandoff.h"
#include "setup/runtimefolder.h"
#include "setup/singlecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

enum class InTheWay {
    Nothing,
    Folder, // with the row's mode
    LinkToOwnFolder, // a link to a folder of mode 0700
    File,
    DeepFolder, // of mode 0700, too deep for a socket's address
};

mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// Puts `what` at `path` (its parents made) and returns the folder that is the
// place, which for DeepFolder lies below `path`; "" when it could not be put.
QString put(InTheWay what, const QString &path, mode_t mode = 0700)
{
    const QByteArray name = QFile::encodeName(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    switch (what) {
    case InTheWay::Nothing:
        return path;
    case InTheWay::Folder:
        return mkdir(name.constData(), 0700) == 0 && chmod(name.constData(), mode) == 0 ? path
                                                                                        : QString();
    case InTheWay::LinkToOwnFolder: {
        const QByteArray target = name + "-target";
        return mkdir(target.constData(), 0700) == 0
                && symlink(target.constData(), name.constData()) == 0
            ? path
            : QString();
    }
    case InTheWay::File:
        return QFile(path).open(QIODevice::WriteOnly) ? path : QString();
    case InTheWay::DeepFolder: {
        const QString deep = QDir(path).filePath(QString(100, QLatin1Char('d')));
        return QDir().mkpath(deep) && chmod(QFile::encodeName(deep).constData(), 0700) == 0
            ? deep
            : QString();
    }
    }
    return {};
}

// A system user made for one test and removed after it, failed or not. He has
// no home and no shell: he exists only to own folders in the way.
class ThrowawayUser
{
public:
    ThrowawayUser()
        : m_name(QStringLiteral("qm-rt-%1-%2")
                     .arg(getpid())
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
    {
        m_made = passwordFiles(QStringLiteral("useradd"),
                               {QStringLiteral("-M"), QStringLiteral("-r"), QStringLiteral("-s"),
                                QStringLiteral("/usr/sbin/nologin"), m_name});
        if (const passwd *entry = m_made ? getpwnam(m_name.toUtf8().constData()) : nullptr) {
            m_uid = entry->pw_uid;
            m_gid = entry->pw_gid;
        }
    }
    ~ThrowawayUser()
    {
        if (m_made)
            passwordFiles(QStringLiteral("userdel"), {m_name});
    }
    ThrowawayUser(const ThrowawayUser &) = delete;
    ThrowawayUser &operator=(const ThrowawayUser &) = delete;

    bool exists() const { return m_uid != 0; }
    const QString &name() const { return m_name; }

    // A folder of his, mode 0700, as he would make it himself.
    bool makeFolder(const QString &path) const
    {
        const QByteArray name = QFile::encodeName(path);
        return QDir().mkpath(path) && chmod(name.constData(), 0700) == 0
            && chown(name.constData(), m_uid, m_gid) == 0;
    }

private:
    // Runs useradd or userdel. Another of them changing the password files at
    // the same time (a test of another build) makes it give up: it is tried again.
    static bool passwordFiles(const QString &tool, const QStringList &arguments)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (QProcess::execute(tool, arguments) == 0)
                return true;
        }
        return false;
    }

    QString m_name;
    bool m_made = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

QString userName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

} // namespace

Q_DECLARE_METATYPE(InTheWay)

class TestRuntimeFolder : public QObject
{
    Q_OBJECT

private slots:
    void makeOwn_refusesAllButAFolderOnlyTheUserCanReach_data();
    void makeOwn_refusesAllButAFolderOnlyTheUserCanReach();
    void problemWith_neverMakesTheFolder();
    void choose_takesTheFirstSafePlaceWithRoomForTheSocket_data();
    void choose_takesTheFirstSafePlaceWithRoomForTheSocket();
    void otherUsersFolders_areNeverUsed_data();
    void otherUsersFolders_areNeverUsed();
};

void TestRuntimeFolder::makeOwn_refusesAllButAFolderOnlyTheUserCanReach_data()
{
    QTest::addColumn<InTheWay>("inTheWay");
    QTest::addColumn<uint>("mode"); // of the folder in the way, or made (0: nothing made)
    QTest::addColumn<uint>("parentMode"); // 0: a private temporary folder
    QTest::addColumn<uint>("umask"); // when the folder is made
    QTest::addColumn<QString>("problem");

    const auto row = [](const char *tag, InTheWay what, uint mode, uint parentMode,
                        const char *problem) -> QTestData & {
        return QTest::newRow(tag) << what << mode << parentMode << 022u
                                  << QString::fromUtf8(problem);
    };
    row("own folder of mode 0700: used", InTheWay::Folder, 0700, 0, "");
    row("missing: made, mode 0700", InTheWay::Nothing, 0700, 0, "");
    row("folder of mode 0755", InTheWay::Folder, 0755, 0, "mode 0755, not 0700");
    row("folder of mode 0710", InTheWay::Folder, 0710, 0, "mode 0710, not 0700");
    row("folder of mode 0707", InTheWay::Folder, 0707, 0, "mode 0707, not 0700");
    row("set-group-id folder of mode 0700", InTheWay::Folder, 02700, 0, "mode 2700, not 0700");
    row("link to a folder of mode 0700", InTheWay::LinkToOwnFolder, 0, 0, "a link, not a folder");
    row("regular file", InTheWay::File, 0, 0, "not a folder");
    row("in a folder every user can write", InTheWay::Folder, 0700, 0777,
        "in a folder other users can write");
    row("missing, in a folder every user can write: not made", InTheWay::Nothing, 0, 0777,
        "in a folder other users can write");
    row("in a sticky folder every user can write, as /tmp", InTheWay::Folder, 0700, 01777, "");
    QTest::newRow("missing, made under a umask that takes the user's own bits")
        << InTheWay::Nothing << 0500u << 0u << 0277u << QStringLiteral("mode 0500, not 0700");
}

void TestRuntimeFolder::makeOwn_refusesAllButAFolderOnlyTheUserCanReach()
{
    QFETCH(InTheWay, inTheWay);
    QFETCH(uint, mode);
    QFETCH(uint, parentMode);
    QFETCH(uint, umask);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString parent = dir.path();
    if (parentMode != 0) {
        parent = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(parent));
        QCOMPARE(chmod(QFile::encodeName(parent).constData(), parentMode), 0);
    }
    const QString path = put(inTheWay, QDir(parent).filePath(QStringLiteral("runtime")), mode);
    QVERIFY(!path.isEmpty());
    const mode_t before = modeOf(path);

    const mode_t mask = ::umask(umask);
    const QString answer = RuntimeFolder::makeOwn(path);
    ::umask(mask);

    QCOMPARE(answer, problem);
    if (inTheWay == InTheWay::Nothing) {
        QCOMPARE(modeOf(path), mode == 0 ? 0u : S_IFDIR | mode);
    } else {
        QCOMPARE(modeOf(path), before); // refused or used, it is left as it was
    }
    // What is there is refused as well by the check alone.
    if (!problem.isEmpty() && modeOf(path) != 0)
        QCOMPARE(RuntimeFolder::problemWith(path), problem);
}

void TestRuntimeFolder::problemWith_neverMakesTheFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("runtime"));
    QCOMPARE(RuntimeFolder::problemWith(path),
             QString::fromStdString(std::generic_category().message(ENOENT)));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(RuntimeFolder::problemWith(QString()), QStringLiteral("no folder"));
}

void TestRuntimeFolder::choose_takesTheFirstSafePlaceWithRoomForTheSocket_data()
{
    QTest::addColumn<InTheWay>("runtime");
    QTest::addColumn<uint>("runtimeMode");
    QTest::addColumn<InTheWay>("cache"); // the first of the program's own folders
    QTest::addColumn<InTheWay>("data"); // the second
    QTest::addColumn<QString>("chosen"); // "runtime", "cache", "data" or ""
    QTest::addColumn<QString>("warning"); // a part of it, "" for none

    const InTheWay nothing = InTheWay::Nothing;
    const InTheWay folder = InTheWay::Folder;
    const InTheWay file = InTheWay::File;
    const InTheWay deep = InTheWay::DeepFolder;
    QTest::newRow("runtime folder of mode 0700")
        << folder << 0700u << nothing << nothing << QStringLiteral("runtime") << QString();
    QTest::newRow("runtime folder of mode 0755: the cache's")
        << folder << 0755u << nothing << nothing << QStringLiteral("cache") << QString();
    QTest::newRow("runtime folder a link: the cache's")
        << InTheWay::LinkToOwnFolder << 0u << nothing << nothing << QStringLiteral("cache")
        << QString();
    QTest::newRow("no runtime folder: the cache's")
        << nothing << 0u << nothing << nothing << QStringLiteral("cache") << QString();
    QTest::newRow("runtime folder too deep for the socket: the cache's")
        << deep << 0u << nothing << nothing << QStringLiteral("cache") << QString();
    QTest::newRow("cache's a file: the data's")
        << nothing << 0u << file << nothing << QStringLiteral("data") << QString();
    QTest::newRow("cache's too deep for the socket: the data's")
        << nothing << 0u << deep << nothing << QStringLiteral("data") << QString();
    QTest::newRow("all too deep for the socket: the first, without a hand-off")
        << deep << 0u << deep << deep << QStringLiteral("runtime")
        << QStringLiteral("too long a path for a socket");
    QTest::newRow("none safe: none")
        << folder << 0710u << file << InTheWay::LinkToOwnFolder << QString()
        << QStringLiteral("(<root>/runtime: mode 0710, not 0700; <root>/cache: not a folder; "
                          "<root>/data: a link, not a folder): running without checking");
}

void TestRuntimeFolder::choose_takesTheFirstSafePlaceWithRoomForTheSocket()
{
    QFETCH(InTheWay, runtime);
    QFETCH(uint, runtimeMode);
    QFETCH(InTheWay, cache);
    QFETCH(InTheWay, data);
    QFETCH(QString, chosen);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    warning.replace(QStringLiteral("<root>"), dir.path());
    QMap<QString, QString> folders {
        {QStringLiteral("runtime"),
         put(runtime, dir.filePath(QStringLiteral("runtime")), runtimeMode)},
        {QStringLiteral("cache"), put(cache, dir.filePath(QStringLiteral("cache")))},
        {QStringLiteral("data"), put(data, dir.filePath(QStringLiteral("data")))},
    };
    for (const QString &folder : std::as_const(folders))
        QVERIFY(!folder.isEmpty());
    const RuntimeFolder::Places places {
        runtime == InTheWay::Nothing ? QString() : folders.value(QStringLiteral("runtime")),
        {folders.value(QStringLiteral("cache")), folders.value(QStringLiteral("data"))}};

    const RuntimeFolder::Choice choice = RuntimeFolder::choose(places, u"quellar-manager.socket");
    QCOMPARE(choice.folder, folders.value(chosen));
    QCOMPARE(choice.warning.isEmpty(), warning.isEmpty());
    QVERIFY2(choice.warning.contains(warning), qPrintable(choice.warning));
    // A place after the one chosen is not made.
    if (chosen == QLatin1String("runtime") && cache == InTheWay::Nothing)
        QVERIFY(!QFileInfo::exists(folders.value(QStringLiteral("cache"))));
}

void TestRuntimeFolder::otherUsersFolders_areNeverUsed_data()
{
    QTest::addColumn<QStringList>("his"); // folders of the other user, under the test's root
    QTest::addColumn<QString>("lockFolder"); // where the lock goes; "" for nowhere

    const QString runtime = QStringLiteral("tmp/runtime-") + userName();
    QTest::newRow("his runtime-<user> where Qt falls back")
        << QStringList {runtime} << QStringLiteral("cache/quellar-manager/runtime");
    QTest::newRow("and his folder in the cache")
        << QStringList {runtime, QStringLiteral("cache/quellar-manager/runtime")}
        << QStringLiteral("data/quellar-manager/runtime");
    QTest::newRow("and his parent folder in the cache")
        << QStringList {runtime, QStringLiteral("cache/quellar-manager")}
        << QStringLiteral("data/quellar-manager/runtime");
    QTest::newRow("and his folders in the cache and the data: no lock")
        << QStringList {runtime, QStringLiteral("cache/quellar-manager/runtime"),
                        QStringLiteral("data/quellar-manager/runtime")}
        << QString();
}

void TestRuntimeFolder::otherUsersFolders_areNeverUsed()
{
    QFETCH(QStringList, his);
    QFETCH(QString, lockFolder);
    if (geteuid() != 0)
        QSKIP("Making a second user to own the folders in the way takes root.");
    const ThrowawayUser other;
    QVERIFY2(other.exists(), qPrintable(other.name()));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    for (const QString &folder : his)
        QVERIFY(other.makeFolder(root.filePath(folder)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--claim")});
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString warned = QString::fromLocal8Bit(program.readAllStandardError());

    if (lockFolder.isEmpty()) {
        // The program starts all the same, and says once why it checks nothing.
        QCOMPARE(said, QStringLiteral("lock \nstarts\nnothing checked\nnot listening\n"));
        QCOMPARE(warned.count(QStringLiteral("no folder of this user's own")), 1);
        QVERIFY2(warned.contains(root.filePath(
                     QStringLiteral("cache/quellar-manager/runtime: owned by another user"))),
                 qPrintable(warned));
    } else {
        const QString lock = root.filePath(lockFolder + QStringLiteral("/quellar-manager.lock"));
        QCOMPARE(
            said,
            QStringLiteral("lock %1\nstarts\na second copy is refused\nlistening\n").arg(lock));
        QCOMPARE(modeOf(root.filePath(lockFolder)) & 07777, 0700u);
        QVERIFY2(!warned.contains(QStringLiteral("no folder")), qPrintable(warned));
    }
    // Nothing went to the shared temporary folder, nor into any folder of his.
    QCOMPARE(QDir(root.filePath(QStringLiteral("tmp")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("runtime-") + userName()});
    for (const QString &folder : his) {
        QCOMPARE(
            QDir(root.filePath(folder))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList {});
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--claim") == 0) {
        // The program's start, as far as the lock and the hand-off go.
        SingleCopy lock;
        const bool starts = claimOnlyCopy(lock) == StartOutcome::Run;
        const SingleCopy::Outcome second = SingleCopy(SingleCopy::defaultLockPath()).acquire();
        GameHandOff handOff(lock.handOffPath());
        const bool listening = handOff.listen() && QFileInfo::exists(lock.handOffPath());
        std::printf("lock %s\n%s\n%s\n%s\n",
                    QFile::encodeName(SingleCopy::defaultLockPath()).constData(),
                    starts ? "starts" : "does not start",
                    second == SingleCopy::Outcome::AlreadyRunning ? "a second copy is refused"
                                                                  : "nothing checked",
                    listening ? "listening" : "not listening");
        return 0;
    }
    TestRuntimeFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runtimefolder.moc"
