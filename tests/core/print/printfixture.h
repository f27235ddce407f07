#pragma once

// A small log for the print and export tests: three dives at three sites.

#include "core/logbook/appstate.h"

#include <QStringList>

namespace pelorin::test {

inline AppState SmallLog()
{
    AppState s;
    s.DiverName = QStringLiteral("Reef Diver");
    s.Locations = {{QStringLiteral("Blue Hole"), {}, {}}, {QStringLiteral("Wreck Bay"), {}, {}}};
    s.DiveTypes = {{QStringLiteral("Reef"), {}}, {QStringLiteral("Night"), {}}};
    s.Buddies = {{QStringLiteral("Ann"), {}}, {QStringLiteral("Bob"), {}}};
    s.GearList = {{QStringLiteral("Warm"), {}}, {QStringLiteral("Dry suit"), {}}};

    DiveRecord d1;
    d1.AData = {7, 4, 1998, 9, 5, 9, 50};
    d1.BData = {3000, 500, 80, 30, 10, 12, 10, -2, 8, 60};
    d1.CData = {1, 1, 1, 1};
    d1.EData[Boat] = 1;
    d1.EData[Surge] = 1;
    d1.Rating = RatingGood;
    d1.Comments = QStringLiteral("Turtle\r\nTwo rays");

    DiveRecord d2;
    d2.AData = {7, 5, 1998, 14, 0, 14, 40};
    d2.BData = {2900, 700, 80, 40, 15, 12, 20, 19, 17, 80};
    d2.Rating = RatingAverage;

    DiveRecord d3;
    d3.AData = {12, 31, 1999, 10, 30, 11, 15};
    d3.BData = {3100, 300, 63, 50, 20, 10, 25, 24, 22, 100};
    d3.Rating = 7; // outside 0..2: no rating shown
    d3.EData[Freshwater] = 1;

    s.Dives = {DiveRecord{}, d1, d2, d3};
    s.CurrentDive = 2;
    return s;
}

// `dives` dives of the small log, one after the other.
inline AppState RepeatedLog(int dives)
{
    const AppState small = SmallLog();
    AppState log = small;
    log.Dives = {DiveRecord{}};
    for (int i = 1; i <= dives; ++i)
        log.Dives.append(small.Dives.at(1 + i % 3));
    return log;
}

// An export file's lines without their line ends.
inline QStringList LinesOf(const QByteArray &bytes)
{
    QStringList out = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// Indexes 1 to the last dive.
inline QList<int> AllDives(const AppState &log)
{
    QList<int> dives;
    for (int k = 1; k <= log.TotalDives(); ++k)
        dives.append(k);
    return dives;
}

} // namespace pelorin::test
