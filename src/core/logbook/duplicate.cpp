/*
 * Starts a new dive from an earlier one by appending a zeroed record and copying selected fields
 * into it.
 */
#include "core/logbook/duplicate.h"

#include "core/logbook/entries.h"

namespace pelorin {

bool DuplicateDive(AppState &state, int from)
{
    if (from < 1 || from > state.TotalDives())
        return false;
    // Copied by value, since appending can move the list's storage and leave a reference dangling.
    const DiveRecord source = state.Dives[from];
    if (!AppendDive(state))
        return false;
    DiveRecord &d = state.Current();
    for (int i : {int(Month), int(Day), int(Year)})
        d.AData[i] = source.AData[i];
    d.BData[TankSize] = source.BData[TankSize];
    d.BData[Weight] = source.BData[Weight];
    d.CData = source.CData;
    d.EData = source.EData;
    d.Rating = RatingPoor;
    return true;
}

} // namespace pelorin
