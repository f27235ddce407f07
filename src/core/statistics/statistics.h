#pragma once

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
    int depthBin = 10;
};
// The labels of the diver's units; depths go in bins of 10 ft or 3 m.
UnitLabels UnitLabelsFor(UnitSystem units);

// The dive's date, when it is a real calendar date with a year the log window accepts
// (1900..2100); nullopt for an undated dive (month 0, 31 February, year 0, ...).
std::optional<QDate> DiveDate(const DiveRecord &dive);
// The same date as a Julian day (QDate::toJulianDay), for counting and ordering.
std::optional<qint64> DiveJulianDay(const DiveRecord &dive);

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
    int firstDated = 0; // the earliest dated dive (the first in log order on that day)
    int lastDated = 0;  // the latest
    std::array<int, 3> ratings{}; // poor, average, good

    QList<DiveGroup> perYear;                // every year from the first to the last dated one
    std::array<DiveGroup, 12> perMonth;      // dated dives per month of the year
    QList<DivePoint> depthOverTime;          // dated dives with a depth
    QList<DivePoint> bottomTimeOverTime;     // dated dives with a bottom time
    int depthBinWidth = 10;
    int bottomTimeBinWidth = 10;
    QList<DiveGroup> depthBins;              // [key, key + width), every bin from the first to the last
    QList<DiveGroup> bottomTimeBins;
    QList<DivePoint> timeToDate;             // dated dives in date order, y the bottom time so far
    QList<DivePoint> bottomTempByMonth;      // x the month, dated dives with a bottom temperature
    QList<DiveGroup> topSites;               // up to ten, most dives first
    QList<DiveGroup> topBuddies;
    QList<DiveGroup> topTypes;
    QList<DivePoint> airByDepth;             // x the depth, y pressure in minus out

    friend bool operator==(const Statistics &, const Statistics &) = default;
};

inline constexpr int TopCount = 10;

// Statistics of `dives` (indexes into log.Dives, in log order), in one pass over them. Indexes
// outside 1..TotalDives are skipped. `depthBin` is the depth histogram's bin width (at least 1).
Statistics ComputeStatistics(const DiverLog &log, const QList<int> &dives, int depthBin);

// Every dive of the log, 1..TotalDives.
QList<int> AllDives(const DiverLog &log);

} // namespace pelorin
