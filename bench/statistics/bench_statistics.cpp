// The statistics of a 32,000-dive log against those of a 1,000-dive log, and the first paint of
// each chart tab on both, for the sample log and for skewed shapes of it (a crowd at the greatest
// depth and bottom time, half the log at the smallest values, a third on one day). The figures
// are computed before a tab is painted, once per refresh; a paint builds the tab's chart from them
// and paints it. Last, a navigation step of the log window with the statistics window open against
// the same step with it closed. The ratios are printed last, all measured in this one run.

#include "core/statistics/statistics.h"
#include "core/statistics/summary.h"
#include "samplelog.h"
#include "support/largelog.h"
#include "support/logwindow.h"
#include "support/ratioreporter.h"
#include "ui/statistics/frmstatistics.h"
#include "ui/statistics/statisticscharts.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace pelorin;

namespace {

constexpr int Small = 1000;
constexpr int Large = 32000;

enum class Shape { Sample, Extremes, Smallest, OneDay };
constexpr Shape Shapes[] = {Shape::Sample, Shape::Extremes, Shape::Smallest, Shape::OneDay};

std::string nameOf(Shape shape)
{
    switch (shape) {
    case Shape::Sample:
        return "sample";
    case Shape::Extremes:
        return "extremes";
    case Shape::Smallest:
        return "smallest";
    case Shape::OneDay:
    default:
        return "oneday";
    }
}

DiverLog shaped(int dives, Shape shape)
{
    DiverLog log = sample::SampleLog(dives, 1990, 35);
    for (int k = 1; k <= log.TotalDives(); ++k) {
        DiveRecord &d = log.Dives[k];
        if (shape == Shape::Extremes && k % 20 == 0) {
            d.BData[MaxDepth] = 130;
            d.BData[BottomTime] = 90;
        } else if (shape == Shape::Smallest && k % 2 == 0) {
            d.BData[MaxDepth] = 1;
            d.BData[BottomTime] = 1;
            d.BData[BottomTemp] = 30;
        } else if (shape == Shape::OneDay && k % 3 == 0) {
            d.AData[Month] = 7;
            d.AData[Day] = 4;
            d.AData[Year] = 2005;
        }
    }
    return log;
}

struct Log {
    DiverLog log;
    QList<int> dives;
    Statistics stats;
};

const Log &logOf(int dives, Shape shape = Shape::Sample)
{
    static std::map<std::pair<int, Shape>, Log> logs;
    auto it = logs.find({dives, shape});
    if (it == logs.end()) {
        Log l{shaped(dives, shape), {}, {}};
        l.dives = AllDives(l.log);
        l.stats = ComputeStatistics(l.log, l.dives, 10);
        it = logs.emplace(std::make_pair(dives, shape), std::move(l)).first;
    }
    return it->second;
}

void Compute(benchmark::State &state, int dives)
{
    const Log &l = logOf(dives);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeStatistics(l.log, l.dives, 10));
}

// The summary as the window shows it: the figures with the air consumption, then its rows.
void Summary(benchmark::State &state, int dives)
{
    const Log &l = logOf(dives);
    const UnitLabels units = UnitLabelsFor(UnitSystem::Imperial);
    for (auto _ : state) {
        const Statistics s = ComputeStatistics(l.log, l.dives, 10);
        benchmark::DoNotOptimize(SummaryRows(s, l.log, 0, units));
    }
}

