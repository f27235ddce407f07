#pragma once

#include "core/statistics/thinning.h"

#include <QList>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QAbstractBarSeries;
class QChart;
class QXYSeries;
QT_END_NAMESPACE

namespace pelorin {

enum class ChartKind {
    PerYear,
    PerMonth,
    DepthOverTime,
    BottomTimeOverTime,
    DepthBins,
    BottomTimeBins,
    TimeToDate,
    BottomTempByMonth,
    TopSites,
    TopBuddies,
    TopTypes,
    AirByDepth,
};
inline constexpr int ChartKindCount = int(ChartKind::AirByDepth) + 1;

// The chart's tab caption and the object name of its view.
QString ChartTabText(ChartKind kind);
QString ChartObjectName(ChartKind kind);

// A chart with what the pointer needs to find its dives.
struct BuiltChart {
    QChart *chart = nullptr; // the caller owns it

    // Point charts: the drawn series and, for point i of it, shown[i] with its dives.
    QXYSeries *points = nullptr;
    QList<ShownPoint> shown;
    // What hovering a point says of one of its dives (its value with the unit).
    std::function<QString(int dive)> valueText;

    // Bar charts: the series and, for bar i, the dives it counts.
    QAbstractBarSeries *bars = nullptr;
    QList<QList<int>> barDives;
    QStringList barNames; // what bar i stands for

    QString leftOut; // how many dives the chart leaves out and why, or empty
};

// Builds the chart of `kind`; `log` gives the values hovering a point shows.
BuiltChart BuildChart(ChartKind kind, const Statistics &s, const DiverLog &log, const UnitLabels &units);

// Milliseconds since 1970 (what a date axis counts) for a Julian day, and back.
double JulianDayToMSecs(double julianDay);

} // namespace pelorin
