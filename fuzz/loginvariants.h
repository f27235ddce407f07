#pragma once

// What the windows rely on in any log in memory: every list has an entry, and every dive's list
// positions and profile index are in range.

#include "fuzzsupport.h"

#include "core/storage/diverlog.h"

namespace pelorin::fuzz {

inline void RequireSoundLog(const DiverLog &log)
{
    Require(log.TotalDives() >= 1, "a log without dives");
    Require(!log.Locations.isEmpty() && !log.DiveTypes.isEmpty() && !log.Buddies.isEmpty() && !log.GearList.isEmpty(),
            "an empty list");
    Require(!log.Profiles.isEmpty(), "no profile record 0");
    for (int i = 1; i < log.Dives.size(); ++i) {
        const DiveRecord &d = log.Dives[i];
        for (int slot = 0; slot < CDataCount; ++slot)
            Require(d.CData[slot] >= 0 && d.CData[slot] < ReferenceListSize(log, slot), "a list position out of range");
        Require(d.ProfileIndex >= 0 && d.ProfileIndex < log.Profiles.size(), "a profile index out of range");
    }
}

} // namespace pelorin::fuzz
