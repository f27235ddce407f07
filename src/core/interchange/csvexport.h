#pragma once

#include "core/logbook/appstate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pelorin {

class ExportWriter;

// Whether `text` starts, after any apostrophes, with = + - @ a tab or a CR: a spreadsheet would run
// it as a formula. The export puts one apostrophe in front of such a text and the import takes one
// off, so a text that had its own apostrophe there comes back whole.
bool StartsLikeCsvFormula(QStringView text);
// A text field as a CSV cell: with an apostrophe in front when it starts like a formula, then
// quoted, with quotes doubled, when it holds a comma, a quote or a line break.
QString CsvField(const QString &text);
// Whether CsvField changes `text`.
bool NeedsCsvQuoting(QStringView text);

// The header row: each field named, with its unit in the diver's units ("Maximum depth (ft)").
QStringList CsvHeader(UnitSystem units);

// Every dive of the log, one row each in log order, after the header: UTF-8, CR LF line ends,
// dates as YYYY-MM-DD and times as HH:MM (both empty for a dive with no real date), streamed into `out`.
void WriteCsvExport(ExportWriter &out, const AppState &state);
// The same file whole.
QByteArray CsvExportBytes(const AppState &state);

} // namespace pelorin
