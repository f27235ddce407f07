#include "core/app/instancelock.h"

#include "core/app/commandline.h"
#include "core/storage/datafolder.h"
#include "core/storage/diskaccess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

namespace pelorin {

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;

namespace {
constexpr int UnreadableLockGraceSeconds = 5;

// QLockFile keeps the system's reason to itself; a small file written the same way names it
// (a full disk, a read-only folder). Empty when that file could be written after all.
QString WriteReason(const QString &folder)
{
    DiskAccess &disk = RealDisk();
    const QString probe = QDir(folder).filePath(QStringLiteral(".pelorin-lockcheck.tmp"));
    QString reason;
    if (std::unique_ptr<OutputFile> file = disk.create(probe, &reason)) {
        if (file->write("0") != 1 || !file->sync() || !file->close())
            reason = file->errorString();
        disk.remove(probe, nullptr);
    }
    return reason;
}
} // namespace

QString InstanceLock::LockFileName() { return QStringLiteral("pelorin.lock"); }

bool InstanceLock::tryLock(const QString &dataFolder)
{
    const QString path = QDir(dataFolder).filePath(LockFileName());
    if (m_lock && m_lock->isLocked() && path == m_path)
        return true;
    unlock();

    m_folder = dataFolder;
    m_path = path;
    m_failure = Failure::None;
    m_holderPid = 0;
    m_reason.clear();
    MakePrivateFolder(dataFolder);

    m_lock = std::make_unique<QLockFile>(path);
    // On this machine QLockFile judges a lock by its process id. A lock written on another machine
    // (a shared home folder) must not expire by age while that copy may still be running.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // A lock file that names no process (a crash between creating and filling it) would otherwise
    // block the folder for good; past a moment's grace it is left over, not being written.
    if (m_lock->error() == QLockFile::LockFailedError && !m_lock->getLockInfo(nullptr, nullptr, nullptr)
        && QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) > UnreadableLockGraceSeconds) {
        m_lock->removeStaleLockFile();
        if (m_lock->tryLock(0))
            return true;
    }

    if (m_lock->error() == QLockFile::LockFailedError) {
        m_failure = Failure::HeldElsewhere;
        m_lock->getLockInfo(&m_holderPid, nullptr, nullptr);
    } else {
        m_failure = Failure::CannotLock;
        m_reason = WriteReason(dataFolder);
    }
    m_lock.reset();
    return false;
}

void InstanceLock::unlock()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

QString InstanceLock::refusalText() const
{
    const QString folder = QDir::toNativeSeparators(m_folder);
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::HeldElsewhere:
        if (m_holderPid > 0)
            return QCoreApplication::translate("InstanceLock",
                                               "Pelorin is already running on the data folder %1 (process %2).  "
                                               "Only one copy at a time can use a data folder, so this one ends.")
                .arg(folder)
                .arg(m_holderPid);
        return QCoreApplication::translate("InstanceLock",
                                           "Pelorin is already running on the data folder %1.  "
                                           "Only one copy at a time can use a data folder, so this one ends.")
            .arg(folder);
    case Failure::CannotLock:
        if (!m_reason.isEmpty())
            return QCoreApplication::translate(
                       "InstanceLock",
                       "Pelorin cannot use the data folder %1: its lock file %2 cannot be written there "
                       "(%3).")
                .arg(folder, InstanceLock::LockFileName(), m_reason);
        return QCoreApplication::translate(
                   "InstanceLock", "Pelorin cannot use the data folder %1: its lock file %2 cannot be written.  "
                                   "Check that the folder exists and that you may write to it.")
            .arg(folder, InstanceLock::LockFileName());
    }
    return {};
}

int InstanceLock::refusalStatus() const { return m_failure == Failure::HeldElsewhere ? ExitFolderInUse : ExitFailure; }

QString InstanceLock::RaiseSocketPath(const QString &dataFolder, const QString &runtimeDir)
{
    if (runtimeDir.isEmpty())
        return {};
    const QFileInfo dir(runtimeDir);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    if (!dir.isDir() || dir.ownerId() != ::getuid() || (dir.permissions() & others))
        return {};
    const QString folder = QFileInfo(dataFolder).canonicalFilePath().isEmpty()
                               ? QDir::cleanPath(QDir(dataFolder).absolutePath())
                               : QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QDir(runtimeDir).filePath(QStringLiteral("pelorin-%1.socket").arg(QString::fromLatin1(hash)));
}

bool InstanceLock::isLocked() const { return m_lock && m_lock->isLocked(); }

} // namespace pelorin
