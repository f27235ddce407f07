#include "core/search/searchmatching.h"

#include "core/logbook/numbers.h"

#include <QStringMatcher>

#include <algorithm>
#include <cmath>

namespace pelorin {

namespace {

// Typed numbers are far wider than any date part or log position can be; a bound keeps the day
// arithmetic in range without changing which dives a search finds.
constexpr double WholeLimit = 1e9;

constexpr int PrefetchAhead = 4;
constexpr qsizetype PrefetchBytes = 1024; // a typical comment whole; longer ones stream on their own

// A box read as a whole number: its leading number, rounded halves to even, kept within bounds.
qint64 WholeNumber(QStringView text)
{
    const double v = RoundHalfEven(LeadingNumber(text));
    if (std::isnan(v))
        return 0;
    return qint64(std::clamp(v, -WholeLimit, WholeLimit));
}

qint64 FloorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

qint64 DateDay(const std::array<QString, DateBoxCount> &boxes)
{
    return DayNumber(WholeNumber(boxes[Month]), WholeNumber(boxes[Day]), WholeNumber(boxes[Year]));
}

// The criteria once read: the boxes' numbers and the comment matcher, taken once per search
// rather than once per dive.
struct PreparedSearch {
    struct Range {
        bool checked;
        double low;
        double high; // 0: no upper limit
    };

    explicit PreparedSearch(const SearchCriteria &c, int totalDives)
        : criteria(c), span(ExaminedSpan(c, totalDives)), comments(c.CommentText, Qt::CaseInsensitive)
    {
        for (int q = 0; q < SearchRangeCount; ++q)
            ranges[q] = {c.Ranges[q].Checked, LeadingNumber(c.Ranges[q].From), LeadingNumber(c.Ranges[q].To)};
    }

    bool TestRange(const DiveRecord &dive, int q) const
    {
        const double value = dive.BData[TankSize + q];
        return value >= ranges[q].low && (ranges[q].high == 0 || value < ranges[q].high);
    }

    bool TestSelections(const DiveRecord &dive, int slot) const
    {
        return criteria.Selections[slot].Selected.value(dive.CData[slot], false);
    }

    bool TestComments(const DiveRecord &dive) const
    {
        return !criteria.CommentText.isEmpty() && comments.indexIn(dive.Comments) >= 0;
    }

    // Any checked criterion that holds makes the dive a match, so the tests stop at the first.
    bool TestDive(const DiveRecord &dive) const
    {
        if (criteria.SelectMode == SelectByDates) {
            const qint64 diveDay = DayNumber(dive.AData[Month], dive.AData[Day], dive.AData[Year]);
            if (diveDay < span.FromDay || diveDay > span.ToDay)
                return false;
        }
        if (criteria.AllInRange)
            return true;
        if (criteria.MatchAll)
            return TestEvery(dive);
        if (criteria.Good && dive.Rating == RatingGood)
            return true;
        if (criteria.Average && dive.Rating == RatingAverage)
            return true;
        if (criteria.Poor && dive.Rating == RatingPoor)
            return true;
        for (int c = 0; c < EDataCount; ++c)
            if (criteria.Conditions[c] && dive.EData[c] == 1)
                return true;
        for (int q = 0; q < SearchRangeCount; ++q)
            if (ranges[q].checked && TestRange(dive, q))
                return true;
        for (int slot : {LocationSlot, GearSlot, BuddySlot, TypeSlot})
            if (criteria.Selections[slot].Checked && TestSelections(dive, slot))
                return true;
        return criteria.SearchComments && TestComments(dive);
    }

    // Every checked group must hold; with none checked no dive matches, as when any one would do.
    bool TestEvery(const DiveRecord &dive) const
    {
        bool checked = false;
        if (criteria.Good || criteria.Average || criteria.Poor) {
            checked = true;
            const bool rated = (criteria.Good && dive.Rating == RatingGood)
                               || (criteria.Average && dive.Rating == RatingAverage)
                               || (criteria.Poor && dive.Rating == RatingPoor);
            if (!rated)
                return false;
        }
        for (int c = 0; c < EDataCount; ++c) {
            if (!criteria.Conditions[c])
                continue;
            checked = true;
            if (dive.EData[c] != 1)
                return false;
        }
        for (int q = 0; q < SearchRangeCount; ++q) {
            if (!ranges[q].checked)
                continue;
            checked = true;
            if (!TestRange(dive, q))
                return false;
        }
        for (int slot = 0; slot < CDataCount; ++slot) {
            if (!criteria.Selections[slot].Checked)
                continue;
            checked = true;
            if (!TestSelections(dive, slot))
                return false;
        }
        if (criteria.SearchComments) {
            checked = true;
            if (!TestComments(dive))
                return false;
        }
        return checked;
    }

