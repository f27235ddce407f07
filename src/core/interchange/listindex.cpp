#include "core/interchange/listindex.h"

#include "core/logbook/entries.h"

namespace pelorin {

namespace {

// A note the file brings goes below the entry's own after an empty line, unless it is there already
// or the notes would pass what the files store.
void mergeNotes(QString &notes, const QString &incoming)
{
    if (notes.isEmpty())
        notes = incoming;
    else if (!incoming.isEmpty() && notes.size() + incoming.size() <= 65535 && !notes.contains(incoming))
        notes += QStringLiteral("\r\n\r\n") + incoming;
}

} // namespace

ListIndex::ListIndex(const DiverLog &log)
{
    for (int slot = 0; slot < CDataCount; ++slot) {
        const QList<QString> names = ListNames(log, slot);
        for (int i = 0; i < names.size(); ++i)
            m_positions[slot].insert(names[i], i);
    }
}

std::optional<int> ListIndex::position(DiverLog &log, int slot, const QString &name, const QString &notes)
{
    if (name.isEmpty())
        return 0;
    const auto it = m_positions[slot].constFind(name);
    int at = 0;
    if (it != m_positions[slot].constEnd()) {
        at = *it;
    } else {
        const std::optional<int> added = AppendListEntry(log, slot, name);
        if (!added)
            return std::nullopt;
        at = *added;
        m_positions[slot].insert(name, at);
    }
    if (!notes.isEmpty())
        mergeNotes(slot == LocationSlot ? log.Locations[at].Notes : SimpleList(log, slot)[at].Notes, notes);
    return at;
}

} // namespace pelorin
