/*
 * Asks the user for the printer and the export path with modal Qt dialogs, and turns a cancelled
 * one into false or an empty string for the caller.
 */
#include "ui/print/printdialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace pelorin {

bool QtPrintDialogs::setUpPrinter(QWidget *parent, QPrinter &printer)
{
    // The dialog works on the caller's own printer object, so the accepted settings need no
    // copying back.
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

QString QtPrintDialogs::chooseExportFile(QWidget *parent, const QString &title, const QString &filter,
                                         const QString &suggestedPath)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // A name typed without a suffix gets that of the suggested path: with log.pdf suggested, trip
    // becomes trip.pdf.
    dialog.setDefaultSuffix(QFileInfo(suggestedPath).suffix());
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

PrintDialogs &DesktopPrintDialogs()
{
    static QtPrintDialogs dialogs;
    return dialogs;
}

} // namespace pelorin
