#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/storageerror.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace pelorin {

// Keeps each of `names` (files of `folder`, as another program left them) whole as
// NAME.conflict-YYYYMMDD-HHMMSS, all with the same suffix (-1, -2, ... added when it is taken for
// any of them); a file that is not there needs no copy. `kept` gets the copies' names. Returns the
// first failure.
std::optional<StorageError> KeepConflictCopies(const DataFolder &folder, const QStringList &names, QStringList &kept,
                                               const QDateTime &when = QDateTime::currentDateTime());

// Copies made when nobody could be asked (a hang-up, a signal) are noted in the folder, so that
// the next start names them; TakeConflictNote returns them once and removes the note.
std::optional<StorageError> NoteConflictCopies(const DataFolder &folder, const QStringList &copies);
QStringList TakeConflictNote(const DataFolder &folder);

} // namespace pelorin
