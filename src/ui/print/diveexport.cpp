/*
 * Writes the dives to one file as HTML or plain text, and returns the error if that fails.
 */
#include "ui/print/diveexport.h"

#include "core/print/exportfile.h"
#include "core/print/htmlexport.h"
#include "core/print/textexport.h"
#include "ui/print/exportpictures.h"

#include <QFileInfo>

namespace pelorin {

std::optional<QString> WriteDiveExport(const AppState &state, const QList<int> &dives, bool html, bool withComments,
                                       const QString &path)
{
    const auto write = [&](ExportWriter &out) {
        html ? WriteHtmlExport(out, state, dives, withComments) : WriteTextExport(out, state, dives, withComments);
    };
    if (std::optional<QString> error = WriteExportFile(path, write))
        return error;
    // Reached only once the file is written; the pictures go into that file's own folder, and text
    // needs none.
    return html ? WriteMissingHtmlPictures(QFileInfo(path).absolutePath()) : std::nullopt;
}

} // namespace pelorin
