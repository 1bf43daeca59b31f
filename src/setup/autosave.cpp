#include "setup/autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

Autosave::Autosave(const QString &folder)
    : m_folder(folder)
{
}

QString Autosave::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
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
        return QStringLiteral("the folder %1 cannot be made").arg(m_folder);
    QSaveFile file(gamePath());
    // Unbuffered, so a write that fails (a full disk) is seen before the commit
    // replaces the kept game.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(game) != game.size()
        || !file.commit())
        return file.errorString();
    // The marker follows the game, so a game is never marked without being kept.
    if (unsaved) {
        QFile marker(markerPath());
        if (!marker.exists() && !marker.open(QIODevice::WriteOnly))
            return marker.errorString();
    } else {
        QFile::remove(markerPath());
    }
    return {};
}

std::optional<Autosave::Pending> Autosave::pending() const
{
    if (!QFile::exists(markerPath()))
        return std::nullopt;
    QFile file(gamePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Pending {file.readAll(), QFileInfo(file).lastModified()};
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
