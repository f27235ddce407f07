#pragma once

#include "core/logbook/appstate.h"

namespace pelorin {

// The second dive of a day: appends a dive, as a new entry, that takes from dive `from` its date,
// location, type, buddy, gear, tank size, weight and conditions, and makes it current. Times,
// pressures and the other measurements are 0, the rating poor, no profile, no comments. False,
// with nothing changed, when the log is full.
bool DuplicateDive(AppState &state, int from);

} // namespace pelorin
