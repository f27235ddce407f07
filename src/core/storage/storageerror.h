#pragma once

#include <QString>

namespace pelorin {

// Why a file could not be read or written, in words a message box can show.
struct StorageError {
    QString file;   // the plain file name
    QString reason; // e.g. "No space left on device"
};

} // namespace pelorin
