// The undo history on the large log of 32,000 dives:
// - memory: the heap the history of 1,000 field edits takes (each on another dive, every tenth
//   one a 200-character comment), with their commands on the window's undo stack (target: 2 MB);
// - Delete of a dive in the middle of the log against the undo of that Delete (target: within 2).
// The figures are printed last.

#include "core/document/logdocument.h"
#include "support/largelog.h"
#include "support/ratioreporter.h"
#include "ui/logwindow/loghistory.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>

using namespace pelorin;

namespace {

constexpr int Dives = 32000;

AppState largeState()
{
    static const DiverLog log = bench::LargeLog(Dives);
    AppState state;
    static_cast<DiverLog &>(state) = log;
    state.Dives.detach(); // a log of its own, as a loaded one is
    state.CurrentDive = qint16(Dives / 2);
    return state;
}

size_t heapInUse() { return mallinfo2().uordblks; }

// Bytes of heap the history holds after 1,000 edits.
size_t historyBytes()
{
    AppState state = largeState();
    LogDocument document(state);
    LogHistory history(document, nullptr);
    const size_t before = heapInUse();
    for (int i = 1; i <= 1000; ++i) {
        const int dive = i * 31;
        if (i % 10 == 0)
            document.StoreField(dive, DiveField::comments(), state.Dives[dive].Comments + QStringLiteral("!"));
        else
            document.StoreField(dive, DiveField::measurement(i % BDataCount),
                                qint16(state.Dives[dive].BData[i % BDataCount] + 1));
        document.EndVisit();
    }
    // What the edits themselves put into the log (the comments' new texts) is not the history's.
    size_t logGrowth = 0;
    for (int i = 10; i <= 1000; i += 10)
        logGrowth += size_t(state.Dives[i * 31].Comments.capacity()) * sizeof(QChar) + 32;
    const size_t after = heapInUse();
    if (history.stack().count() != 1000)
        std::fprintf(stderr, "history holds %d steps, not 1,000\n", history.stack().count());
    return after - before - std::min(logGrowth, after - before);
}

void HistoryMemory(benchmark::State &s)
{
    size_t bytes = 0;
    for (auto _ : s)
        bytes = historyBytes();
    s.counters["bytes"] = double(bytes);
}

void Delete(benchmark::State &s)
{
    AppState state = largeState();
    LogDocument document(state);
    LogHistory history(document, nullptr);
    for (auto _ : s) {
        document.DeleteDive(Dives / 2);
        s.PauseTiming();
        history.Undo();
        s.ResumeTiming();
    }
}

void UndoDelete(benchmark::State &s)
{
    AppState state = largeState();
    LogDocument document(state);
    LogHistory history(document, nullptr);
    for (auto _ : s) {
        s.PauseTiming();
        document.DeleteDive(Dives / 2);
        s.ResumeTiming();
        history.Undo();
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("HistoryMemory/1000edits/32000dives", HistoryMemory)->Iterations(1);
    benchmark::RegisterBenchmark("Delete/32000dives", Delete)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("UndoDelete/32000dives", UndoDelete)->Unit(benchmark::kMicrosecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const size_t bytes = historyBytes();
    std::printf("\nOn 32,000 dives, this run:\n");
    std::printf("  history of 1,000 field edits: %.2f MB (target: under 2 MB)\n", double(bytes) / (1024.0 * 1024.0));
    std::printf("  undo of a Delete against the Delete: %.2f times (target: within 2)\n",
                reporter.ratio("UndoDelete/32000dives", "Delete/32000dives"));
    benchmark::Shutdown();
    return 0;
}
