/*
 * Reads a log once into a hash from date, entry time and bottom time to the maximum depths met
 * there, so that a lookup costs one probe and a short scan of depths.
 */
#include "core/interchange/duplicateindex.h"

#include <algorithm>

namespace pelorin {

DuplicateIndex::DuplicateIndex(const DiverLog &log)
{
    m_depths.reserve(log.TotalDives());
    for (int k = 1; k <= log.TotalDives(); ++k)
        add(log.Dives[k]);
}

bool DuplicateIndex::contains(const DiveRecord &d) const
{
    const auto it = m_depths.constFind(key(d));
    if (it == m_depths.constEnd())
        return false;
    // Depth stays out of the key because a hash finds equal keys, not near ones: with 187 stored,
    // 186 to 188 match and 189 does not.
    return std::any_of(it->begin(), it->end(), [&](qint16 depth) { return qAbs(depth - d.BData[MaxDepth]) <= 1; });
}

QString DuplicateIndex::reportLine(const DiveRecord &d)
{
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(d.AData[Year], 4, 10, QLatin1Char('0'))
        .arg(d.AData[Month], 2, 10, QLatin1Char('0'))
        .arg(d.AData[Day], 2, 10, QLatin1Char('0'))
        .arg(d.AData[EntryHour], 2, 10, QLatin1Char('0'))
        .arg(d.AData[EntryMinute], 2, 10, QLatin1Char('0'));
}

DuplicateIndex::Key DuplicateIndex::key(const DiveRecord &d)
{
    return {
        {d.AData[Year], d.AData[Month], d.AData[Day], d.AData[EntryHour], d.AData[EntryMinute], d.BData[BottomTime]}};
}

} // namespace pelorin
