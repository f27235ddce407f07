/*
 * Turns the match list of a search into what a results list and a print selection need. Real
 * matches start at entry 1, so the loops start there and list item k is read from entry k + 1. The
 * list may be older than the log, so the functions that give back dive indexes drop those outside
 * 1..totalDives, while the count and the number texts keep them.
 */
#include "core/search/searchresults.h"

#include "core/logbook/numbers.h"

namespace pelorin {

// An empty list, lacking even entry 0, also counts as 0 instead of -1.
int MatchCount(const QList<qint16> &matches) { return std::max(int(matches.size()) - 1, 0); }

int PercentMatched(int matched, int totalDives)
{
    if (totalDives <= 0)
        return 0;
    // In floating point 29 / 100 * 100 comes out a hair under 29; integers give the true whole part.
    return int(qint64(matched) * 100 / totalDives);
}

ResultsFigures MakeResultsFigures(const QList<qint16> &matches, int totalDives)
{
    const int n = MatchCount(matches);
    return {Decimal(n), Decimal(totalDives), Decimal(PercentMatched(n, totalDives))};
}

QStringList MatchedDiveNumbers(const QList<qint16> &matches, int numberOffset)
{
    QStringList numbers;
    for (qsizetype i = 1; i < matches.size(); ++i)
        numbers << Decimal(qint64(matches[i]) + numberOffset);
    return numbers;
}

int MatchedDive(const QList<qint16> &matches, int item, int totalDives)
{
    // With matches {0, 4, 9}, item 1 gives dive 9 and item 2 gives 0.
    if (item < 0 || item + 1 >= matches.size())
        return 0;
    const int dive = matches[item + 1];
    return dive >= 1 && dive <= totalDives ? dive : 0;
}

QList<int> MatchedDives(const QList<qint16> &matches, int totalDives)
{
    QList<int> dives;
    for (qsizetype i = 1; i < matches.size(); ++i)
        if (matches[i] >= 1 && matches[i] <= totalDives)
            dives.append(matches[i]);
    return dives;
}

QList<qint16> MakePrintSelection(const QList<qint16> &matches, int totalDives)
{
    QList<qint16> selection{0};
    for (const int dive : MatchedDives(matches, totalDives))
        selection.append(qint16(dive));
    return selection;
}

} // namespace pelorin
