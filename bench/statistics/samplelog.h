/*
 * Builds a whole log in memory: first the name lists, then a sorted list of dive days, then one
 * dive for each day. One seeded generator feeds every draw, so adding, removing or reordering a
 * draw changes the values that come after it. The slots of a dive are indexes into the name lists,
 * and some rules below test those indexes, so the order of the names matters.
 */
#pragma once

// A made-up but lifelike log: dives over the years with seasons, a few favourite sites and
// buddies, depths and times that go together, some dives without a date or a temperature.
// The same seed always gives the same log.

#include "core/storage/diverlog.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace pelorin::sample {

inline DiverLog SampleLog(int dives, int firstYear, int years, quint32 seed = 42)
{
    DiverLog log;
    const QStringList sites{"Blue Hole",       "Coral Garden", "The Wall",     "Harbour Wreck", "Quarry",
                            "Lighthouse Reef", "Shark Point",  "Kelp Forest",  "Twin Arches",   "Manta Ridge",
                            "Sandy Bay",       "Old Pier",     "Cathedral",    "Eel Garden",    "North Rocks",
                            "Drift Channel",   "Turtle Cove",  "Anchor Point", "Seal Island",   "Deep Pinnacle"};
    const QStringList buddies{"Anna", "Ben", "Carla", "Dmitri", "Eva", "Farid", "Greta", "Hugo", "Ines", "Jonas"};
    // Index 3, "Deep", is set by number for dives deeper than 90.
    const QStringList types{"Pleasure", "Training", "Night", "Deep", "Wreck", "Drift", "Photo"};
    for (const QString &s : sites)
        log.Locations.append({s, {}, {}});
    for (const QString &b : buddies)
        log.Buddies.append({b, {}});
    for (const QString &t : types)
        log.DiveTypes.append({t, {}});
    log.GearList = {{"Wet suit", {}}, {"Dry suit", {}}};

    QRandomGenerator random(seed);
    const auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * random.generateDouble(); };
    // Favourites come up far more often than the rest.
    const auto favourite = [&](int n) { return int(std::floor(std::pow(random.generateDouble(), 1.7) * n)); };
    // Dates in order, more of them in summer.
    const QDate first(firstYear, 1, 1);
    // The end day is exclusive: 1990 with 35 years covers 1 January 1990 to 31 December 2024.
    const int spanDays = int(first.daysTo(first.addYears(years)));
    QList<int> days;
    // Draws a day evenly, then keeps it by season: about 99% of July draws stay, 26% of January
    // ones. The floor of 0.25 lets every month occur. A day can come up more than once.
    while (days.size() < dives) {
        const int day = int(random.bounded(spanDays));
        const double summer = (std::cos((first.addDays(day).month() - 7.5) / 12.0 * 2 * M_PI) + 1) / 2;
        if (random.generateDouble() < 0.25 + 0.75 * summer)
            days.append(day);
    }
    std::sort(days.begin(), days.end());
    for (int i = 0; i < dives; ++i) {
        DiveRecord d;
        const QDate date = first.addDays(days[i]);
        const int month = date.month();
        // An undated dive still uses its drawn month for temperatures and gear.
        if (random.bounded(100) >= 2) { // a few were never dated
            d.AData[Month] = qint16(month);
            d.AData[Day] = qint16(date.day());
            d.AData[Year] = qint16(date.year());
        }
        d.AData[EntryHour] = qint16(8 + random.bounded(10));
        d.AData[EntryMinute] = qint16(random.bounded(60));
        // The power skews towards low indexes: of 20 sites the first gets about 17% of the dives,
        // the last about 3%.
        const int site = favourite(int(sites.size()));
        // Sites 4, 9, 14 and 19 are the deep ones, at 35 to 130; the others stay within 15 to 60.
        const double depth = std::clamp(uniform(15, 60) + (site % 5 == 4 ? uniform(20, 70) : 0.0), 8.0, 140.0);
        // Deeper means shorter: depth 40 gives 61, give or take 12.
        const double time = std::clamp(75 - depth * 0.35 + uniform(-12, 12), 12.0, 90.0);
        d.BData[MaxDepth] = qint16(std::lround(depth));
        d.BData[BottomTime] = qint16(std::lround(time));
        d.BData[PressureIn] = qint16(3000 - 100 * random.bounded(3));
        // Use grows with time and depth: 60 at depth 33 takes 1320, leaving about 1680. The cap of
        // 2200 stays below the lowest starting pressure, 2800.
        d.BData[PressureOut] = qint16(
            std::clamp(3000 - std::lround(time * (1 + depth / 33) * 11 + uniform(-150, 150)), 300L, 2200L));
        d.BData[TankSize] = 80;
        d.BData[Weight] = qint16(8 + random.bounded(12));
        const double season = std::cos((month - 8) / 12.0 * 2 * M_PI); // warmest in August
        d.BData[AirTemp] = qint16(std::lround(68 + 18 * season + uniform(-6, 6)));
        d.BData[SurfaceTemp] = qint16(std::lround(64 + 12 * season + uniform(-3, 3)));
        if (random.bounded(100) >= 8) // not everyone reads the thermometer
            d.BData[BottomTemp] = qint16(std::lround(60 + 12 * season - depth * 0.08 + uniform(-3, 3)));
        d.BData[Visibility] = qint16(20 + random.bounded(80));
        d.CData[LocationSlot] = qint16(site);
        d.CData[BuddySlot] = qint16(favourite(int(buddies.size())));
        d.CData[TypeSlot] = qint16(depth > 90 ? 3 : favourite(int(types.size())));
        d.CData[GearSlot] = qint16(month < 5 || month > 10 ? 1 : 0);
        // The second draw happens only when the first fails, giving about 55% good, 31.5% average
        // and 13.5% poor.
        d.Rating = qint16(random.bounded(100) < 55   ? RatingGood
                          : random.bounded(100) < 70 ? RatingAverage
                                                     : RatingPoor);
        d.Comments = QStringLiteral("Dive %1 at %2.").arg(i + 1).arg(sites[site]);
        log.Dives.append(d);
    }
    return log;
}

} // namespace pelorin::sample
