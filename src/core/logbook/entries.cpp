/*
 * Adds and removes dives and list entries in the loaded log, keeping CurrentDive on an existing
 * dive and the tables within 16-bit indexes. Changes are made in memory only.
 */
#include "core/logbook/entries.h"

namespace pelorin {

bool AppendDive(AppState &state)
{
    if (state.TotalDives() >= MaxTableEntries)
        return false;
    state.Dives.append(DiveRecord{});
    state.CurrentDive = qint16(state.TotalDives());
    return true;
}

void DeleteCurrentDive(AppState &state)
{
    Q_ASSERT(state.TotalDives() > 1 && state.CurrentDive >= 1 && state.CurrentDive <= state.TotalDives());
    state.Dives.removeAt(state.CurrentDive);
    // With 3 dives, deleting dive 3 moves CurrentDive to 2; deleting dive 2 leaves it at 2, now
    // the former dive 3.
    if (state.CurrentDive > state.TotalDives())
        state.CurrentDive = qint16(state.TotalDives());
}

std::optional<int> AppendListEntry(DiverLog &log, int slot, const QString &name)
{
    if (ReferenceListSize(log, slot) >= MaxTableEntries)
        return std::nullopt;
    // Locations have their own record type, with a picture, so they do not go through SimpleList.
    if (slot == LocationSlot) {
        log.Locations.append(LocationRecord{name, {}, {}});
        return int(log.Locations.size()) - 1;
    }
    QList<ListRecord> &list = SimpleList(log, slot);
    list.append(ListRecord{name, {}});
    return int(list.size()) - 1;
}

QList<QString> ListNames(const DiverLog &log, int slot)
{
    QList<QString> names;
    if (slot == LocationSlot) {
        names.reserve(log.Locations.size());
        for (const LocationRecord &r : log.Locations)
            names.append(r.Name);
    } else {
        const QList<ListRecord> &list = SimpleList(log, slot);
        names.reserve(list.size());
        for (const ListRecord &r : list)
            names.append(r.Name);
    }
    return names;
}

} // namespace pelorin
