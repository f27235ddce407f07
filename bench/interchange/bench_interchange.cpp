// UDDF export, reading and import, and the CSV export, of a generated log of 32,000 dives with
// 200-character comments, 1,000 sites and buddies, and a 30-point profile on every tenth dive.

#include "core/interchange/csvexport.h"
#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/interchange/uddfwriter.h"
#include "core/storage/logfiles.h"

#include <QBuffer>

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
        d.AData = {qint16(1 + i % 12), qint16(1 + i % 28), qint16(1960 + i % 60), qint16(i % 24), qint16(i % 60),
                   qint16((i + 1) % 24), qint16(i % 60)};
        d.BData = {qint16(2500 + i % 900), qint16(i % 900), qint16(60 + i % 50), qint16(i % 90), qint16(i % 130),
                   qint16(i % 30), qint16(40 + i % 50), qint16(40 + i % 40), qint16(38 + i % 40), qint16(i % 200)};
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

} // namespace

BENCHMARK(BM_ExportUddf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUddf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportUddf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
