#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace pelorin {

// Where a window `size` wide and high stands beside the log window `log` (its frame): just left
// of it, top edges aligned; when there is no room on the left, just right of it, else at the
// screen's left edge, so that it is never past an edge where it would not be seen.
QPoint BesideLogWindow(const QWidget *log, QSize size);

} // namespace pelorin
