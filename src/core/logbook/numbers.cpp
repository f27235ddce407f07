/*
 * Turns typed text into numbers and numbers into 16-bit values. LeadingNumber drops the blanks,
 * hands "&" forms to radixNumber and passes the longest decimal prefix to std::from_chars; text it
 * cannot use becomes 0 and a number too large becomes infinity. Refusing a value is left to
 * ToInt16, which rounds first and then checks the range, and TextToInt16 chains the two.
 * FloorDivide works on integers alone.
 */
#include "core/logbook/numbers.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace pelorin {

namespace {

bool isSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitValue(QChar c, int base)
{
    int v = -1;
    if (isDigit(c))
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    // A digit too large for the base ends the number like any other character, so "&O78" reads as
    // 7.
    return v < base ? v : -1;
}

double radixNumber(const QString &s, qsizetype pos, int base)
{
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const int d = digitValue(s[pos], base);
        if (d < 0)
            break;
        // Summed in a double, so a long text grows past the 16-bit range instead of wrapping:
        // "&HFFFF" is 65535, which ToInt16 then refuses.
        value = value * base + d;
    }
    return value;
}

} // namespace

double LeadingNumber(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isSkipped(c))
            s.append(c);

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H')
            return radixNumber(s, 2, 16);
        if (kind == u'O')
            return radixNumber(s, 2, 8);
        return 0;
    }

    // Collect the longest valid prefix as plain ASCII.
    std::string num;
    qsizetype i = 0;
    // The sign is kept out of num, because from_chars does not accept a leading plus; it is
    // applied to the finished value.
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) {
        num += char(s[i++].unicode());
        digits = true;
    }
    if (i < s.size() && s[i] == u'.') {
        num += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            num += char(s[i++].unicode());
            digits = true;
        }
    }
    // Both "5." and ".5" count as numbers, but a lone sign or point has no digits and must not
    // reach from_chars.
    if (!digits)
        return 0;
    bool tinyOnOverflow = false;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        // A "D" exponent is rewritten with "e", the only letter from_chars knows.
        std::string exp = "e";
        bool expNegative = false;
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            expNegative = s[j] == u'-';
            exp += char(s[j++].unicode());
        }
        bool expDigits = false;
        while (j < s.size() && isDigit(s[j])) {
            exp += char(s[j++].unicode());
            expDigits = true;
        }
        // An exponent without digits is dropped, so "3e+" reads as 3.
        if (expDigits) {
            num += exp;
            tinyOnOverflow = expNegative;
        }
    }
    // from_chars, unlike strtod, ignores the locale: the decimal point is always a full stop.
    double value = 0;
    const auto [end, error] = std::from_chars(num.data(), num.data() + num.size(), value);
    Q_UNUSED(end);
    // from_chars leaves value untouched here and reports too large and too small alike, so the
    // exponent's sign decides: "1e-999" becomes 0, "1e999" infinity.
    if (error == std::errc::result_out_of_range)
        value = tinyOnOverflow ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

double RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-half-even unless changed; setting
    // the mode costs more than the rounding, so it is set only when another one is in force.
    const int saved = std::fegetround();
    if (saved == FE_TONEAREST)
        return std::nearbyint(value);
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return r;
}

std::optional<qint16> ToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = RoundHalfEven(value);
    // Checked after rounding: 32767.4 fits, 32767.5 becomes 32768 and is refused, while -32768.5
    // goes to the even -32768 and fits.
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(r);
}

std::optional<qint16> TextToInt16(QStringView text) { return ToInt16(LeadingNumber(text)); }

qint64 FloorDivide(qint64 dividend, qint64 divisor)
{
    // C++ division cuts toward zero, so a quotient with a remainder and differing signs is one too
    // high; -6 / 2 is exact and stays -3.
    qint64 q = dividend / divisor;
    if (dividend % divisor != 0 && (dividend < 0) != (divisor < 0))
        --q;
    return q;
}

} // namespace pelorin
