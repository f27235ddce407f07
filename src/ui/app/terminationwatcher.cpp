#include "ui/app/terminationwatcher.h"

namespace pelorin {

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent) {}

} // namespace pelorin
