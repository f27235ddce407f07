#pragma once

#include <QString>
#include <QtGlobal>

namespace pelorin {

inline constexpr int MaxNumberOffset = 30000;

// What a new text of the offset box does to NumberOffset.
struct OffsetChange {
    enum Kind {
        Keep,       // empty, or not (yet) a number such as "-" or "abc": the last offset stays
        Set,        // `value` is the new offset
        OutOfRange, // below 0 or above MaxNumberOffset: the box and the offset become 0
    };
    Kind kind = Keep;
    qint16 value = 0;
};

// A text is a number when, blanks aside, it is a decimal number with an optional sign, point
// and exponent ("499", "2.5", "1e3"); its value is rounded half to even.
OffsetChange OffsetRule(const QString &text);

} // namespace pelorin
