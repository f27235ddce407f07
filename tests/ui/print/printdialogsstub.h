#pragma once

// Answers the print window's questions: the printer becomes a PDF file, and export files go
// where the test says.

#include "ui/print/printdialogs.h"

#include <QPrinter>
#include <QProcess>
#include <QQueue>
#include <QStandardPaths>
#include <QStringList>

#include <functional>

namespace pelorin::test {

class StubPrintDialogs final : public PrintDialogs {
public:
    QString pdfPath; // empty: the print dialog is cancelled
    int printerQuestions = 0;
    QStringList suggested;   // the paths offered for export files
    QQueue<QString> answers; // the chosen export paths; empty: cancelled
    std::function<void()> whenAskedForThePrinter;

    bool setUpPrinter(QWidget *, QPrinter &printer) override
    {
        ++printerQuestions;
        if (whenAskedForThePrinter)
            whenAskedForThePrinter();
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }
    QString chooseExportFile(QWidget *, const QString &, const QString &, const QString &suggestedPath) override
    {
        suggested << suggestedPath;
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
};

// The text of a PDF file through pdftotext; a null string when pdftotext is not installed.
inline QString PdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace pelorin::test
