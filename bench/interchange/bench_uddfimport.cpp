// The imports against reading the same bytes plainly, on the benchmarks' large log: the UDDF import
// (reading the file and adding its dives to a new log) against a QXmlStreamReader pass, the CSV
// import (decoding, parsing and adding) against reading its lines as text. UDDF carries dated dives
// only, so every dive of that log is given a calendar date first.

#include "core/interchange/csvexport.h"
#include "core/interchange/csvimport.h"
#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/interchange/uddfwriter.h"
#include "core/storage/logfiles.h"
#include "support/largelog.h"
#include "support/ratioreporter.h"

#include <QBuffer>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

using namespace pelorin;

namespace {

// Built on the first call and kept for the whole run, so both formats are written from the same
// dives. The size lines in main reach it too, even when a filter leaves out every benchmark.
const AppState &datedLog()
{
    static const AppState log = [] {
        AppState log;
        static_cast<DiverLog &>(log) = bench::LargeLog();
        // Dives are numbered from 1, so entry 0 is left as it came.
        for (int i = 1; i <= log.TotalDives(); ++i) {
            auto &a = log.Dives[i].AData;
            // Days stop at 28, so each date exists in whatever month it falls. Dive 100 gets month
            // 5, day 17, year 2000 and entry time 4:40; its second time is one hour later, 5:40,
            // and wraps past midnight when the first hour is 23.
            a = {qint16(1 + i % 12), qint16(1 + i % 28),   qint16(1960 + i % 60), qint16(i % 24),
                 qint16(i % 60),     qint16((i + 1) % 24), qint16(i % 60)};
        }
        return log;
    }();
    return log;
}

const QByteArray &fileBytes()
{
    // The fixed export time keeps the clock out of the file's content.
    static const QByteArray bytes = WriteUddf(datedLog(), QDateTime(QDate(2026, 1, 1), QTime(0, 0))).bytes;
    return bytes;
}

const QByteArray &csvBytes()
{
    static const QByteArray bytes = CsvExportBytes(datedLog());
    return bytes;
}

void PlainXmlPass(benchmark::State &state)
{
    // Taken before the loop, so that making the file is not timed.
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        QXmlStreamReader xml(bytes);
        qsizetype text = 0;
        while (!xml.atEnd()) {
            // Adding up the text lengths gives the pass a result that depends on the whole file;
            // atEnd() also ends the loop on a parse error.
            if (xml.readNext() == QXmlStreamReader::Characters)
                text += xml.text().size();
        }
        benchmark::DoNotOptimize(text);
    }
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

void ImportUddfFile(benchmark::State &state)
{
    const QByteArray &bytes = fileBytes();
    for (auto _ : state) {
        state.PauseTiming();
        DiverLog log;
        // Each iteration needs a new log: a second import into the same one would meet the dives
        // of the first.
        CreateDefaultLog(log);
        QBuffer buffer;
        // QBuffer accepts new data only while it is closed, so this comes before open().
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        state.ResumeTiming();
        const auto read = ReadUddf(buffer);
        // std::get throws if the reading gave anything but a UddfFile, which ends the run instead
        // of timing a failed read.
        benchmark::DoNotOptimize(ImportUddf(log, UnitSystem::Imperial, std::get<UddfFile>(read)).added);
    }
}

void PlainLineRead(benchmark::State &state)
{
    const QByteArray &bytes = csvBytes();
    for (auto _ : state) {
        QTextStream in(bytes);
        QString line;
        qsizetype text = 0;
        // One QString is reused for all lines.
        while (in.readLineInto(&line))
            text += line.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

void ImportCsvFile(benchmark::State &state)
{
    const QByteArray &bytes = csvBytes();
    for (auto _ : state) {
        state.PauseTiming();
        DiverLog log;
        CreateDefaultLog(log);
        state.ResumeTiming();
        // Takes the raw bytes, so decoding falls inside the timed part.
        benchmark::DoNotOptimize(ImportCsv(log, UnitSystem::Imperial, bytes).added);
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("PlainXmlPass/32000", PlainXmlPass)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportUddf/32000", ImportUddfFile)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainLineRead/32000", PlainLineRead)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportCsv/32000", ImportCsvFile)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("UDDF file of the large log: %.1f MB\n", double(fileBytes().size()) / 1e6);
    // The names must match the registered ones exactly; a ratio that is not above zero prints
    // nothing.
    if (const double r = reporter.ratio("ImportUddf/32000", "PlainXmlPass/32000"); r > 0)
        std::printf("UDDF import against a plain QXmlStreamReader pass, 32000 dives: %.2f\n", r);
    std::printf("CSV file of the large log: %.1f MB\n", double(csvBytes().size()) / 1e6);
    if (const double r = reporter.ratio("ImportCsv/32000", "PlainLineRead/32000"); r > 0)
        std::printf("CSV import against reading its lines, 32000 dives: %.2f\n", r);
    benchmark::Shutdown();
    return 0;
}
