// The log window on the large log (200-character comments, 1,000 entries per list, 5,000
// profiles, so the thumbnail is drawn), 32,000 dives against 10:
// - one navigation step: the scroll bar moves to another dive, the window shows it with its lists,
//   figures and thumbnail, and repaints;
// - Exit with its save against the save alone, on 32,000 dives.
// The ratios are printed last.

#include "core/storage/logfiles.h"
#include "support/largelog.h"
#include "support/logwindow.h"
#include "support/ratioreporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace pelorin;

namespace {

void Step(benchmark::State &state, int dives)
{
    bench::LogWindow w(bench::SharedLargeLog(dives));
    w.form->show();
    QScrollBar *bar = w.form->findChild<QScrollBar *>(QStringLiteral("vsbDNum"));
    qint64 i = 0;
    for (auto _ : state) {
        // Jumps about the whole log, so that no step finds its dive next to the last one.
        const int target = int((i++ * 7919) % dives) + 1;
        bar->setValue(target == bar->value() ? (target % dives) + 1 : target);
        w.form->repaint();
    }
}

// From Exit to the window closed, its log saved (six new files).
void ExitWithSave(benchmark::State &state)
{
    for (auto _ : state) {
        bench::LogWindow w(bench::SharedLargeLog(32000));
        w.form->show();
        QElapsedTimer clock;
        clock.start();
        w.form->Exit();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

// The same save of the same window's log, alone.
void SaveAlone(benchmark::State &state)
{
    for (auto _ : state) {
        bench::LogWindow w(bench::SharedLargeLog(32000));
        w.form->show();
        QElapsedTimer clock;
        clock.start();
        if (SaveLog(w.folder, w.state.Files, w.state))
            state.SkipWithError("SaveLog failed");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int dives : {10, 32000})
        benchmark::RegisterBenchmark(("Step/" + std::to_string(dives)).c_str(), Step, dives)->MinTime(1.0);
    benchmark::RegisterBenchmark("ExitWithSave/32000", ExitWithSave)
        ->UseManualTime()
        ->Iterations(8)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveAlone/32000", SaveAlone)
        ->UseManualTime()
        ->Iterations(8)
        ->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double r = reporter.ratio("Step/32000", "Step/10"); r > 0)
        std::printf("navigation step with repaint, 32000 against 10 dives: %.2f\n", r);
    if (const double r = reporter.ratio("ExitWithSave/32000", "SaveAlone/32000"); r > 0)
        std::printf("Exit with its save against the save alone, 32000 dives: %.2f\n", r);
    benchmark::Shutdown();
    return 0;
}
