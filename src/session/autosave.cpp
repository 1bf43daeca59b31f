// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/autosave.h"

#include "model/regularfile.h"
#include "model/savedgame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

Autosave::Autosave(const QString &folder)
    : m_folder(folder)
{
}

QString Autosave::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Autosave::formerDefaultFolder()
{
    return QDir(defaultFolder()).filePath(QCoreApplication::applicationName());
}

void Autosave::moveFrom(const QString &former) const
{
    if (!QFileInfo(former).isDir())
        return;
    const Autosave old(former);
    old.removeLeftovers();
    if (!QDir().mkpath(m_folder))
        return;
    // The backups and the game before the marker: a run cut short in between
    // leaves the marked game in the former folder, or a game here whose marker
    // the next start brings.
    for (int n = Backups; n >= 1; --n)
        QFile::rename(old.backupPath(n), backupPath(n)); // never over a file
    QFile::rename(old.gamePath(), gamePath());
    if (!QFile::exists(old.gamePath()))
        QFile::rename(old.markerPath(), markerPath());
    QDir().rmdir(former); // only when empty
}

QString Autosave::gamePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("autosave.kor"));
}

QString Autosave::markerPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("unsaved"));
}

QString Autosave::backupPath(int n) const
{
    return QDir(m_folder).filePath(QStringLiteral("backup-%1.kor").arg(n));
}

namespace {

// Writes the file whole under a temporary name beside it, then renames it over
// the old one, without waiting for the disk. The temporary name has the shape
// removeLeftovers takes away, so a kill in between leaves nothing for good.
QString writeUnflushed(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return file.errorString();
    if (QString problem = writeWhole(file, bytes); !problem.isEmpty())
        return problem;
    if (!file.flush()) // the buffer into the kernel, not onto the disk
        return file.errorString();
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(path).constData())
        != 0)
        return systemReason(errno);
    file.setAutoRemove(false); // it is the game now
    return {};
}

} // namespace

QString Autosave::store(const QByteArray &game, bool unsaved, Flush flush) const
{
    if (!QDir().mkpath(m_folder))
        return QCoreApplication::translate("Autosave", "the folder %1 cannot be made")
            .arg(m_folder);
    const bool toDisk = flush == Flush::ToDisk;
    if (QString problem
        = toDisk ? writeFileAtomically(gamePath(), game) : writeUnflushed(gamePath(), game);
        !problem.isEmpty())
        return problem;
    // The marker follows the game, so a game is never marked without being kept.
    if (unsaved) {
        QFile marker(markerPath());
        if (!marker.exists()) {
            if (!marker.open(QIODevice::WriteOnly))
                return marker.errorString();
            marker.close();
            // Unmarked after a power cut, the kept game would not be offered.
            if (QString unsynced = toDisk ? syncFolderOf(markerPath()) : QString();
                !unsynced.isEmpty())
                return unsynced;
        }
    } else {
        QFile::remove(markerPath());
    }
    return {};
}

void Autosave::removeLeftovers() const
{
    const QString game = QFileInfo(gamePath()).fileName();
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(game + u'.') + "[A-Za-z]{6}"));
    QDir folder(m_folder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}

bool Autosave::marked() const
{
    return QFile::exists(markerPath());
}

std::optional<Autosave::Pending> Autosave::pending() const
{
    if (!marked())
        return std::nullopt;
    const QFileInfo game(gamePath());
    // The marker alone stays when a run ended between setting a game aside and
    // removing the marker: nothing is pending then.
    if (!game.exists())
        return std::nullopt;
    RegularFileResult read = readRegularFile(gamePath(), SavedGameSizeLimit);
    return Pending {std::move(read.bytes), game.lastModified(), read.error};
}

void Autosave::setAside() const
{
    if (QFile::exists(gamePath())) {
        QFile::remove(backupPath(Backups));
        for (int n = Backups - 1; n >= 1; --n)
            QFile::rename(backupPath(n), backupPath(n + 1));
        QFile::rename(gamePath(), backupPath(1));
    }
    QFile::remove(markerPath());
}
