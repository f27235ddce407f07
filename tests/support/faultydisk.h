#pragma once

// A disk that fails on cue: at one step of a save, at every step from one on (as if the machine
// stopped there), once a number of bytes has gone out (a full disk), or at the flush that follows
// buffered writes (what a full disk looks like when only the last flush notices).

#include "core/storage/diskaccess.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pelorin::test {

class FaultyDisk final : public DiskAccess {
public:
    enum class Fault {
        None,
        FailStep,       // step `at` fails, the ones after it work (so the save can tidy up)
        StopAtStep,     // step `at` and every later one fail: nothing more reaches the disk
        ByteBudget,     // writes fail once `budget` bytes have been written in all
        FinalFlushLost, // writes are kept in a buffer that the flush then fails to write
    };
    Fault fault = Fault::None;
    int at = -1;
    qint64 budget = 0;
    QString reason = QStringLiteral("No space left on device");

    int steps = 0;      // steps taken so far (every call counts, also the failed ones)
    qint64 written = 0; // bytes that reached the real disk
    QStringList trace;  // "create .pelorin-save-1.tmp", ... for a failing test's message

    // True when the step being taken now must fail.
    bool failNow(const QString &what)
    {
        trace.append(what);
        const int step = steps++;
        switch (fault) {
        case Fault::FailStep:
            return step == at;
        case Fault::StopAtStep:
            return step >= at;
        default:
            return false;
        }
    }

    std::unique_ptr<OutputFile> create(const QString &path, QString *error) override;
    bool rename(const QString &from, const QString &to, QString *error) override
    {
        if (failNow(QStringLiteral("rename ") + name(to)))
            return refuse(error);
        return RealDisk().rename(from, to, error);
    }
    bool remove(const QString &path, QString *error) override
    {
        if (failNow(QStringLiteral("remove ") + name(path)))
            return refuse(error);
        return RealDisk().remove(path, error);
    }
    bool syncFolder(const QString &path, QString *error) override
    {
        if (failNow(QStringLiteral("sync folder")))
            return refuse(error);
        return RealDisk().syncFolder(path, error);
    }

    static QString name(const QString &path) { return path.section(u'/', -1); }
    bool refuse(QString *error) const
    {
        if (error)
            *error = reason;
        return false;
    }
};

class FaultyFile final : public OutputFile {
public:
    FaultyFile(FaultyDisk &disk, std::unique_ptr<OutputFile> real, QString name)
        : m_disk(disk), m_real(std::move(real)), m_name(std::move(name))
    {}

    qint64 write(QByteArrayView bytes) override
    {
        if (m_disk.failNow(QStringLiteral("write ") + m_name))
            return fail(-1);
        if (m_disk.fault == FaultyDisk::Fault::FinalFlushLost) {
            m_buffered += bytes.size();
            return bytes.size();
        }
        if (m_disk.fault == FaultyDisk::Fault::ByteBudget) {
            const qint64 room = std::max<qint64>(0, m_disk.budget - m_disk.written);
            const qint64 taken = m_real->write(bytes.first(std::min<qint64>(room, bytes.size())));
            m_disk.written += std::max<qint64>(taken, 0);
            return taken < bytes.size() ? fail(taken) : taken;
        }
        const qint64 taken = m_real->write(bytes);
        m_disk.written += std::max<qint64>(taken, 0);
        return taken;
    }
    bool flush() override
    {
        if (m_disk.failNow(QStringLiteral("flush ") + m_name) || m_buffered > 0)
            return fail(false);
        return m_real->flush();
    }
    bool sync() override { return m_disk.failNow(QStringLiteral("sync ") + m_name) ? fail(false) : m_real->sync(); }
    bool close() override
    {
        const bool failing = m_disk.failNow(QStringLiteral("close ") + m_name);
        const bool closed = m_real->close();
        return failing ? fail(false) : closed;
    }
    QString errorString() const override { return m_failed ? m_disk.reason : m_real->errorString(); }
    bool takeModeOf(const QString &original) override { return m_real->takeModeOf(original); }

private:
    template <typename T> T fail(T value)
    {
        m_failed = true;
        return value;
    }

    FaultyDisk &m_disk;
    std::unique_ptr<OutputFile> m_real;
    QString m_name;
    qint64 m_buffered = 0;
    bool m_failed = false;
};

inline std::unique_ptr<OutputFile> FaultyDisk::create(const QString &path, QString *error)
{
    if (failNow(QStringLiteral("create ") + name(path))) {
        refuse(error);
        return nullptr;
    }
    std::unique_ptr<OutputFile> real = RealDisk().create(path, error);
    if (!real)
        return nullptr;
    return std::make_unique<FaultyFile>(*this, std::move(real), name(path));
}

} // namespace pelorin::test
