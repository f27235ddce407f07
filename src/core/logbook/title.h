#pragma once

#include <QString>

namespace pelorin {

// The log window's title: the program, its major and minor version and the current diver.
QString LogWindowTitle(const QString &diverName);

} // namespace pelorin
