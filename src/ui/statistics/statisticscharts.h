#pragma once

#include "core/statistics/thinning.h"
#include "ui/statistics/chartcolours.h"

#include <QList>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QAbstractBarSeries;
class QChart;
class QFont;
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
    AirOverTime,
};
inline constexpr int ChartKindCount = int(ChartKind::AirOverTime) + 1;

// The chart's tab caption and the object name of its view.
QString ChartTabText(ChartKind kind);
QString ChartObjectName(ChartKind kind);

// A chart with what the pointer and the keys need to find its dives.
struct BuiltChart {
    QChart *chart = nullptr; // the caller owns it

    // Point charts: the drawn series and, for point i of it, shown[i] with its dives. Over time,
    // x is the date's Julian day.
    QXYSeries *points = nullptr;
    QList<ShownPoint> shown;
    // What hovering a point says of one of its dives (its value with the unit).
    std::function<QString(int dive)> valueText;

    // Bar charts: the series and, for bar i of it, the dives it counts and what it stands for.
    QAbstractBarSeries *bars = nullptr;
    QList<QList<int>> barDives;
    QStringList barNames;
    bool horizontal = false; // drawn bottom to top: bar 0 is the last of the list

    bool empty = true;   // no dive to show
    QString leftOut;     // how many dives the chart leaves out and why, or empty
    QString description; // what the chart shows, with its main values, for a screen reader
};

// Where a chart is drawn: the window stamps a picture per point for speed; a saved picture draws
// each point as a shape, so that an SVG holds vector markers.
enum class ChartUse { Window, Picture };

// The width of the plot area at the window's minimum size, for a 9-point font: 665 to 672 pixels
// as drawn, less room for wider value labels beside the plot.
inline constexpr int MinimumPlotWidth = 640;

struct ChartLook {
    ChartColours colours;
    // The plot's width at the window's smallest size: the axis labels are spaced to read there.
    int plotWidth = MinimumPlotWidth;
    ChartUse use = ChartUse::Window;
};

// Builds the chart of `kind`; `log` gives the values hovering a point shows.
BuiltChart BuildChart(ChartKind kind, const Statistics &s, const DiverLog &log, const UnitLabels &units,
                      const ChartLook &look);

// The chart's values as tab-separated text under a header line: a line a bar, or a line a dive
// for a point chart (every dive, not only the drawn points).
QString ChartDataText(ChartKind kind, const Statistics &s, const UnitLabels &units, int numberOffset);

// How many labels to skip so that `count` labels of at most `widest` pixels fit side by side on
// `width` pixels: 1, 2, 5, 10, 20, 50, ... (every label, every second, ...). The axis gives each
// label an equal share of its width, with one share more for the tick before the first.
int LabelStep(int count, int widest, int width);

} // namespace pelorin
