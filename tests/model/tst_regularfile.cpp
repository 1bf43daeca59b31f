// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of every file the program is given: a regular file up to its
// limit is read whole, and one byte more is refused, whatever the file's size
// claims. (Devices, FIFOs and the like are refused in each reader's own tests.)

#include "model/regularfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <clocale>

// Checks readRegularFile and systemReason against files and error numbers whose outcome is known.
// The file tests write a small file into a temporary folder of their own, or use one from /proc,
// then compare both the bytes and the error of the result. A successful read has an empty error,
// and a refused one has a reason and no bytes. The expected reasons are the C library's English
// ones, so initTestCase has to set the locale before the other tests run.
class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeLimit_data();
    void sizeLimit();
    void linkToARegularFile_isRead();
    void fileThatClaimsNoSize_isReadToTheLimit();
    void missingFile_givesTheSystemsWords();
    void errorNumber_givesTheSystemsWords_data();
    void errorNumber_givesTheSystemsWords();
};

// A failure here stops the run before the other tests, as setlocale returns null when it cannot
// set the locale.
void TestRegularFile::initTestCase()
{
    // The system's words are checked in English, whatever the user's language.
    QVERIFY(std::setlocale(LC_MESSAGES, "C"));
}

void TestRegularFile::sizeLimit_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty") << QByteArray() << qint64(10) << QString();
    QTest::newRow("under the limit") << QByteArray("abc") << qint64(10) << QString();
    QTest::newRow("the limit") << QByteArray(10, 'x') << qint64(10) << QString();
    // Eleven bytes against a limit of ten: the smallest excess must be refused, while the row
    // above shows that ten are still read.
    QTest::newRow("one byte over")
        << QByteArray(11, 'x') << qint64(10) << QStringLiteral("it is larger than 10 bytes");
    // A limit that is a whole number of MiB is named in MiB, where the limit of 10 is named in
    // bytes.
    QTest::newRow("a limit of whole MiB")
        << QByteArray(2 * 1024 * 1024 + 1, 'x') << qint64(2 * 1024 * 1024)
        << QStringLiteral("it is larger than 2 MiB");
}

void TestRegularFile::sizeLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, limit);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("game.kor")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write would make the content differ from what the row promises, so the count is
    // checked before the reader is blamed.
    QCOMPARE(file.write(content), content.size());
    // Closing flushes Qt's buffer; without it the reader could find the file still empty.
    file.close();

    const RegularFileResult read = readRegularFile(file.fileName(), limit);
    QCOMPARE(read.error, error);
    // A refused file gives no bytes at all, not the part up to the limit.
    QCOMPARE(read.bytes, error.isEmpty() ? content : QByteArray());
}

void TestRegularFile::linkToARegularFile_isRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Original.pln")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Jord,4,2\n");
    file.close();
    const QString link = dir.filePath(QStringLiteral("link.pln"));
    // On Unix this makes a symbolic link, so the reader must judge the file it leads to and not
    // the link itself.
    QVERIFY(file.link(link));

    const RegularFileResult read = readRegularFile(link, 100);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.bytes, QByteArray("Jord,4,2\n"));
}

// A file in /proc is regular, and its size is given as 0.
void TestRegularFile::fileThatClaimsNoSize_isReadToTheLimit()
{
    const QString path = QStringLiteral("/proc/self/cmdline");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // This is the premise of the test: a reader that trusted the size would stop at 0 bytes here.
    QCOMPARE(file.size(), 0);
    const QByteArray whole = file.readAll();
    // The last check reads with a limit of 5, so the command line has to be longer than that to be
    // refused.
    QVERIFY(whole.size() > 5);

    const RegularFileResult read = readRegularFile(path, 4096);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.bytes, whole);
    QCOMPARE(readRegularFile(path, 5).error, QStringLiteral("it is larger than 5 bytes"));
}

// The reason comes back without the file's name, so a caller that wants the name in its message
// has to add it.
void TestRegularFile::missingFile_givesTheSystemsWords()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const RegularFileResult read = readRegularFile(dir.filePath(QStringLiteral("lost.kor")), 100);
    QCOMPARE(read.error, QStringLiteral("No such file or directory"));
    QCOMPARE(read.bytes, QByteArray());
}

void TestRegularFile::errorNumber_givesTheSystemsWords_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << ENOENT << QStringLiteral("No such file or directory");
    QTest::newRow("too large") << EFBIG << QStringLiteral("File too large");
    QTest::newRow("name too long") << ENAMETOOLONG << QStringLiteral("File name too long");
    QTest::newRow("disk full") << ENOSPC << QStringLiteral("No space left on device");
    QTest::newRow("not allowed") << EACCES << QStringLiteral("Permission denied");
    QTest::newRow("not a folder") << ENOTDIR << QStringLiteral("Not a directory");
}

// The number is passed in directly, so reasons such as a full disk are checked without causing the
// failure.
void TestRegularFile::errorNumber_givesTheSystemsWords()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QCOMPARE(systemReason(error), reason);
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
