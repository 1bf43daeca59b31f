#include "setup/singlecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

SingleCopy::SingleCopy(const QString &lockPath)
    : m_lock(lockPath)
{
    // A running copy holds the lock however long it runs; only a lock whose
    // process is gone counts as stale.
    m_lock.setStaleLockTime(0);
}

SingleCopy::Outcome SingleCopy::acquire()
{
    if (m_lock.tryLock(0))
        return Outcome::OnlyCopy;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning
                                                        : Outcome::Unchecked;
}

QString SingleCopy::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("quellar-manager.lock"));
}

bool claimOnlyCopy(SingleCopy &lock)
{
    if (lock.acquire() != SingleCopy::Outcome::AlreadyRunning)
        return true;
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QCoreApplication::translate("SingleCopy", "KOR is already running!"),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("AlreadyRunning"));
    box.exec();
    return false;
}
