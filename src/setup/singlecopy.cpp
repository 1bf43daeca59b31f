// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/singlecopy.h"

#include "setup/gamehandoff.h"
#include "setup/runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include <algorithm>

SingleCopy::SingleCopy(const QString &lockPath)
    : m_lock(lockPath)
{
    // A running copy holds the lock however long it runs; only a lock whose
    // process is gone counts as stale.
    m_lock.setStaleLockTime(0);
}

SingleCopy::Outcome SingleCopy::acquire()
{
    if (m_lock.fileName().isEmpty())
        return Outcome::Unchecked; // no folder safe for it
    if (m_lock.tryLock(0))
        return Outcome::OnlyCopy;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning
                                                        : Outcome::Unchecked;
}

QString SingleCopy::defaultLockPath()
{
    // Decided once, so that the reason a folder was refused is said once.
    static const QString path = [] {
        const RuntimeFolder::Choice choice = RuntimeFolder::choose(
            RuntimeFolder::defaultPlaces(), QStringLiteral("quellar-manager.socket"));
        if (!choice.warning.isEmpty())
            qWarning("%ls", qUtf16Printable(choice.warning));
        return choice.folder.isEmpty()
            ? QString()
            : QDir(choice.folder).filePath(QStringLiteral("quellar-manager.lock"));
    }();
    return path;
}

QString SingleCopy::handOffPath() const
{
    QString path = m_lock.fileName();
    if (path.isEmpty())
        return {}; // no folder: no hand-off either
    if (path.endsWith(QLatin1String(".lock")))
        path.chop(5);
    return path + QStringLiteral(".socket");
}

StartOutcome claimOnlyCopy(SingleCopy &lock, const QByteArray &game, const QByteArray &token,
                           int handOffMsecs)
{
    if (lock.acquire() != SingleCopy::Outcome::AlreadyRunning)
        return StartOutcome::Run;
    if (!game.isEmpty() && GameHandOff::handTo(lock.handOffPath(), game, handOffMsecs))
        return StartOutcome::GameHandedOver;
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QCoreApplication::translate("SingleCopy", "KOR is already running!"),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("AlreadyRunning"));
    box.exec();
    // Once the message is read, the window the user was looking for comes to the
    // front. A copy that does not answer soon is not waited for long: the user
    // has been told, and this one is ending.
    if (game.isEmpty())
        GameHandOff::callForward(lock.handOffPath(), token, std::min(handOffMsecs, 1000));
    return StartOutcome::Refused;
}
