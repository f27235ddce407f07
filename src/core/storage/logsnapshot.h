#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/logfiles.h"
#include "core/storage/storageerror.h"

#include <optional>

namespace pelorin {

// Reads a diver's six files as they stand, without the folder's lock and without writing anything,
// for a copy that only exports. While a save's journal is present, each file it names is read from
// its temporary file, which holds the new content. When the journal or a file changes during the
// read (another copy is saving), the read starts again. Returns the failure, naming the file.
std::optional<StorageError> ReadLogSnapshot(const DataFolder &folder, const DiverFiles &files, LogFileBytes &out);

} // namespace pelorin
