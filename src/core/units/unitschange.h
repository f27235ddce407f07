#pragma once

#include "core/storage/logfiles.h"
#include "core/units/unitsystem.h"

#include <QStringList>

#include <optional>

namespace pelorin {

class SettingsStore;

// What a conversion of the log's numbers did, or why it did nothing.
struct UnitsChange {
    std::optional<int> unconvertible;  // a dive (0: a profile) holds a number the new units cannot hold
    std::optional<StorageError> error; // the converted log could not be saved (or the diver cancelled)
};

// Saves `log` with every number converted from `from` into `to` at once, through the journalled
// save that also carries the dive file's "Units" key, so that after any crash the files and the
// key agree. `log`'s tables are not changed: on success the caller converts them in memory (the
// document's step, which can be undone); only what the save learned of the files (FilesOnDisk,
// PendingBackups) goes back into it. On any failure the files and the key stay as they were.
UnitsChange ConvertAndSaveLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log, SettingsStore &settings,
                              UnitSystem from, UnitSystem to, const SaveGuard &guard = {},
                              const SaveStepHook &hook = {});

// The dive file's "Units" key for a save of a log in `units`: the key when the settings say
// otherwise (so that it is written in the save's own journal), else none.
SaveSettings UnitsKeyIfChanged(SettingsStore &settings, const QString &logFile, UnitSystem units);

// The values a conversion cannot carry over, one line each ("dive 4: surface temperature 32 °F
// becomes 0 °C, which the log reads as not entered"): a number that becomes 0, and a tank size
// without a start pressure, which keeps its number under the new unit. Dives are named by their
// number, index + numberOffset.
QStringList ConversionLosses(const DiverLog &log, UnitSystem from, UnitSystem to, int numberOffset = 0);

} // namespace pelorin
