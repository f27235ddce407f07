// File > Import UDDF and Export UDDF of the log window.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/interchange/importreport.h"
#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/interchange/uddfwriter.h"
#include "ui/app/uiservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace pelorin {

namespace {

QStringList UddfFilters() { return {QCoreApplication::translate("pelorin::FormLog", "UDDF Files (*.uddf)")}; }

} // namespace

void FormLog::ExportUddf()
{
    // The export writes from the state, so an edit still in its box must be stored first or the
    // file would lack it.
    if (!StorePendingEdit())
        return;
    const QString path = m_services.files.saveFile(this, tr("Export UDDF"), UddfFilters(), QStringLiteral("uddf"));
    if (path.isEmpty())
        return;
    const QString title = tr("Export UDDF");
    const UddfExport out = WriteUddfFile(path, m_state, QDateTime::currentDateTime());
    if (out.error) {
        m_services.messages.show(this, tr("The file %1 could not be written: %2").arg(path, *out.error), title,
                                 MessageStyle::Exclamation);
        return;
    }
    // Only exactly 1 takes the singular: 0 gives "0 dives were exported." and 12 gives "12 dives
    // were exported." The dives left out are named in the same message, after a space.
    QString text = out.written == 1 ? tr("1 dive was exported.") : tr("%1 dives were exported.").arg(out.written);
    if (out.leftOut > 0)
        text += u' ' + LeftOutText(out);
    m_services.messages.show(this, text, title, MessageStyle::Information);
}

// Called by the document during the import, before the dives are added. The flag is written only
// when the question is asked, so the caller has to start it at false. Any answer other than
// Continue stops the import.
bool FormLog::AcceptImport(const ImportReport &report, const QString &title, bool &cancelled)
{
    if (report.unstorable.isEmpty())
        return true;
    cancelled = m_services.messages.show(
                    this, UnstorableWarning(report.unstorable, tr("read")) + tr("\n\nContinue the import?"), title,
                    MessageStyle::ContinueOrCancel)
                != MessageAnswer::Continue;
    return !cancelled;
}

void FormLog::ShowImportReport(const ImportReport &report, int firstAdded, const QString &title)
{
    if (report.refusal) {
        m_services.messages.show(this, report.text(), title, MessageStyle::Exclamation);
        return;
    }
    QString text = report.text();
    // With nothing added, the tables are as before, so there is no refresh and no save, only the
    // report.
    if (report.added > 0) {
        // The new dives, sites and lists are shown from the tables afresh.
        m_totals.invalidateAll();
        m_combosFilled = false;
        FillCombos();
        // The dive bar clamps values to its maximum, so the count is raised before the move. With
        // 40 dives and 3 imported, the first new one is 41, which a maximum of 40 would turn back
        // into 40.
        setDiveCount();
        SaveLog();
        GoToDive(firstAdded);
        text += tr("\nEntry > Undo takes the import back.");
    }
    m_services.messages.show(this, text, title, MessageStyle::Information);
}

void FormLog::ImportUddf()
{
    if (!StorePendingEdit())
        return;
    const QString path = m_services.files.openFile(this, tr("Import UDDF"), UddfFilters(), QStringLiteral("uddf"));
    if (path.isEmpty())
        return;
    const QString title = tr("Import UDDF");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_services.messages.show(this, tr("The file %1 could not be read: %2").arg(path, file.errorString()), title,
                                 MessageStyle::Exclamation);
        return;
    }
    // The file is read completely before the document is touched, so an error here leaves the log
    // as it was.
    const std::variant<UddfFile, UddfError> read = ReadUddf(file);
    if (const UddfError *error = std::get_if<UddfError>(&read)) {
        m_services.messages.show(this, error->message() + tr(". Nothing was added."), title, MessageStyle::Exclamation);
        return;
    }
    // Texts the log files cannot hold are named before the dives are added, and the diver may stop.
    bool cancelled = false;
    // The title and the flag are captured by reference, which holds because the callback is used
    // while both are still in scope.
    const UddfImport result = m_document->ImportUddf(
        std::get<UddfFile>(read), [&](const ImportReport &r) { return AcceptImport(r, title, cancelled); });
    // A diver who just chose to stop gets no report. A refusal by the import itself leaves the
    // flag false and is still shown.
    if (!cancelled)
        ShowImportReport(result.report, result.firstAdded, title);
}

} // namespace pelorin
