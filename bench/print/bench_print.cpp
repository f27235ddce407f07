// Building the printed document and the text and HTML exports of a 1,000-dive log.
// Run: build/bench/print/bench_print

#include "core/print/exportfile.h"
#include "core/print/htmlexport.h"
#include "core/print/printeddive.h"
#include "core/print/textexport.h"
#include "ui/print/pagepainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace pelorin;

namespace {

AppState bigLog(int dives)
{
    AppState s;
    s.DiverName = QStringLiteral("Reef Diver");
    for (int i = 0; i < 20; ++i) {
        s.Locations.append({QStringLiteral("Site %1").arg(i), {}, {}});
        s.DiveTypes.append({QStringLiteral("Type %1").arg(i), {}});
        s.Buddies.append({QStringLiteral("Buddy %1").arg(i), {}});
        s.GearList.append({QStringLiteral("Gear %1").arg(i), {}});
    }
    for (int i = 1; i <= dives; ++i) {
        DiveRecord d;
        d.AData = {qint16(1 + i % 12), qint16(1 + i % 28), 2001, 9, qint16(i % 60), 10, 5};
        d.BData = {3000, 500, 80, qint16(30 + i % 30), qint16(10 + i % 20), 12, 25, 24, 20, 60};
        d.CData = {qint16(i % 20), qint16(i % 20), qint16(i % 20), qint16(i % 20)};
        d.EData[i % 8] = 1;
        d.Rating = qint16(i % 3);
        d.Comments = QStringLiteral("A fine dive along the wall & back; number %1.\r\nSecond line.").arg(i);
        s.Dives.append(d);
    }
    return s;
}

QList<int> allDives(const AppState &s)
{
    QList<int> dives;
    for (int k = 1; k <= s.TotalDives(); ++k)
        dives.append(k);
    return dives;
}

const AppState &log1000()
{
    static const AppState s = bigLog(1000);
    return s;
}

void BM_BuildDocumentEstimatedFonts(benchmark::State &state)
{
    const QList<int> dives = allDives(log1000());
    for (auto _ : state) {
        PagedDocument doc;
        BuildPrintDocument(doc, log1000(), dives, true);
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_BuildDocumentEstimatedFonts)->Unit(benchmark::kMillisecond);

void BM_BuildDocumentRealFonts(benchmark::State &state)
{
    const QList<int> dives = allDives(log1000());
    const FontTextMeasure measure;
    for (auto _ : state) {
        PagedDocument doc(&measure);
        BuildPrintDocument(doc, log1000(), dives, true);
        benchmark::DoNotOptimize(doc.pageCount());
    }
}
BENCHMARK(BM_BuildDocumentRealFonts)->Unit(benchmark::kMillisecond);

// One preview frame: a page painted into an image the size of a page at 100% on a 96-DPI screen.
void BM_PaintOnePage(benchmark::State &state)
{
    const FontTextMeasure measure;
    PagedDocument doc(&measure);
    BuildPrintDocument(doc, log1000(), {1, 2}, true);
    QImage image(816, 1056, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintPage(painter, doc.pages().first(), QRectF(image.rect()), {});
    }
}
BENCHMARK(BM_PaintOnePage)->Unit(benchmark::kMillisecond);

void BM_TextExport(benchmark::State &state)
{
    const QList<int> dives = allDives(log1000());
    for (auto _ : state)
        benchmark::DoNotOptimize(TextExportBytes(log1000(), dives, true).size());
}
BENCHMARK(BM_TextExport)->Unit(benchmark::kMillisecond);

void BM_HtmlExport(benchmark::State &state)
{
    const QList<int> dives = allDives(log1000());
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlExportBytes(log1000(), dives, true).size());
}
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Real font metrics need a GUI application; no screen is needed for them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
