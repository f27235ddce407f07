#pragma once

#include "core/statistics/statistics.h"

#include <QList>

namespace pelorin {

// A point a chart draws, standing for every dive at (or too near to tell from) that place, in log
// order; the point sits at the first of them.
struct ShownPoint {
    double x = 0;
    double y = 0;
    QList<int> dives;

    friend bool operator==(const ShownPoint &, const ShownPoint &) = default;
};

inline constexpr int ShownPointBudget = 1500;

// The points of a scatter chart grouped by the cells of a grid over their range, so that no more
// than `budget` are drawn however long the log: the grid starts fine (coinciding dives always
// share a point) and grows coarser until the points fit. The dives holding the smallest and
// greatest x and y keep points of their own at their exact values.
QList<ShownPoint> ThinScatter(const QList<DivePoint> &points, int budget = ShownPointBudget);

// A curve with at most about 4 points per column of `columns`: in each column the first, lowest,
// highest and last point, in their order, so the drawn shape stays the same.
QList<DivePoint> ThinLine(const QList<DivePoint> &points, int columns = 1000);

} // namespace pelorin
