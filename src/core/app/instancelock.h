#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace pelorin {

// Keeps a second copy of the program away from a data folder that one copy is already using.
// The lock is a file inside the folder; a lock left behind by a process that has died is taken over.
class InstanceLock {
public:
    enum class Failure {
        None,
        HeldElsewhere, // another running copy holds the folder
        CannotLock,    // the lock file could not be written (folder missing, read-only, ...)
    };

    InstanceLock();
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this process now holds the folder (also when this object already held it);
    // false when another running copy holds it or the lock file cannot be written: see failure().
    // The folder is created when it is missing. The lock is released by unlock() or the destructor.
    bool tryLock(const QString &dataFolder);
    void unlock();

    bool isLocked() const;
    Failure failure() const { return m_failure; }
    // With HeldElsewhere: the process id of the holder when the lock file names one, else 0.
    qint64 holderPid() const { return m_holderPid; }
    QString lockFilePath() const { return m_path; }
    // What to tell the user after a failed tryLock (the window shows it; core shows nothing).
    // Empty while the lock is held or before any attempt.
    QString refusalText() const;

    static QString LockFileName(); // the plain name of the lock file inside the data folder

    // The status a start ends with after a failed tryLock: ExitFolderInUse when another copy holds
    // the folder, ExitFailure when the folder cannot be used (read-only, not a folder, ...).
    int refusalStatus() const;

    // Where the copy that holds `dataFolder` listens for a second copy's "raise": a socket in
    // `runtimeDir` named after a hash of the folder. Empty when `runtimeDir` is unset or anyone but
    // its owner (this user) may enter it, since then another user could answer in our place.
    static QString RaiseSocketPath(const QString &dataFolder, const QString &runtimeDir);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_folder;
    QString m_path;
    Failure m_failure = Failure::None;
    qint64 m_holderPid = 0;
    QString m_reason; // with CannotLock: the system's reason, when it could be learnt
};

} // namespace pelorin
