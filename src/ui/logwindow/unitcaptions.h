#pragma once

#include "core/units/unitsystem.h"

namespace pelorin {

struct LogPage;

// The log window's captions that name a unit ("PSI In" or "Bar In"), with the boxes' spoken names.
void ApplyUnitCaptions(LogPage &page, UnitSystem units);

} // namespace pelorin
