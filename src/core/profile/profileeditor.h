#pragma once

#include "core/storage/diverlog.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>

namespace pelorin {

// One axis of the profile drawing: how many twips stand for how many units (minutes or depth units).
// The scale is a fraction so that a dive deeper than the area is tall (or longer than it is wide)
// still maps onto the whole area instead of dividing by a scale of 0.
class ProfileAxis {
public:
    ProfileAxis() = default;
    // span: the area's inner extent in twips; range: the units the area is divided into;
    // needed: the largest value the pointer must be able to reach; step: twips between two
    // neighbouring pointer positions (one pixel). The whole-twip scale Int(span / range) is kept
    // whenever it leaves `needed` reachable; otherwise the last pointer position reaches `range`.
    static ProfileAxis fit(int span, int range, int needed, double step);

    double twipsPerUnit() const { return m_twips / m_units; }
    double toTwips(double units) const { return units * m_twips / m_units; }
    // The unit a pointer position stands for (rounded down), held to 0..32767.
    qint16 toUnits(double twips) const;

private:
    ProfileAxis(double twips, double units) : m_twips(twips), m_units(units) {}
    double m_twips = 1;
    double m_units = 1;
};

// What a click did to the profile.
enum class ClickOutcome {
    Added,     // a new last point
    Moved,     // an existing point (or the origin) took the click's depth
    Inserted,  // a new point before the last one
    Refused,   // the profile already holds the most points a record can store
    Unchanged, // no rule applied: cannot happen while LastTime is the last point's minute
};

// One stroke of the drawing, in twips inside the area: the line that joins point i - 1 to point i,
// then the dot of point i.
struct ProfileStroke {
    QLineF line;
    QPointF dot;
};

// What the pointer is over: the depth and minute, and whether that minute is a point's.
struct ProfileHover {
    qint16 depth = 0;
    qint16 minute = 0;
    bool onPoint = false;
};

inline constexpr int ProfileBoxCount = 5; // the worksheet boxes: Texts[0..4] of the record

// The profile window's working copy of one dive's profile: the point arrays and the click rules.
// Entry 0 is the origin (minute 0), entries 1..PointCount() the points, minutes strictly increasing.
class ProfileEditor {
public:
    struct Area {
        int width = 0;    // inner width in twips
        int height = 0;   // inner height in twips
        double stepX = 1; // twips per pixel across
        double stepY = 1; // twips per pixel down
    };

    // Opens for a dive of `bottomTime` minutes and `maxDepth` depth units; `stored` is the dive's
    // profile record, or null when it has none.
    ProfileEditor(qint16 bottomTime, qint16 maxDepth, Area area, const ProfileRecord *stored);
    // Opens for dive `dive` of `log`; a ProfileIndex outside the table opens an empty profile.
    static ProfileEditor forDive(const DiverLog &log, int dive, Area area);

    qint16 MaxDepth() const { return m_maxDepth; }
    int TimeRange() const { return m_timeRange; } // bottom time + 1
    int AreaWidth() const { return m_areaWidth; }
    int AreaHeight() const { return m_areaHeight; }
    const ProfileAxis &TimeScale() const { return m_timeScale; }
    const ProfileAxis &DepthScale() const { return m_depthScale; }

    int PointCount() const { return m_pointCount; }
    qint16 LastTime() const { return m_lastTime; }
    const std::array<qint16, ProfileEntries> &PointTimes() const { return m_pointTimes; }
    const std::array<qint16, ProfileEntries> &PointDepths() const { return m_pointDepths; }
    qint16 ClickTime() const { return m_clickTime; }
    qint16 ClickDepth() const { return m_clickDepth; }

    // The worksheet texts; the window reads them at opening and writes them back before storing.
    std::array<QString, ProfileBoxCount> Texts;

    // A mouse press at (x, y) twips inside the area (any button).
    ClickOutcome click(double x, double y);
    // Appends the latest click as the new last point; Refused when the profile is full.
    ClickOutcome AddPoint();
    ProfileHover hoverAt(double x, double y) const;
    // Empties the drawing; the texts stay.
    void Clear();
    QList<ProfileStroke> DrawProfile() const;

    // Appends the profile as a new record of log.Profiles and points dive `dive` at it. When the table
    // already holds the most records a 16-bit index can name, a record no other dive uses is
    // overwritten instead. Returns the record's index; 0, changing nothing, for a dive not in the log.
    int StoreProfile(DiverLog &log, int dive) const;

    void LoadProfile(const ProfileRecord &record);

private:
    ClickOutcome PlacePoint();
    ClickOutcome InsertPoint(int position);
    bool isFull() const { return m_pointCount >= ProfileMaxPoints; }

    int m_areaWidth = 0;
    int m_areaHeight = 0;
    qint16 m_maxDepth = 0;
    int m_timeRange = 1;
    ProfileAxis m_timeScale;
    ProfileAxis m_depthScale;
    qint16 m_clickDepth = 0;
    qint16 m_clickTime = 0;
    int m_pointCount = 0;
    qint16 m_lastTime = 0;
    // Every entry a record can hold, whatever the bottom time.
    std::array<qint16, ProfileEntries> m_pointDepths{};
    std::array<qint16, ProfileEntries> m_pointTimes{};
};

} // namespace pelorin
