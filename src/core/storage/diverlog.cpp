/*
 * Picks a log's reference list by slot number, so that callers can treat the lists alike.
 */
#include "core/storage/diverlog.h"

namespace pelorin {

QList<ListRecord> &SimpleList(DiverLog &log, int slot)
{
    switch (slot) {
    case BuddySlot:
        return log.Buddies;
    case GearSlot:
        return log.GearList;
    default:
        Q_ASSERT(slot == TypeSlot);
        return log.DiveTypes;
    }
}

const QList<ListRecord> &SimpleList(const DiverLog &log, int slot)
{
    // The cast is harmless: the other overload only selects a member, and the result is const
    // again.
    return SimpleList(const_cast<DiverLog &>(log), slot);
}

int ReferenceListSize(const DiverLog &log, int slot)
{
    return slot == LocationSlot ? int(log.Locations.size()) : int(SimpleList(log, slot).size());
}

} // namespace pelorin
