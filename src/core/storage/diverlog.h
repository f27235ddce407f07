#pragma once

#include "core/storage/diskstate.h"
#include "core/storage/records.h"

#include <QList>
#include <QMap>
#include <QSet>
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

    // Files read as damaged (or not readable at all), by full path, whose old bytes are kept as a
    // .bak before the next save of this log overwrites them.
    QSet<QString> PendingBackups;

    // What this log last read from or wrote to each of its files, so that its next save sees a
    // file another program changed meanwhile.
    DiskStates FilesOnDisk;

    int TotalDives() const { return int(Dives.size()) - 1; }

    // Two logs are equal when they hold the same tables, whatever their files went through.
    friend bool operator==(const DiverLog &a, const DiverLog &b)
    {
        return a.Dives == b.Dives && a.Locations == b.Locations && a.DiveTypes == b.DiveTypes && a.Buddies == b.Buddies
               && a.GearList == b.GearList && a.Profiles == b.Profiles && a.PartnerDives == b.PartnerDives;
    }
};

// The dive types, buddies or gear list, chosen by its CData slot (TypeSlot, BuddySlot, GearSlot).
QList<ListRecord> &SimpleList(DiverLog &log, int slot);
const QList<ListRecord> &SimpleList(const DiverLog &log, int slot);

// Number of entries of the reference list in CData slot `slot` (locations included).
int ReferenceListSize(const DiverLog &log, int slot);

} // namespace pelorin
