// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that no reader may read whole or wait on, for the readers' tables: each
// row names a kind of file and the reason it is refused with. A read under test
// runs inside a Watchdog, so a reader that waits fails the suite instead of
// hanging it; one that reads /dev/zero to its end crashes it, which fails it too.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The columns "kind" and "reason", and one row for every kind of file; the
// refusal of a file over the size limit names it as `limitText` ("1 MiB").
inline void addHostileFileRows(const QString &limitText)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString notRegular = QStringLiteral("it is not a regular file (%1)");
    QTest::newRow("link to /dev/zero") << "zero" << notRegular.arg("a device");
    QTest::newRow("FIFO") << "fifo" << notRegular.arg("a FIFO");
    QTest::newRow("folder") << "folder" << notRegular.arg("a folder");
    QTest::newRow("socket") << "socket" << notRegular.arg("a socket");
    QTest::newRow("one byte over the limit") << "large"
                                             << "it is larger than " + limitText;
}

// Makes a file of a kind of addHostileFileRows at path. A file over the limit
// holds limit + 1 zero bytes, sparse, so that it takes no room on the disk.
inline bool makeHostileFile(const QString &kind, const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "zero")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == "fifo")
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "socket") {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0
            && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd); // the socket's file stays
        return bound;
    }
    if (kind == "large") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
    }
    return false;
}

// The file of the current row of addHostileFileRows, made in a fresh folder as
// `name`: the folder, the file's path, the reason it must be refused with, and
// whether it could be made.
struct HostileFileRow
{
    HostileFileRow(const QString &name, qint64 limit)
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        path = folder.filePath(name);
        refusal = reason;
        made = folder.isValid() && makeHostileFile(kind, path, limit);
    }

    QTemporaryDir folder;
    QString path;
    QString refusal;
    bool made = false;
};

// Ends the test program when what it guards has not returned within a few
// seconds: a read that blocks cannot be stopped, so QFAIL would never be reached.
class Watchdog
{
public:
    Watchdog()
        : m_what(QByteArray(QTest::currentTestFunction()) + '(' + QTest::currentDataTag() + ')')
        , m_thread([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    // A reader that waits on a FIFO waits for ever; one that refuses it takes
    // microseconds. The bound is far from both, so that a sanitizer build on a
    // loaded machine never fails here, and a wait still ends well before the
    // test's own limit.
    static constexpr int Seconds = 60;

    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (!m_wake.wait_for(lock, std::chrono::seconds(Seconds), [this] { return m_done; })) {
            std::fprintf(stderr, "FAIL!  : %s still waits after %d seconds\n", m_what.constData(),
                         Seconds);
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    QByteArray m_what;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread; // last: it starts watching once the rest is made
};

// A folder that cannot be made, even by root: it would lie inside a plain file,
// which this makes in `dir`.
inline QString folderInsideAFile(const QTemporaryDir &dir)
{
    const QString file = QDir(dir.path()).filePath(QStringLiteral("a-file"));
    QFile made(file);
    if (!made.open(QIODevice::WriteOnly))
        qFatal("cannot make %s", qPrintable(file));
    return file + QStringLiteral("/data");
}

// Writes `bytes` to the file named `name` as the file system holds it, so that a
// name that is no UTF-8 ("caf" 0xE9 ".kor") is made as it is, which QFile cannot.
inline bool writeFileNamed(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}
