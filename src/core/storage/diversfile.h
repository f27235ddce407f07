#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/logfiles.h"
#include "core/storage/records.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace pelorin {

inline constexpr const char *DiversFileName = "divers.pel";

// The bytes of a divers file read into `divers`, as LoadDivers does without the disk. Returns
// the refusals (one line per record left out), empty when every record was kept.
QStringList DecodeDivers(const QByteArray &bytes, QList<DiverRecord> &divers);

// The bytes of a divers file for `divers`, with no checks: SaveDivers refuses first.
QByteArray EncodeDivers(const QList<DiverRecord> &divers);

// Reads "divers.pel" into `divers`. A missing or empty file, or a count of 0 or less, gives an
// empty list; a count larger than the file gives the records that are there, and bytes after
// the last record are ignored. Records whose file names are not plain names are left out and
// reported in the error (one line per record); a file that cannot be read gives its reason.
std::optional<StorageError> LoadDivers(const DataFolder &folder, QList<DiverRecord> &divers);

// Writes "divers.pel" atomically; the file ends at its last record. Returns the failure, or
// nothing on success. More than 32767 divers, or a record naming a file outside the data
// folder, is refused before anything is written.
std::optional<StorageError> SaveDivers(const DataFolder &folder, const QList<DiverRecord> &divers);

// One line for each text of the divers that would not be stored as typed, e.g. "diver 2: name".
QStringList UnstorableTexts(const QList<DiverRecord> &divers);

} // namespace pelorin
