#pragma once

#include "core/storage/records.h"

#include <QList>
#include <QString>

namespace pelorin {

// A reference list never grows past this many entries: positions and highest indexes are 16-bit.
inline constexpr int MaxListEntries = 32767;

// No entry is selected (a name is being typed, or the selection was just deleted).
inline constexpr int NoSelection = -1;

enum class AddOutcome {
    Added,    // the name is the new last entry
    Ignored,  // an entry was selected or the name was empty
    ListFull, // the list already holds MaxListEntries entries
};

enum class DeleteOutcome {
    Deleted,
    Ignored,   // nothing was selected
    LastEntry, // the list holds fewer than two entries; it is never emptied
};

enum class RenameOutcome {
    Renamed,
    Unchanged, // nothing selected, or the name empty or the same as before
    Taken,     // another entry bears the name already (exact, letter case counts)
};

// After entry `removed` of the reference list in CData slot `slot` was deleted: dives 1..n that
// referred to it fall back to entry 0, dives at later entries follow theirs down one place.
// The same rule serves the locations and the three simple lists.
void RenumberAfterDelete(QList<DiveRecord> &dives, int slot, int removed);

// A note as the multi-line box gives it ("\n" line breaks) turned into the stored form, with the
// "\r\n" breaks that notes made on the original platform carry.
QString NoteFromEditor(const QString &text);

// The copy a list editor works on while it is open: one row per entry, position = table index.
// The simple lists use Name and Notes; locations also keep PictureFile.
class ListWorkingCopy {
public:
    ListWorkingCopy() = default;
    explicit ListWorkingCopy(const QList<ListRecord> &list);
    explicit ListWorkingCopy(const QList<LocationRecord> &locations);

    int count() const { return int(m_rows.size()); }
    bool contains(int position) const { return position >= 0 && position < count(); }
    const LocationRecord &row(int position) const { return m_rows.at(position); }

    // Both ignore a position outside the list, so a note typed with nothing selected is dropped.
    void setNote(int position, const QString &note);
    void setPicture(int position, const QString &path);

    // Appends `name` with an empty note (and no picture) unless an entry is selected or the name is
    // empty. On Added the new entry is the last one.
    AddOutcome add(int selected, const QString &name);

    // Deletes the selected entry and renumbers CData[slot] of every dive at once.
    DeleteOutcome remove(int selected, QList<DiveRecord> &dives, int slot);

    // Renames the selected entry; the dives keep naming it by its position, and its note and
    // picture stay with it.
    RenameOutcome rename(int selected, const QString &name);

    QList<ListRecord> toList() const;
    QList<LocationRecord> toLocations() const { return m_rows; }

private:
    QList<LocationRecord> m_rows;
};

} // namespace pelorin
