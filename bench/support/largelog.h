#pragma once

// The large log the benchmarks measure: 200-character comments, 1,000 entries per list and up to
// 5,000 profiles in use; 32,000 dives make about 12 MB of files.

#include "core/storage/diverlog.h"

#include <QString>

#include <algorithm>
#include <map>

namespace pelorin::bench {

inline DiverLog LargeLog(int dives = 32000)
{
    DiverLog log;
    auto text = [](int i, int length) {
        QString s = QStringLiteral("Entry %1 é € ").arg(i);
        while (s.size() < length)
            s += QStringLiteral("lorem ipsum ");
        return s.left(length);
    };
    for (int i = 0; i < 1000; ++i) {
        log.Locations.append({text(i, 20), text(i, 60), QStringLiteral("map%1.bmp").arg(i)});
        log.DiveTypes.append({text(i, 12), text(i, 40)});
        log.Buddies.append({text(i, 12), text(i, 40)});
        log.GearList.append({text(i, 12), text(i, 40)});
    }
    const int profiles = std::min(5000, dives);
    for (int p = 1; p <= profiles; ++p) {
        ProfileRecord r;
        for (int k = 0; k < 20; ++k) {
            r.Times[k] = qint16(k * 3);
            r.Depths[k] = qint16((k * 7 + p) % 40);
        }
        for (int t = 0; t < 5; ++t)
            r.Texts[t] = text(p + t, 8);
        log.Profiles.append(r);
    }
    for (int i = 1; i <= dives; ++i) {
        DiveRecord d;
        for (int a = 0; a < ADataCount; ++a)
            d.AData[a] = qint16(i + a);
        for (int b = 0; b < BDataCount; ++b)
            d.BData[b] = qint16(i * b);
        d.CData = {qint16(i % 1000), qint16((i / 3) % 1000), qint16((i / 7) % 1000), qint16((i / 11) % 1000)};
        d.Comments = text(i, 200);
        d.EData[i % EDataCount] = 1;
        d.Rating = qint16(i % 3);
        d.ProfileIndex = qint16((i - 1) % profiles + 1);
        log.Dives.append(d);
    }
    return log;
}

// The large log of `dives` dives, made once per program: several benchmarks open windows on it.
inline const DiverLog &SharedLargeLog(int dives)
{
    static std::map<int, DiverLog> logs;
    auto it = logs.find(dives);
    if (it == logs.end())
        it = logs.emplace(dives, LargeLog(dives)).first;
    return it->second;
}

} // namespace pelorin::bench
