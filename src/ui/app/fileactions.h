#pragma once

#include "core/app/commandline.h"

#include <QString>

namespace pelorin {

class SettingsStore;

// What an export or import of the command line did: the exit status and what to print.
struct FileActionResult {
    int status = ExitDone;
    QString out; // for standard output
    QString err; // for standard error
};

// Runs the command line's export or import for the chosen diver, without a window. The exports
// read without the data folder's lock and change nothing; the import takes the lock (ExitFolderInUse
// when another copy holds it), appends the file's dives and saves them together.
FileActionResult RunFileAction(const CommandLine &command, SettingsStore &settings);

} // namespace pelorin
