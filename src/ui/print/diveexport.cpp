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
    const QByteArray bytes =
        html ? HtmlExportBytes(state, dives, withComments) : TextExportBytes(state, dives, withComments);
    if (std::optional<QString> error = WriteExportFile(path, bytes))
        return error;
    return html ? WriteMissingHtmlPictures(QFileInfo(path).absolutePath()) : std::nullopt;
}

} // namespace pelorin
