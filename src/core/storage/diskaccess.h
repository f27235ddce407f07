#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace pelorin {

// One file being written. Every call reports failure; errorString() then says why.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    // The number of bytes taken, which is less than asked (or -1) when the write failed.
    virtual qint64 write(QByteArrayView bytes) = 0;
    // Hands what is still buffered to the system; false when that fails (a full disk shows here).
    virtual bool flush() = 0;
    // Waits until the file's bytes are on the disk.
    virtual bool sync() = 0;
    virtual bool close() = 0;
    virtual QString errorString() const = 0;
    // Gives the file the permissions of the file at `original` (and its owner and group where the
    // process may set them), so that a replaced file keeps what the diver set up.
    virtual bool takeModeOf(const QString &original) = 0;
};

// Every change the storage makes on the disk goes through here, so that tests can make any step
// fail (or a disk fill up after some bytes) and see that no data is lost.
class DiskAccess {
public:
    virtual ~DiskAccess() = default;
    // Creates `path`, or empties it when it exists; nullptr with `error` set on failure. A link at
    // `path` is never followed.
    virtual std::unique_ptr<OutputFile> create(const QString &path, QString *error);
    // Renames `from` over `to`, replacing it in one step.
    virtual bool rename(const QString &from, const QString &to, QString *error);
    virtual bool remove(const QString &path, QString *error);
    // Makes the folder's entries (names created, renamed, removed) durable.
    virtual bool syncFolder(const QString &path, QString *error);
};

// The real disk; it keeps no state, so one instance serves every folder.
DiskAccess &RealDisk();

} // namespace pelorin
