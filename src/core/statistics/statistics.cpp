/*
 * Turns a list of dive indexes into sums, extremes and chart data in one pass over the log. For
 * each dive, DiveJulianDay decides whether it counts as dated and AirConsumptionOf whether its air
 * use can be reckoned; the values then go to running extremes, to Bins by depth and time, and to
 * EntryCounts by site, buddy and type. After the loop the bins and counts become groups, the years
 * are cut to the span in use, and the bottom times are sorted and summed into a curve. A value
 * that is missing keeps a dive out of the charts that need it, not out of the totals.
 */
#include "core/statistics/statistics.h"

#include "core/logbook/entries.h"
#include "core/logbook/numbers.h"
#include "core/units/units.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace pelorin {

namespace {

// The years the log window accepts.
constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;

// Greatest (or smallest) value so far; the first dive in log order keeps a tie.
void keepGreater(Extreme &e, int dive, qint16 value)
{
    // Dive 0 means nothing is held yet, which works because log indexes start at 1. Depths 18, 30,
    // 30 for dives 1, 2, 3 leave dive 2.
    if (e.dive == 0 || value > e.value)
        e = {dive, value};
}

void keepSmaller(Extreme &e, int dive, qint16 value)
{
    if (e.dive == 0 || value < e.value)
        e = {dive, value};
}

// Dives by bin of `width`, a bin holding its lower edge ([0, 10) for 10). Only values above 0
// come here, so the bins are a table by bin number.
class Bins {
public:
    // The width must be at least 1, since add divides by it.
    explicit Bins(int width) : m_width(width) {}

    void add(qint16 value, int dive)
    {
        // With width 10 a value of 27 falls in bin 2, which groups labels 20.
        const size_t bin = size_t(value / m_width);
        if (bin >= m_bins.size())
            m_bins.resize(bin + 1);
        m_bins[bin].append(dive);
    }

    // Every bin from the lowest to the highest filled one, the empty ones between included.
    QList<DiveGroup> groups() const
    {
        QList<DiveGroup> out;
        size_t first = 0;
        while (first < m_bins.size() && m_bins[first].isEmpty())
            ++first;
        // The last bin is always filled, because add grows the table just before appending to its
        // new end; only empty bins at the start need skipping. With no dives the result is empty.
        for (size_t b = first; b < m_bins.size(); ++b)
            out.append({int(b) * m_width, {}, m_bins[b]});
        return out;
    }

private:
    int m_width;
    std::vector<QList<int>> m_bins;
};

// The dives of each entry of a reference list, and when each entry was first reached, for the
// top-ten charts. A position outside the list (only a damaged log has one) still counts.
class EntryCounts {
public:
    explicit EntryCounts(int listSize) : m_entries(size_t(std::max(listSize, 0))) {}

    void add(int entry, int position, int dive)
    {
        // The sign is tested before the cast, as a negative entry would turn into a huge index.
        // Entries outside the list go to a map, so a stray position costs one node rather than a
        // resized table.
        Entry &e = entry >= 0 && size_t(entry) < m_entries.size() ? m_entries[size_t(entry)] : m_outside[entry];
        if (e.dives.isEmpty())
            e.firstReached = position;
        e.dives.append(dive);
    }

    // The ten with the most dives; a tie goes to the entry reached first.
    QList<DiveGroup> topTen(const QList<QString> &names) const
    {
        std::vector<std::pair<int, const Entry *>> used;
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (!m_entries[i].dives.isEmpty())
                used.emplace_back(int(i), &m_entries[i]);
        // An outside entry exists only because add created it, so it has at least one dive and
        // needs no empty test.
        for (const auto &[entry, e] : m_outside)
            used.emplace_back(entry, &e);
        // Each dive adds to one entry per table at its own position, so no two entries share
        // firstReached. The order is therefore complete, and partial_sort, which doesn't keep the
        // order of equal elements, still gives the same result on each run.
        const auto first = [](const auto &a, const auto &b) {
            if (a.second->dives.size() != b.second->dives.size())
                return a.second->dives.size() > b.second->dives.size();
            return a.second->firstReached < b.second->firstReached;
        };
        const size_t n = std::min<size_t>(used.size(), TopCount);
        std::partial_sort(used.begin(), used.begin() + qsizetype(n), used.end(), first);
        QList<DiveGroup> out;
        for (size_t i = 0; i < n; ++i) {
            const int entry = used[i].first;
            // An entry without a name in the list keeps its number as key and gets an empty name.
            const QString name = entry >= 0 && entry < names.size() ? names[entry] : QString();
            out.append({entry, name, used[i].second->dives});
        }
        return out;
    }