    const SearchCriteria &criteria;
    const SearchSpan span;
    const QStringMatcher comments;
    std::array<Range, SearchRangeCount> ranges{};
};

} // namespace

qint64 DayNumber(qint64 month, qint64 day, qint64 year)
{
    qint64 y = year;
    qint64 m = month;
    if (month == 1 || month == 2) {
        y = year - 1;
        m = month + 12;
    }
    const qint64 a = FloorDiv(y, 100);
    const qint64 b = 2 - a + FloorDiv(a, 4);
    // 365.25 * y and 30.6001 * (m + 1) in exact integers: 1461 / 4 and 306001 / 10000.
    const qint64 c = y < 0 ? FloorDiv(1461 * y - 3, 4) : FloorDiv(1461 * y, 4);
    const qint64 d = FloorDiv(306001 * (m + 1), 10000);
    // Int(B + C + D + Day + 1720994.5): the whole part of a sum that ends in one half.
    return b + c + d + day + 1720994;
}

QString ExpandYear(const QString &text)
{
    const double v = LeadingNumber(text);
    if (!std::isfinite(v) || v >= 100)
        return text;
    const double year = v < 50 ? v + 2000 : v + 1900;
    // Whole years print in plain decimal as long as a double holds them exactly (and a qint64
    // holds them at all); a typed "-2E77" stays in exponent form.
    if (year == std::floor(year) && std::fabs(year) <= 9007199254740992.0)
        return Decimal(qint64(year));
    return QString::number(year, 'g', 15);
}

void ExpandYears(SearchCriteria &criteria)
{
    criteria.DateFrom[Year] = ExpandYear(criteria.DateFrom[Year]);
    criteria.DateTo[Year] = ExpandYear(criteria.DateTo[Year]);
}

SearchSpan ExaminedSpan(const SearchCriteria &criteria, int totalDives)
{
    SearchSpan span;
    span.FirstDive = 1;
    span.LastDive = totalDives;
    if (criteria.SelectMode == SelectByDates) {
        span.FromDay = std::max(DateDay(criteria.DateFrom), FirstSearchDay);
        span.ToDay = std::min(DateDay(criteria.DateTo), LastSearchDay);
    }
    if (criteria.SelectMode == SelectByNumbers) {
        // Read in 32 bits: a position past 32767 is cut back like any other, not an overflow.
        span.FirstDive = int(std::max<qint64>(WholeNumber(criteria.NumFrom), 1));
        span.LastDive = int(std::min<qint64>(WholeNumber(criteria.NumTo), totalDives));
        if (span.LastDive == 0)
            span.LastDive = totalDives;
    }
    return span;
}

QList<qint16> SearchDives(const DiverLog &log, const SearchCriteria &criteria)
{
    const int total = log.TotalDives();
    const PreparedSearch search(criteria, total);
    QList<qint16> matches{0};
    const int first = std::max(search.span.FirstDive, 1);
    const int last = std::min(search.span.LastDive, total);
    const bool readsComments = criteria.SearchComments && !criteria.CommentText.isEmpty();
    for (int i = first; i <= last; ++i) {
        // Each comment lives in its own heap block: on a long log, fetching the one a few dives
        // ahead hides the cache miss that would otherwise start every comment's scan.
        if (readsComments && i + PrefetchAhead <= last) {
            const QString &comment = log.Dives[i + PrefetchAhead].Comments;
            const char *ahead = reinterpret_cast<const char *>(comment.constData());
            const qsizetype bytes = std::min<qsizetype>(comment.size() * 2, PrefetchBytes);
            for (qsizetype at = 0; at < bytes; at += 64)
                __builtin_prefetch(ahead + at);
        }
        if (search.TestDive(log.Dives[i]))
            matches.append(qint16(i));
    }
    return matches;
}

} // namespace pelorin
