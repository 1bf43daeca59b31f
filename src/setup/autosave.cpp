// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/autosave.h"

#include "model/regularfile.h"
#include "model/savedgame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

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

QString Autosave::store(const QByteArray &game, bool unsaved) const
{
    if (!QDir().mkpath(m_folder))
        return QCoreApplication::translate("Autosave", "the folder %1 cannot be made")
            .arg(m_folder);
    if (QString problem = writeFileAtomically(gamePath(), game); !problem.isEmpty())
        return problem;
    // The marker follows the game, so a game is never marked without being kept.
    if (unsaved) {
        QFile marker(markerPath());
        if (!marker.exists()) {
            if (!marker.open(QIODevice::WriteOnly))
                return marker.errorString();
            marker.close();
            // Unmarked after a power cut, the kept game would not be offered.
            if (QString unsynced = syncFolderOf(markerPath()); !unsynced.isEmpty())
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

std::optional<Autosave::Pending> Autosave::pending() const
{
    if (!QFile::exists(markerPath()))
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
        // The order matters because QFile::rename does not overwrite: each target must be free
        // first. With Backups at 3, backup-3 is removed, 2 becomes 3, 1 becomes 2, and the current
        // game becomes 1.
        QFile::remove(backupPath(Backups));
        for (int n = Backups - 1; n >= 1; --n)
            QFile::rename(backupPath(n), backupPath(n + 1));
        QFile::rename(gamePath(), backupPath(1));
    }
    QFile::remove(markerPath());
}
