#pragma once

#include "core/search/searchcriteria.h"
#include "core/storage/diverlog.h"

#include <QList>
#include <QString>

namespace pelorin {

inline constexpr qint64 FirstSearchDay = 2429629; // 1 January 1940
inline constexpr qint64 LastSearchDay = 2488068;  // 31 December 2099

// A count of days, one per calendar day: the astronomical Julian Day at 0 h with its half dropped
// (1 January 2000 gives 2451544). Computed in 64 bits, so no typed value overflows.
qint64 DayNumber(qint64 month, qint64 day, qint64 year);

// A typed year below 50 becomes 20xx, below 100 19xx (an empty box becomes "2000"); other years
// come back as typed.
QString ExpandYear(const QString &text);

// ExpandYear on both year boxes; Go! does this in every selection mode.
void ExpandYears(SearchCriteria &criteria);

// The dives a search examines: indexes FirstDive..LastDive (none when LastDive < FirstDive), and in
// the by-dates mode only those dated FromDay..ToDay, both ends included.
struct SearchSpan {
    int FirstDive = 1;
    int LastDive = 0;
    qint64 FromDay = 0;
    qint64 ToDay = 0;

    friend bool operator==(const SearchSpan &, const SearchSpan &) = default;
};

SearchSpan ExaminedSpan(const SearchCriteria &criteria, int totalDives);

// The matches in the form of AppState::SearchMatches: entry 0 holds 0, entries 1..n the indexes of
// the matching dives in increasing order, each once. A dive matches when it is examined and
// "All Dives within Range" is checked, or at least one checked criterion holds for it.
QList<qint16> SearchDives(const DiverLog &log, const SearchCriteria &criteria);

} // namespace pelorin
