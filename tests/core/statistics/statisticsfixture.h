#pragma once

// Small logs with answers worked out by hand, for the statistics and the window that shows them.

#include "core/storage/diverlog.h"

namespace pelorin::test {

struct StatDive {
    int month, day, year;
    int time, depth, temp;
    int pressureIn, pressureOut;
    int site, buddy, type, rating;
};

inline DiveRecord MakeDive(const StatDive &s)
{
    DiveRecord d;
    d.AData[Month] = qint16(s.month);
    d.AData[Day] = qint16(s.day);
    d.AData[Year] = qint16(s.year);
    d.BData[BottomTime] = qint16(s.time);
    d.BData[MaxDepth] = qint16(s.depth);
    d.BData[BottomTemp] = qint16(s.temp);
    d.BData[PressureIn] = qint16(s.pressureIn);
    d.BData[PressureOut] = qint16(s.pressureOut);
    d.CData[LocationSlot] = qint16(s.site);
    d.CData[BuddySlot] = qint16(s.buddy);
    d.CData[TypeSlot] = qint16(s.type);
    d.Rating = qint16(s.rating);
    return d;
}

inline void UseLists(DiverLog &log)
{
    log.Locations = {{"Pool", "", ""}, {"Reef", "", ""}, {"Wreck", "", ""}};
    log.Buddies = {{"Ann", ""}, {"Bob", ""}};
    log.DiveTypes = {{"Pleasure", ""}, {"Night", ""}};
    log.GearList = {{"Standard", ""}};
}

// A log of these dives with the small lists.
inline DiverLog LogOf(const QList<StatDive> &dives)
{
    DiverLog log;
    UseLists(log);
    for (const StatDive &d : dives)
        log.Dives.append(MakeDive(d));
    return log;
}

// Five dives: bottom times 45, 50, 38, 0, 65 (3:18 in all), depths 60, 41, 30, 0, 100; dive 3 is
// dated 31 February (undated); dives 2 and 4 share 1 June 1997; no dive in 1998; Reef and Pool
// tie at two dives each, Reef reached first.
inline DiverLog SmallLog()
{
    DiverLog log;
    UseLists(log);
    const StatDive dives[] = {
        {3, 15, 1997, 45, 60, 70, 3000, 500, 1, 1, 0, 2},  {6, 1, 1997, 50, 41, 0, 3000, 0, 0, 0, 1, 1},
        {2, 31, 1998, 38, 30, 55, 0, 0, 1, 1, 0, 0},       {6, 1, 1997, 0, 0, 48, 2500, 700, 2, 0, 1, 2},
        {1, 10, 1999, 65, 100, 48, 2800, 800, 0, 1, 0, 2},
    };
    for (const StatDive &d : dives)
        log.Dives.append(MakeDive(d));
    return log;
}

} // namespace pelorin::test
