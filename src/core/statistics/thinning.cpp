#include "core/statistics/thinning.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace pelorin {

namespace {

struct Range {
    double lo = 0;
    double hi = 0;

    // The cell of `v` among `cells` equal cells over the range.
    int cell(double v, int cells) const
    {
        if (hi <= lo)
            return 0;
        return std::clamp(int(std::floor((v - lo) / (hi - lo) * cells)), 0, cells - 1);
    }
};

template <typename Get> Range rangeOf(const QList<DivePoint> &points, Get get)
{
    Range r{double(get(points.first())), double(get(points.first()))};
    for (const DivePoint &p : points) {
        r.lo = std::min(r.lo, double(get(p)));
        r.hi = std::max(r.hi, double(get(p)));
    }
    return r;
}

} // namespace

QList<ShownPoint> ThinScatter(const QList<DivePoint> &points, int budget)
{
    if (points.isEmpty())
        return {};
    const Range xs = rangeOf(points, [](const DivePoint &p) { return p.x; });
    const Range ys = rangeOf(points, [](const DivePoint &p) { return p.y; });

    // The extremes, each with every dive at exactly its place.
    QList<ShownPoint> extremes;
    const auto isExtreme = [&](const DivePoint &p) {
        return p.x == xs.lo || p.x == xs.hi || p.y == ys.lo || p.y == ys.hi;
    };
    QList<bool> inExtreme(points.size(), false);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const DivePoint &p = points[i];
        if (!isExtreme(p))
            continue;
        inExtreme[i] = true;
        auto it = std::find_if(extremes.begin(), extremes.end(),
                               [&](const ShownPoint &e) { return e.x == p.x && e.y == p.y; });
        if (it == extremes.end())
            extremes.append({double(p.x), double(p.y), {p.dive}});
        else
            it->dives.append(p.dive);
    }

    for (int columns = 800, rows = 500;; columns = std::max(columns / 2, 1), rows = std::max(rows / 2, 1)) {
        QList<ShownPoint> shown = extremes;
        QHash<qint64, qsizetype> cells;
        cells.reserve(std::min<qsizetype>(points.size(), qsizetype(budget) * 2));
        bool fits = true;
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (inExtreme[i])
                continue;
            const DivePoint &p = points[i];
            const qint64 key = qint64(xs.cell(p.x, columns)) * rows + ys.cell(p.y, rows);
            auto it = cells.find(key);
            if (it != cells.end()) {
                shown[*it].dives.append(p.dive);
                continue;
            }
            if (shown.size() >= budget && columns > 1) {
                fits = false;
                break;
            }
            cells.insert(key, shown.size());
            shown.append({double(p.x), double(p.y), {p.dive}});
        }
        if (fits) {
            // Left to right, as the points are drawn and read.
            std::stable_sort(shown.begin(), shown.end(), [](const ShownPoint &a, const ShownPoint &b) { return a.x < b.x; });
            return shown;
        }
    }
}

QList<DivePoint> ThinLine(const QList<DivePoint> &points, int columns)
{
    if (points.size() <= qsizetype(columns) * 4)
        return points;
    const Range xs = rangeOf(points, [](const DivePoint &p) { return p.x; });
    QList<DivePoint> out;
    out.reserve(qsizetype(columns) * 4);
    qsizetype start = 0;
    while (start < points.size()) {
        // The points are in x order: one column is a run of them.
        const int column = xs.cell(points[start].x, columns);
        qsizetype end = start;
        qsizetype low = start;
        qsizetype high = start;
        while (end < points.size() && xs.cell(points[end].x, columns) == column) {
            if (points[end].y < points[low].y)
                low = end;
            if (points[end].y > points[high].y)
                high = end;
            ++end;
        }
        QList<qsizetype> keep{start, low, high, end - 1};
        std::sort(keep.begin(), keep.end());
        keep.resize(std::unique(keep.begin(), keep.end()) - keep.begin());
        for (const qsizetype i : keep)
            out.append(points[i]);
        start = end;
    }
    return out;
}

} // namespace pelorin
