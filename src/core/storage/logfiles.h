#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/diverlog.h"
#include "core/storage/fileio.h"
#include "core/storage/filesetsave.h"
#include "core/storage/storageerror.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelorin {

// The six files of one diver as bytes, in the order of DiverFiles; a missing file has
// exists = false and no bytes.
struct LogFileBytes {
    FileBytes Log, Locations, Types, Buddies, Gear, Profiles;
    bool TextsStoredAsTyped = true; // set by EncodeLog: no '?' stands in for a character, no text was cut

    // The files in the order of FileNames(DiverFiles): dive, location, type, buddy, gear, profile.
    std::array<FileBytes *, 6> all() { return {&Log, &Locations, &Types, &Buddies, &Gear, &Profiles}; }
    std::array<const FileBytes *, 6> all() const { return {&Log, &Locations, &Types, &Buddies, &Gear, &Profiles}; }
};

struct LoadReport {
    bool createdDefault = false;       // the dive file held no dives: the default set was made
    QStringList damagedFiles;          // read with repairs (kept as NAME.bak before the next save)
    QStringList damageNotes;           // one line per damaged file: its name and what was kept of it
    std::optional<StorageError> error; // a file name was refused or a file could not be read
};

// Replaces `log` by the default set: one empty dive and one entry in each list.
void CreateDefaultLog(DiverLog &log);

// The most dives, and the most entries of a list, that a file's 16-bit header can count.
inline constexpr int MaxStoredDives = 32767;
inline constexpr int MaxStoredEntries = 32768; // highest index 32767

// Decodes the six files' bytes into `log`, touching no disk; `files` only names them in the
// report. A missing, empty or zero-count dive file gives the default set's one empty dive, and
// each of the other five files that exists is still read (a new diver may share lists with
// another); only missing ones get the default set's entry. Damaged files load as far as they are
// sound and are named in the report: a negative count reads like a missing file, a count past
// the end gives the records that are there, and a dive's list position or profile index outside
// its table reads as 0.
LoadReport DecodeLog(const LogFileBytes &in, const DiverFiles &files, DiverLog &log);

// Encodes `log` into the six files' bytes (all present). Profile records stay in place; a full
// table (MaxStoredEntries records) is compacted first (CompactProfiles), and a dive's profile index
// outside the table becomes 0. The caller checks the sizes first (SaveLog does).
LogFileBytes EncodeLog(DiverLog &log);

// Reads the six files into `log` (DecodeLog). When any file was read as damaged, every file of
// the diver that the next save changes is first kept whole as NAME.bak (never replacing an older
// copy). A name that is not plain is refused before anything is opened: the report carries the
// error and `log` holds the default set. A file that exists but cannot be read sets the error
// too, its table reads as missing, and SaveLog will not overwrite it unless it can keep a copy.
LoadReport LoadLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log);

// What a save does about files that changed on disk since Pelorin last read or wrote them, and
// the settings keys that are saved in the same journal.
struct SaveGuard {
    // Asked with the changed files' names: true for Keep Both (each changed file is kept whole as
    // NAME.conflict-YYYYMMDD-HHMMSS and the save goes on), false for Cancel (nothing is written
    // and the error comes back with `cancelled` set). Unset: Keep Both without asking.
    std::function<bool(const QStringList &changed)> keepBoth;
    QStringList *keptCopies = nullptr; // gets the names of the copies Keep Both made
    SaveSettings settings;
};

// Writes the six files as one (SaveFilesTogether: all new or all old after any failure or crash),
// creating the data folder when it is missing; files whose bytes did not change are left alone.
// A full profile table is compacted first, in `log` as on disk (EncodeLog). `log.PartnerDives` (other divers' dive files renumbered by a
// list Delete) are written in the same save and emptied on success. Returns the first failure
// (the file and why), or nothing on success. A name that is not plain, or a log with more dives
// or list entries than a file can count, is refused before anything is written.
// `textsNotStored` is called once the bytes are made and before any is written, when some text
// was saved with '?' or cut short: the check costs nothing beyond the encoding.
// A file that changed on disk since it was loaded or saved is never overwritten silently: `guard`.
std::optional<StorageError> SaveLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log,
                                    const SaveStepHook &hook = {}, const std::function<void()> &textsNotStored = {},
                                    const SaveGuard &guard = {});

// The bytes of a dive file holding `dives` (index 0 is the blank record and is not stored).
QByteArray EncodeDives(const QList<DiveRecord> &dives, bool *textsStored = nullptr);

// Reads a dive file; false when it was damaged. Index 0 of `dives` is the blank record.
bool DecodeDives(const QByteArray &bytes, QList<DiveRecord> &dives);

// Drops the profile records that no dive refers to and renumbers the dives to match. Record 0
// stays; a dive's index outside the table counts as no profile.
void CompactProfiles(DiverLog &log);

// Sets to 0 (no profile) every dive's profile index that lies outside the profile table.
void ClearProfileIndexesOutside(DiverLog &log);

// One line for each text that would not be stored as typed (a character Windows-1252 cannot hold,
// or more than 65535 characters), e.g. "dive 12: comments", for a warning before saving. Dives are
// named by their number, index + numberOffset; list entries by their position from 1.
QStringList UnstorableTexts(const DiverLog &log, int numberOffset = 0);

} // namespace pelorin
