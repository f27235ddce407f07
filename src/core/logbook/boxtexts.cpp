#include "core/logbook/boxtexts.h"

#include "core/logbook/fieldrules.h"
#include "core/logbook/numbers.h"
#include "core/storage/records.h"

namespace pelorin {

namespace {

QString fieldName(int field)
{
    switch (field) {
    case Month:
        return QStringLiteral("Month");
    case Day:
        return QStringLiteral("Day");
    case Year:
        return QStringLiteral("Year");
    case EntryHour:
        return QStringLiteral("Entry hour");
    case EntryMinute:
        return QStringLiteral("Entry minute");
    case ExitHour:
        return QStringLiteral("Exit hour");
    default:
        return QStringLiteral("Exit minute");
    }
}

QString limitText(int field)
{
    switch (field) {
    case Month:
        return QStringLiteral("from 1 to 12");
    case Day:
        return QStringLiteral("from 1 to 31");
    case Year:
        return QStringLiteral("from 1900 to 2100");
    case EntryHour:
    case ExitHour:
        return QStringLiteral("at most 24");
    default:
        return QStringLiteral("at most 60");
    }
}

} // namespace

DateTimeLeave LeaveDateTimeBox(int field, QStringView text, qint16 previous, qint16 kept)
{
    const DateTimeEntry entry = AcceptDateTime(field, text, previous);
    if (entry.value)
        return {entry.value, entry.text, {}};
    // Name the value as it was read: the number when it has one, else the text itself.
    const QString read = text.isEmpty() || text.size() > 4 ? QString::number(previous) : text.toString();
    const std::optional<qint16> number = TextToInt16(read);
    const QString shown = number ? QString::number(*number) : read.trimmed();
    return {std::nullopt, DateTimeText(field, kept),
            QStringLiteral("%1 %2 was not stored: %3.").arg(fieldName(field), shown, limitText(field))};
}

QString MeasurementText(int field, qint16 value)
{
    if (field == Visibility && value == 0)
        return {};
    return QString::number(value);
}

} // namespace pelorin
