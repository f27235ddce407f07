#pragma once

#include "core/storage/records.h"

#include <QList>
#include <QMap>
#include <QString>

namespace pelorin {

// The tables of one diver's log, as read from and written to the diver's six files.
struct DiverLog {
    // Dives[0] is an all-zero record that is never shown: "the dive before dive 1".
    // Dives 1..TotalDives() follow in log order.
    QList<DiveRecord> Dives{DiveRecord{}};
    QList<LocationRecord> Locations;
    QList<ListRecord> DiveTypes;
    QList<ListRecord> Buddies;
    QList<ListRecord> GearList;
    // Profiles[0] is an empty record; a dive's ProfileIndex of 0 means "no profile".
    QList<ProfileRecord> Profiles{ProfileRecord{}};

    // Other divers' dive files that share a list with this log and were renumbered when an entry
    // of that list was deleted, by file name. The next save writes them together with the list.
    QMap<QString, QList<DiveRecord>> PartnerDives;

    int TotalDives() const { return int(Dives.size()) - 1; }

    friend bool operator==(const DiverLog &, const DiverLog &) = default;
};

// The dive types, buddies or gear list, chosen by its CData slot (TypeSlot, BuddySlot, GearSlot).
QList<ListRecord> &SimpleList(DiverLog &log, int slot);
const QList<ListRecord> &SimpleList(const DiverLog &log, int slot);

// Number of entries of the reference list in CData slot `slot` (locations included).
int ReferenceListSize(const DiverLog &log, int slot);

} // namespace pelorin
