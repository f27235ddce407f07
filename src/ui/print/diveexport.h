#pragma once

#include "core/logbook/appstate.h"

#include <QList>
#include <QString>

#include <optional>

namespace pelorin {

// Writes the text file or the web page of `dives` (indexes into the log, in output order) at
// `path`, the page with its five pictures beside it: what the print window's Create writes, and
// the command line's text and HTML exports. Returns the reason on failure.
std::optional<QString> WriteDiveExport(const AppState &state, const QList<int> &dives, bool html, bool withComments,
                                       const QString &path);

} // namespace pelorin
