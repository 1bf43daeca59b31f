#pragma once

#include <QLockFile>
#include <QString>

class QWidget;

// Keeps a second copy of the program from running beside the first: a lock file
// in the user's runtime folder, held for as long as the program runs. A lock
// left behind by a copy that was killed or lost its power belongs to no running
// process and is taken over at once.
class SingleCopy
{
public:
    enum class Outcome {
        OnlyCopy, // this process holds the lock
        AlreadyRunning, // another running process holds it
        Unchecked, // the lock cannot be made (no runtime folder, no permission)
    };

    explicit SingleCopy(const QString &lockPath = defaultLockPath());

    Outcome acquire();

    // <runtime folder>/quellar-manager.lock
    static QString defaultLockPath();

private:
    QLockFile m_lock;
};

// The start of the program: takes the lock and, when another copy is running,
// says so in a message box and returns false, after the user has dismissed it.
// When the lock cannot even be made, the program starts: nothing shows that
// another copy is running.
bool claimOnlyCopy(SingleCopy &lock);
