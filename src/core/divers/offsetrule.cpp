#include "core/divers/offsetrule.h"

#include "core/logbook/numbers.h"

#include <QRegularExpression>

namespace pelorin {

OffsetChange OffsetRule(const QString &text)
{
    // A half-typed number ("-", "1e") is left alone until it becomes one, rather than read as 0.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?\s*$)"));
    if (!number.match(text).hasMatch())
        return {};
    const double v = LeadingNumber(text);
    if (v < 0 || v > MaxNumberOffset)
        return {OffsetChange::OutOfRange, 0};
    return {OffsetChange::Set, ToInt16(v).value_or(0)};
}

} // namespace pelorin
