// The print window and the exports on the large log (200-character comments, 1,000 entries per
// list, 5,000 profiles):
// - from the Print Preview click to the end of the preview area's first paint of page 1, as the
//   event loop delivers it, 32,000 dives against 100;
// - the memory a preview takes above the log window's, in a fresh process per size, while the
//   preview is open and after the window has closed, against the size of the log's files;
// - the text and HTML exports of 32,000 and 1,000 dives against writing the same bytes;
// - building the printed document of 1,000 dives whole, and painting one page.
// The ratios are printed last, each from figures measured in this run.
// Run: build/bench/print/bench_print

#include "core/print/exportfile.h"
#include "core/print/htmlexport.h"
#include "core/print/printeddive.h"
#include "core/print/textexport.h"
#include "core/storage/logfiles.h"
#include "support/largelog.h"
#include "support/previewmemory.h"
#include "support/ratioreporter.h"
#include "support/silentmessages.h"
#include "ui/app/filedialogs.h"
#include "ui/app/uiservices.h"
#include "ui/print/frmprint.h"
#include "ui/print/pagepainter.h"
#include "ui/print/printpreviewengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

using namespace pelorin;

namespace {

AppState &logOf(int dives)
{
    static std::map<int, std::unique_ptr<AppState>> logs;
    auto &log = logs[dives];
    if (!log) {
        log = std::make_unique<AppState>();
        static_cast<DiverLog &>(*log) = bench::LargeLog(dives);
        log->DiverName = QStringLiteral("Reef Diver");
        log->CurrentDive = 1;
    }
    return *log;
}

QList<int> allDives(const AppState &s)
{
    QList<int> dives;
    for (int k = 1; k <= s.TotalDives(); ++k)
        dives.append(k);
    return dives;
}

bench::SilentMessageBoxes messages;
QtFileDialogs fileDialogs;
UiServices services{messages, fileDialogs};

// From the Print Preview click to the end of the first paint of page 1 that the user sees.
void PreviewFirstPaint(benchmark::State &state, int dives)
{
    AppState &log = logOf(dives);
    for (auto _ : state) {
        auto window = std::make_unique<FrmPrint>(log, services);
        window->show();
        while (!window->windowHandle() || !window->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        QEventLoop loop;
        bool painted = false;
        QObject::connect(window->engine(), &PrintPreviewEngine::pagePainted, &loop, [&](int page) {
            if (page == 1) {
                painted = true;
                loop.quit();
            }
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        window->findChild<QPushButton *>(QStringLiteral("cmdPreview"))->click();
        if (!painted)
            loop.exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!painted)
            state.SkipWithError("the preview never painted page 1");
    }
}

QString exportPath(const char *name)
{
    static QTemporaryDir dir;
    return dir.filePath(QLatin1String(name));
}

void Export(benchmark::State &state, int dives, bool html)
{
    const AppState &log = logOf(dives);
    const QList<int> chosen = allDives(log);
    const QString path = exportPath(html ? "export.htm" : "export.txt");
    const auto write = [&](ExportWriter &out) {
        html ? WriteHtmlExport(out, log, chosen, true) : WriteTextExport(out, log, chosen, true);
    };
    for (auto _ : state) {
        if (WriteExportFile(path, write))
            state.SkipWithError("the export could not be written");
    }
}

// Writing the export's bytes alone, the way an export writes them.
void SameWrite(benchmark::State &state, int dives, bool html)
{
    const AppState &log = logOf(dives);
    const QByteArray bytes = html ? HtmlExportBytes(log, allDives(log), true)
                                  : TextExportBytes(log, allDives(log), true);
    const QString path = exportPath(html ? "write.htm" : "write.txt");
    for (auto _ : state) {
        if (WriteExportFile(path, bytes))
            state.SkipWithError("the file could not be written");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BuildDocument(benchmark::State &state)
{
    const AppState &log = logOf(1000);
    const QList<int> dives = allDives(log);
    const FontTextMeasure measure;
    for (auto _ : state) {
        PagedDocument doc(&measure);
        BuildPrintDocument(doc, log, dives, true);
        benchmark::DoNotOptimize(doc.pageCount());
    }
}

// One preview frame: a page painted into an image the size of a page at 100% on a 96-DPI screen.
void PaintOnePage(benchmark::State &state)
{
    const FontTextMeasure measure;
    PagedDocument doc(&measure);
    BuildPrintDocument(doc, logOf(1000), {1, 2}, true);
    QImage image(816, 1056, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintPage(painter, doc.pages().first(), QRectF(image.rect()), {});
    }
}

void reportPreviewMemory(const char *program)
{
    for (int dives : {100, 32000}) {
        QProcess child;
        child.start(QString::fromLocal8Bit(program), {QStringLiteral("--preview-memory=%1").arg(dives)});
        if (!child.waitForFinished(600000))
            continue;
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3)
            continue;
        DiverLog log = bench::LargeLog(dives);
        const LogFileBytes files = EncodeLog(log);
        qint64 fileBytes = 0;
        for (const FileBytes *f : files.all())
            fileBytes += f->bytes.size();
        const double before = figures[0].toDouble();
        const double during = figures[1].toDouble() - before;
        const double after = figures[2].toDouble() - before;
        std::printf("preview memory, %d dives (%.1f MB of files): +%.1f MB while previewing (%.2f x the files), "
                    "+%.1f MB after closing (%.2f x)\n",
                    dives, fileBytes / 1e6, during / 1e6, during / double(fileBytes), after / 1e6,
                    after / double(fileBytes));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Real font metrics need a GUI application; no screen is needed for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString memoryOption = QStringLiteral("--preview-memory=");
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(memoryOption))
            return bench::MeasurePreviewMemory(arg.mid(memoryOption.size()).toInt());
    }
    benchmark::Initialize(&argc, argv);
    for (int dives : {100, 32000}) {
        benchmark::RegisterBenchmark(("PreviewFirstPaint/" + std::to_string(dives)).c_str(), PreviewFirstPaint, dives)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (int dives : {1000, 32000}) {
        for (bool html : {false, true}) {
            const std::string kind = html ? "Html" : "Text";
            benchmark::RegisterBenchmark((kind + "Export/" + std::to_string(dives)).c_str(), Export, dives, html)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((kind + "Write/" + std::to_string(dives)).c_str(), SameWrite, dives, html)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("BuildDocument/1000", BuildDocument)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PaintOnePage", PaintOnePage)->Unit(benchmark::kMillisecond);

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A run filtered to some benchmarks leaves the memory out.
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all")
        reportPreviewMemory(argv[0]);
    for (int dives : {1000, 32000}) {
        for (const char *kind : {"Text", "Html"}) {
            const std::string n = std::to_string(dives);
            const std::string exported = std::string(kind) + "Export/" + n;
            const std::string written = std::string(kind) + "Write/" + n;
            if (const double r = reporter.ratio(exported, written); r > 0)
                std::printf("%s export of %d dives against writing its bytes: %.2f wall, %.2f CPU\n", kind, dives, r,
                            reporter.cpuRatio(exported, written));
        }
    }
    const double preview = reporter.ratio("PreviewFirstPaint/32000", "PreviewFirstPaint/100");
    if (preview > 0)
        std::printf("preview's first paint, 32000 against 100 dives: %.2f\n", preview);
    benchmark::Shutdown();
    return 0;
}
