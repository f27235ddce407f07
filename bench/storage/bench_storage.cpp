// LoadLog and SaveLog of a large log beside a plain read of the same files and a write of the same
// bytes the way SaveLog writes them (temporary files, syncs, journal, renames), on the disk and on
// tmpfs. The last lines printed are the ratios (load + save) / (read + write) in wall and CPU time,
// measured in this run. DecodeLog, EncodeLog and FreeLog time the coding and the freeing of a
// loaded log alone.

#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"
#include "support/largelog.h"
#include "support/ratioreporter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace pelorin;

namespace {

const DiverFiles Files{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};

QStringList names()
{
    return {Files.LogFile, Files.LocationFile, Files.TypeFile, Files.BuddyFile, Files.GearFile, Files.ProfileFile};
}

// The same log with a text typed into in each of its six files, so that a save alternating
// between the two writes all six every time.
DiverLog changedLog(DiverLog log)
{
    log.Dives[1].Comments += u'x';
    log.Locations[0].Name += u'x';
    log.DiveTypes[0].Name += u'x';
    log.Buddies[0].Name += u'x';
    log.GearList[0].Name += u'x';
    log.Profiles[1].Texts[0] += u'x';
    return log;
}

QList<FileToSave> encoded(DiverLog log)
{
    const LogFileBytes bytes = EncodeLog(log);
    QList<FileToSave> files;
    const QStringList n = names();
    const auto all = bytes.all();
    for (int i = 0; i < 6; ++i)
        files.append({n[i], all[i]->bytes});
    return files;
}

// A data folder in one place (the disk, or memory where no sync hides the coding cost), holding
// the log as SaveLog wrote it.
struct Fixture {
    QTemporaryDir dir;
    DiverLog logs[2];
    QList<FileToSave> bytes[2]; // the six files of each log, as SaveLog writes them
    qint64 totalBytes = 0;

    explicit Fixture(const QString &place) : dir(QDir(place).filePath(QStringLiteral("pelorin-bench-XXXXXX")))
    {
        logs[0] = bench::LargeLog();
        logs[1] = changedLog(logs[0]);
        bytes[0] = encoded(logs[0]);
        bytes[1] = encoded(logs[1]);
        DiverLog copy = logs[0];
        if (!dir.isValid() || SaveLog(DataFolder(dir.path()), Files, copy))
            std::abort();
        for (const FileToSave &f : bytes[0])
            totalBytes += f.bytes.size();
    }
};

Fixture &fixture(const QString &place)
{
    static std::map<QString, std::unique_ptr<Fixture>> fixtures;
    auto &f = fixtures[place];
    if (!f)
        f = std::make_unique<Fixture>(place);
    return *f;
}

// Letting go of a loaded log is its owner's business, at the next load or at exit: it is timed
// on its own (FreeLog), not as part of the load.
void dropUntimed(benchmark::State &state, std::unique_ptr<DiverLog> &log)
{
    state.PauseTiming();
    log.reset();
    state.ResumeTiming();
}

void LoadLogBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    for (auto _ : state) {
        auto log = std::make_unique<DiverLog>();
        benchmark::DoNotOptimize(LoadLog(DataFolder(f.dir.path()), Files, *log));
        dropUntimed(state, log);
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

// Each save changes all six files: the log alternates between its two versions.
void SaveLogBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    DiverLog logs[2] = {f.logs[1], f.logs[0]};
    int next = 0;
    for (auto _ : state) {
        if (SaveLog(DataFolder(f.dir.path()), Files, logs[next]))
            state.SkipWithError("SaveLog failed");
        next = 1 - next;
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

// A save that finds every file as it is (an exit without edits): encoded, compared, not written.
void UnchangedSaveBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    DiverLog log = f.logs[0];
    SaveLog(DataFolder(f.dir.path()), Files, log);
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLog(DataFolder(f.dir.path()), Files, log));
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

// The coding alone, without the disk: the six files' bytes decoded from memory, and the log
// encoded into them. They show what of LoadLog and SaveLog is the coding.
void DecodeLogBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    const LogFileBytes bytes = EncodeLog(f.logs[0]);
    for (auto _ : state) {
        auto log = std::make_unique<DiverLog>();
        benchmark::DoNotOptimize(DecodeLog(bytes, Files, *log));
        dropUntimed(state, log);
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

// Freeing a loaded log: one block for each of its texts.
void FreeLogBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    const LogFileBytes bytes = EncodeLog(f.logs[0]);
    for (auto _ : state) {
        state.PauseTiming();
        auto log = std::make_unique<DiverLog>();
        DecodeLog(bytes, Files, *log);
        state.ResumeTiming();
        log.reset();
    }
}

void EncodeLogBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeLog(f.logs[0]));
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

void PlainReadBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    for (auto _ : state) {
        for (const QString &name : names()) {
            QFile file(f.dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

// The bytes SaveLog writes, saved the way it saves them, alternating as SaveLogBench does.
void SameWriteBench(benchmark::State &state, const QString &place)
{
    Fixture &f = fixture(place);
    int next = 1;
    for (auto _ : state) {
        if (SaveFilesTogether(DataFolder(f.dir.path()), f.bytes[next]))
            state.SkipWithError("SaveFilesTogether failed");
        next = 1 - next;
    }
    state.SetBytesProcessed(state.iterations() * f.totalBytes);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The disk (the temporary folder), and memory (tmpfs), where a sync costs nothing.
    const std::pair<const char *, QString> places[] = {{"disk", QDir::tempPath()},
                                                       {"tmpfs", QStringLiteral("/dev/shm")}};
    using Bench = void (*)(benchmark::State &, const QString &);
    const std::pair<const char *, Bench> kinds[] = {{"LoadLog", LoadLogBench},
                                                    {"SaveLog", SaveLogBench},
                                                    {"PlainRead", PlainReadBench},
                                                    {"SameWrite", SameWriteBench}};
    for (const auto &[label, path] : places) {
        if (!QFileInfo(path).isDir())
            continue;
        for (const auto &[kind, bench] : kinds) {
            const std::string name = std::string(kind) + "/" + label;
            benchmark::RegisterBenchmark(name.c_str(), bench, path)->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark((std::string("UnchangedSave/") + label).c_str(), UnchangedSaveBench, path)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("DecodeLog", DecodeLogBench, places[0].second)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EncodeLog", EncodeLogBench, places[0].second)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FreeLog", FreeLogBench, places[0].second)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto &[label, path] : places) {
        const std::string at = std::string("/") + label;
        const auto of = [&](const char *kind) { return reporter.of(kind + at); };
        if (!(reporter.has("LoadLog" + at) && reporter.has("SaveLog" + at) && reporter.has("PlainRead" + at)
              && reporter.has("SameWrite" + at)))
            continue;
        const double wall = (of("LoadLog").real + of("SaveLog").real) / (of("PlainRead").real + of("SameWrite").real);
        const double cpu = (of("LoadLog").cpu + of("SaveLog").cpu) / (of("PlainRead").cpu + of("SameWrite").cpu);
        std::printf("%s, log of %lld bytes: (load + save) / (read + same write) = %.2f wall, %.2f CPU\n", label,
                    static_cast<long long>(fixture(path).totalBytes), wall, cpu);
    }
    benchmark::Shutdown();
    return 0;
}
