#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/storageerror.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace pelorin {

// Keeps each of `names` (files of `folder` that changed on disk since Pelorin read them) whole as
// NAME.conflict-YYYYMMDD-HHMMSS (with -1, -2, ... when that is taken); a file that was deleted
// needs no copy. `kept` gets the copies' names. Returns the first failure.
std::optional<StorageError> KeepConflictCopies(const DataFolder &folder, const QStringList &names, QStringList &kept,
                                               const QDateTime &when = QDateTime::currentDateTime());

// Copies made when nobody could be asked (a hang-up, a signal) are noted in the folder, so that
// the next start names them; TakeConflictNote returns them once and removes the note.
std::optional<StorageError> NoteConflictCopies(const DataFolder &folder, const QStringList &copies);
QStringList TakeConflictNote(const DataFolder &folder);

} // namespace pelorin
