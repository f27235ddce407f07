#pragma once

#include "core/storage/records.h"

#include <QList>
#include <QString>

#include <vector>

namespace pelorin {

// The running figures under the dive: "Time to Date", "Avg. Time" and "Avg. Depth".
struct TotalsTexts {
    QString timeToDate;
    QString averageTime;
    QString averageDepth;

    friend bool operator==(const TotalsTexts &, const TotalsTexts &) = default;
};

// Minutes as hours:minutes; the hours rounded down, the remainder with the sign of `minutes`.
QString TimeToDateText(qint32 minutes);
// sum / count rounded down, in decimal; count must be at least 1.
QString AverageText(qint32 sum, int count);
TotalsTexts MakeTotalsTexts(qint32 bottomTimeSum, qint32 maxDepthSum, int count);

// Sums of bottom time and maximum depth over dives 1..k, kept as prefix sums so that moving
// through a long log costs no more than moving through a short one. Whoever changes a dive's
// bottom time or depth, or the table itself, says so with invalidateFrom or invalidateAll.
class RunningTotals {
public:
    struct Sums {
        qint32 bottomTime = 0;
        qint32 maxDepth = 0;
    };

    // Sums over dives[1..index]; index must lie in 1..dives.size() - 1.
    Sums sumsUpTo(const QList<DiveRecord> &dives, int index);
    void invalidateFrom(int index);
    void invalidateAll() { invalidateFrom(0); }

private:
    // m_time[k], m_depth[k]: sums over dives 1..k; entry 0 is the empty sum.
    std::vector<qint32> m_time{0};
    std::vector<qint32> m_depth{0};
};

} // namespace pelorin
