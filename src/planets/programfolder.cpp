// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace ProgramFolder {

namespace {

// The target of a symbolic link as bytes, or nothing.
QByteArray linkTarget(const QByteArray &link)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    // readlink cuts a long target without saying so, so a result that fills the buffer may be
    // incomplete and counts as none.
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    return target;
}

} // namespace

QString ofExecutable(const QByteArray &executable)
{
    // A slash at 0, as in "/game", would leave an empty folder name, so it gives "/"; so does a
    // name with no slash.
    const qsizetype slash = executable.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? executable.left(slash) : QByteArray("/");
    QString decoded = QFile::decodeName(folder);
    if (QFile::encodeName(decoded) == folder)
        return decoded;
    // O_PATH needs no read permission on the folder. The descriptor must stay open, since the path
    // returned leads nowhere once it is closed.
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Unopenable, the name as decoded at least says where it was looked for.
    if (fd < 0)
        return decoded;
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString current()
{
    const QByteArray executable = linkTarget("/proc/self/exe");
    return executable.startsWith('/') ? ofExecutable(executable)
                                      : QCoreApplication::applicationDirPath();
}

QString shown(const QString &path)
{
    QString absolute = QFileInfo(path).absoluteFilePath();
    // The lookahead ends the match at a whole component: "/proc/self/fd/7/share" matches up to the
    // 7, "/proc/self/fd/7x" not at all.
    static const QRegularExpression descriptor(QStringLiteral("^/proc/self/fd/[0-9]+(?=/|$)"));
    const QRegularExpressionMatch match = descriptor.match(absolute);
    if (match.hasMatch()) {
        const QByteArray folder = linkTarget(QFile::encodeName(match.captured()));
        // A descriptor may stand for something without a path, such as "pipe:[4242]"; the text
        // then stays as it was.
        if (folder.startsWith('/'))
            absolute.replace(0, match.capturedLength(), QFile::decodeName(folder));
    }
    return QDir::toNativeSeparators(QDir::cleanPath(absolute));
}

} // namespace ProgramFolder
