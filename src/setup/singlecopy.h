// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

class QWidget;

// Keeps a second copy of the program from running beside the first: a lock file
// in the user's runtime folder, held for as long as the program runs. A lock
// left behind by a copy that was killed or lost its power belongs to no running
// process and is taken over at once. Beside the lock, the copy that holds it
// takes the games that second copies hand over (GameHandOff).
class SingleCopy
{
public:
    enum class Outcome {
        OnlyCopy, // this process holds the lock
        AlreadyRunning, // another running process holds it
        Unchecked, // the lock cannot be made (no safe folder, no permission)
    };

    explicit SingleCopy(const QString &lockPath = defaultLockPath());

    Outcome acquire();

    // <runtime folder>/quellar-manager.lock, in a folder only this user can
    // reach (RuntimeFolder); "" when there is none, and then acquire() answers
    // Unchecked.
    static QString defaultLockPath();
    // The socket of GameHandOff beside the lock: "quellar-manager.socket"; ""
    // without a lock path.
    QString handOffPath() const;

private:
    QLockFile m_lock;
};

enum class StartOutcome {
    Run, // this is the only copy: it starts
    GameHandedOver, // another copy runs and has taken the game; this one ends
    Refused, // another copy runs; this one said so and ends
};

// The start of the program: takes the lock. When another copy is running, a
// game given to this one (an absolute path as the file system holds it, or "")
// is handed to it; without a game, or when the running copy does not take it
// within `handOffMsecs`, a message box says that it is running, and the outcome
// follows once the user has dismissed it. Without a game, the running copy is
// then asked to bring its window forward, with the desktop's `token` (see
// ActivationToken). When the lock cannot even be made, the program starts:
// nothing shows that another copy is running.
StartOutcome claimOnlyCopy(SingleCopy &lock, const QByteArray &game = {},
                           const QByteArray &token = {}, int handOffMsecs = 5000);
