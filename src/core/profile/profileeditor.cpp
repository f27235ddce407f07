#include "core/profile/profileeditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelorin {

namespace {

constexpr int MaxProfileIndex = std::numeric_limits<qint16>::max();

qint16 clampToInt16(double value)
{
    if (!(value > 0)) // also NaN
        return 0;
    return qint16(std::min(value, double(std::numeric_limits<qint16>::max())));
}

} // namespace

ProfileAxis ProfileAxis::fit(int span, int range, int needed, double step)
{
    range = std::max(range, 1);
    const int whole = span / range;
    // The last pointer position lies one step inside the area's far edge.
    const double last = std::max(span - step, 1.0);
    if (whole >= 1 && std::floor(last / whole) >= needed)
        return ProfileAxis(whole, 1);
    return ProfileAxis(last, range);
}

qint16 ProfileAxis::toUnits(double twips) const
{
    // Multiplying first keeps the far edge exact: last * range / last is range, not range - epsilon.
    return clampToInt16(std::floor(twips * m_units / m_twips));
}

ProfileEditor::ProfileEditor(qint16 bottomTime, qint16 maxDepth, Area area, const ProfileRecord *stored)
    : m_areaWidth(area.width), m_areaHeight(area.height), m_maxDepth(maxDepth), m_timeRange(bottomTime + 1)
{
    m_depthScale = ProfileAxis::fit(m_areaHeight, m_maxDepth, m_maxDepth, area.stepY);
    m_timeScale = ProfileAxis::fit(m_areaWidth, m_timeRange, m_timeRange - 1, area.stepX);
    if (stored)
        LoadProfile(*stored);
}

ProfileEditor ProfileEditor::forDive(const DiverLog &log, int dive, Area area)
{
    const DiveRecord record = dive >= 0 && dive < log.Dives.size() ? log.Dives[dive] : DiveRecord{};
    const int k = record.ProfileIndex;
    const ProfileRecord *stored = k > 0 && k < log.Profiles.size() ? &log.Profiles[k] : nullptr;
    return ProfileEditor(record.BData[pelorin::BottomTime], record.BData[pelorin::MaxDepth], area, stored);
}

ClickOutcome ProfileEditor::click(double x, double y)
{
    m_clickDepth = m_depthScale.toUnits(y);
    m_clickTime = m_timeScale.toUnits(x);
    if (m_clickTime > m_lastTime)
        return AddPoint();
    if (m_clickTime == m_lastTime) {
        // With no points this is the origin, entry 0.
        m_pointDepths[m_pointCount] = m_clickDepth;
        return ClickOutcome::Moved;
    }
    return PlacePoint();
}

ClickOutcome ProfileEditor::AddPoint()
{
    if (isFull())
        return ClickOutcome::Refused;
    ++m_pointCount;
    m_pointDepths[m_pointCount] = m_clickDepth;
    m_pointTimes[m_pointCount] = m_clickTime;
    m_lastTime = m_clickTime;
    return ClickOutcome::Added;
}

ClickOutcome ProfileEditor::PlacePoint()
{
    if (m_clickTime < m_pointTimes[1]) {
        // A point at minute 0 would read as the end of the stored list and lose every point after
        // it, so such a click sets the origin's depth, as it does on an empty profile.
        if (m_clickTime == 0) {
            m_pointDepths[0] = m_clickDepth;
            return ClickOutcome::Moved;
        }
        return InsertPoint(1);
    }
    for (int i = 1; i <= m_pointCount; ++i) {
        if (i + 1 < ProfileEntries && m_pointTimes[i] < m_clickTime && m_clickTime < m_pointTimes[i + 1])
            return InsertPoint(i + 1);
        if (m_clickTime == m_pointTimes[i]) {
            m_pointDepths[i] = m_clickDepth;
            return ClickOutcome::Moved;
        }
    }
    return ClickOutcome::Unchanged;
}

ClickOutcome ProfileEditor::InsertPoint(int position)
{
    if (isFull())
        return ClickOutcome::Refused;
    ++m_pointCount;
    for (int i = m_pointCount; i > position; --i) {
        m_pointDepths[i] = m_pointDepths[i - 1];
        m_pointTimes[i] = m_pointTimes[i - 1];
    }
    m_pointDepths[position] = m_clickDepth;
    m_pointTimes[position] = m_clickTime;
    return ClickOutcome::Inserted; // never the last point, so LastTime stays
}

ProfileHover ProfileEditor::hoverAt(double x, double y) const
{
    ProfileHover hover;
    hover.depth = m_depthScale.toUnits(y);
    hover.minute = m_timeScale.toUnits(x);
    const auto first = m_pointTimes.begin() + 1;
    hover.onPoint = std::find(first, first + m_pointCount, hover.minute) != first + m_pointCount;
    return hover;
}

void ProfileEditor::Clear()
{
    m_pointDepths.fill(0);
    m_pointTimes.fill(0);
    m_pointCount = 0;
    m_lastTime = 0;
}

QList<ProfileStroke> ProfileEditor::DrawProfile() const
{
    QList<ProfileStroke> strokes;
    strokes.reserve(m_pointCount);
    auto at = [this](int i) {
        return QPointF(m_timeScale.toTwips(m_pointTimes[i]), m_depthScale.toTwips(m_pointDepths[i]));
    };
    // The origin alone is not drawn: the loop starts at point 1.
    for (int i = 1; i <= m_pointCount; ++i) {
        const QPointF from = at(i - 1);
        const QPointF to = at(i);
        strokes.append({QLineF(from - QPointF(2, 2), to + QPointF(2, 2)), to});
    }
    return strokes;
}

void ProfileEditor::LoadProfile(const ProfileRecord &record)
{
    std::copy_n(record.Texts.begin(), ProfileBoxCount, Texts.begin());
    // Entry 0 is not read back: the origin starts at minute 0, depth 0.
    m_pointCount = ProfileMaxPoints;
    for (int i = 1; i < ProfileEntries; ++i) {
        if (record.Times[i] == 0) {
            m_pointCount = i - 1;
            break;
        }
        m_pointDepths[i] = record.Depths[i];
        m_pointTimes[i] = record.Times[i];
    }
    m_lastTime = m_pointTimes[m_pointCount];
}

int ProfileEditor::StoreProfile(DiverLog &log, int dive) const
{
    if (dive < 1 || dive >= log.Dives.size())
        return 0;
    ProfileRecord record;
    std::copy_n(m_pointTimes.begin(), m_pointCount + 1, record.Times.begin());
    std::copy_n(m_pointDepths.begin(), m_pointCount + 1, record.Depths.begin());
    std::copy_n(Texts.begin(), ProfileBoxCount, record.Texts.begin());

    int n = int(log.Profiles.size());
    if (n <= MaxProfileIndex) {
        log.Profiles.append(record);
    } else {
        // A full table: every record a 16-bit index can name exists. Some record is used by no dive
        // but this one (there are fewer other dives than records), so reuse the first such.
        QList<bool> used(log.Profiles.size(), false);
        for (int d = 1; d < log.Dives.size(); ++d) {
            const int k = log.Dives[d].ProfileIndex;
            if (d != dive && k > 0 && k < used.size())
                used[k] = true;
        }
        n = int(std::find(used.begin() + 1, used.end(), false) - used.begin());
        if (n >= log.Profiles.size())
            return log.Dives[dive].ProfileIndex; // only with more dives than a log can hold
        log.Profiles[n] = record;
    }
    log.Dives[dive].ProfileIndex = qint16(n);
    return n;
}

} // namespace pelorin
