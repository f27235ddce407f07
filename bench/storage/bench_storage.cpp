// LoadLog and SaveLog of a large log beside a plain read and an atomic write of the same bytes.
// The last line printed is the ratio (load + save) / (read + write), measured in this run.

#include "core/storage/logfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

using namespace pelorin;

namespace {

const DiverFiles Files{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};

QStringList names() { return {Files.LogFile, Files.LocationFile, Files.TypeFile, Files.BuddyFile, Files.GearFile, Files.ProfileFile}; }

// 32,000 dives with 200-character comments, 1,000 entries per list, 5,000 profiles all in use.
DiverLog generatedLog()
{
    DiverLog log;
    auto text = [](int i, int length) {
        QString s = QStringLiteral("Entry %1 é € ").arg(i);
        while (s.size() < length)
            s += QStringLiteral("lorem ipsum ");
        return s.left(length);
    };
    for (int i = 0; i < 1000; ++i) {
        log.Locations.append({text(i, 20), text(i, 60), QStringLiteral("map%1.bmp").arg(i)});
        log.DiveTypes.append({text(i, 12), text(i, 40)});
        log.Buddies.append({text(i, 12), text(i, 40)});
        log.GearList.append({text(i, 12), text(i, 40)});
    }
    for (int p = 1; p <= 5000; ++p) {
        ProfileRecord r;
        for (int k = 0; k < 20; ++k) {
            r.Times[k] = qint16(k * 3);
            r.Depths[k] = qint16((k * 7 + p) % 40);
        }
        for (int t = 0; t < 5; ++t)
            r.Texts[t] = text(p + t, 8);
        log.Profiles.append(r);
    }
    for (int i = 1; i <= 32000; ++i) {
        DiveRecord d;
        for (int a = 0; a < ADataCount; ++a)
            d.AData[a] = qint16(i + a);
        for (int b = 0; b < BDataCount; ++b)
            d.BData[b] = qint16(i * b);
        d.CData = {qint16(i % 1000), qint16((i / 3) % 1000), qint16((i / 7) % 1000), qint16((i / 11) % 1000)};
        d.Comments = text(i, 200);
        d.EData[i % EDataCount] = 1;
        d.Rating = qint16(i % 3);
        d.ProfileIndex = qint16((i - 1) % 5000 + 1);
        log.Dives.append(d);
    }
    return log;
}

struct Fixture {
    QTemporaryDir dir;
    DiverLog log = generatedLog();
    QList<QByteArray> contents; // the six files as SaveLog wrote them
    qint64 totalBytes = 0;

    Fixture()
    {
        DiverLog copy = log;
        if (SaveLog(DataFolder(dir.path()), Files, copy))
            std::abort();
        for (const QString &name : names()) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            contents.append(f.readAll());
            totalBytes += contents.last().size();
        }
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadLog(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        DiverLog log;
        benchmark::DoNotOptimize(LoadLog(DataFolder(f.dir.path()), Files, log));
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

void BM_SaveLog(benchmark::State &state)
{
    Fixture &f = fixture();
    DiverLog log = f.log;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLog(DataFolder(f.dir.path()), Files, log));
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

// Every save changes all six files, as the first save of a day's edits might: alternates between the
// log and a copy that differs in each file, so nothing is skipped as unchanged.
void BM_SaveLogChanged(benchmark::State &state)
{
    Fixture &f = fixture();
    DiverLog logs[2] = {f.log, f.log};
    DiverLog &other = logs[1];
    other.Dives[1].Comments += QStringLiteral("!");
    other.Locations[0].Notes += QStringLiteral("!");
    other.DiveTypes[0].Notes += QStringLiteral("!");
    other.Buddies[0].Notes += QStringLiteral("!");
    other.GearList[0].Notes += QStringLiteral("!");
    other.Profiles[1].Texts[0] += QStringLiteral("!");
    int turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLog(DataFolder(f.dir.path()), Files, logs[++turn % 2]));
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

void BM_PlainRead(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        for (const QString &name : names()) {
            QFile file(f.dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

void BM_AtomicWrite(benchmark::State &state)
{
    Fixture &f = fixture();
    const QStringList files = names();
    for (auto _ : state) {
        for (int i = 0; i < files.size(); ++i) {
            QSaveFile file(f.dir.filePath(files[i] + ".plain"));
            file.open(QIODevice::WriteOnly);
            file.write(f.contents[i]);
            benchmark::DoNotOptimize(file.commit());
        }
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

BENCHMARK(BM_LoadLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLogChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's mean real time so the ratio can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    std::set<std::string> fromMean;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The mean over repetitions when there are several, else the one run.
        for (const Run &run : runs) {
            const std::string &name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
                seconds[name] = run.GetAdjustedRealTime(), fromMean.insert(name);
            else if (run.run_type == Run::RT_Iteration && !fromMean.count(name))
                seconds[name] = run.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto &s = reporter.seconds;
    if (s.count("BM_LoadLog") && s.count("BM_SaveLog") && s.count("BM_PlainRead") && s.count("BM_AtomicWrite")) {
        std::printf("log of %lld bytes: (load + save) / (read + write) = %.2f\n",
                    static_cast<long long>(fixture().totalBytes),
                    (s["BM_LoadLog"] + s["BM_SaveLog"]) / (s["BM_PlainRead"] + s["BM_AtomicWrite"]));
    }
    benchmark::Shutdown();
    return 0;
}
