#pragma once

#include "core/statistics/statistics.h"

#include <QList>

namespace pelorin {

// A point a chart draws, standing for every dive of its cell (listed in log order). It sits on
// `dive`, the cell's dive nearest the cell's mean, so that a click always leads to a real dive.
struct ShownPoint {
    double x = 0;
    double y = 0;
    QList<int> dives;
    int dive = 0;

    friend bool operator==(const ShownPoint &, const ShownPoint &) = default;
};

inline constexpr int ShownPointBudget = 1500;

// The points of a scatter chart grouped by the cells of a grid over their range, so that no more
// than `budget` are drawn however long the log: the grid starts fine (coinciding dives always
// share a point) and halves until the points fit. Dives at the smallest or greatest x or y share
// cells only with dives at that same extreme, so the drawn extremes keep their exact values. The
// points come in x order, ties in log order of their dives.
QList<ShownPoint> ThinScatter(const QList<DivePoint> &points, int budget = ShownPointBudget);

// A curve with at most about 4 points per column of `columns`: in each column the first, lowest,
// highest and last point, in their order, so the drawn shape stays the same.
QList<DivePoint> ThinLine(const QList<DivePoint> &points, int columns = 1000);

} // namespace pelorin
