#pragma once

#include "core/logbook/appstate.h"

#include <QList>

namespace pelorin {

// The "Select Dives" options of the print window.
enum class DiveChoice { All, Selected, Displayed, Range };

// How a range of dive numbers is counted. The files round both bounds and take every whole number
// between; the printed document counts from the start in steps of 1 while not above the end and
// rounds each value. With whole numbers in the boxes both give the same dives.
enum class RangeCount { WholeNumbers, StepsFromStart };

// The dive indexes that `choice` stands for, in output order. `start` and `end` are the dive
// numbers in the range boxes (only read for DiveChoice::Range). Indexes outside 1..TotalDives
// (a stale selection, or a range taken before its boxes were checked) are left out, so the
// result never names a dive the log does not hold; it may be empty.
QList<int> ChosenDives(const AppState &state, DiveChoice choice, double start, double end,
                       RangeCount count = RangeCount::WholeNumbers);

} // namespace pelorin
