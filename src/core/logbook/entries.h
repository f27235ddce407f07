#pragma once

#include "core/logbook/appstate.h"

#include <QString>

#include <optional>

namespace pelorin {

// A table's highest index is a 16-bit number in the files, so none grows past this many entries.
inline constexpr int MaxTableEntries = 32767;

// Appends an all-zero dive and makes it current. False, with nothing changed, when the log
// already holds MaxTableEntries dives.
bool AppendDive(AppState &state);

// Removes the current dive. The last dive gives way to the one before it; any other to the one
// that followed, which takes its index. The caller keeps at least one dive.
void DeleteCurrentDive(AppState &state);

// Appends `name` to the reference list in CData slot `slot` (notes and picture empty) and
// returns its index; nullopt, with nothing changed, when the list is full.
std::optional<int> AppendListEntry(DiverLog &log, int slot, const QString &name);

// The names of the reference list in CData slot `slot`, in table order.
QList<QString> ListNames(const DiverLog &log, int slot);

} // namespace pelorin
