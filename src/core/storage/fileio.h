#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/records.h"
#include "core/storage/storageerror.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelorin {

// The bytes of one data file, read whole.
struct FileBytes {
    bool exists = false; // false for a missing file, which reads as no bytes
    QByteArray bytes;
};

// Reads the file `name` of `folder` whole. A missing file gives no bytes and no error; a file that
// exists but cannot be read gives the reason. The name must be plain (IsPlainFileName).
std::optional<StorageError> ReadDataFile(const DataFolder &folder, const QString &name, FileBytes &out);

// Replaces the file `name` of `folder` by `bytes` atomically (temporary file, flushed and synced,
// then renamed), so a failure leaves the old file whole. Returns the file and the reason on failure.
// `modeOf`: a file of the folder whose permissions the new one takes (a copy keeps its original's).
std::optional<StorageError> WriteDataFile(const DataFolder &folder, const QString &name, const QByteArray &bytes,
                                          const QString &modeOf = {});

// Copies the file `name` whole to "name.bak" beside it, or to "name.bak.1", "name.bak.2", ... when
// that exists: an older copy is never replaced. `keptAs` gets the copy's name; a missing file
// needs no copy (keptAs empty). Returns the failure, naming the copy.
std::optional<StorageError> KeepBackup(const DataFolder &folder, const QString &name, QString *keptAs = nullptr);

// Refuses a diver whose files could not be kept in `folder`: a name that is not plain, or a file
// that is missing and cannot be created there (a name too long for the file system, a folder
// that takes no new file). Missing files, and a temporary file of the saves, are tried by creating
// and removing them at once.
// Returns the first such file with the system's reason, or nothing when all six can be kept.
std::optional<StorageError> CheckFilesCreatable(const DataFolder &folder, const DiverFiles &files);

// The refusal for a name that is not a plain name inside the data folder, or nothing when it is one.
std::optional<StorageError> RefusePlainName(const QString &name);

} // namespace pelorin
