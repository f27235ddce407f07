#pragma once

#include "core/app/version.h"
#include "core/logbook/appstate.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace pelorin {

class ExportWriter;

// The pictures the page refers to by bare name, relative to the page.
inline constexpr const char *CheckedPicture = "check.jpg";
inline constexpr const char *UncheckedPicture = "uncheck.jpg";
// The face of a rating (0 poor, 1 average, 2 good); nullptr for any other rating.
const char *FacePicture(int rating);
// All five, for writing them beside the page.
QStringList HtmlPictureNames();

// The bytes of the HTML export of `dives` (indexes into the log, in output order): UTF-8, as the
// page says, every line ended by CR LF, and every text from the log escaped.
// The credit line links the product's name to `webPage`, or names it as plain text when that is empty.
QByteArray HtmlExportBytes(const AppState &state, const QList<int> &dives, bool withComments,
                           const QString &webPage = ProductWebPage());
// The same bytes, written to `out`.
void WriteHtmlExport(ExportWriter &out, const AppState &state, const QList<int> &dives, bool withComments,
                     const QString &webPage = ProductWebPage());

} // namespace pelorin
