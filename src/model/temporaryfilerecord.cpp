// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/temporaryfilerecord.h"

#include "model/outsidetext.h"
#include "model/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One name a save left at most, as saves come one at a time; room for many.
constexpr qint64 RecordLimit = qint64 {64} * 1024;

// "game.kor" -> "game.kor.k3Zq81Xa": beside the file, so that the rename that
// puts it in place never crosses file systems.
QByteArray temporaryNameFor(const QByteArray &name)
{
    static constexpr char Letters[]
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary = name + '.';
    for (int n = 0; n < 8; ++n)
        temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return temporary;
}

bool writeWhole(int fd, const char *data, qsizetype size)
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t written = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

TemporaryFileRecord::TemporaryFileRecord(const QString &folder)
    : m_record(QDir(folder).filePath(QStringLiteral("unfinished-saves")))
{
}

QString TemporaryFileRecord::record(const QByteArray &name) const
{
    const QByteArray record = QFile::encodeName(m_record);
    // Appended, so that a name recorded earlier and not yet removed stays; never
    // through a link, never waiting on a FIFO.
    const int fd
        = ::open(record.constData(),
                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemReason(errno);
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return systemReason(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(info.st_mode);
    // On the disk before the temporary file exists, or a power cut could keep
    // the file and lose its record.
    if (!writeWhole(fd, name.constData(), name.size() + 1) || ::fsync(fd) != 0)
        return systemReason(errno);
    return syncFolderOf(m_record);
}

void TemporaryFileRecord::clear() const
{
    ::unlink(QFile::encodeName(m_record).constData());
}

void TemporaryFileRecord::removeLeftovers() const
{
    const QByteArray record = QFile::encodeName(m_record);
    struct stat info = {};
    if (::lstat(record.constData(), &info) != 0)
        return; // nothing recorded
    const RegularFileResult read = readRegularFile(m_record, RecordLimit);
    if (!read.ok()) {
        qWarning("The record of unfinished saves %s cannot be read (%s).",
                 qUtf8Printable(shownFileName(record)), qUtf8Printable(shownText(read.error)));
        if (S_ISREG(info.st_mode))
            clear();
        return;
    }
    // Every name absolute and ended by a NUL; anything else is no record of ours.
    const QList<QByteArray> names
        = read.bytes.chopped(read.bytes.endsWith('\0') ? 1 : 0).split('\0');
    const bool wellFormed = read.bytes.isEmpty()
        || (read.bytes.endsWith('\0')
            && std::all_of(names.begin(), names.end(),
                           [](const QByteArray &name) { return name.startsWith('/'); }));
    if (!wellFormed) {
        qWarning("The record of unfinished saves %s holds no list of files: it is ignored.",
                 qUtf8Printable(shownFileName(record)));
        clear();
        return;
    }
    for (const QByteArray &name : std::as_const(names)) {
        if (name.isEmpty())
            continue; // the empty record
        struct stat left = {};
        if (::lstat(name.constData(), &left) != 0)
            continue; // renamed into place, or never made
        if (!S_ISREG(left.st_mode) || left.st_uid != ::geteuid())
            continue; // not ours: a link, a folder, someone else's file
        if (::unlink(name.constData()) != 0) {
            qWarning("An unfinished save %s cannot be removed: %s",
                     qUtf8Printable(shownFileName(name)), qUtf8Printable(systemReason(errno)));
        }
    }
    clear();
}

QString TemporaryFileRecord::writeFileAtomically(const QString &path, const QByteArray &bytes) const
{
    removeLeftovers();

    // Through a link to its file, as the user's file is what is replaced.
    const QFileInfo given(path);
    const QString target = given.isSymLink() && !given.canonicalFilePath().isEmpty()
        ? given.canonicalFilePath()
        : given.absoluteFilePath();
    const QByteArray name = QFile::encodeName(target);
    struct stat existing = {};
    const bool exists = ::stat(name.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return systemReason(EISDIR);
    if (exists && ::access(name.constData(), W_OK) != 0)
        return systemReason(errno);

    QByteArray temporary = temporaryNameFor(name);
    struct stat taken = {};
    for (int tries = 0; ::lstat(temporary.constData(), &taken) == 0 && tries < 100; ++tries)
        temporary = temporaryNameFor(name);
    if (const QString problem = record(temporary); !problem.isEmpty()) {
        qWarning("The record of unfinished saves %s cannot be written (%s): the game is saved "
                 "without it.",
                 qUtf8Printable(shownFileName(QFile::encodeName(m_record))),
                 qUtf8Printable(problem));
        clear();
        return ::writeFileAtomically(path, bytes);
    }

    // The umask's usual mode for a new file, the old file's mode for a replaced one.
    int fd
        = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        clear(); // the name may be someone else's file now
        return systemReason(error);
    }
    if (m_stopOnceMade) {
        m_stopOnceMade = false;
        ::close(fd);
        return QStringLiteral("stopped for a test");
    }
    // Until the new file is in place, a failure takes the temporary file away.
    auto undo = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        clear();
    });
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return systemReason(errno);
    if (!writeWhole(fd, bytes.constData(), bytes.size()) || ::fsync(fd) != 0)
        return systemReason(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 || ::rename(temporary.constData(), name.constData()) != 0)
        return systemReason(errno);
    undo.dismiss();
    clear();
    // A power cut could still undo the rename until the folder is on the disk.
    return syncFolderOf(target);
}
