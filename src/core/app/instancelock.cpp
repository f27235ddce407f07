#include "core/app/instancelock.h"

#include <QLockFile>

namespace pelorin {

InstanceLock::InstanceLock() = default;
InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryLock(const QString &) { return true; }

} // namespace pelorin
