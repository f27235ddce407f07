#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace pelorin {

// How every typed number is read: blanks, tabs and line feeds anywhere are skipped; then an
// optional sign, digits, an optional "." with more digits and an optional exponent (E or D, sign,
// digits) up to the first other character. "&H" and "&O" start a hexadecimal or octal whole number.
// A text without a number gives 0; this never fails.
double LeadingNumber(QStringView text);

// To the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// RoundHalfEven into a signed 16-bit integer; nullopt when the rounded value does not fit.
std::optional<qint16> ToInt16(double value);

// RoundHalfEven(LeadingNumber(text)) into 16 bits; nullopt when it does not fit.
std::optional<qint16> TextToInt16(QStringView text);

// The quotient rounded down, also for negative sums: -7 / 2 gives -4. `divisor` must not be 0.
qint64 FloorDivide(qint64 dividend, qint64 divisor);

// Plain decimal: minus sign when negative, no grouping.
inline QString Decimal(qint64 value) { return QString::number(value); }

} // namespace pelorin
