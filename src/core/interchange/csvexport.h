#pragma once

#include "core/logbook/appstate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pelorin {

// A field as a CSV cell: quoted, with quotes doubled, when it holds a comma, a quote or a line break.
QString CsvField(const QString &text);

// The header row: each field named, with its unit in the diver's units ("Maximum depth (ft)").
QStringList CsvHeader(UnitSystem units);

// Every dive of the log, one row each in log order, after the header: UTF-8, CR LF line ends,
// dates as YYYY-MM-DD and times as HH:MM (both empty for a dive with no real date).
QByteArray CsvExportBytes(const AppState &state);

} // namespace pelorin
