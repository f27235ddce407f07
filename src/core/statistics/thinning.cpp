#include "core/statistics/thinning.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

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
    // Where `v` sits in the range, 0..1, so that distances along x and y weigh alike.
    double unit(double v) const { return hi <= lo ? 0 : (v - lo) / (hi - lo); }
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

// The finest grid; each coarser one halves both ways, so a cell is the fine cell shifted right.
constexpr int FineColumnBits = 10; // 1,024 columns
constexpr int FineRowBits = 9;     // 512 rows
// Cell numbers past the grid hold the dives at an extreme value.
constexpr quint32 LowEdge = 1u << 12;
constexpr quint32 HighEdge = LowEdge + 1;

quint32 fineCell(double v, const Range &r, int bits)
{
    if (r.hi > r.lo && v == r.lo)
        return LowEdge;
    if (r.hi > r.lo && v == r.hi)
        return HighEdge;
    return quint32(r.cell(v, 1 << bits));
}

quint32 coarser(quint32 cell, int shift) { return cell >= LowEdge ? cell : cell >> shift; }

} // namespace

QList<ShownPoint> ThinScatter(const QList<DivePoint> &points, int budget)
{
    if (points.isEmpty())
        return {};
    const Range xs = rangeOf(points, [](const DivePoint &p) { return p.x; });
    const Range ys = rangeOf(points, [](const DivePoint &p) { return p.y; });

    const qsizetype n = points.size();
    std::vector<quint32> column(static_cast<size_t>(n));
    std::vector<quint32> row(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        column[size_t(i)] = fineCell(points[i].x, xs, FineColumnBits);
        row[size_t(i)] = fineCell(points[i].y, ys, FineRowBits);
    }
    const auto key = [&](qsizetype i, int shift) {
        return (quint64(coarser(column[size_t(i)], shift)) << 32) | coarser(row[size_t(i)], shift);
    };

    // The finest grid whose cells fit the budget; a grid that does not fit is left as soon as it
    // has too many cells, so only the grid taken costs a pass over every dive. A 1-by-1 grid has
    // at most nine cells (the inside and the eight edges).
    QHash<quint64, qsizetype> cells;
    cells.reserve(std::min<qsizetype>(n, qsizetype(budget) + 1));
    std::vector<qsizetype> cellOf(static_cast<size_t>(n));
    for (int shift = 0;; ++shift) {
        cells.clear();
        bool fits = true;
        for (qsizetype i = 0; i < n; ++i) {
            auto it = cells.find(key(i, shift));
            if (it == cells.end()) {
                if (cells.size() >= budget && shift < FineColumnBits) {
                    fits = false;
                    break;
                }
                it = cells.insert(key(i, shift), cells.size());
            }
            cellOf[size_t(i)] = *it;
        }
        if (fits)
            break;
    }

    // Each cell's mean, then its dive nearest that mean (the first in log order on a tie).
    struct Cell {
        double x = 0;
        double y = 0;
        qsizetype count = 0;
        qsizetype nearest = -1;
        double distance = 0;
    };
    std::vector<Cell> sums(size_t(cells.size()));
    for (qsizetype i = 0; i < n; ++i) {
        Cell &c = sums[size_t(cellOf[size_t(i)])];
        c.x += xs.unit(points[i].x);
        c.y += ys.unit(points[i].y);
        ++c.count;
    }
    for (qsizetype i = 0; i < n; ++i) {
        Cell &c = sums[size_t(cellOf[size_t(i)])];
        const double dx = xs.unit(points[i].x) - c.x / double(c.count);
        const double dy = ys.unit(points[i].y) - c.y / double(c.count);
        const double d = dx * dx + dy * dy;
        if (c.nearest < 0 || d < c.distance) {
            c.nearest = i;
            c.distance = d;
        }
    }

    QList<ShownPoint> shown(qsizetype(sums.size()));
    for (size_t c = 0; c < sums.size(); ++c) {
        const DivePoint &p = points[sums[c].nearest];
        shown[qsizetype(c)].x = p.x;
        shown[qsizetype(c)].y = p.y;
        shown[qsizetype(c)].dive = p.dive;
        shown[qsizetype(c)].dives.reserve(sums[c].count);
    }
    for (qsizetype i = 0; i < n; ++i)
        shown[cellOf[size_t(i)]].dives.append(points[i].dive);
    // Left to right, as the points are drawn, read and stepped through with the keys.
    std::sort(shown.begin(), shown.end(), [](const ShownPoint &a, const ShownPoint &b) {
        return a.x != b.x ? a.x < b.x : a.dives.first() < b.dives.first();
    });
    return shown;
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
