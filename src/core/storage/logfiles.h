#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/diverlog.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

// Why a file could not be read or written, in words a message box can show.
struct StorageError {
    QString file;   // the plain file name
    QString reason; // e.g. "No space left on device"
};

struct LoadReport {
    bool createdDefault = false; // the dive file held no dives: the default set was made
    QStringList damagedFiles;    // read with repairs (kept as NAME.bak before the next save)
    std::optional<StorageError> error; // a file name was refused or a file could not be read
};

// Replaces `log` by the default set: one empty dive and one entry in each list.
void CreateDefaultLog(DiverLog &log);

// Reads the six files into `log`. A missing, empty or zero-count dive file gives the default set.
// Damaged files load as far as they are sound and are named in the report.
LoadReport LoadLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log);

// Writes the six files, each atomically. Profile records that no dive refers to are dropped first
// and the dives renumbered, in `log` as on disk. Returns the first failure, or nothing on success.
std::optional<StorageError> SaveLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log);

} // namespace pelorin