void Paint(benchmark::State &state, ChartKind kind, int dives, Shape shape)
{
    const Log &l = logOf(dives, shape);
    const UnitLabels units = UnitLabelsFor(UnitSystem::Imperial);
    const ChartLook look{ChartColoursFor(QApplication::palette())};
    QChartView view;
    view.resize(1080, 560);
    view.setRenderHint(QPainter::Antialiasing);
    view.show();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        BuiltChart built = BuildChart(kind, l.stats, l.log, units, look);
        QChart *old = view.chart();
        view.setChart(built.chart);
        delete old;
        // The chart lays itself out on posted events, as it does when its tab is shown.
        QCoreApplication::processEvents();
        view.QWidget::render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

void Thin(benchmark::State &state, int dives, Shape shape)
{
    const Log &l = logOf(dives, shape);
    for (auto _ : state)
        benchmark::DoNotOptimize(ThinScatter(l.stats.depthOverTime));
}

// A navigation step of the log window on the large log, the statistics window open or not.
void Step(benchmark::State &state, bool open)
{
    static const DiverLog large = bench::LargeLog(Large);
    bench::LogWindow w(large);
    w.form->show();
    if (open) {
        w.form->findChild<QAction *>(QStringLiteral("mnuStatistics"))->trigger();
        QCoreApplication::processEvents();
        w.form->activateWindow();
        QCoreApplication::processEvents();
    }
    QScrollBar *bar = w.form->findChild<QScrollBar *>(QStringLiteral("vsbDNum"));
    qint64 i = 0;
    for (auto _ : state) {
        const int target = int((i++ * 7919) % Large) + 1;
        bar->setValue(target == bar->value() ? (target % Large) + 1 : target);
        w.form->repaint();
        QCoreApplication::processEvents(); // a refresh the step asked for runs here
    }
    if (open && !w.form->findChild<FrmStatistics *>())
        state.SkipWithError("the statistics window did not open");
}

std::string name(const std::string &what, const std::string &kind, int dives)
{
    return what + "/" + kind + "/" + std::to_string(dives);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int n : {Small, Large}) {
        benchmark::RegisterBenchmark(name("Compute", "all", n).c_str(), Compute, n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name("Summary", "sac", n).c_str(), Summary, n)->Unit(benchmark::kMillisecond);
    }
    for (Shape shape : Shapes)
        for (int n : {Small, Large})
            benchmark::RegisterBenchmark(name("Thin", "depth-" + nameOf(shape), n).c_str(), Thin, n, shape)
                ->Unit(benchmark::kMillisecond);
    for (int k = 0; k < ChartKindCount; ++k)
        for (Shape shape : Shapes)
            for (int n : {Small, Large})
                benchmark::RegisterBenchmark(
                    name("Paint", ChartObjectName(ChartKind(k)).toStdString() + "-" + nameOf(shape), n).c_str(), Paint,
                    ChartKind(k), n, shape)
                    ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Step/closed/32000", Step, false)->MinTime(1.0)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Step/open/32000", Step, true)->MinTime(1.0)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto ratio = [&](const std::string &what, const std::string &kind) {
        return reporter.cpuRatio(name(what, kind, Large), name(what, kind, Small));
    };
    std::printf("\n32,000 dives against 1,000 dives, CPU time, this run:\n");
    std::printf("  statistics: %.1f times (target: within 35)\n", ratio("Compute", "all"));
    std::printf("  summary with air consumption: %.1f times (target: within 40)\n", ratio("Summary", "sac"));
    double worst = 0;
    std::string slowest;
    for (int k = 0; k < ChartKindCount; ++k)
        for (Shape shape : Shapes) {
            const std::string kind = ChartObjectName(ChartKind(k)).toStdString() + "-" + nameOf(shape);
            const double r = ratio("Paint", kind);
            if (r > worst) {
                worst = r;
                slowest = kind;
            }
            std::printf("  first paint of %-32s %.2f times\n", (kind + ':').c_str(), r);
        }
    std::printf("  first paint, the slowest tab and shape (%s): %.2f times (target: within 2)\n", slowest.c_str(),
                worst);
    if (const double r = reporter.cpuRatio("Step/open/32000", "Step/closed/32000"); r > 0)
        std::printf(
            "navigation step on 32,000 dives, statistics open against closed: %.2f times (target: within 1.5)\n", r);
    benchmark::Shutdown();
    return 0;
}
