#pragma once

#include <QString>

namespace pelorin {

// Why a file could not be read or written, in words a message box can show.
struct StorageError {
    QString file;           // the plain file name
    QString reason;         // e.g. "No space left on device"
    bool cancelled = false; // the diver chose not to save (a file changed on disk): nothing was written
};

} // namespace pelorin
