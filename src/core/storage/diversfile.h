#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/logfiles.h"
#include "core/storage/records.h"

#include <QList>

#include <optional>

namespace pelorin {

struct AppState;

inline constexpr const char *DiversFileName = "divers.pel";

// Reads "divers.pel" into `divers`. A missing or empty file, or a count of 0, gives an empty list.
// Records whose file names are not plain names are left out and reported in `error`.
std::optional<StorageError> LoadDivers(const DataFolder &folder, QList<DiverRecord> &divers);

// Writes "divers.pel" atomically. Returns the failure, or nothing on success.
std::optional<StorageError> SaveDivers(const DataFolder &folder, const QList<DiverRecord> &divers);

// Makes the current diver the only record of state.Divers.
void InitDiversFromCurrent(AppState &state);

} // namespace pelorin
