#pragma once

#include "core/interchange/uddfreader.h"
#include "core/logbook/appstate.h"

#include <QList>
#include <QString>

#include <optional>

namespace pelorin {

// A dive of the file that the log cannot hold, and why.
struct UddfSkippedDive {
    int number = 0;   // 1-based position of the dive in the file
    QString datetime; // as the file gives it, possibly empty
    QString reason;
};

struct UddfImport {
    std::optional<UddfError> error; // set: nothing was added
    int added = 0;
    int firstAdded = 0; // index of the first added dive, 0 when none
    QList<UddfSkippedDive> skipped;
};

// A profile of at most ProfileMaxPoints points at whole minutes (minute > 0, rising) in the diver's
// depth unit from the samples, keeping the deepest and the last sample. nullopt when a depth cannot
// be held.
struct ResampledProfile {
    QList<qint16> minutes;
    QList<qint16> depths;
};
std::optional<ResampledProfile> ResampleProfile(const QList<UddfWaypoint> &samples, UnitSystem units);

// Appends the file's dives to `log` in the file's date order, each value in `units` and rounded as
// its field holds it; sites, buddies, gear and dive types that the lists lack are added. All or
// nothing: a file that would pass a table's limit changes nothing and reports where. A log that is
// only the untouched default dive gets the file's dives in its place.
UddfImport ImportUddf(DiverLog &log, UnitSystem units, const UddfFile &file);

// The window's and the terminal's report: "3 dives were added." and one line per skipped dive.
QString ImportReport(const UddfImport &result);

} // namespace pelorin
