// File > Import CSV of the log window.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/interchange/csvimport.h"
#include "core/logbook/appstate.h"
#include "ui/app/uiservices.h"

#include <QFile>

namespace pelorin {

void FormLog::ImportCsv()
{
    if (!StorePendingEdit())
        return;
    const QString title = tr("Import CSV");
    const QString path = m_services.files.openFile(this, title, {tr("CSV Files (*.csv)"), tr("Text Files (*.txt)")},
                                                   QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_services.messages.show(this, tr("The file %1 could not be read: %2").arg(path, file.errorString()), title,
                                 MessageStyle::Exclamation);
        return;
    }
    // As for UDDF: texts the log files cannot hold are named before the dives are added.
    bool cancelled = false;
    const CsvImport result = m_document->ImportCsv(
        file.readAll(), [&](const ImportReport &r) { return AcceptImport(r, title, cancelled); });
    if (!cancelled)
        ShowImportReport(result.report, result.firstAdded, title);
}

} // namespace pelorin
