/*
 * Holds the editable rows of one reference list and keeps dive references in step when a row goes.
 * Rows are held as location records, so a simple list gets an empty picture on the way in and
 * loses it in toList. Edits stay in this copy, except that remove also changes the dives it is
 * handed.
 */
#include "core/lists/listworkingcopy.h"

namespace pelorin {

void RenumberAfterDelete(QList<DiveRecord> &dives, int slot, int removed)
{
    // Index 0 is the blank record before dive 1; it is no dive and keeps its zeros.
    for (qsizetype j = 1; j < dives.size(); ++j) {
        // With removed = 2, positions 1, 2, 3, 5 become 1, 0, 2, 4. The reset to 0 cannot trigger
        // the decrement below it, since removed is at least 0.
        qint16 &v = dives[j].CData[slot];
        if (v == removed)
            v = 0;
        if (v > removed)
            --v;
    }
}

QString NoteFromEditor(const QString &text)
{
    QString note = text;
    // The text must hold bare "\n" breaks: an existing "\r\n" would come out as "\r\r\n".
    note.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return note;
}

ListWorkingCopy::ListWorkingCopy(const QList<ListRecord> &list)
{
    m_rows.reserve(list.size());
    for (const ListRecord &entry : list)
        m_rows.append({entry.Name, entry.Notes, QString()});
}

ListWorkingCopy::ListWorkingCopy(const QList<LocationRecord> &locations) : m_rows(locations) {}

void ListWorkingCopy::setNote(int position, const QString &note)
{
    if (contains(position))
        m_rows[position].Notes = note;
}

void ListWorkingCopy::setPicture(int position, const QString &path)
{
    if (contains(position))
        m_rows[position].PictureFile = path;
}

AddOutcome ListWorkingCopy::add(int selected, const QString &name)
{
    if (contains(selected) || name.isEmpty())
        return AddOutcome::Ignored;
    if (count() >= MaxListEntries)
        return AddOutcome::ListFull;
    m_rows.append({name, QString(), QString()});
    return AddOutcome::Added;
}

RenameOutcome ListWorkingCopy::rename(int selected, const QString &name)
{
    if (!contains(selected) || name.isEmpty() || m_rows[selected].Name == name)
        return RenameOutcome::Unchanged;
    // The selected row's own name is known to differ by now, so a match is another entry.
    for (const LocationRecord &r : m_rows)
        if (r.Name == name)
            return RenameOutcome::Taken;
    m_rows[selected].Name = name;
    return RenameOutcome::Renamed;
}

DeleteOutcome ListWorkingCopy::remove(int selected, QList<DiveRecord> &dives, int slot)
{
    // Tested before the selection, so a list of one entry reports LastEntry even with nothing
    // selected.
    if (count() < 2)
        return DeleteOutcome::LastEntry;
    if (!contains(selected))
        return DeleteOutcome::Ignored;
    m_rows.removeAt(selected);
    RenumberAfterDelete(dives, slot, selected);
    return DeleteOutcome::Deleted;
}

QList<ListRecord> ListWorkingCopy::toList() const
{
    QList<ListRecord> list;
    list.reserve(m_rows.size());
    for (const LocationRecord &row : m_rows)
        list.append({row.Name, row.Notes});
    return list;
}

} // namespace pelorin
