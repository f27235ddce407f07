#include "core/logbook/totals.h"

#include "core/logbook/numbers.h"

namespace pelorin {

QString TimeToDateText(qint32 minutes)
{
    // A negative total (negative bottom times are accepted) reads as a time with a minus sign,
    // not as hours rounded down beside a negative remainder ("-2:0-5" for -65).
    if (minutes < 0)
        return u'-' + TimeToDateText(-minutes);
    const qint32 rest = minutes % 60;
    QString text = QString::number(minutes / 60) + u':';
    if (rest < 10)
        text += u'0';
    return text + QString::number(rest);
}

QString AverageText(qint32 sum, int count) { return QString::number(FloorDivide(sum, count)); }

TotalsTexts MakeTotalsTexts(qint32 bottomTimeSum, qint32 maxDepthSum, int count)
{
    return {TimeToDateText(bottomTimeSum), AverageText(bottomTimeSum, count), AverageText(maxDepthSum, count)};
}

RunningTotals::Sums RunningTotals::sumsUpTo(const QList<DiveRecord> &dives, int index)
{
    Q_ASSERT(index >= 0 && index < dives.size());
    m_time.reserve(dives.size());
    m_depth.reserve(dives.size());
    for (auto k = qsizetype(m_time.size()); k <= index; ++k) {
        m_time.push_back(m_time.back() + dives[k].BData[BottomTime]);
        m_depth.push_back(m_depth.back() + dives[k].BData[MaxDepth]);
    }
    return {m_time[index], m_depth[index]};
}

void RunningTotals::invalidateFrom(int index)
{
    // Entry 0 is the empty sum and always stays.
    const size_t keep = size_t(qMax(index, 1));
    if (m_time.size() > keep) {
        m_time.resize(keep);
        m_depth.resize(keep);
    }
}

} // namespace pelorin
