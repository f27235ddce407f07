#pragma once

#include <QtGlobal>

namespace pelorin {

// The units a diver's stored numbers are in. Each log has its own (settings "Units", key = the
// dive file's name); a missing or unreadable key is imperial, so older logs read as they always did.
enum class UnitSystem : quint8 { Imperial = 0, Metric = 1 };

} // namespace pelorin
