#pragma once

#include "core/logbook/appstate.h"

#include <QByteArray>
#include <QList>

namespace pelorin {

class ExportWriter;

// The bytes of the text export of `dives` (indexes into the log, in output order): UTF-8, every
// line ended by CR LF. The closing line of each dive block is two carriage returns, so the block
// ends with the bytes 13, 13, 13, 10.
QByteArray TextExportBytes(const AppState &state, const QList<int> &dives, bool withComments);
// The same bytes, written to `out`.
void WriteTextExport(ExportWriter &out, const AppState &state, const QList<int> &dives, bool withComments);

} // namespace pelorin
