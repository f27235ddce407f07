#include "core/storage/diskaccess.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pelorin {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Straight system calls: Qt's buffered file loses the system's reason when its flush fails
// ("Unknown error"), and the reason is what the diver needs to read.
class DiskFile final : public OutputFile {
public:
    explicit DiskFile(int fd) : m_fd(fd) {}
    // It owns the descriptor: a copy would close it twice.
    DiskFile(const DiskFile &) = delete;
    DiskFile &operator=(const DiskFile &) = delete;
    ~DiskFile() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    qint64 write(QByteArrayView bytes) override
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_error = n < 0 ? systemReason(errno)
                                : QCoreApplication::translate("Storage", "No byte could be written");
                return done;
            }
            done += n;
        }
        return done;
    }

    bool flush() override { return true; } // nothing is kept in a buffer of ours

    bool sync() override { return check(::fsync(m_fd) == 0); }

    bool close() override
    {
        const int fd = std::exchange(m_fd, -1);
        return check(::close(fd) == 0);
    }

    QString errorString() const override { return m_error; }

    bool takeModeOf(const QString &original) override
    {
        struct stat old {};
        if (::stat(QFile::encodeName(original).constData(), &old) != 0)
            return errno == ENOENT || check(false); // a new file keeps the usual mode
        // Owner and group only where the system lets us (another user's file, a group we are not in).
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0)
            (void)!::fchown(m_fd, uid_t(-1), old.st_gid);
        return check(::fchmod(m_fd, old.st_mode & 07777) == 0);
    }

private:
    bool check(bool ok)
    {
        if (!ok)
            m_error = systemReason(errno);
        return ok;
    }

    int m_fd;
    QString m_error;
};

class Disk final : public DiskAccess {};

} // namespace

std::unique_ptr<OutputFile> DiskAccess::create(const QString &path, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          0666);
    if (fd >= 0)
        return std::make_unique<DiskFile>(fd);
    if (error)
        *error = systemReason(errno);
    return nullptr;
}

bool DiskAccess::rename(const QString &from, const QString &to, QString *error)
{
    // rename(2) replaces the target in one step; QFile::rename would refuse an existing target.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = systemReason(errno);
    return false;
}

bool DiskAccess::remove(const QString &path, QString *error)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    if (error)
        *error = systemReason(errno);
    return false;
}

bool DiskAccess::syncFolder(const QString &path, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int failed = errno;
        if (fd >= 0)
            ::close(fd);
        if (error)
            *error = systemReason(failed);
        return false;
    }
    ::close(fd);
    return true;
}

DiskAccess &RealDisk()
{
    static Disk disk;
    return disk;
}

} // namespace pelorin
