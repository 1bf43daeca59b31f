// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr qint64 MiB = qint64 {1024} * 1024;

RegularFileResult refused(const QString &reason)
{
    return {{}, reason};
}

QString tooLarge(qint64 limit)
{
    if (limit >= MiB && limit % MiB == 0)
        return QCoreApplication::translate("RegularFile", "it is larger than %1 MiB")
            .arg(limit / MiB);
    return QCoreApplication::translate("RegularFile", "it is larger than %1 bytes").arg(limit);
}

} // namespace

RegularFileResult readRegularFile(const QString &path, qint64 limit)
{
    return readRegularFile(QFile::encodeName(path), limit);
}

RegularFileResult readRegularFile(const QByteArray &name, qint64 limit)
{
    struct stat info = {};
    // Looked at before opening: opening a device may already do something (a tape
    // rewinds), and a socket cannot be opened at all.
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return refused(notRegular(info.st_mode));

    // Never waits, even for a FIFO put in the file's place since the look above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refused(systemReason(errno));
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &info) != 0)
        return refused(systemReason(errno));
    if (!S_ISREG(info.st_mode))
        return refused(notRegular(info.st_mode));

    // The size is only a first guess (a file in /proc claims 0, a file may grow
    // while it is read): the reading stops at limit + 1 bytes whatever it says.
    const qint64 most = limit + 1;
    QByteArray bytes(std::clamp<qint64>(info.st_size + 1, 1, most), Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done == most)
                break;
            bytes.resize(std::min(most, 2 * done));
        }
        const ssize_t got
            = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(systemReason(errno));
        if (got == 0)
            break;
        done += got;
    }
    if (done > limit)
        return refused(tooLarge(limit));
    bytes.truncate(done);
    return {bytes, {}};
}

QString regularFileOrNothing(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0)
        return S_ISREG(info.st_mode) ? QString() : notRegular(info.st_mode);
    if (errno != ENOENT)
        return systemReason(errno);
    // A link that leads nowhere would be written through, making its target.
    if (::lstat(name.constData(), &info) == 0)
        return QCoreApplication::translate("RegularFile", "it is a link to a missing file");
    return {};
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that every short write is seen here: a failed flush of the
    // buffer inside commit() does not stop the commit, which would then replace
    // the old file with the part that was written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // An uncommitted file is discarded: the old one is untouched.
    if (QString problem = writeWhole(file, bytes); !problem.isEmpty())
        return problem;
    if (!file.commit())
        return file.errorString();
    // The commit renamed the new file over the old; a power cut could still undo
    // the rename until the folder is on the disk.
    return syncFolderOf(path);
}

QString writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return {};
}

QString notRegular(mode_t mode)
{
    const char *kind = "a special file";
    if (S_ISDIR(mode))
        kind = "a folder";
    else if (S_ISFIFO(mode))
        kind = "a FIFO";
    else if (S_ISSOCK(mode))
        kind = "a socket";
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = "a device";
    return QCoreApplication::translate("RegularFile", "it is not a regular file (%1)")
        .arg(QLatin1StringView(kind));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error).c_str());
}

QString syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // EINVAL: the file system keeps no folder to flush.
    if (synced != 0 && error != EINVAL)
        return systemReason(error);
    return {};
}
