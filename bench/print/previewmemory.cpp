// The memory of a preview, measured in a process of its own (bench_print --preview-memory=N).

#include "support/previewmemory.h"
#include "support/largelog.h"
#include "support/logwindow.h"
#include "ui/print/frmprint.h"
#include "ui/print/printpreviewengine.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace pelorin::bench {

namespace {

// The resident memory of this process in bytes.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

// In a process of its own: the log window on `dives` dives, then the print window's preview,
// laid out to its end while the event loop runs, then the window closed. Prints the resident
// memory before, at its highest while previewing, and after.
int MeasurePreviewMemory(int dives)
{
    bench::LogWindow logWindow(bench::LargeLog(dives));
    logWindow.form->show();
    QCoreApplication::processEvents();
    const qint64 before = residentBytes();
    qint64 highest = before;
    {
        FrmPrint window(logWindow.state, logWindow.services);
        window.show();
        window.findChild<QPushButton *>(QStringLiteral("cmdPreview"))->click();
        PrintPreviewEngine *engine = window.engine();
        while (!engine->isLayoutComplete()) {
            QCoreApplication::processEvents();
            highest = std::max(highest, residentBytes());
        }
        // Then the user looks at a few pages here and there.
        for (int page : {2, engine->pageCount() / 2, engine->pageCount(), 1}) {
            engine->setShownPage(page);
            engine->viewport()->repaint();
            highest = std::max(highest, residentBytes());
        }
    }
    QCoreApplication::processEvents();
    const qint64 after = residentBytes();
    std::printf("%lld %lld %lld\n", static_cast<long long>(before), static_cast<long long>(highest),
                static_cast<long long>(after));
    return 0;
}

} // namespace pelorin::bench
