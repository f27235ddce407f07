// The settings' numeric keys and the number reading every typed value goes through. The keys
// always come back in their range, a decimal in range reads as itself, and blanks never change
// what a text reads as.

#include "fuzzsupport.h"

#include "core/logbook/numbers.h"
#include "core/storage/settingsstore.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace pelorin;
using namespace pelorin::fuzz;

namespace {

// A plain decimal (optional sign, ASCII digits) after trimming, read independently of Qt.
std::optional<long long> plainDecimal(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    long long v = 0;
    for (qsizetype j = i; j < t.size(); ++j) {
        if (t[j] < u'0' || t[j] > u'9')
            return std::nullopt;
        v = std::min(v * 10 + (t[j].unicode() - u'0'), 1000000000000LL); // far past any key's range
    }
    return t[0] == u'-' ? -v : v;
}

void checkKey(qint16 value, const QString &text, int low, int high, int defaultValue, const char *key)
{
    Require(value >= low && value <= high, key, text);
    const auto plain = plainDecimal(text);
    if (plain && *plain >= low && *plain <= high)
        Require(value == *plain, key, text);
    else if (!plain)
        Require(value == defaultValue, key, text);
}

bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const AllocationBound bound(size);
    InputReader in(data, size);
    const int16_t someValue = in.int16();
    const uint8_t blankAt = in.byte();
    const QString text = QString::fromUtf8(in.rest());

    checkKey(OffsetFromText(text), text, 0, 30000, 0, "Offset");
    checkKey(DefNumberFromText(text), text, 1, 32767, 1, "DefNumber");
    const quint8 multi = MultiFlagFromText(text);
    Require(multi == (text == u"1" ? 1 : 0), "MultiFlag", text);

    // What the store writes reads back as written.
    const int offset = someValue < 0 ? -(someValue + 1) % 30001 : someValue % 30001;
    Require(OffsetFromText(Decimal(offset)) == offset, "Offset written and read back");
    if (someValue >= 1)
        Require(DefNumberFromText(Decimal(someValue)) == someValue, "DefNumber written and read back");

    const double number = LeadingNumber(text);
    Require(!std::isnan(number), "LeadingNumber gave NaN", text);
    QString blanked = text;
    blanked.insert(qMin<qsizetype>(blankAt, blanked.size()), QStringLiteral(" \t\n"));
    Require(sameNumber(LeadingNumber(blanked), number), "blanks changed the number", text);

    const std::optional<qint16> whole = TextToInt16(text);
    Require(whole == ToInt16(number), "TextToInt16 and ToInt16 disagree", text);
    if (whole)
        Require(std::fabs(number - *whole) <= 0.5, "rounded more than half a unit", text);
    else
        Require(!std::isfinite(number) || std::fabs(number) >= 32767.5, "a number in range refused", text);
    Require(LeadingNumber(Decimal(someValue)) == someValue, "a decimal reads back as itself");
    return 0;
}
