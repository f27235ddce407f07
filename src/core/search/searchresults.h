#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelorin {

// What the results window shows of AppState::SearchMatches (entry 0 is no match).

// n, the number of matches.
int MatchCount(const QList<qint16> &matches);

// The whole part of matched / total as a percentage (2 of 3 gives 66), reckoned exactly in
// integers; 0 when the log holds no dives.
int PercentMatched(int matched, int totalDives);

// The three figures as the window shows them: matches, dives in the log, percentage (no % sign).
struct ResultsFigures {
    QString Matched;
    QString Total;
    QString Percent;

    friend bool operator==(const ResultsFigures &, const ResultsFigures &) = default;
};
ResultsFigures MakeResultsFigures(const QList<qint16> &matches, int totalDives);

// The matched dives' numbers (index + offset, in 32 bits) in match order: list item k is match k + 1.
QStringList MatchedDiveNumbers(const QList<qint16> &matches, int numberOffset);

// The dive that list item k stands for, or 0 when there is none or it is no longer in the log.
int MatchedDive(const QList<qint16> &matches, int item, int totalDives);

// The matched dives that the log still holds, in match order.
QList<int> MatchedDives(const QList<qint16> &matches, int totalDives);

// AppState::PrintSelection for the matches: entry 0 holds 0, then every match still in the log.
QList<qint16> MakePrintSelection(const QList<qint16> &matches, int totalDives);

} // namespace pelorin
