#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace pelorin {

// The print window's questions to the desktop, behind a seam so that tests can answer them:
// which printer (or PDF file) to print on, and where to write an export file.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Lets the user choose the printer and its settings; false when the user cancelled.
    virtual bool setUpPrinter(QWidget *parent, QPrinter &printer) = 0;
    // The full path of the export file, offering `suggestedPath`; empty when the user cancelled.
    virtual QString chooseExportFile(QWidget *parent, const QString &title, const QString &filter,
                                     const QString &suggestedPath) = 0;
};

// The real ones: the platform's print dialog (which offers printing to a PDF file) and the
// save-file dialog.
class QtPrintDialogs final : public PrintDialogs {
public:
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;
    QString chooseExportFile(QWidget *parent, const QString &title, const QString &filter,
                             const QString &suggestedPath) override;
};

// One QtPrintDialogs for the whole program.
PrintDialogs &DesktopPrintDialogs();

} // namespace pelorin
