#pragma once

#include "core/logbook/appstate.h"

#include <QByteArray>
#include <QDateTime>

namespace pelorin {

// Whether a dive's date is a real day (month 0, as every new entry starts, or 31 February is not):
// only such a dive can be written with a date and time.
bool HasRealDate(const DiveRecord &dive);

struct UddfExport {
    QByteArray bytes;  // the whole file, UTF-8
    int written = 0;   // dives written
    int leftOut = 0;   // dives left out for want of a real date
};

// The diver's dated dives in log order as a UDDF file in SI units. `generated` is the moment the
// generator element names (a test passes a fixed one).
UddfExport WriteUddf(const AppState &state, const QDateTime &generated);

// "1 dive without a date was left out." or "N dives without a date were left out.", for the window and
// the command line alike; empty when none was left out.
QString LeftOutText(const UddfExport &out);

} // namespace pelorin
