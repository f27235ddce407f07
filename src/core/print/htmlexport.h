#pragma once

#include "core/logbook/appstate.h"

#include <QList>
#include <QStringList>

namespace pelorin {

// The pictures the page refers to by bare name, relative to the page.
inline constexpr const char *CheckedPicture = "check.jpg";
inline constexpr const char *UncheckedPicture = "uncheck.jpg";
// The face of a rating (0 poor, 1 average, 2 good); nullptr for any other rating.
const char *FacePicture(int rating);
// All five, for writing them beside the page.
QStringList HtmlPictureNames();

// The text with &, <, > and " written as entities, so no text from the log can break the page.
QString HtmlEscaped(const QString &text);

// The lines of the HTML export of `dives` (indexes into the log, in output order), without their
// line ends. The page says it is UTF-8, as ExportBytes writes it.
QStringList HtmlExportLines(const AppState &state, const QList<int> &dives, bool withComments);

} // namespace pelorin
