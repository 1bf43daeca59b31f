// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/runtimefolder.h"

#include "model/outsidetext.h"
#include "model/regularfile.h"
#include "setup/gamehandoff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the parent folder would let another user swap `path` for his own folder:
// he can rename or remove entries in a folder he owns or can write, unless it
// is sticky. A folder writable by the user's own group is the user's when that
// group is his own, as with a umask of 002.
QString parentProblem(const QString &path)
{
    const QString parent = QFileInfo(QDir::cleanPath(path)).absolutePath();
    struct stat info
    {
    };
    if (stat(QFile::encodeName(parent).constData(), &info) != 0)
        return systemReason(errno);
    if (info.st_uid != geteuid() && info.st_uid != 0)
        return QStringLiteral("in a folder owned by another user");
    const bool othersWrite = (info.st_mode & S_IWOTH) != 0;
    const bool groupWrites = (info.st_mode & S_IWGRP) != 0 && info.st_gid != getegid();
    if ((othersWrite || groupWrites) && (info.st_mode & S_ISVTX) == 0)
        return QStringLiteral("in a folder other users can write");
    return {};
}

QString shown(const QString &path)
{
    return shownFileName(QFile::encodeName(path));
}

} // namespace

namespace RuntimeFolder {

Places defaultPlaces()
{
    const auto under = [](QStandardPaths::StandardLocation root) {
        // The program's own name, whatever the executable is called: every copy
        // must find the same lock.
        return QDir(QStandardPaths::writableLocation(root))
            .filePath(QStringLiteral("quellar-manager/runtime"));
    };
    return {
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
        {under(QStandardPaths::GenericCacheLocation), under(QStandardPaths::GenericDataLocation)}};
}

QString problemWith(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return QStringLiteral("no folder");
    // The descriptor is the folder that was looked at: a link or a file put in
    // its place between two looks cannot pass for it.
    const int fd = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat info
        {
        };
        if (lstat(name.constData(), &info) == 0) {
            if (S_ISLNK(info.st_mode))
                return QStringLiteral("a link, not a folder");
            if (!S_ISDIR(info.st_mode))
                return QStringLiteral("not a folder");
        }
        return systemReason(error);
    }
    struct stat info
    {
    };
    const bool known = fstat(fd, &info) == 0;
    const int error = errno;
    close(fd);
    if (!known)
        return systemReason(error);
    if (info.st_uid != geteuid())
        return QStringLiteral("owned by another user");
    const mode_t mode = info.st_mode & 07777;
    if (mode != 0700)
        return QStringLiteral("mode %1, not 0700").arg(uint(mode), 4, 8, QLatin1Char('0'));
    return parentProblem(path);
}

QString makeOwn(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return QStringLiteral("no folder");
    if (!QDir().mkpath(QFileInfo(QDir::cleanPath(path)).absolutePath()))
        return QStringLiteral("its parent folder cannot be made");
    // Nothing is made in a folder another user holds.
    if (QString problem = parentProblem(path); !problem.isEmpty())
        return problem;
    // Made with 0700 from the start, so it is never open to others; a umask
    // that takes the user's own bits away leaves a folder problemWith refuses.
    if (mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return systemReason(errno);
    return problemWith(path);
}

Choice choose(const Places &places, QStringView socketName)
{
    QStringList refused;
    QString firstSafe;
    // True when `folder` is the one: safe, with room for the socket.
    const auto take = [&](const QString &folder, const QString &problem) {
        if (!problem.isEmpty()) {
            refused << shown(folder) + QStringLiteral(": ") + problem;
            return false;
        }
        if (GameHandOff::fitsAnAddress(QDir(folder).filePath(socketName.toString())))
            return true;
        if (firstSafe.isEmpty())
            firstSafe = folder;
        return false;
    };
    if (!places.runtime.isEmpty() && take(places.runtime, problemWith(places.runtime)))
        return {places.runtime, {}};
    for (const QString &folder : places.ownFolders) {
        if (take(folder, makeOwn(folder)))
            return {folder, {}};
    }
    if (!firstSafe.isEmpty()) {
        return {firstSafe,
                QStringLiteral("%1 is too long a path for a socket: a game given to a second "
                               "copy is not handed over to the running one")
                    .arg(shown(firstSafe))};
    }
    if (refused.isEmpty())
        refused << QStringLiteral("none given");
    return {{},
            QStringLiteral("no folder of this user's own for the one-copy lock and the hand-off "
                           "(%1): running without checking for another copy")
                .arg(refused.join(QStringLiteral("; ")))};
}

} // namespace RuntimeFolder
