/*
 * Scales a stored dive profile to whole twips and joins its points with lines.
 */
#include "core/logbook/thumbnail.h"

#include <algorithm>

namespace pelorin {

QList<QLine> ThumbnailLines(const ProfileRecord &profile, int bottomTime, int maxDepth, int w, int h)
{
    QList<QLine> lines;
    if (bottomTime <= 0 || maxDepth <= 0)
        return lines;
    // Adding 1 after the whole division makes bottomTime * xs pass w: 1000 / 30 + 1 is 34, and 30
    // * 34 is 1020.
    const int xs = w / bottomTime + 1;
    const int ys = h / maxDepth;
    const int last = std::min(bottomTime, ProfileMaxPoints);
    auto point = [&](int i) { return QPoint(xs * profile.Times[i], ys * profile.Depths[i]); };
    for (int i = 1; i <= last; ++i) {
        if (profile.Times[i] == 0)
            return lines;
        lines.append(QLine(point(i - 1), point(i)));
    }
    lines.append(QLine(point(last), QPoint(w, 0)));
    return lines;
}

} // namespace pelorin
