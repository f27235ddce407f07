#pragma once

#include "core/storage/records.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace pelorin {

// What leaving a date or time box does: the value to store (none when refused) and the text the
// box shows afterwards (empty when refused).
struct DateTimeEntry {
    std::optional<qint16> value;
    QString text;
};

// The date and time boxes, field = Month..ExitMinute. A text that is empty or longer than four
// characters stands for the previous dive's value. Years below 50 mean 20xx and 50..99 mean 19xx.
// A value that does not fit 16 bits (9e9) is refused like any other out-of-range value.
DateTimeEntry AcceptDateTime(int field, QStringView text, qint16 previous);

// How a date or time value is shown: the year and the minutes with at least two digits.
QString DateTimeText(int field, qint16 value);

// "poor", "average" or "good"; empty for a rating none of the three stands for.
QString RatingWord(qint16 rating);

// A measurement box's text read as a number, unless it lies beyond +-32000; then the box is
// to show `previous` instead (nullopt here) and the value is read from that text.
std::optional<qint16> MeasurementValue(QStringView text);

// The visibility scroll bar's value for the visibility box's text; 0 (with the box emptied)
// for anything at or below 0 and above 200.
struct VisibilitySync {
    int barValue = 0;
    bool emptyBox = false;
};
VisibilitySync VisibilityFor(QStringView text);
inline constexpr int VisibilityMax = 200;

// The comments to keep after the comment box changed: an emptied box keeps the former comments.
// The box breaks lines with "\n"; the log keeps the "\r\n" of the files' own platform.
QString CommentsAfterEdit(const QString &stored, const QString &boxText);
// The stored comments as the comment box shows them.
QString CommentsForBox(const QString &stored);

// Leaving the bottom-time or depth box asks before dropping the dive's profile only when the box
// left was changed (it no longer equals its value on entry) and the other box is not 0: the
// value saved for the other box is 0.
bool AsksProfileQuestion(qint16 savedBottomTime, qint16 savedMaxDepth, QStringView bottomTimeText,
                         QStringView maxDepthText, qint16 profileIndex);

// Leaving a list box: the position its text names. The last entry equal to the text (exact case)
// wins; with none, the selected position stands; -1 asks for the text to be appended as a new
// entry. nullopt: the box is empty and nothing happens.
std::optional<int> MatchListEntry(const QString &text, int selected, const QList<QString> &names);

// The index of the dive to show for a typed dive number; the current one (`barValue`) when the
// number is not a dive of the log. Numbers beyond +-32000 count as the current dive's number
// before the offset is taken off.
int DiveIndexForText(QStringView text, int offset, int barValue, int totalDives);

} // namespace pelorin