    // Every entry with a dive, in list order, then those outside the list.
    QList<DiveGroup> all(const QList<QString> &names) const
    {
        QList<DiveGroup> out;
        const auto name = [&](int entry) { return entry >= 0 && entry < names.size() ? names[entry] : QString(); };
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (!m_entries[i].dives.isEmpty())
                out.append({int(i), name(int(i)), m_entries[i].dives});
        // The map hands these out in increasing order of position, negative ones first.
        for (const auto &[entry, e] : m_outside)
            out.append({entry, name(entry), e.dives});
        return out;
    }

private:
    struct Entry {
        int firstReached = 0; // position among the examined dives
        QList<int> dives;
    };
    std::vector<Entry> m_entries;
    std::map<int, Entry> m_outside;
};

} // namespace

qint64 DiveMoment(qint64 julianDay, const DiveRecord &d)
{
    // Minutes on one running scale, used to order dives within a day. Clamping keeps a bad hour or
    // minute from moving the dive to another day: hour 25 counts as 23.
    return julianDay * 1440 + qint64(std::clamp<int>(d.AData[EntryHour], 0, 23)) * 60
           + std::clamp<int>(d.AData[EntryMinute], 0, 59);
}

std::optional<AirConsumption> AirConsumptionOf(const DiveRecord &dive, UnitSystem units)
{
    const int in = dive.BData[PressureIn];
    const int out = dive.BData[PressureOut];
    const int time = dive.BData[BottomTime];
    const int depth = dive.BData[MaxDepth];
    // Requiring in > out > 0 makes the gas used positive and rules out a pressure of 0, which
    // would make the division by the start pressure fail; time and depth must have been entered
    // too.
    if (!(in > out && out > 0 && time > 0 && depth > 0))
        return std::nullopt;
    const bool metric = units == UnitSystem::Metric;
    // Surface pressure plus one atmosphere per 10 m or 33 ft, with the maximum depth standing for
    // the whole dive. Metric 200 to 50 bar in 30 minutes at 20 m gives 150 / 30 / 3 = 1.67
    // bar/min, and a 12 litre tank makes that 20 l/min.
    const double atmospheres = 1 + depth / (metric ? 10.0 : 33.0);
    AirConsumption air;
    air.pressure = (in - out) / double(time) / atmospheres;
    // Cubic feet are the tank's gas at its start pressure; litres its water volume (docs/UNITS.md).
    if (const int tank = dive.BData[TankSize]; tank > 0)
        air.volume = metric ? air.pressure * tank : air.pressure * tank / in;
    return air;
}

// Tells whether ComputeStatistics and its helpers read a record field, so a field newly used there
// must be added here as well. Gear is the one list they leave out.
bool FiguresRead(DiveField field)
{
    switch (field.group) {
    case DiveField::DateTime:
        return field.slot == Month || field.slot == Day || field.slot == Year || field.slot == EntryHour
               || field.slot == EntryMinute;
    case DiveField::Measurement:
        return field.slot == PressureIn || field.slot == PressureOut || field.slot == TankSize
               || field.slot == BottomTime || field.slot == MaxDepth || field.slot == BottomTemp;
    case DiveField::List:
        return field.slot != GearSlot;
    case DiveField::Rating:
        return true;
    default:
        return false;
    }
}

// The count is tested first, so Dives[1] is only read when that dive exists.
bool IsUntouchedNewLog(const DiverLog &log) { return log.TotalDives() == 1 && log.Dives[1] == DiveRecord{}; }

UnitLabels UnitLabelsFor(UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    return {UnitLabel(Quantity::Depth, units),
            UnitLabel(Quantity::Temperature, units),
            UnitLabel(Quantity::Pressure, units),
            metric ? QStringLiteral("bar/min") : QStringLiteral("psi/min"),
            metric ? QStringLiteral("l/min") : QStringLiteral("cu ft/min"),
            metric ? 3 : 10,
            units};
}

