#pragma once

#include "core/document/divefield.h"
#include "core/logbook/totals.h"
#include "core/storage/diverlog.h"
#include "core/units/unitsystem.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace pelorin {

// The units the figures and the axes are labelled in, and the depth histogram's bin width in them.
struct UnitLabels {
    QString depth;
    QString temperature;
    QString pressure;
    QString airRate;    // "psi/min" or "bar/min"
    QString volumeRate; // "cu ft/min" or "l/min"
    int depthBin = 10;
    UnitSystem system = UnitSystem::Imperial;
};
// The labels of the diver's units; depths go in bins of 10 ft or 3 m.
UnitLabels UnitLabelsFor(UnitSystem units);

// The dive's date, when it is a real calendar date with a year the log window accepts
// (1900..2100); nullopt for an undated dive (month 0, 31 February, year 0, ...).
std::optional<QDate> DiveDate(const DiveRecord &dive);
// The same date as a Julian day (QDate::toJulianDay), for counting and ordering.
std::optional<qint64> DiveJulianDay(const DiveRecord &dive);
// Minutes from the start of Julian day 0 to the dive's entry on `julianDay`, for ordering dives
// by date and entry time (an entry time out of range counts as the day's start or end).
qint64 DiveMoment(qint64 julianDay, const DiveRecord &dive);

// One value of one dive, as a chart plots it. Over time, x is the date's Julian day. Every value
// plotted is a whole number; 12 bytes a point keep the figures of a long log small.
struct DivePoint {
    qint32 x = 0;
    qint32 y = 0;
    int dive = 0; // index in the log

    friend bool operator==(const DivePoint &, const DivePoint &) = default;
};

// The dive that holds a greatest or smallest value; dive 0 when no dive has the value set.
struct Extreme {
    int dive = 0;
    qint16 value = 0;

    friend bool operator==(const Extreme &, const Extreme &) = default;
};

// A bar: what it stands for and the dives in it, in log order.
struct DiveGroup {
    int key = 0;  // the year, the month (1..12), the bin's lower edge, or the list entry
    QString name; // the list entry's name for the top-ten charts
    QList<int> dives;

    friend bool operator==(const DiveGroup &, const DiveGroup &) = default;
};

struct Statistics {
    int dives = 0;
    int dated = 0;

    // The log window's own figures over these dives, zeros and negative values included.
    qint32 bottomTimeSum = 0;
    qint32 maxDepthSum = 0;
    TotalsTexts totals;

    // Left out of the figures and charts below: a 0 was never entered; a negative bottom time
    // or depth is no measurement either.
    int withoutDepth = 0;
    int withoutBottomTime = 0;
    int withoutBottomTemp = 0;
    int withoutAir = 0; // either pressure 0, or no depth

    Extreme greatestDepth;
    Extreme longestDive;
    Extreme coldest;
    Extreme warmest;
    // The earliest and the latest dated dive by date and entry time; a tie goes to the earlier
    // dive in log order for the first and to the later one for the last.
    int firstDated = 0;
    int lastDated = 0;
    std::array<int, 3> ratings{}; // poor, average, good
    int withoutRating = 0;        // a rating outside poor..good

    // Surface air consumption (AirConsumptionOf) over the dives that have one.
    int withoutAirConsumption = 0;
    double airConsumptionSum = 0;
    int withVolume = 0; // of those, the dives whose tank size gives a volume
    double volumeSum = 0;
    int bestAirDive = 0; // the lowest consumption, the first in log order on a tie
    double bestAirConsumption = 0;

    QList<DiveGroup> perYear;            // every year from the first to the last dated one
    std::array<DiveGroup, 12> perMonth;  // dated dives per month of the year
    QList<DivePoint> depthOverTime;      // dated dives with a depth
    QList<DivePoint> bottomTimeOverTime; // dated dives with a bottom time
    int depthBinWidth = 10;
    int bottomTimeBinWidth = 10;
    QList<DiveGroup> depthBins; // [key, key + width), every bin from the first to the last
    QList<DiveGroup> bottomTimeBins;
    QList<DivePoint> timeToDate;        // dated dives with a bottom time in date order, y the time so far
    QList<DivePoint> bottomTempByMonth; // x the month, dated dives with a bottom temperature
    QList<DiveGroup> topSites;          // up to ten, most dives first
    QList<DiveGroup> topBuddies;
    QList<DiveGroup> topTypes;
    QList<DivePoint> airByDepth;  // x the depth, y pressure in minus out
    QList<DivePoint> airOverTime; // dated dives' consumption, y in hundredths
    QList<DiveGroup> sites;       // every site with a dive, in list order

    friend bool operator==(const Statistics &, const Statistics &) = default;
};

inline constexpr int TopCount = 10;

// Air used a minute at the surface: pressure (psi or bar a minute) and, when the tank size gives
// one, the volume of gas (cubic feet or litres a minute).
struct AirConsumption {
    double pressure = 0;
    std::optional<double> volume;
};

// (in - out) / bottom time / (1 + depth / 33 ft or 10 m), for a dive with in > out > 0, a bottom
// time and a depth; the log holds no average depth, so the maximum depth stands in for it.
std::optional<AirConsumption> AirConsumptionOf(const DiveRecord &dive, UnitSystem units);

// Whether a change of `field` can move a figure: the date and entry time, the pressures, tank size,
// bottom time, depth and bottom temperature, the site, buddy and dive type, the rating. The exit
// time, the other measurements, the gear, the conditions, comments and profile move none.
bool FiguresRead(DiveField field);

// Whether the log is still the new log as created: one dive that was never touched.
bool IsUntouchedNewLog(const DiverLog &log);

// Statistics of `dives` (indexes into log.Dives, in log order), in one pass over them. Indexes
// outside 1..TotalDives are skipped. `depthBin` is the depth histogram's bin width (at least 1);
// `units` are the log's, which turn a tank size into a volume.
Statistics ComputeStatistics(const DiverLog &log, const QList<int> &dives, int depthBin,
                             UnitSystem units = UnitSystem::Imperial);

// Every dive of the log, 1..TotalDives.
QList<int> AllDives(const DiverLog &log);

} // namespace pelorin
