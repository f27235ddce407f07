/*
 * Takes recorded changes of the log back and makes them again through the document's own calls. A
 * field change writes one value, a dive change inserts or removes one dive, a tables change puts
 * back whole tables, and a group passes the call on to the records it owns. Stored indices and
 * values fit the log only while records are replayed in history order, since each one is applied
 * as it stands.
 */
#include "core/document/undorecord.h"

#include "core/document/logdocument.h"

namespace pelorin {

FieldRecord::FieldRecord(QString text, int dive, DiveField field, FieldValue before, FieldValue after, quint64 visit)
    : UndoRecord(std::move(text)), m_dive(dive), m_field(field), m_before(std::move(before)), m_after(std::move(after)),
      m_visit(visit)
{}

void FieldRecord::undo(LogDocument &document) { document.applyField(m_dive, m_field, m_before); }

void FieldRecord::redo(LogDocument &document) { document.applyField(m_dive, m_field, m_after); }

// Keeps the first m_before and takes the newest m_after, so a visit that stored 10, then 12, then
// 15 becomes one step that undoes to 10. The values between are dropped, so `next` must be the
// change that directly follows this one.
bool FieldRecord::mergeWith(const UndoRecord &next)
{
    const auto *other = dynamic_cast<const FieldRecord *>(&next);
    if (!other || other->m_visit != m_visit || other->m_dive != m_dive || !(other->m_field == m_field))
        return false;
    m_after = other->m_after;
    return true;
}

DiveRecordChange::DiveRecordChange(QString text, Kind kind, int index, DiveRecord dive, int shownBefore, int shownAfter)
    : UndoRecord(std::move(text)), m_kind(kind), m_index(index), m_dive(std::move(dive)), m_shownBefore(shownBefore),
      m_shownAfter(shownAfter)
{}

// A removed dive comes back from the stored copy, so m_dive must hold the whole dive, not just its
// index.
void DiveRecordChange::undo(LogDocument &document)
{
    if (m_kind == Inserted)
        document.removeDive(m_index);
    else
        document.insertDive(m_index, m_dive);
}

void DiveRecordChange::redo(LogDocument &document)
{
    if (m_kind == Inserted)
        document.insertDive(m_index, m_dive);
    else
        document.removeDive(m_index);
}

bool GroupRecord::isEmpty() const
{
    // A group with no records counts as empty too, because all_of is true for an empty range.
    return std::all_of(m_records.cbegin(), m_records.cend(), [](const auto &r) { return r->isEmpty(); });
}

void GroupRecord::undo(LogDocument &document)
{
    // Later records may rest on indices or values that earlier ones left, so they must go first.
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        (*it)->undo(document);
}

void GroupRecord::redo(LogDocument &document)
{
    for (const auto &r : m_records)
        r->redo(document);
}

// Undo ends with the front record and redo with the back one, so each names the dive to show.
int GroupRecord::diveAfterUndo() const { return m_records.empty() ? 0 : m_records.front()->diveAfterUndo(); }

int GroupRecord::diveAfterRedo() const { return m_records.empty() ? 0 : m_records.back()->diveAfterRedo(); }

TablesRecord::TablesRecord(QString text, unsigned tables, State before, State after, int diveAfterUndo,
                           int diveAfterRedo)
    : UndoRecord(std::move(text)), m_tables(tables), m_before(std::move(before)), m_after(std::move(after)),
      m_diveAfterUndo(diveAfterUndo), m_diveAfterRedo(diveAfterRedo)
{}

void TablesRecord::undo(LogDocument &document)
{
    // Partner dives are masked out here and merged file by file, so that files this change does
    // not hold stay as they are.
    document.applyTables(m_tables & ~Partners, m_before);
    if (m_tables & Partners)
        restorePartners(document);
}

void TablesRecord::redo(LogDocument &document)
{
    document.applyTables(m_tables & ~Partners, m_after);
    if (m_tables & Partners) {
        QMap<QString, QList<DiveRecord>> partners = document.state().PartnerDives;
        for (auto it = m_after.log.PartnerDives.cbegin(); it != m_after.log.PartnerDives.cend(); ++it)
            partners.insert(it.key(), it.value());
        document.setPartners(partners);
    }
}

void TablesRecord::restorePartners(LogDocument &document) const
{
    // A save since the change has written the partners' files and let go of them: then the
    // files must be written back as they were, so the copies before the change are held again.
    QMap<QString, QList<DiveRecord>> partners = document.state().PartnerDives;
    for (auto it = m_after.log.PartnerDives.cbegin(); it != m_after.log.PartnerDives.cend(); ++it) {
        const QString &file = it.key();
        // The change replaced dives the document already held for this file, so those are put back
        // whatever is held now.
        if (const auto before = m_before.log.PartnerDives.constFind(file); before != m_before.log.PartnerDives.cend())
            partners.insert(file, *before);
        else if (partners.contains(file) && partners.value(file) == it.value())
            partners.remove(file); // first read by this change and never written: nothing to write
        else if (partnersRead.contains(file))
            partners.insert(file, partnersRead.value(file));
    }
    document.setPartners(partners);
}

// A table whose bit is not set counts as unchanged without being compared, so `tables` must name
// every table the change touched.
bool TablesRecord::isEmpty() const
{
    const DiverLog &a = m_before.log;
    const DiverLog &b = m_after.log;
    return (!(m_tables & Dives) || a.Dives == b.Dives) && (!(m_tables & Locations) || a.Locations == b.Locations)
           && (!(m_tables & DiveTypes) || a.DiveTypes == b.DiveTypes)
           && (!(m_tables & Buddies) || a.Buddies == b.Buddies) && (!(m_tables & GearList) || a.GearList == b.GearList)
           && (!(m_tables & Profiles) || a.Profiles == b.Profiles)
           && (!(m_tables & Partners) || a.PartnerDives == b.PartnerDives)
           && (!(m_tables & Units) || m_before.units == m_after.units);
}

} // namespace pelorin
