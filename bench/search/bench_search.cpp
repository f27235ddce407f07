// One search over a generated log with 200-character comments (by dates, with a comment text that
// few dives hold, two ranges, two conditions and a location selection), on 32,000 dives against
// 1,000; the ratio is printed last.

#include "core/search/searchmatching.h"
#include "support/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace pelorin;

namespace {

// Nothing here is random: each field follows from the dive number i, so the first 1,000 dives of
// the large log equal the small log.
DiverLog generatedLog(int dives)
{
    DiverLog log;
    for (int i = 0; i < 1000; ++i)
        log.Locations.append({QStringLiteral("Site %1").arg(i), QString(), QString()});
    for (int i = 1; i <= dives; ++i) {
        DiveRecord d;
        d.AData[Month] = qint16(1 + i % 12);
        // Days run from 1 to 28, so the date exists in every month.
        d.AData[Day] = qint16(1 + i % 28);
        d.AData[Year] = qint16(1960 + i % 60);
        d.BData[TankSize] = qint16(60 + i % 50);
        d.BData[BottomTime] = qint16(i % 90);
        d.BData[MaxDepth] = qint16(i % 130);
        d.CData[LocationSlot] = qint16(i % 1000);
        d.EData[i % EDataCount] = 1;
        d.Rating = qint16(i % 3);
        QString text = QStringLiteral("Dive %1: reef drift, élan, ").arg(i);
        // True for dive 997 alone among 1,000 dives, and for 32 among 32,000. The words go in
        // before the filler, so the cut to 200 characters keeps them.
        if (i % 997 == 0)
            text += QStringLiteral("a Hammerhead passed ");
        while (text.size() < 200)
            text += QStringLiteral("lorem ipsum dolor ");
        d.Comments = text.left(200);
        log.Dives.append(d);
    }
    return log;
}

SearchCriteria criteria(const DiverLog &log)
{
    SearchCriteria c;
    c.SelectMode = SelectByDates;
    c.DateFrom = {"1", "1", "1965"};
    c.DateTo = {"12", "31", "2010"};
    // Generated bottom times reach 85 in 5 dives of 90; depths lie within 125 to 127 in 3 of 130.
    c.Ranges[BottomTimeRange] = {true, "85", ""};
    c.Ranges[MaxDepthRange] = {true, "125", "127"};
    c.Conditions[Surf] = true;
    c.Conditions[Surge] = true;
    c.Selections[LocationSlot].Checked = true;
    // The flags run parallel to log.Locations, so the list gets its size before flag 7 is set.
    // Dives 7, 1007, 2007 and so on are at that site.
    c.Selections[LocationSlot].Selected = QList<bool>(log.Locations.size(), false);
    c.Selections[LocationSlot].Selected[7] = true;
    c.SearchComments = true;
    // The comments spell it "Hammerhead", so a hit depends on a comparison that ignores case.
    c.CommentText = QStringLiteral("HAMMERHEAD");
    return c;
}

void Search(benchmark::State &state, int dives)
{
    // Log and criteria are built ahead of the loop, which keeps their cost out of the timing.
    const DiverLog log = generatedLog(dives);
    const SearchCriteria c = criteria(log);
    qsizetype matches = 0;
    for (auto _ : state) {
        const QList<qint16> found = SearchDives(log, c);
        // One entry of the returned list is not counted as a match.
        matches = found.size() - 1;
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["matches"] = double(matches);
}

// The worst case for the comment text: no other criterion holds, so every comment is read.
void CommentsOnly(benchmark::State &state, int dives)
{
    const DiverLog log = generatedLog(dives);
    SearchCriteria c;
    c.SearchComments = true;
    c.CommentText = QStringLiteral("HAMMERHEAD");
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchDives(log, c).size());
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    for (int dives : {1000, 32000}) {
        const std::string n = std::to_string(dives);
        benchmark::RegisterBenchmark(("Search/" + n).c_str(), Search, dives)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CommentsOnly/" + n).c_str(), CommentsOnly, dives)->Unit(benchmark::kMillisecond);
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char *kind : {"Search", "CommentsOnly"}) {
        // These names must equal the registered ones. Time that grows in step with the dives gives
        // a ratio near 32.
        const double r = reporter.ratio(std::string(kind) + "/32000", std::string(kind) + "/1000");
        if (r > 0)
            std::printf("%s, 32000 against 1000 dives: %.1f\n", kind, r);
    }
    benchmark::Shutdown();
    return 0;
}
