// The dive list on the large log (200-character comments, 1,000 entries per list), 32,000 dives
// against 1,000, each action timed from the key or click to the end of the table's next paint:
// - opening the list with F6, to its first paint; and with a letter typed at once, to the paint after it;
// - one letter typed into the filter;
// - a click on the Max Depth header (each click reverses the order);
// - the search texts of every dive made without a window.
// Then the memory of the open list against the size of the log's files. The ratios are printed last.

#include "core/divelist/divelistdata.h"
#include "core/logbook/appstate.h"
#include "core/storage/logfiles.h"
#include "support/largelog.h"
#include "support/logwindow.h"
#include "support/ratioreporter.h"
#include "ui/divelist/divelistmodel.h"
#include "ui/divelist/frmdivelist.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

using namespace pelorin;

namespace {

// Tells when a widget has been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs the event loop until `watch` saw a paint: the paint runs in the same dispatch, so it is
// over when this returns.
void untilPainted(PaintWatch &watch)
{
    QElapsedTimer guard;
    guard.start();
    while (!watch.painted && guard.elapsed() < 10000)
        QCoreApplication::processEvents();
}

// F6 is a shortcut of the log window's menu: the window must be the active one.
void showActive(bench::LogWindow &w)
{
    w.form->show();
    w.form->activateWindow();
    (void)QTest::qWaitForWindowActive(w.form.get());
}

void closeList(FrmDiveList *list)
{
    list->close();
    delete list; // at once, not at the next turn of the event loop: the watches go with it
}

// F6 to the list's first paint; null when no list opened. The window is made and shown inside the
// key press, so the watch is put on it right after.
FrmDiveList *openAndPaint(bench::LogWindow &w, PaintWatch &watch)
{
    QTest::keyClick(w.form.get(), Qt::Key_F6);
    auto *list = w.form->findChild<FrmDiveList *>();
    if (list) {
        list->table()->viewport()->installEventFilter(&watch);
        untilPainted(watch);
    }
    return list;
}

// The search texts are built beside the opening, by a thread of their own.
void untilTextsBuilt(FrmDiveList *list)
{
    QElapsedTimer guard;
    guard.start();
    while (!list->model().BuildTexts(0) && guard.elapsed() < 10000)
        QCoreApplication::processEvents();
}

void closeAndActivateLog(bench::LogWindow &w, FrmDiveList *list)
{
    closeList(list);
    w.form->activateWindow();
    (void)QTest::qWaitForWindowActive(w.form.get());
}

void Open(benchmark::State &state, int dives)
{
    bench::LogWindow w(bench::SharedLargeLog(dives));
    showActive(w);
    for (auto _ : state) {
        PaintWatch watch;
        QElapsedTimer clock;
        clock.start();
        FrmDiveList *list = openAndPaint(w, watch);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!list || !watch.painted) {
            state.SkipWithError("F6 opened and painted no list");
            break;
        }
        closeAndActivateLog(w, list);
    }
}

// F6, then a letter typed at once, to the paint after the letter: the search texts that the
// opening leaves for after its first paint are made for this letter.
void OpenAndType(benchmark::State &state, int dives)
{
    bench::LogWindow w(bench::SharedLargeLog(dives));
    showActive(w);
    for (auto _ : state) {
        PaintWatch watch;
        QElapsedTimer clock;
        clock.start();
        FrmDiveList *list = openAndPaint(w, watch);
        if (!list) {
            state.SkipWithError("F6 opened no list");
            break;
        }
        watch.painted = false;
        QTest::keyClick(list->filterBox(), Qt::Key_E);
        untilPainted(watch);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        closeAndActivateLog(w, list);
    }
}

void FilterLetter(benchmark::State &state, int dives)
{
    bench::LogWindow w(bench::SharedLargeLog(dives));
    showActive(w);
    PaintWatch watch;
    FrmDiveList *list = openAndPaint(w, watch);
    if (!list) {
        state.SkipWithError("F6 opened no list");
        return;
    }
    untilTextsBuilt(list);
    for (auto _ : state) {
        watch.painted = false;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(list->filterBox(), Qt::Key_E);
        untilPainted(watch);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // Back to every dive, untimed.
        watch.painted = false;
        QTest::keyClick(list->filterBox(), Qt::Key_Backspace);
        untilPainted(watch);
    }
    state.counters["rows"] = double(list->model().rowCount());
    closeList(list);
}

void SortByDepth(benchmark::State &state, int dives)
{
    bench::LogWindow w(bench::SharedLargeLog(dives));
    showActive(w);
    PaintWatch watch;
    FrmDiveList *list = openAndPaint(w, watch);
    if (!list) {
        state.SkipWithError("F6 opened no list");
        return;
    }
    untilTextsBuilt(list);
    QHeaderView *header = list->table()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(MaxDepthColumn) + header->sectionSize(MaxDepthColumn) / 2,
                    header->height() / 2);
    for (auto _ : state) {
        watch.painted = false;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        untilPainted(watch);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    closeList(list);
}

// The search texts of every dive, made in one go without a window: what the thread that builds
// them beside the opening has to do.
void SearchTexts(benchmark::State &state, int dives)
{
    AppState log;
    static_cast<DiverLog &>(log) = bench::SharedLargeLog(dives);
    for (auto _ : state) {
        DiveListData data(log);
        benchmark::DoNotOptimize(data.SearchText(dives).size());
    }
}

qint64 filesSize(bench::LogWindow &w)
{
    if (SaveLog(w.folder, w.state.Files, w.state))
        return 0;
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(w.dir.path()).entryInfoList({QStringLiteral("*.pel")}, QDir::Files))
        bytes += file.size();
    return bytes;
}

// Bytes in use on the heap, the large blocks the allocator maps on their own included.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// The heap the open list takes, measured by the allocator, against the log's six files.
void Memory(benchmark::State &state, int dives)
{
    bench::LogWindow w(bench::SharedLargeLog(dives));
    showActive(w);
    QCoreApplication::processEvents();
    const qint64 files = filesSize(w);
    qint64 held = 0;
    qint64 data = 0;
    for (auto _ : state) {
        const qint64 before = heapBytes();
        PaintWatch watch;
        FrmDiveList *list = openAndPaint(w, watch);
        if (list)
            untilTextsBuilt(list);
        held = heapBytes() - before;
        data = list ? list->model().Data().BytesHeld() : 0;
        if (list)
            closeAndActivateLog(w, list);
    }
    state.counters["list_bytes"] = double(held);
    state.counters["rows_bytes"] = double(data); // the search texts, rows and keys alone
    state.counters["file_bytes"] = double(files);
    state.counters["list_per_files"] = files > 0 ? double(held) / double(files) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int dives : {1000, 32000}) {
        const std::string n = std::to_string(dives);
        benchmark::RegisterBenchmark(("Open/" + n).c_str(), Open, dives)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenAndType/" + n).c_str(), OpenAndType, dives)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FilterLetter/" + n).c_str(), FilterLetter, dives)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SortByDepth/" + n).c_str(), SortByDepth, dives)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SearchTexts/" + n).c_str(), SearchTexts, dives)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Memory/" + n).c_str(), Memory, dives)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *kind : {"Open", "OpenAndType", "FilterLetter", "SortByDepth"}) {
        const double r = reporter.ratio(std::string(kind) + "/32000", std::string(kind) + "/1000");
        if (r > 0)
            std::printf("%s to the next paint, 32000 against 1000 dives: %.2f\n", kind, r);
    }
    benchmark::Shutdown();
    return 0;
}
