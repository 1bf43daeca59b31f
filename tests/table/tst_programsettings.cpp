// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is outside input: whatever stands in its place, the
// exports' folder setting is read and written when it is a regular file (or a
// link to one, or nothing yet), and otherwise kept for the run only, with a
// warning, and the thing in its place left as it was. A FIFO must not stop the
// program: if it did, this test would hang until CTest's time limit fails it.

#include "table/historyexport.h"
#include "table/programsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A device to link to that a write through the link could not harm: a null
// device of the test's own where the test may make one (as root), else /dev/null
// (which nobody else may replace).
QString nullDevice(const QTemporaryDir &dir)
{
    QString own = QDir(dir.path()).filePath(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return own;
    return QStringLiteral("/dev/null");
}

// What stands at path, so that a test can see it was left as it was.
QString kindAt(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(info.st_mode)) {
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return QStringLiteral("link to nothing");
        return QStringLiteral("link to ") + kindAt(QFileInfo(path).symLinkTarget());
    }
    if (S_ISREG(info.st_mode))
        return QStringLiteral("regular file");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("FIFO");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("device");
    return QStringLiteral("other");
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportFolder_followsTheFileOrStaysInMemory_data();
    void exportFolder_followsTheFileOrStaysInMemory();
};

void TestProgramSettings::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("quellar-manager"));
}

void TestProgramSettings::exportFolder_followsTheFileOrStaysInMemory_data()
{
    QTest::addColumn<QString>("kind"); // what is made at the settings file's place
    QTest::addColumn<bool>("inFile"); // whether the settings are read and written there
    QTest::addColumn<QString>("reason"); // of the warning when they are not
    const QString notRegular = QStringLiteral("it is not a regular file (%1)");
    QTest::newRow("missing") << "nothing" << true << QString();
    QTest::newRow("regular file") << "regular file" << true << QString();
    QTest::newRow("link to a regular file") << "link to a regular file" << true << QString();
    QTest::newRow("FIFO") << "FIFO" << false << notRegular.arg("a FIFO");
    QTest::newRow("link to a null device")
        << "link to a device" << false << notRegular.arg("a device");
    QTest::newRow("folder") << "folder" << false << notRegular.arg("a folder");
    QTest::newRow("link to nothing")
        << "link to nothing" << false << "it is a link to a missing file";
    QTest::newRow("FIFO as the lock file")
        << "FIFO lock" << false << "its lock file: " + notRegular.arg("a FIFO");
}

void TestProgramSettings::exportFolder_followsTheFileOrStaysInMemory()
{
    QFETCH(QString, kind);
    QFETCH(bool, inFile);
    QFETCH(QString, reason);

    QTemporaryDir config;
    QTemporaryDir games;
    QVERIFY(config.isValid() && games.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString path = ProgramSettings::fileName();
    QCOMPARE(path, config.path() + "/quellar-manager/quellar-manager.conf");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QString earlier = QDir(games.path()).filePath(QStringLiteral("earlier"));
    const QString later = QDir(games.path()).filePath(QStringLiteral("later"));
    QVERIFY(QDir().mkdir(earlier) && QDir().mkdir(later));

    const QByteArray earlierFile = "[export]\nfolder=" + QFile::encodeName(earlier) + '\n';
    const QString dotfile = QDir(config.path()).filePath(QStringLiteral("dotfiles.conf"));
    const QByteArray name = QFile::encodeName(path);
    bool made = true;
    if (kind == "regular file" || kind == "link to a regular file") {
        const QString real = kind == "regular file" ? path : dotfile;
        QFile file(real);
        made = file.open(QIODevice::WriteOnly) && file.write(earlierFile) == earlierFile.size();
        file.close();
        if (real != path)
            made = made && QFile::link(real, path);
    } else if (kind == "FIFO") {
        made = ::mkfifo(name.constData(), 0600) == 0;
    } else if (kind == "FIFO lock") {
        made = ::mkfifo((name + ".lock").constData(), 0600) == 0;
    } else if (kind == "link to a device") {
        made = QFile::link(nullDevice(config), path);
    } else if (kind == "folder") {
        made = QDir().mkdir(path);
    } else if (kind == "link to nothing") {
        made = QFile::link(dotfile, path);
    }
    QVERIFY(made);
    const QString before = kindAt(path);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Said once, however often the settings are opened, and only when they
    // cannot be kept in the file.
    if (!inFile) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QRegularExpression::escape("The settings file " + path
                                                          + " cannot be used (" + reason + ")")));
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(HistoryExport::folder(), kind.contains("regular") ? earlier : documents);
    HistoryExport::rememberFolder(later);
    QCOMPARE(HistoryExport::folder(), later);

    // Whatever stood there still stands there; the settings are in the file
    // (through the link) or nowhere on the disk.
    if (inFile) {
        const QString written = kind == "link to a regular file" ? dotfile : path;
        QCOMPARE(kindAt(path), kind == "nothing" ? QStringLiteral("regular file") : before);
        QVERIFY2(contentsOf(written).contains("folder=" + QFile::encodeName(later)),
                 contentsOf(written).constData());
    } else {
        QCOMPARE(kindAt(path), before);
        if (kind == "FIFO lock")
            QCOMPARE(kindAt(path), QStringLiteral("nothing"));
    }
    QCOMPARE(ProgramSettings().keptInFile(), inFile);
}

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
