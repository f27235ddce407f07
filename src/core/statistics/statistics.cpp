#include "core/statistics/statistics.h"

#include "core/logbook/entries.h"
#include "core/logbook/numbers.h"
#include "core/units/units.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace pelorin {

namespace {

// Greatest (or smallest) value so far; the first dive in log order keeps a tie.
void keepGreater(Extreme &e, int dive, qint16 value)
{
    if (e.dive == 0 || value > e.value)
        e = {dive, value};
}

void keepSmaller(Extreme &e, int dive, qint16 value)
{
    if (e.dive == 0 || value < e.value)
        e = {dive, value};
}

// Floor division, so that a bin holds its lower edge: 0..9 in bin 0, 10 in bin 10.
int binKey(int value, int width) { return int(FloorDivide(value, width)) * width; }

// Every bin from the lowest to the highest filled one, the empty ones between included.
QList<DiveGroup> contiguousBins(const QHash<int, QList<int>> &bins, int width)
{
    if (bins.isEmpty())
        return {};
    const QList<int> keys = bins.keys();
    const auto [lo, hi] = std::minmax_element(keys.begin(), keys.end());
    QList<DiveGroup> out;
    out.reserve((*hi - *lo) / width + 1);
    for (int k = *lo; k <= *hi; k += width)
        out.append({k, {}, bins.value(k)});
    return out;
}

// A list entry as the top-ten charts count it: how many dives, and when it was first reached.
struct EntryCount {
    int firstReached = 0; // position among the examined dives
    QList<int> dives;
};

QList<DiveGroup> topTen(const QHash<int, EntryCount> &entries, const QList<QString> &names)
{
    QList<int> order = entries.keys();
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const EntryCount &ea = entries[a];
        const EntryCount &eb = entries[b];
        if (ea.dives.size() != eb.dives.size())
            return ea.dives.size() > eb.dives.size();
        return ea.firstReached < eb.firstReached;
    });
    QList<DiveGroup> out;
    for (int i = 0; i < order.size() && i < TopCount; ++i) {
        const int entry = order[i];
        const QString name = entry >= 0 && entry < names.size() ? names[entry] : QString();
        out.append({entry, name, entries[entry].dives});
    }
    return out;
}

} // namespace

UnitLabels UnitLabelsFor(UnitSystem units)
{
    return {UnitLabel(Quantity::Depth, units), UnitLabel(Quantity::Temperature, units),
            UnitLabel(Quantity::Pressure, units), units == UnitSystem::Metric ? 3 : 10};
}

std::optional<QDate> DiveDate(const DiveRecord &dive)
{
    const int year = dive.AData[Year];
    if (year < 1900 || year > 2100)
        return std::nullopt;
    const QDate date(year, dive.AData[Month], dive.AData[Day]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QList<int> AllDives(const DiverLog &log)
{
    QList<int> dives(log.TotalDives());
    std::iota(dives.begin(), dives.end(), 1);
    return dives;
}

Statistics ComputeStatistics(const DiverLog &log, const QList<int> &dives, int depthBin)
{
    Statistics s;
    s.depthBinWidth = qMax(depthBin, 1);
    for (int m = 0; m < 12; ++m)
        s.perMonth[m].key = m + 1;

    QHash<int, QList<int>> years;
    QHash<int, QList<int>> depthBins;
    QHash<int, QList<int>> timeBins;
    QHash<int, EntryCount> sites;
    QHash<int, EntryCount> buddies;
    QHash<int, EntryCount> types;
    // Dated dives with their bottom time, for the curve in date order.
    QList<DivePoint> dated;
    qint64 firstDay = 0;
    qint64 lastDay = 0;

    const auto count = [](QHash<int, EntryCount> &entries, int entry, int position, int dive) {
        auto it = entries.find(entry);
        if (it == entries.end())
            it = entries.insert(entry, {position, {}});
        it->dives.append(dive);
    };

    int position = 0;
    for (const int k : dives) {
        if (k < 1 || k > log.TotalDives())
            continue;
        const DiveRecord &d = log.Dives[k];
        const qint16 time = d.BData[BottomTime];
        const qint16 depth = d.BData[MaxDepth];
        const qint16 temp = d.BData[BottomTemp];
        ++s.dives;
        s.bottomTimeSum += time;
        s.maxDepthSum += depth;

        const std::optional<QDate> date = DiveDate(d);
        const double day = date ? double(date->toJulianDay()) : 0;
        if (date) {
            ++s.dated;
            const qint64 jd = date->toJulianDay();
            if (s.firstDated == 0 || jd < firstDay) {
                s.firstDated = k;
                firstDay = jd;
            }
            if (s.lastDated == 0 || jd > lastDay) {
                s.lastDated = k;
                lastDay = jd;
            }
            years[date->year()].append(k);
            s.perMonth[date->month() - 1].dives.append(k);
            dated.append({day, double(time), k});
        }

        if (depth > 0) {
            keepGreater(s.greatestDepth, k, depth);
            depthBins[binKey(depth, s.depthBinWidth)].append(k);
            if (date)
                s.depthOverTime.append({day, double(depth), k});
        } else {
            ++s.withoutDepth;
        }
        if (time > 0) {
            keepGreater(s.longestDive, k, time);
            timeBins[binKey(time, s.bottomTimeBinWidth)].append(k);
            if (date)
                s.bottomTimeOverTime.append({day, double(time), k});
        } else {
            ++s.withoutBottomTime;
        }
        if (temp != 0) {
            keepSmaller(s.coldest, k, temp);
            keepGreater(s.warmest, k, temp);
            if (date)
                s.bottomTempByMonth.append({double(date->month()), double(temp), k});
        } else {
            ++s.withoutBottomTemp;
        }
        if (d.BData[PressureIn] != 0 && d.BData[PressureOut] != 0 && depth > 0)
            s.airByDepth.append({double(depth), double(d.BData[PressureIn] - d.BData[PressureOut]), k});
        else
            ++s.withoutAir;

        if (d.Rating >= RatingPoor && d.Rating <= RatingGood)
            ++s.ratings[d.Rating];
        count(sites, d.CData[LocationSlot], position, k);
        count(buddies, d.CData[BuddySlot], position, k);
        count(types, d.CData[TypeSlot], position, k);
        ++position;
    }

    if (s.dives > 0)
        s.totals = MakeTotalsTexts(s.bottomTimeSum, s.maxDepthSum, s.dives);
    if (!years.isEmpty()) {
        const int first = DiveDate(log.Dives[s.firstDated])->year();
        const int last = DiveDate(log.Dives[s.lastDated])->year();
        for (int y = first; y <= last; ++y)
            s.perYear.append({y, {}, years.value(y)});
    }
    s.depthBins = contiguousBins(depthBins, s.depthBinWidth);
    s.bottomTimeBins = contiguousBins(timeBins, s.bottomTimeBinWidth);

    // Dives of one day keep their log order.
    std::stable_sort(dated.begin(), dated.end(), [](const DivePoint &a, const DivePoint &b) { return a.x < b.x; });
    qint32 sum = 0;
    for (DivePoint &p : dated) {
        sum += qint32(p.y);
        p.y = sum;
    }
    s.timeToDate = std::move(dated);

    s.topSites = topTen(sites, ListNames(log, LocationSlot));
    s.topBuddies = topTen(buddies, ListNames(log, BuddySlot));
    s.topTypes = topTen(types, ListNames(log, TypeSlot));
    return s;
}

} // namespace pelorin
