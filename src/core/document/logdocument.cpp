/*
 * Carries out changes on the AppState, announces them by signals and passes record() a step that
 * can undo them. Single fields and single dives get small records; wider changes wrap a snapshot
 * from before and one from after in a TablesRecord. record() sends a step to the open group, else
 * to the open list editor, else to the recorder. Steps of a list editor wait in m_listEdit until
 * EndListEdit writes the working copy into the log and releases them. The replay methods at the
 * end change and announce but record nothing.
 */
#include "core/document/logdocument.h"

#include "core/lists/sharedlists.h"
#include "core/logbook/duplicate.h"
#include "core/logbook/entries.h"
#include "core/profile/profileeditor.h"
#include "core/units/units.h"
#include <QCoreApplication>

namespace pelorin {

namespace {

// Locations are converted by a call of their own; the other three lists share one form and are
// reached through SimpleList.
void putList(DiverLog &log, int slot, const ListWorkingCopy &copy)
{
    if (slot == LocationSlot)
        log.Locations = copy.toLocations();
    else
        SimpleList(log, slot) = copy.toList();
}

// The list editors' captions, which name a notes step: "Notes of Dive Buddies".
QString listCaption(int slot)
{
    switch (slot) {
    case LocationSlot:
        return QCoreApplication::translate("LogDocument", "Dive Locations");
    case BuddySlot:
        return QCoreApplication::translate("LogDocument", "Dive Buddies");
    case GearSlot:
        return QCoreApplication::translate("LogDocument", "Gear Records");
    default:
        return QCoreApplication::translate("LogDocument", "Dive Types");
    }
}

QString diveName(const AppState &state, int dive)
{
    // Uses DiveNumber rather than the raw index, which is only the dive's position in Dives.
    return QCoreApplication::translate("LogDocument", "Dive %1").arg(state.DiveNumber(dive));
}

} // namespace

// An open list editor: its steps wait here until it closes, each made against the working copy.
struct LogDocument::ListEdit {
    int slot = TypeSlot;
    ListWorkingCopy last; // the working copy as the last step left it
    // In the order they were made, which EndListEdit keeps when it passes them on.
    std::vector<std::unique_ptr<UndoRecord>> steps;
};

LogDocument::LogDocument(AppState &state, QObject *parent) : QObject(parent), m_state(state) {}

// Defined here because ListEdit is complete only in this file, and destroying the unique_ptr to it
// needs the complete type.
LogDocument::~LogDocument() = default;

unsigned LogDocument::ListTable(int slot)
{
    switch (slot) {
    case LocationSlot:
        return TablesRecord::Locations;
    case BuddySlot:
        return TablesRecord::Buddies;
    case GearSlot:
        return TablesRecord::GearList;
    default:
        return TablesRecord::DiveTypes;
    }
}

QString LogDocument::FieldStepName(int dive, DiveField field) const
{
    return diveName(m_state, dive) + QStringLiteral(": ") + FieldCaption(field, m_state.Units);
}

void LogDocument::record(std::unique_ptr<UndoRecord> r)
{
    // An undo or redo must not add a step of its own to the history.
    if (m_replaying)
        return;
    // The group comes first, so steps made between BeginStep and EndStep stay together even while
    // a list editor is open. With no taker at all the step is simply destroyed.
    if (m_group)
        m_group->add(std::move(r));
    else if (m_listEdit)
        m_listEdit->steps.push_back(std::move(r));
    else if (m_recorder)
        m_recorder(std::move(r));
}

// --- Operations ---------------------------------------------------------------------------

void LogDocument::StoreField(int dive, DiveField field, const FieldValue &value)
{
    // Dives are numbered from 1, so index 0 is refused like one past the end.
    if (dive < 1 || dive > m_state.TotalDives())
        return;
    // Read before applyField overwrites it; the record needs the old value to undo the store.
    FieldValue before = ReadField(m_state.Dives[dive], field);
    if (before == value)
        return;
    applyField(dive, field, value);
    // m_visit tells the record which visit of the box it belongs to; EndVisit raises the number,
    // so later stores carry a different one.
    record(std::make_unique<FieldRecord>(FieldStepName(dive, field), dive, field, std::move(before), value, m_visit));
}

bool LogDocument::AppendDive()
{
    // Must be read before the append, which moves CurrentDive to the new dive; the step keeps
    // both.
    const int shownBefore = m_state.CurrentDive;
    // The qualified name calls the free function; without it the name would find this method.
    if (!pelorin::AppendDive(m_state))
        return false;
    announceAppended(QCoreApplication::translate("LogDocument", "New Entry"), shownBefore);
    return true;
}

bool LogDocument::DuplicateDive(int from)
{
    const int shownBefore = m_state.CurrentDive;
    if (!pelorin::DuplicateDive(m_state, from))
        return false;
    announceAppended(QCoreApplication::translate("LogDocument", "Duplicate"), shownBefore);
    return true;
}

void LogDocument::announceAppended(const QString &step, int shownBefore)
{
    // The new dive is the last one, and with dives counted from 1 its index equals the total: the
    // twelfth dive is at 12.
    const int index = m_state.TotalDives();
    emit divesInserted(index, 1);
    emit changed();
    record(std::make_unique<DiveRecordChange>(step, DiveRecordChange::Inserted, index, m_state.Dives[index],
                                              shownBefore, index));
}

void LogDocument::DeleteDive(int index)
{
    // The last remaining dive cannot be deleted, so the log keeps at least one.
    if (index < 1 || index > m_state.TotalDives() || m_state.TotalDives() < 2)
        return;
    // Copied now, because the step must be able to put the dive back after it has left the log.
    DiveRecord removed = m_state.Dives[index];
    // DeleteCurrentDive works on the current dive, so the one to remove has to become current
    // first. Afterwards CurrentDive holds the dive that took over, which the step stores as its
    // later position.
    m_state.CurrentDive = qint16(index);
    DeleteCurrentDive(m_state);
    emit divesRemoved(index, 1);
    emit changed();
    record(std::make_unique<DiveRecordChange>(QCoreApplication::translate("LogDocument", "Delete Entry"),
                                              DiveRecordChange::Removed, index, std::move(removed), index,
                                              m_state.CurrentDive));
}

std::optional<int> LogDocument::AppendListEntry(int slot, const QString &name)
{
    const TablesRecord::State before = snapshot();
    const std::optional<int> index = pelorin::AppendListEntry(m_state, slot, name);
    // A full list leaves no signal and no step behind.
    if (!index)
        return index;
    emit listChanged(slot);
    emit changed();
    // The two zeros stand where other steps give a dive before and after; a list entry belongs to
    // no dive.
    record(std::make_unique<TablesRecord>(QCoreApplication::translate("LogDocument", "Add of ") + name, ListTable(slot),
                                          before, snapshot(), 0, 0));
    return index;
}

void LogDocument::BeginListEdit(int slot, const ListWorkingCopy &copy)
{
    // Replaces an edit that is still open, and its waiting steps go with it.
    m_listEdit = std::make_unique<ListEdit>();
    m_listEdit->slot = slot;
    m_listEdit->last = copy;
}

AddOutcome LogDocument::AddListEntry(ListWorkingCopy &copy, int selected, const QString &name)
{
    // Must run before the copy changes; otherwise the typed notes and the Add would merge into one
    // step.
    recordListNotes(copy);
    const AddOutcome outcome = copy.add(selected, name);
    if (outcome == AddOutcome::Added)
        recordListStep(copy, QCoreApplication::translate("LogDocument", "Add of ") + name);
    return outcome;
}

RenameOutcome LogDocument::RenameListEntry(ListWorkingCopy &copy, int position, const QString &name)
{
    recordListNotes(copy);
    // Taken before the rename overwrites it. A position outside the copy gives an empty name and
    // leaves the outcome to rename().
    const QString old = copy.contains(position) ? copy.row(position).Name : QString();
    const RenameOutcome outcome = copy.rename(position, name);
    if (outcome == RenameOutcome::Renamed)
        recordListStep(copy, QCoreApplication::translate("LogDocument", "Rename of %1 to %2").arg(old, name));
    return outcome;
}

// Compares the copy with the state after the last step, in the location form for whichever list is
// open. recordListStep then sets `last` to the copy, so a second call finds no difference.
void LogDocument::recordListNotes(const ListWorkingCopy &copy)
{
    if (m_listEdit && copy.toLocations() != m_listEdit->last.toLocations())
        recordListStep(copy, QCoreApplication::translate("LogDocument", "Notes of ") + listCaption(m_listEdit->slot));
}

void LogDocument::recordListStep(const ListWorkingCopy &copy, const QString &text)
{
    if (!m_listEdit)
        return;
    // The log still holds the list as it was when the editor opened, so both snapshots get their
    // list from the working copies instead. Adding two names to a list of 3 gives steps from 3 to
    // 4 and from 4 to 5, while the log's own list stays at 3.
    TablesRecord::State before = snapshot();
    putList(before.log, m_listEdit->slot, m_listEdit->last);
    TablesRecord::State after = snapshot();
    putList(after.log, m_listEdit->slot, copy);
    m_listEdit->last = copy;
    record(
        std::make_unique<TablesRecord>(text, ListTable(m_listEdit->slot), std::move(before), std::move(after), 0, 0));
}

DeleteOutcome LogDocument::DeleteListEntry(ListWorkingCopy &copy, int position, const DataFolder *folder,
                                           const QList<DiverRecord> &divers, std::optional<StorageError> *refused)
{
    const int slot = m_listEdit ? m_listEdit->slot : TypeSlot;
    // With one entry left or a position outside the copy, remove() alone gives the answer;
    // partners, signals and history are passed over.
    if (copy.count() < 2 || !copy.contains(position))
        return copy.remove(position, m_state.Dives, slot);
    recordListNotes(copy);
    // Must come before the renumbering below, so that undo finds the dives with their old list
    // numbers.
    TablesRecord::State before = snapshot();
    putList(before.log, slot, m_listEdit ? m_listEdit->last : copy);
    const QString name = copy.row(position).Name;
    QMap<QString, QList<DiveRecord>> read;
    if (folder) {
        // The partners go first because they can fail: the return then comes before remove() has
        // touched the working copy or this log's dives.
        if (std::optional<StorageError> failed = RenumberPartners(*folder, divers, m_state.Files, slot, position,
                                                                  m_state, &read)) {
            // The caller may pass null when it does not want the reason.
            if (refused)
                *refused = failed;
            return DeleteOutcome::Ignored;
        }
    }
    // Renumbers the dives in the log at once, while the shortened list waits in the copy. That is
    // why divesChanged is sent here but listChanged only when the editor closes.
    const DeleteOutcome outcome = copy.remove(position, m_state.Dives, slot);
    emit divesChanged();
    emit changed();
    TablesRecord::State after = snapshot();
    putList(after.log, slot, copy);
    // This step is built here and not by recordListStep, as it also covers dives and partners, so
    // `last` has to be brought up to date by hand.
    if (m_listEdit)
        m_listEdit->last = copy;
    auto step = std::make_unique<TablesRecord>(QCoreApplication::translate("LogDocument", "Delete of ") + name,
                                               TablesRecord::Dives | TablesRecord::Partners | ListTable(slot),
                                               std::move(before), std::move(after), 0, 0);
    step->partnersRead = std::move(read);
    record(std::move(step));
    return outcome;
}

void LogDocument::EndListEdit(const ListWorkingCopy &copy)
{
    if (!m_listEdit)
        return;
    // What is left after the steps is what the notes box changed.
    recordListNotes(copy);
    // Taking the edit out of m_listEdit first lets record() pass the steps on; with it still in
    // place they would be appended to the very list being walked.
    std::unique_ptr<ListEdit> edit = std::move(m_listEdit);
    // Written back even when no step was made, so closing the editor also announces the list each
    // time.
    putList(m_state, edit->slot, copy);
    emit listChanged(edit->slot);
    emit changed();
    for (auto &step : edit->steps)
        record(std::move(step));
}

void LogDocument::AbandonListEdit() { m_listEdit.reset(); }

int LogDocument::StoreProfile(int dive, const ProfileEditor &editor)
{
    if (dive < 1 || dive > m_state.TotalDives())
        return 0;
    // Holds the old profiles too, which the comparison below needs after the store.
    const TablesRecord::State before = snapshot();
    const int oldIndex = m_state.Dives[dive].ProfileIndex;
    const int index = editor.StoreProfile(m_state, dive);
    emit profileChanged(dive);
    emit changed();
    // Closing the window stores it anew even unchanged; only a change is a step.
    const bool same = oldIndex > 0 && oldIndex < before.log.Profiles.size() && index > 0
                      && before.log.Profiles[oldIndex] == m_state.Profiles[index];
    // Profiles are compared by content, so a mere change of index is no step. An old or new index
    // of 0 counts as a change, so the first drawing for a dive is recorded.
    if (!same)
        record(std::make_unique<TablesRecord>(FieldStepName(dive, DiveField::profile()),
                                              TablesRecord::Dives | TablesRecord::Profiles, before, snapshot(), dive,
                                              dive));
    return index;
}

UddfImport LogDocument::ImportUddf(const UddfFile &file, const ImportAccept &accept)
{
    // Into a copy first, so that the caller can still say no to what the file brings.
    DiverLog imported = m_state;
    UddfImport result = pelorin::ImportUddf(imported, m_state.Units, file, m_state.NumberOffset);
    takeImport(std::move(imported), result.added, result.firstAdded, result.report, accept);
    return result;
}

CsvImport LogDocument::ImportCsv(const QByteArray &bytes, const ImportAccept &accept)
{
    // As in ImportUddf, the dives go into a copy that takeImport may discard.
    DiverLog imported = m_state;
    CsvImport result = pelorin::ImportCsv(imported, m_state.Units, bytes, m_state.NumberOffset);
    takeImport(std::move(imported), result.added, result.firstAdded, result.report, accept);
    return result;
}

void LogDocument::takeImport(DiverLog &&imported, int added, int firstAdded, const ImportReport &report,
                             const ImportAccept &accept)
{
    // An empty `accept` counts as yes, and it is not asked when the file added nothing.
    if (added <= 0 || (accept && !accept(report)))
        return;
    const TablesRecord::State before = snapshot();
    const int shownBefore = m_state.CurrentDive;
    // The cast assigns only the DiverLog part; whatever else AppState holds keeps its value.
    static_cast<DiverLog &>(m_state) = std::move(imported);
    emit logReset();
    emit changed();
    const QString text = added == 1 ? QCoreApplication::translate("LogDocument", "Import of 1 Dive")
                                    : QCoreApplication::translate("LogDocument", "Import of %1 Dives").arg(added);
    // Units and partners are left out, so undoing the import does not touch them.
    record(std::make_unique<TablesRecord>(text, TablesRecord::All & ~(TablesRecord::Units | TablesRecord::Partners),
                                          before, snapshot(), shownBefore, firstAdded));
}

std::optional<int> LogDocument::ChangeUnits(UnitSystem to, bool convert)
{
    // nullopt means success, and asking for the units already in use is a success with nothing to
    // do.
    if (to == m_state.Units)
        return std::nullopt;
    const TablesRecord::State before = snapshot();
    if (convert) {
        // Runs before Units changes, so a failed conversion returns with the old label, no signal
        // and no step.
        if (const std::optional<int> failed = ConvertLog(m_state, m_state.Units, to))
            return failed;
    }
    m_state.Units = to;
    // Relabelling alone leaves the stored numbers as they are, so no dive is announced.
    if (convert)
        emit divesChanged();
    emit unitsChanged();
    emit changed();
    // Names only what changed: undoing a mere relabelling restores the units and no dives or
    // profiles.
    const unsigned tables = convert ? TablesRecord::Dives | TablesRecord::Profiles | TablesRecord::Units
                                    : unsigned(TablesRecord::Units);
    record(std::make_unique<TablesRecord>(convert ? QCoreApplication::translate("LogDocument", "Units Conversion")
                                                  : QCoreApplication::translate("LogDocument", "Units Change"),
                                          tables, before, snapshot(), 0, 0));
    return std::nullopt;
}

void LogDocument::LogLoaded()
{
    // An open editor or group belongs to the log that was replaced, so its steps are dropped. With
    // the depth back at 0, a late EndStep does nothing.
    m_listEdit.reset();
    m_group.reset();
    m_groupDepth = 0;
    emit logLoaded();
    emit logReset();
    emit changed();
}

void LogDocument::BeginStep(const QString &text)
{
    // Only the outermost call opens a group; the text of a nested one is ignored.
    if (m_groupDepth++ == 0)
        m_group = std::make_unique<GroupRecord>(text);
}

void LogDocument::EndStep()
{
    // With two steps open, the first EndStep lowers the depth from 2 to 1 and returns, and the
    // second reaches 0 and closes the group. A call without a matching BeginStep returns at once.
    if (m_groupDepth == 0 || --m_groupDepth > 0)
        return;
    // m_group must be empty before record() runs, or the group would be added to itself.
    std::unique_ptr<GroupRecord> group = std::move(m_group);
    // A group in which nothing changed leaves no step.
    if (!group->isEmpty())
        record(std::move(group));
}

// --- History ------------------------------------------------------------------------------

void LogDocument::Undo(UndoRecord &r)
{
    // Saves the previous value and restores it afterwards, so a nested replay does not clear the
    // flag too early.
    const bool was = std::exchange(m_replaying, true);
    r.undo(*this);
    m_replaying = was;
}

void LogDocument::Redo(UndoRecord &r)
{
    const bool was = std::exchange(m_replaying, true);
    r.redo(*this);
    m_replaying = was;
}

void LogDocument::applyField(int dive, DiveField field, const FieldValue &value)
{
    // Checked here as well, because a replay calls this without going through StoreField.
    if (dive < 1 || dive > m_state.TotalDives())
        return;
    WriteField(m_state.Dives[dive], field, value);
    emit diveChanged(dive, field);
    emit changed();
}

// Leaves CurrentDive alone; choosing the dive to show is up to the caller.
void LogDocument::insertDive(int index, const DiveRecord &dive)
{
    m_state.Dives.insert(index, dive);
    emit divesInserted(index, 1);
    emit changed();
}

void LogDocument::removeDive(int index)
{
    m_state.Dives.removeAt(index);
    // Keeps the current dive within the log: removing dive 12 of 12 while it is shown makes 11
    // current.
    if (m_state.CurrentDive > m_state.TotalDives())
        m_state.CurrentDive = qint16(m_state.TotalDives());
    emit divesRemoved(index, 1);
    emit changed();
}

// Copies only the tables whose bits are set, so the others keep what they hold now.
void LogDocument::applyTables(unsigned tables, const TablesRecord::State &from)
{
    // Has to be worked out before the dives are replaced, when the two counts would be equal.
    const bool countChanged = (tables & TablesRecord::Dives) && from.log.Dives.size() != m_state.Dives.size();
    if (tables & TablesRecord::Dives)
        m_state.Dives = from.log.Dives;
    if (tables & TablesRecord::Locations)
        m_state.Locations = from.log.Locations;
    if (tables & TablesRecord::DiveTypes)
        m_state.DiveTypes = from.log.DiveTypes;
    if (tables & TablesRecord::Buddies)
        m_state.Buddies = from.log.Buddies;
    if (tables & TablesRecord::GearList)
        m_state.GearList = from.log.GearList;
    if (tables & TablesRecord::Profiles)
        m_state.Profiles = from.log.Profiles;
    if (tables & TablesRecord::Units)
        m_state.Units = from.units;
    // The restored log may be shorter than the one it replaces.
    if (m_state.CurrentDive > m_state.TotalDives())
        m_state.CurrentDive = qint16(m_state.TotalDives());
    if (countChanged) {
        // With another number of dives, logReset stands for all the finer signals below.
        emit logReset();
    } else {
        if (tables & TablesRecord::Dives)
            emit divesChanged();
        // Relies on the four slots being consecutive, with LocationSlot first and GearSlot last.
        // Profiles have no signal here; the steps built in this file that carry them carry the
        // dives too, which are announced.
        for (int slot = LocationSlot; slot <= GearSlot; ++slot)
            if (tables & ListTable(slot))
                emit listChanged(slot);
        if (tables & TablesRecord::Units)
            emit unitsChanged();
    }
    // Sent once and last, after all tables are in place.
    emit changed();
}

} // namespace pelorin
