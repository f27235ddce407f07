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

} // namespace pelorin