std::optional<qint64> DiveJulianDay(const DiveRecord &dive)
{
    const int y = dive.AData[Year];
    const int m = dive.AData[Month];
    const int d = dive.AData[Day];
    // The year limits also protect ComputeStatistics, which uses the year of a dated dive as an
    // index into a table of exactly these years.
    if (y < FirstYear || y > LastYear || m < 1 || m > 12 || d < 1)
        return std::nullopt;
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 and 2100 are not leap years but 2000 is, so 29 February 2000 is accepted and 29
    // February 1900 is not.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > Days[m - 1] + (m == 2 && leap))
        return std::nullopt;
    // The Gregorian day count of QDate::toJulianDay, without a calendar object per dive.
    const qint64 a = (m - 14) / 12;
    // Integer division cuts toward zero, so a is -1 for January and February, counting them with
    // the year before, and 0 for the other months. 1 January 2000 gives 2483334 + 336 - 51 + 1 -
    // 32075 = 2451545. That is one more than the search's DayNumber gives for the same day, so the
    // two counts must not be mixed.
    return (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12 - (3 * ((y + 4900 + a) / 100)) / 4 + d - 32075;
}

std::optional<QDate> DiveDate(const DiveRecord &dive)
{
    if (const std::optional<qint64> day = DiveJulianDay(dive))
        return QDate::fromJulianDay(*day);
    return std::nullopt;
}

QList<int> AllDives(const DiverLog &log)
{
    QList<int> dives(log.TotalDives());
    std::iota(dives.begin(), dives.end(), 1);
    return dives;
}

Statistics ComputeStatistics(const DiverLog &log, const QList<int> &dives, int depthBin, UnitSystem units)
{
    Statistics s;
    // A width of 0 or less becomes 1, since Bins divides by it.
    s.depthBinWidth = qMax(depthBin, 1);
    for (int m = 0; m < 12; ++m)
        s.perMonth[m].key = m + 1;

    // One list for each year, both limits included, indexed by year - FirstYear.
    std::vector<QList<int>> years(LastYear - FirstYear + 1);
    Bins depthBins(s.depthBinWidth);
    Bins timeBins(s.bottomTimeBinWidth);
    EntryCounts sites(ReferenceListSize(log, LocationSlot));
    EntryCounts buddies(ReferenceListSize(log, BuddySlot));
    EntryCounts types(ReferenceListSize(log, TypeSlot));
    // Dated dives with their bottom time, for the curve in date order.
    QList<DivePoint> dated;
    qint64 firstMoment = 0;
    qint64 lastMoment = 0;
    // Every point list is reserved for all the dives: a long log appends without reallocating.
    const qsizetype most = dives.size();
    for (QList<DivePoint> *list :
         {&dated, &s.depthOverTime, &s.bottomTimeOverTime, &s.bottomTempByMonth, &s.airByDepth, &s.airOverTime})
        list->reserve(most);

    // Counts examined dives, not log indexes; skipped indexes don't advance it. The three
    // EntryCounts share it to settle ties.
    int position = 0;
    for (const int k : dives) {
        // An index outside the log is passed over and counted nowhere. One listed twice would
        // count twice.
        if (k < 1 || k > log.TotalDives())
            continue;
        const DiveRecord &d = log.Dives[k];
        const qint16 time = d.BData[BottomTime];
        const qint16 depth = d.BData[MaxDepth];
        const qint16 temp = d.BData[BottomTemp];
        ++s.dives;
        // The sums take the raw values of each examined dive, even 0 or less, unlike the charts
        // below.
        s.bottomTimeSum += time;
        s.maxDepthSum += depth;

        const std::optional<qint64> date = DiveJulianDay(d);
        // Day and month are only used under a test of date: day is 0 for an undated dive, and
        // month may then be out of range.
        const qint32 day = date ? qint32(*date) : 0;
        const int month = d.AData[Month];
        if (date) {
            ++s.dated;
            const qint64 moment = DiveMoment(*date, d);
            if (s.firstDated == 0 || moment < firstMoment) {
                s.firstDated = k;
                firstMoment = moment;
            }
            // The strict test above keeps the first of several dives at the same moment, while >=
            // here takes the last of them, so both ends follow the order of the list.
            if (s.lastDated == 0 || moment >= lastMoment) {
                s.lastDated = k;
                lastMoment = moment;
            }
            years[d.AData[Year] - FirstYear].append(k);
            s.perMonth[month - 1].dives.append(k);
            // A bottom time that was never entered, or is below 0, adds nothing to the curve.
            if (time > 0)
                dated.append({day, time, k});
        }

        if (depth > 0) {
            keepGreater(s.greatestDepth, k, depth);
            depthBins.add(depth, k);
            if (date)
                s.depthOverTime.append({day, depth, k});
        } else {
            ++s.withoutDepth;
        }
        if (time > 0) {
            keepGreater(s.longestDive, k, time);
            timeBins.add(time, k);
            if (date)
                s.bottomTimeOverTime.append({day, time, k});
        } else {
            ++s.withoutBottomTime;
        }
        // Here 0 means no reading, while values below 0 are real temperatures and can be the
        // coldest.
        if (temp != 0) {
            keepSmaller(s.coldest, k, temp);
            keepGreater(s.warmest, k, temp);
            if (date)
                s.bottomTempByMonth.append({month, temp, k});
        } else {
            ++s.withoutBottomTemp;
        }
        // This chart needs both pressures and a depth but no bottom time, so withoutAir and
        // withoutAirConsumption can differ for the same dives.
        if (d.BData[PressureIn] != 0 && d.BData[PressureOut] != 0 && depth > 0)
            s.airByDepth.append({depth, d.BData[PressureIn] - d.BData[PressureOut], k});
        else
            ++s.withoutAir;

        if (const std::optional<AirConsumption> air = AirConsumptionOf(d, units)) {
            s.airConsumptionSum += air->pressure;
            // Volume also needs a tank size, so its sum can cover fewer dives than the pressure
            // sum and has its own count.
            if (air->volume) {
                ++s.withVolume;
                s.volumeSum += *air->volume;
            }
            if (s.bestAirDive == 0 || air->pressure < s.bestAirConsumption) {
                s.bestAirDive = k;
                s.bestAirConsumption = air->pressure;
            }
            // Points hold whole numbers, so the consumption is stored in hundredths: 1.667 becomes
            // 167.
            if (date)
                s.airOverTime.append({day, qint32(std::lround(air->pressure * 100)), k});
        } else {
            ++s.withoutAirConsumption;
        }

        if (d.Rating >= RatingPoor && d.Rating <= RatingGood)
            ++s.ratings[d.Rating];
        else
            ++s.withoutRating;
        sites.add(d.CData[LocationSlot], position, k);
        buddies.add(d.CData[BuddySlot], position, k);
        types.add(d.CData[TypeSlot], position, k);
        ++position;
    }

    if (s.dives > 0)
        s.totals = MakeTotalsTexts(s.bottomTimeSum, s.maxDepthSum, s.dives);
    if (s.dated > 0) {
        // Both dives passed the date check, so their years lie within the table. Dives in 2018 and
        // 2020 alone give three groups, with 2019 empty.
        const int first = log.Dives[s.firstDated].AData[Year];
        const int last = log.Dives[s.lastDated].AData[Year];
        for (int y = first; y <= last; ++y)
            s.perYear.append({y, {}, years[y - FirstYear]});
    }
    s.depthBins = depthBins.groups();
    s.bottomTimeBins = timeBins.groups();

    // Dives of one day keep their log order. Most logs are kept in date order already.
    const auto byDate = [](const DivePoint &a, const DivePoint &b) { return a.x < b.x; };
    if (!std::is_sorted(dated.begin(), dated.end(), byDate))
        std::stable_sort(dated.begin(), dated.end(), byDate);
    // Replaces each bottom time with the total so far: 30, 45, 20 becomes 30, 75, 95. This has to
    // follow the sort, or the totals would not rise along the dates.
    qint32 sum = 0;
    for (DivePoint &p : dated) {
        sum += p.y;
        p.y = sum;
    }
    s.timeToDate = std::move(dated);

    const QList<QString> siteNames = ListNames(log, LocationSlot);
    s.topSites = sites.topTen(siteNames);
    s.sites = sites.all(siteNames);
    s.topBuddies = buddies.topTen(ListNames(log, BuddySlot));
    s.topTypes = types.topTen(ListNames(log, TypeSlot));
    return s;
}

} // namespace pelorin
