#pragma once

#include "core/interchange/importreport.h"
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
    ImportReport report; // what the diver is told: the lines above and what was left out
};

// A profile of at most ProfileMaxPoints points at whole minutes (minute > 0, rising) in the diver's
// depth unit from the samples, keeping the deepest and the last sample. A stored profile has no
// point at minute 0, so samples of the first half minute count for minute 1. nullopt when a depth
// cannot be held.
struct ResampledProfile {
    QList<qint16> minutes;
    QList<qint16> depths;
};
std::optional<ResampledProfile> ResampleProfile(const QList<UddfWaypoint> &samples, UnitSystem units);

// Appends the file's dives to `log` in the file's date order, each value in `units` and rounded as
// its field holds it; sites, buddies, gear and dive types that the lists lack are added, and a note
// the file brings for an entry that exists is added below its own. A dive already in the log is
// skipped. All or nothing: a file that would pass a table's limit changes nothing and reports where.
// A log that is only the untouched default dive gets the file's dives in its place. Dives are named
// in the report by their number, index + `numberOffset`.
UddfImport ImportUddf(DiverLog &log, UnitSystem units, const UddfFile &file, int numberOffset = 0);

// The lines that name what a file brought that the log does not keep in a field of its own.
inline constexpr const char *ImportedMarker = "[Imported] ";

} // namespace pelorin
