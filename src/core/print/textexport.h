#pragma once

#include "core/logbook/appstate.h"

#include <QList>
#include <QStringList>

namespace pelorin {

// The lines of the text export of `dives` (indexes into the log, in output order), without their
// line ends. The closing line of each dive block is two carriage returns, so the block ends with
// the bytes 13, 13, 13, 10 once ExportBytes adds the line end.
QStringList TextExportLines(const AppState &state, const QList<int> &dives, bool withComments);

} // namespace pelorin
