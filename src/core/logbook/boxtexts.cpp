/*
 * Turns the text left in a date or time box into a value to store or a line of refusal, and
 * formats measurements for their boxes. LeaveDateTimeBox leaves the decision to AcceptDateTime and
 * only words the outcome, so the ranges in limitText must match those that AcceptDateTime applies.
 */
#include "core/logbook/boxtexts.h"

#include "core/logbook/fieldrules.h"
#include "core/logbook/numbers.h"
#include "core/storage/records.h"
#include <QCoreApplication>

namespace pelorin {

namespace {

QString fieldName(int field)
{
    switch (field) {
    case Month:
        return QCoreApplication::translate("BoxTexts", "Month");
    case Day:
        return QCoreApplication::translate("BoxTexts", "Day");
    case Year:
        return QCoreApplication::translate("BoxTexts", "Year");
    case EntryHour:
        return QCoreApplication::translate("BoxTexts", "Entry hour");
    case EntryMinute:
        return QCoreApplication::translate("BoxTexts", "Entry minute");
    case ExitHour:
        return QCoreApplication::translate("BoxTexts", "Exit hour");
    default:
        return QCoreApplication::translate("BoxTexts", "Exit minute");
    }
}

QString limitText(int field)
{
    switch (field) {
    case Month:
        return QCoreApplication::translate("BoxTexts", "from 1 to 12");
    case Day:
        return QCoreApplication::translate("BoxTexts", "from 1 to 31");
    case Year:
        return QCoreApplication::translate("BoxTexts", "from 1900 to 2100");
    case EntryHour:
    case ExitHour:
        return QCoreApplication::translate("BoxTexts", "at most 24");
    default:
        return QCoreApplication::translate("BoxTexts", "at most 60");
    }
}

} // namespace

DateTimeLeave LeaveDateTimeBox(int field, QStringView text, qint16 previous, qint16 kept)
{
    const DateTimeEntry entry = AcceptDateTime(field, text, previous);
    // Tests that a value is present, not that it is nonzero: hour 0 is stored.
    if (entry.value)
        return {entry.value, entry.text, {}};
    // Name the value as it was read: the number when it has one, else the text itself.
    const QString read = text.isEmpty() || text.size() > 4 ? QString::number(previous) : text.toString();
    // `read` falls back to `previous` under the same condition as in AcceptDateTime, so the line
    // names the value that was tested: "12345" as a month with previous 0 gives "Month 0 was not
    // stored: from 1 to 12."
    const std::optional<qint16> number = TextToInt16(read);
    const QString shown = number ? QString::number(*number) : read.trimmed();
    return {std::nullopt, DateTimeText(field, kept),
            QCoreApplication::translate("BoxTexts", "%1 %2 was not stored: %3.")
                .arg(fieldName(field), shown, limitText(field))};
}

QString MeasurementText(int field, qint16 value)
{
    // VisibilityFor gives 0 for an entry it cannot use, so 0 is shown as no entry.
    if (field == Visibility && value == 0)
        return {};
    return QString::number(value);
}

} // namespace pelorin
