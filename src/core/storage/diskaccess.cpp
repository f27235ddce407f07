#include "core/storage/diskaccess.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pelorin {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

class DiskFile final : public OutputFile {
public:
    explicit DiskFile(const QString &path) : m_file(path) {}

    bool open() { return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate); }

    qint64 write(QByteArrayView bytes) override { return m_file.write(bytes.data(), bytes.size()); }

    bool flush() override { return m_file.flush() && m_file.error() == QFileDevice::NoError; }

    bool sync() override
    {
        if (::fsync(m_file.handle()) == 0)
            return true;
        m_syncError = systemReason(errno);
        return false;
    }

    bool close() override
    {
        m_file.close();
        return m_file.error() == QFileDevice::NoError;
    }

    QString errorString() const override { return m_syncError.isEmpty() ? m_file.errorString() : m_syncError; }

private:
    QFile m_file;
    QString m_syncError;
};

class Disk final : public DiskAccess {};

} // namespace

std::unique_ptr<OutputFile> DiskAccess::create(const QString &path, QString *error)
{
    auto file = std::make_unique<DiskFile>(path);
    if (file->open())
        return file;
    if (error)
        *error = file->errorString();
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
