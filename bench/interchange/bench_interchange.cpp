// UDDF export, reading and import, and the CSV export, of a generated log of 32,000 dives with
// 200-character comments, 1,000 sites and buddies, and a 30-point profile on every tenth dive.
// Then the two exports as they write files, streamed, on bench/support/largelog.h's log (with a
// calendar date on every dive), each
// against writing the same bytes the same way (temporary file, sync, rename), with the ratios and
// the memory the streamed exports take above the log's, in a process of their own.
// Run: build/bench/interchange/bench_interchange

#include "core/interchange/csvexport.h"
#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/interchange/uddfwriter.h"
#include "core/print/exportfile.h"
#include "core/storage/logfiles.h"
#include "support/largelog.h"
#include "support/ratioreporter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <benchmark/benchmark.h>

using namespace pelorin;

namespace {

AppState generatedLog()
{
    AppState log;
    log.DiverName = QStringLiteral("Bench Diver");
    for (int i = 0; i < 1000; ++i) {
        log.Locations.append({QStringLiteral("Site %1").arg(i), QStringLiteral("Notes of site %1").arg(i), QString()});
        log.Buddies.append({QStringLiteral("Buddy %1").arg(i), QString()});
    }
    log.DiveTypes = {{QStringLiteral("Reef"), {}}, {QStringLiteral("Night"), {}}};
    log.GearList = {{QStringLiteral("Wet"), {}}, {QStringLiteral("Dry"), {}}};
    for (int i = 1; i <= 32000; ++i) {
        DiveRecord d;
        d.AData = {qint16(1 + i % 12), qint16(1 + i % 28),   qint16(1960 + i % 60), qint16(i % 24),
                   qint16(i % 60),     qint16((i + 1) % 24), qint16(i % 60)};
        d.BData = {qint16(2500 + i % 900), qint16(i % 900), qint16(60 + i % 50), qint16(i % 90),
                   qint16(i % 130),        qint16(i % 30),  qint16(40 + i % 50), qint16(40 + i % 40),
                   qint16(38 + i % 40),    qint16(i % 200)};
        d.CData = {qint16(i % 1000), qint16(i % 2), qint16(i % 1000), qint16(i % 2)};
        d.EData[i % EDataCount] = 1;
        d.Rating = qint16(i % 3);
        QString text = QStringLiteral("Dive %1: reef drift, ").arg(i);
        while (text.size() < 200)
            text += QStringLiteral("lorem ipsum dolor ");
        d.Comments = text.left(200);
        if (i % 10 == 0) {
            ProfileRecord p;
            for (int k = 1; k <= 30; ++k) {
                p.Times[k] = qint16(2 * k);
                p.Depths[k] = qint16(k < 25 ? 60 : 15);
            }
            log.Profiles.append(p);
            d.ProfileIndex = qint16(log.Profiles.size() - 1);
        }
        log.Dives.append(d);
    }
    return log;
}

const AppState &sampleLog()
{
    static const AppState log = generatedLog();
    return log;
}

UddfFile readBack(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return std::get<UddfFile>(ReadUddf(buffer));
}

void BM_ExportUddf(benchmark::State &state)
{
    const QDateTime when(QDate(2026, 1, 1), QTime(0, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteUddf(sampleLog(), when).bytes.size());
}

void BM_ReadUddf(benchmark::State &state)
{
    const QByteArray bytes = WriteUddf(sampleLog(), QDateTime(QDate(2026, 1, 1), QTime(0, 0))).bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(readBack(bytes).dives.size());
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

void BM_ImportUddf(benchmark::State &state)
{
    const UddfFile file = readBack(WriteUddf(sampleLog(), QDateTime(QDate(2026, 1, 1), QTime(0, 0))).bytes);
    for (auto _ : state) {
        state.PauseTiming();
        DiverLog log;
        CreateDefaultLog(log);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ImportUddf(log, UnitSystem::Imperial, file).added);
    }
}

void BM_ExportCsv(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CsvExportBytes(sampleLog()).size());
}

const AppState &largeLog()
{
    static const AppState log = [] {
        AppState s;
        static_cast<DiverLog &>(s) = bench::LargeLog(32000);
        s.DiverName = QStringLiteral("Reef Diver");
        // The large log's dates are mostly not calendar days, which the UDDF export leaves out:
        // give every dive one, so that both exports write every dive.
        for (int i = 1; i < s.Dives.size(); ++i) {
            auto &a = s.Dives[i].AData;
            a[Month] = qint16(1 + i % 12);
            a[Day] = qint16(1 + i % 28);
            a[Year] = qint16(1960 + i % 60);
            a[EntryHour] = qint16(i % 24);
            a[EntryMinute] = qint16(i % 60);
        }
        return s;
    }();
    return log;
}

QString exportPath(const char *name)
{
    static QTemporaryDir dir;
    return dir.filePath(QLatin1String(name));
}

const QDateTime When(QDate(2026, 1, 1), QTime(0, 0));

// The exports as File > Export UDDF and --export-csv write them: streamed into the file.
void UddfExportFile(benchmark::State &state)
{
    const QString path = exportPath("export.uddf");
    for (auto _ : state) {
        if (WriteUddfFile(path, largeLog(), When).error)
            state.SkipWithError("the export could not be written");
    }
}

void CsvFile(benchmark::State &state)
{
    const QString path = exportPath("export.csv");
    const auto write = [](ExportWriter &out) { WriteCsvExport(out, largeLog()); };
    for (auto _ : state) {
        if (WriteExportFile(path, write))
            state.SkipWithError("the export could not be written");
    }
}

// Writing the export's bytes alone, the way an export writes them.
void SameWrite(benchmark::State &state, bool uddf)
{
    const QByteArray bytes = uddf ? WriteUddf(largeLog(), When).bytes : CsvExportBytes(largeLog());
    const QString path = exportPath(uddf ? "write.uddf" : "write.csv");
    for (auto _ : state) {
        if (WriteExportFile(path, bytes))
            state.SkipWithError("the file could not be written");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

// The highest resident memory of this process so far, in bytes.
double peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    }
    return 0;
}

// In a process of its own: the large log, then one streamed export; prints the peak memory before
// and after it, and the file's size.
int measureExportMemory(const QString &kind)
{
    const AppState &log = largeLog();
    const double before = peakMemory();
    const QString path = exportPath("memory.out");
    if (kind == u"uddf")
        WriteUddfFile(path, log, When);
    else
        WriteExportFile(path, [&log](ExportWriter &out) { WriteCsvExport(out, log); });
    std::printf("%.0f %.0f %lld\n", before, peakMemory(), QFile(path).size());
    return 0;
}

void reportExportMemory(const char *program)
{
    for (const char *kind : {"uddf", "csv"}) {
        QProcess child;
        child.start(QString::fromLocal8Bit(program), {QStringLiteral("--export-memory=%1").arg(QLatin1String(kind))});
        if (!child.waitForFinished(600000))
            continue;
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3)
            continue;
        std::printf("%s export of 32000 dives (a %.1f MB file): peak memory +%.1f MB above the log's\n", kind,
                    figures[2].toDouble() / 1e6, (figures[1].toDouble() - figures[0].toDouble()) / 1e6);
    }
}

} // namespace

BENCHMARK(BM_ExportUddf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUddf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportUddf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString memoryOption = QStringLiteral("--export-memory=");
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(memoryOption))
            return measureExportMemory(arg.mid(memoryOption.size()));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("UddfFile/32000", UddfExportFile)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("UddfWrite/32000", SameWrite, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CsvFile/32000", CsvFile)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CsvWrite/32000", SameWrite, false)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *kind : {"Uddf", "Csv"}) {
        const std::string exported = std::string(kind) + "File/32000";
        const std::string written = std::string(kind) + "Write/32000";
        if (const double r = reporter.ratio(exported, written); r > 0)
            std::printf("%s export of 32000 dives against writing its bytes: %.2f wall, %.2f CPU\n", kind, r,
                        reporter.cpuRatio(exported, written));
    }
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all")
        reportExportMemory(argv[0]);
    benchmark::Shutdown();
    return 0;
}
