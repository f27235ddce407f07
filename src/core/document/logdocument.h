#pragma once

#include "core/document/divefield.h"
#include "core/document/undorecord.h"
#include "core/interchange/csvimport.h"
#include "core/interchange/uddfimport.h"
#include "core/lists/listworkingcopy.h"
#include "core/logbook/appstate.h"
#include "core/storage/storageerror.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace pelorin {

class DataFolder;
class ProfileEditor;
struct UddfFile;

// The loaded log as one document: every change of the dives, the four lists, the profiles and
// the units goes through an operation here, which announces what it changed and hands the
// change as an UndoRecord to the recorder (the window's undo history), if one is set.
class LogDocument : public QObject {
    Q_OBJECT
public:
    explicit LogDocument(AppState &state, QObject *parent = nullptr);
    ~LogDocument() override;

    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }

    // --- Operations -----------------------------------------------------------------------

    // Stores `value` into `field` of dive `dive` (1..TotalDives); a value already held changes nothing.
    void StoreField(int dive, DiveField field, const FieldValue &value);
    // Ends the visit of a box: the next store starts a step of its own instead of joining the last.
    void EndVisit() { ++m_visit; }
    // New Entry: appends an all-zero dive and makes it current; false when the log is full.
    bool AppendDive();
    // Duplicate: appends a dive that takes dive `from`'s date, lists, tank size, weight and
    // conditions (DuplicateDive) and makes it current; false when the log is full.
    bool DuplicateDive(int from);
    // Delete: removes dive `index`; the one that followed takes its place (the last gives way to
    // the one before it), and becomes current.
    void DeleteDive(int index);
    // Appends `name` to list `slot`; its index, or nullopt when the list is full.
    std::optional<int> AppendListEntry(int slot, const QString &name);

    // The list editor: its Add, Rename and Delete are steps of their own; they reach the history,
    // and the working copy reaches the log, when the editor closes (EndListEdit). Notes typed in
    // the working copy before one of them are a step of their own ahead of it, so that undoing
    // the Add leaves the note.
    void BeginListEdit(int slot, const ListWorkingCopy &copy);
    // Adds `name` to the working copy (ListWorkingCopy::add).
    AddOutcome AddListEntry(ListWorkingCopy &copy, int selected, const QString &name);
    // Renames entry `position` of the working copy (ListWorkingCopy::rename).
    RenameOutcome RenameListEntry(ListWorkingCopy &copy, int position, const QString &name);
    // Deletes entry `position` of the working copy and renumbers the dives at once, the shared
    // lists' partners' too. A partner whose file cannot follow refuses the Delete (`refused`).
    DeleteOutcome DeleteListEntry(ListWorkingCopy &copy, int position, const DataFolder *folder,
                                  const QList<DiverRecord> &divers, std::optional<StorageError> *refused);
    void EndListEdit(const ListWorkingCopy &copy);
    // An editor gone without closing: nothing is written back and its steps are dropped.
    void AbandonListEdit();

    // Stores the profile window's drawing for dive `dive` (ProfileEditor::StoreProfile).
    int StoreProfile(int dive, const ProfileEditor &editor);
    // Sees an import's report before its dives are added, the log still unchanged; false leaves
    // the log as it was.
    using ImportAccept = std::function<bool(const ImportReport &)>;
    // Adds the dives of a UDDF file (ImportUddf), one step of the history.
    UddfImport ImportUddf(const UddfFile &file, const ImportAccept &accept = {});
    // Adds the dives of a CSV file's bytes (ImportCsv), one step of the history.
    CsvImport ImportCsv(const QByteArray &bytes, const ImportAccept &accept = {});
    // Converts the numbers into `to`, or only relabels them; a conversion that cannot be held
    // changes nothing and returns the dive (0 for a profile) as ConvertLog does.
    std::optional<int> ChangeUnits(UnitSystem to, bool convert);

    // A log was loaded in place of the last one (start, Change Diver): everything is new, and
    // the history of the last one ends.
    void LogLoaded();

    // Changes made between BeginStep and EndStep are one step named `text` (Clear).
    void BeginStep(const QString &text);
    void EndStep();

    // "Dive 12: Maximum Depth": how a step of one field of a dive is named.
    QString FieldStepName(int dive, DiveField field) const;

    // --- History --------------------------------------------------------------------------

    using Recorder = std::function<void(std::unique_ptr<UndoRecord>)>;
    void setRecorder(Recorder recorder) { m_recorder = std::move(recorder); }
    // Undo or redo of a record the recorder was given; the log announces its changes as usual.
    void Undo(UndoRecord &record);
    void Redo(UndoRecord &record);
    // True while an undo or redo changes the log.
    bool replaying() const { return m_replaying; }

    // --- What records use to replay (announcing, recording nothing) -----------------------

    void applyField(int dive, DiveField field, const FieldValue &value);
    void insertDive(int index, const DiveRecord &dive);
    void removeDive(int index);
    void applyTables(unsigned tables, const TablesRecord::State &from);
    void setPartners(const QMap<QString, QList<DiveRecord>> &partners) { m_state.PartnerDives = partners; }

    // The TablesRecord bit of list `slot`.
    static unsigned ListTable(int slot);

signals:
    void diveChanged(int dive, pelorin::DiveField field);
    void divesInserted(int first, int count);
    void divesRemoved(int first, int count);
    // Any number of dives changed in place (a list Delete's renumbering, a conversion, an import).
    void divesChanged();
    void listChanged(int slot);
    void profileChanged(int dive);
    void unitsChanged();
    // Anything may have changed, the number of dives too (an import, its undo, a new log).
    void logReset();
    // A log was loaded in place of the last one: its history is gone.
    void logLoaded();
    // After every announcement above.
    void changed();

private:
    void record(std::unique_ptr<UndoRecord> record);
    // After a dive was appended at the end and made current: the notice and the step.
    void announceAppended(const QString &step, int shownBefore);
    // A list editor's step that left the working copy as `copy`.
    void recordListStep(const ListWorkingCopy &copy, const QString &text);
    // What the notes (and pictures) of the working copy changed since the last step, as a step.
    void recordListNotes(const ListWorkingCopy &copy);
    // After an import appended `added` dives from `firstAdded` on: the notices and the history's step.
    // Puts the log an import built in place of this one, unless it added nothing or `accept` says no.
    void takeImport(DiverLog &&imported, int added, int firstAdded, const ImportReport &report,
                    const ImportAccept &accept);
    TablesRecord::State snapshot() const { return {m_state, m_state.Units}; }

    AppState &m_state;
    Recorder m_recorder;
    bool m_replaying = false;
    quint64 m_visit = 1;
    std::unique_ptr<GroupRecord> m_group;
    int m_groupDepth = 0;

    struct ListEdit;
    std::unique_ptr<ListEdit> m_listEdit;
};

} // namespace pelorin
