/*
 * Turns a choice of dives into a list of dive indexes. Selected, displayed and range choices pass
 * each candidate through appendIfInLog, which drops what the log does not hold; only the choice of
 * all dives needs no check. Ranges arrive as dive numbers and become indexes by taking off
 * NumberOffset.
 */
#include "core/print/chosendives.h"

#include "core/logbook/numbers.h"

#include <cmath>

namespace pelorin {

namespace {

// The index stays a double until it has passed the check, since converting an out-of-range double
// to int is undefined.
void appendIfInLog(QList<int> &out, const AppState &state, double index)
{
    if (index >= 1 && index <= state.TotalDives())
        out.append(int(index));
}

} // namespace

QList<int> ChosenDives(const AppState &state, DiveChoice choice, double start, double end, RangeCount count)
{
    QList<int> out;
    const int total = state.TotalDives();
    switch (choice) {
    case DiveChoice::All:
        out.reserve(total);
        for (int k = 1; k <= total; ++k)
            out.append(k);
        break;
    case DiveChoice::Selected:
        // Entry 0 of the selection is not read; its entries count from 1.
        for (qsizetype i = 1; i < state.PrintSelection.size(); ++i)
            appendIfInLog(out, state, state.PrintSelection.at(i));
        break;
    case DiveChoice::Displayed:
        appendIfInLog(out, state, state.CurrentDive);
        break;
    case DiveChoice::Range: {
        const double offset = state.NumberOffset;
        if (std::isnan(start) || std::isnan(end))
            break;
        if (count == RangeCount::WholeNumbers) {
            // Bounds clamped to the log, so absurd numbers cannot make a long loop.
            const double first = std::max(RoundHalfEven(start), offset + 1);
            // With offset 100 and 50 dives, 98.6 to 900 becomes 101 to 150, giving indexes 1 to
            // 50.
            const double last = std::min(RoundHalfEven(end), offset + total);
            for (double n = first; n <= last; n += 1)
                appendIfInLog(out, state, n - offset);
        } else {
            // Values below offset + 0.5 round to no dive: skip them in whole steps, keeping the fraction.
            const double lowest = offset - 1;
            // With offset 100, a start of 0.3 moves up 99 steps to 99.3; 99.3 and 100.3 are
            // dropped and 101.3 gives dive 1.
            if (start < lowest)
                start += std::ceil(lowest - start);
            const double highest = std::min(end, offset + total + 1);
            for (double v = start; v <= highest; v += 1)
                appendIfInLog(out, state, RoundHalfEven(v) - offset);
        }
        break;
    }
    }
    return out;
}

} // namespace pelorin
