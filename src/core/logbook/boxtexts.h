#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pelorin {

// Leaving a date or time box: the value to store (none when refused), the text the box shows
// afterwards (always what the dive keeps) and, for a refused value, the line that tells why.
struct DateTimeLeave {
    std::optional<qint16> value;
    QString text;
    QString refusal;
};
// `previous` stands in for an empty or over-long text; `kept` is the dive's value before.
DateTimeLeave LeaveDateTimeBox(int field, QStringView text, qint16 previous, qint16 kept);

// What a measurement box shows for a stored value once it is left: a visibility of 0 as an
// empty box, every other value in plain decimal.
QString MeasurementText(int field, qint16 value);

} // namespace pelorin
