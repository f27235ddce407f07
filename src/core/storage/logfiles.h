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

// The most dives, and the most entries of a list, that a file's 16-bit header can count.
inline constexpr int MaxStoredDives = 32767;
inline constexpr int MaxStoredEntries = 32768; // highest index 32767

// Reads the six files into `log`. A missing, empty or zero-count dive file gives the default set
// (the other five files are then not read). Damaged files load as far as they are sound and are
// named in the report: a negative count reads like a missing file, a count past the end gives
// the records that are there, and a dive's list position or profile index outside its table
// reads as 0. Before SaveLog first overwrites a damaged file it keeps the old one as NAME.bak.
// A name that is not plain is refused before anything is opened: the report carries the error
// and `log` holds the default set. A file that exists but cannot be read sets the error too,
// its table reads as missing, and SaveLog will not overwrite it unless it can keep a .bak first.
LoadReport LoadLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log);

// Writes the six files, each atomically, creating the data folder when it is missing. Profile
// records that no dive refers to are dropped first and the dives renumbered, in `log` as on disk
// (record 0 always stays). Returns the first failure (the file and why), or nothing on success;
// files after a failed one are not written. A name that is not plain, or a log with more dives or
// list entries than a file can count, is refused before anything is written.
std::optional<StorageError> SaveLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log);

// Drops the profile records that no dive refers to and renumbers the dives to match. Record 0
// stays; a dive's index outside the table counts as no profile.
void CompactProfiles(DiverLog &log);

// One line for each text that would not be stored as typed (a character Windows-1252 cannot hold,
// or more than 65535 characters), e.g. "dive 12: comments", for a warning before saving. Dives are
// named by their number, index + numberOffset; list entries by their position from 1.
QStringList UnstorableTexts(const DiverLog &log, int numberOffset = 0);

} // namespace pelorin
