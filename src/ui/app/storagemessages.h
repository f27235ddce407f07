#pragma once

#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"

#include <QString>

namespace pelorin {

// A file name as a message box shows it: a name of thousands of characters is cut in the middle.
QString ShownFileName(const QString &name);

// Why the diver `diverName` cannot be chosen: his file error->file cannot be kept in the folder.
QString UncreatableFilesText(const QString &diverName, const StorageError &error);

// What the start-up tells about a save that was cut off; empty when there was none.
QString RecoveryText(const RecoveryReport &report);

// Which of the diver's files were read as damaged and what was kept; empty when none was.
QString DamagedFilesText(const LoadReport &report);

// The question before a save over files that changed on disk since they were read.
QString ChangedOnDiskQuestion(const QStringList &changed);
// Where Keep Both kept the other versions; `atStart`: they were kept at the last run's end.
QString ConflictCopiesText(const QStringList &copies, bool atStart = false);

} // namespace pelorin
