// The statistics of a 32,000-dive log against those of a 1,000-dive log (the work should grow
// no faster than the log: within 40 times), and the first paint of each chart tab on both logs
// (thinned, so within 2 times). The figures are computed before a tab is painted, once per
// refresh; the paint benchmarks build the tab's chart from them and paint it. The ratios are
// printed last, all measured in this one run.

#include "core/statistics/statistics.h"
#include "samplelog.h"
#include "ui/statistics/statisticscharts.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace pelorin;

namespace {

constexpr int Small = 1000;
constexpr int Large = 32000;

struct Log {
    DiverLog log;
    QList<int> dives;
    Statistics stats;
};

const Log &logOf(int dives)
{
    static std::map<int, Log> logs;
    auto it = logs.find(dives);
    if (it == logs.end()) {
        Log l{sample::SampleLog(dives, 1990, 35), {}, {}};
        l.dives = AllDives(l.log);
        l.stats = ComputeStatistics(l.log, l.dives, 10);
        it = logs.emplace(dives, std::move(l)).first;
    }
    return it->second;
}

void Compute(benchmark::State &state, int dives)
{
    const Log &l = logOf(dives);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeStatistics(l.log, l.dives, 10));
}

void Paint(benchmark::State &state, ChartKind kind, int dives)
{
    const Log &l = logOf(dives);
    const UnitLabels units = UnitLabelsFor(UnitSystem::Imperial);
    QChartView view;
    view.resize(1080, 560);
    view.setRenderHint(QPainter::Antialiasing);
    view.show();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        BuiltChart built = BuildChart(kind, l.stats, l.log, units, ChartLook{ChartColoursFor(QApplication::palette())});
        QChart *old = view.chart();
        view.setChart(built.chart);
        delete old;
        // The chart lays itself out on posted events, as it does when its tab is shown.
        QCoreApplication::processEvents();
        view.QWidget::render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

void Build(benchmark::State &state, ChartKind kind, int dives)
{
    const Log &l = logOf(dives);
    const UnitLabels units = UnitLabelsFor(UnitSystem::Imperial);
    for (auto _ : state)
        delete BuildChart(kind, l.stats, l.log, units, ChartLook{ChartColoursFor(QApplication::palette())}).chart;
}

void Thin(benchmark::State &state, int dives)
{
    const Log &l = logOf(dives);
    for (auto _ : state)
        benchmark::DoNotOptimize(ThinScatter(l.stats.depthOverTime));
}

// Keeps each benchmark's CPU time per iteration (the median over repetitions when there are
// several), so the ratios can be printed after the run. CPU time, because the work is all on this
// one thread and other programs on a busy machine should not move the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : true)
                seconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
};

std::string name(const char *what, const QString &kind, int dives)
{
    return std::string(what) + "/" + kind.toStdString() + "/" + std::to_string(dives);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int n : {Small, Large})
        benchmark::RegisterBenchmark(name("Compute", "all", n).c_str(), Compute, n)->Unit(benchmark::kMillisecond);
    for (int n : {Small, Large}) {
        benchmark::RegisterBenchmark(name("Build", "depth", n).c_str(), Build, ChartKind::DepthOverTime, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name("Thin", "depth", n).c_str(), Thin, n)->Unit(benchmark::kMillisecond);
    }
    for (int k = 0; k < ChartKindCount; ++k)
        for (int n : {Small, Large})
            benchmark::RegisterBenchmark(name("Paint", ChartObjectName(ChartKind(k)), n).c_str(), Paint, ChartKind(k), n)
                ->Unit(benchmark::kMillisecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto &s = reporter.seconds;
    const auto ratio = [&](const char *what, const QString &kind) {
        const std::string small = name(what, kind, Small), large = name(what, kind, Large);
        return s.count(small) && s.count(large) && s[small] > 0 ? s[large] / s[small] : -1.0;
    };
    std::printf("\n32,000 dives against 1,000 dives, this run:\n");
    std::printf("  statistics: %.1f times (target: within 40)\n", ratio("Compute", "all"));
    double worst = 0;
    for (int k = 0; k < ChartKindCount; ++k) {
        const double r = ratio("Paint", ChartObjectName(ChartKind(k)));
        worst = std::max(worst, r);
        std::printf("  first paint of %-22s %.2f times\n", qPrintable(ChartObjectName(ChartKind(k)) + ':'), r);
    }
    std::printf("  first paint, the slowest tab: %.2f times (target: within 2)\n", worst);
    benchmark::Shutdown();
    return 0;
}
