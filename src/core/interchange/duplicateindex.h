#pragma once

#include "core/storage/diverlog.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <array>

namespace pelorin {

// The log's dives by the values that make two the same dive, so that an import can skip a dive that
// is in the log already. Every import (UDDF, CSV) asks the same one.
class DuplicateIndex {
public:
    explicit DuplicateIndex(const DiverLog &log);

    // Room for `dives` in all, so that an import's adds do not rehash.
    void reserve(qsizetype dives) { m_depths.reserve(dives); }
    void add(const DiveRecord &d) { m_depths[key(d)].append(d.BData[MaxDepth]); }

    // Date, entry time and bottom time equal, and the maximum depth within one unit. The caller
    // asks only for a dive whose file gave a time of day: a date alone reads as 00:00, which two
    // pool dives of one day share.
    bool contains(const DiveRecord &d) const;

    // How the report lists a skipped dive: "2024-06-30 09:05".
    static QString reportLine(const DiveRecord &d);

private:
    // Year, month, day, entry hour and minute, bottom time: compared whole, so that no two dives
    // that differ in them can meet in one bucket.
    struct Key {
        std::array<qint16, 6> values;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &k, size_t seed = 0)
        {
            return qHashRange(k.values.begin(), k.values.end(), seed);
        }
    };
    static Key key(const DiveRecord &d);

    // Nearly every key holds one dive: its depths stay inside the hash, no allocation of their own.
    QHash<Key, QVarLengthArray<qint16, 2>> m_depths;
};

} // namespace pelorin
