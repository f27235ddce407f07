/*
 * Changes a small log through LogDocument and checks the undo records, signals and saved bytes
 * that come of it. The tests start from SmallLog(), put a document over that state and, where
 * steps matter, let a History collect the records the document hands out. The document works on
 * the state itself, so a test can look at the state directly after each call. Operations travel
 * through the data tables as functions, which lets one test body cover many kinds of change.
 * Records are undone newest first and redone oldest first, and those of a list edit arrive only
 * once EndListEdit() is called.
 */
#include "core/document/logdocument.h"

#include "core/interchange/uddfreader.h"
#include "core/lists/sharedlists.h"
#include "core/profile/profileeditor.h"
#include "core/storage/logfiles.h"

#include "core/print/printfixture.h"
#include "core/storage/filebytes.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace pelorin;
using namespace pelorin::test;

// QTest::addColumn() and QFETCH() carry these function types in a QVariant, which needs them
// declared as metatypes. The macro has to stand at global scope and ahead of the first use, hence
// the full names.
Q_DECLARE_METATYPE(std::function<void(pelorin::LogDocument &)>)
Q_DECLARE_METATYPE(std::function<int(pelorin::LogDocument &, const pelorin::LogDocument::ImportAccept &)>)

namespace {

using Operation = std::function<void(LogDocument &)>;
// An import through the document with the caller's say, giving the dives it added.
using Import = std::function<int(LogDocument &, const LogDocument::ImportAccept &)>;

// The six files' bytes the log would be saved as, and its units.
QList<QByteArray> filesOf(const AppState &state)
{
    // EncodeLog() gets a copy of the DiverLog part, so taking a snapshot cannot alter the state
    // under test.
    DiverLog copy = state;
    const LogFileBytes encoded = EncodeLog(copy);
    QList<QByteArray> files;
    // The pointers lead into encoded, which therefore has to live until the loop is done.
    for (const FileBytes *f : encoded.all())
        files.append(f->bytes);
    // The units go in as one more entry, so a step that changed nothing but them would still make
    // two snapshots differ.
    files.append(QByteArray::number(int(state.Units)));
    return files;
}

// A history as the window keeps one: records in order, the stores of one visit merged.
struct History {
    // The newest record is at the back. It is the only one that a new record is offered to for
    // merging.
    std::vector<std::unique_ptr<UndoRecord>> records;
    explicit History(LogDocument &document)
    {
        // The recorder keeps the address of this History, so the object must stay in place and
        // alive for as long as the document is being changed.
        document.setRecorder([this](std::unique_ptr<UndoRecord> r) {
            // When mergeWith() says yes, the back record has taken in the new one and r is
            // dropped. When it says no, as for another field or a visit that was ended, r becomes
            // a step of its own.
            if (!records.empty() && records.back()->mergeWith(*r)) {
                // Merged stores can cancel out: 14 to 16 and then 16 to 14 leaves nothing to undo,
                // so the whole step goes.
                if (records.back()->isEmpty())
                    records.pop_back();
                return;
            }
            records.push_back(std::move(r));
        });
    }
};

// Reads the UDDF fixture, which holds three dives. A missing or unreadable fixture ends the whole
// run with qFatal(), since QVERIFY() contains a bare return and cannot be used in a function that
// gives back a value.
UddfFile twoGroups()
{
    QFile file(QFINDTESTDATA("../interchange/fixtures/two-groups.uddf"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    // ReadUddf() returns a variant, and any alternative other than UddfFile means that the reading
    // failed.
    auto read = ReadUddf(file);
    if (!std::holds_alternative<UddfFile>(read))
        qFatal("fixture unreadable");
    return std::get<UddfFile>(read);
}

// Builds a diver whose six file names carry his number n. A nonzero sharesWith puts that other
// diver's number into the buddies' file alone: diver("Cid", 3, 1) gets log3.pel, loc3.pel and so
// on, but bud1.pel, the same file as Ann's. Zero means he shares with nobody.
DiverRecord diver(const QString &name, int n, int sharesWith = 0)
{
    const QString own = QString::number(n);
    const QString shared = QString::number(sharesWith ? sharesWith : n);
    return {name,
            {"log" + own + ".pel", "loc" + own + ".pel", "type" + own + ".pel", "bud" + shared + ".pel",
             "gear" + own + ".pel", "prof" + own + ".pel"}};
}

// A file that cannot be opened gives empty bytes, so a comparison with real contents fails instead
// of passing unnoticed.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The private slots are the tests. Where a slot has a partner ending in _data, Qt Test runs that
// first and then the slot once per row, each time with a fresh state and document built in the
// slot.
class TestLogDocument : public QObject {
    Q_OBJECT

private slots:
    void everyOperationUndoesAndRedoesToTheSameBytes_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("steps");
        // The second argument is the number of records that must be left in the History after the
        // operation, not the number of calls it makes.
        auto row = [](const char *name, int steps, Operation op) { QTest::newRow(name) << op << steps; };
        row("depth typed", 1, [](LogDocument &d) {
            // The values a box passes through while 123 is typed. All three stores hit the same
            // field of the same dive without an EndVisit() between them, so they merge into one
            // step.
            for (qint16 v : {1, 12, 123})
                d.StoreField(2, DiveField::measurement(MaxDepth), v);
        });
        row("comments", 1, [](LogDocument &d) { d.StoreField(1, DiveField::comments(), QStringLiteral("Manta")); });
        row("date and entry time", 2, [](LogDocument &d) {
            // Both values are stored by way of dateTime(), yet the date and the entry time count
            // as separate fields and give two steps.
            d.StoreField(3, DiveField::dateTime(Year), qint16(2001));
            d.StoreField(3, DiveField::dateTime(EntryHour), qint16(7));
        });
        row("condition and rating", 2, [](LogDocument &d) {
            d.StoreField(2, DiveField::condition(Waves), qint16(1));
            d.StoreField(2, DiveField::rating(), qint16(RatingGood));
        });
        // A QVERIFY() that fails in here returns from the lambda alone. The failure is still
        // recorded for the running test.
        row("new entry", 1, [](LogDocument &d) { QVERIFY(d.AppendDive()); });
        row("delete in the middle", 1, [](LogDocument &d) { d.DeleteDive(2); });
        row("delete the last", 1, [](LogDocument &d) { d.DeleteDive(3); });
        row("clear", 1, [](LogDocument &d) {
            // BeginStep() and EndStep() gather the stores of all the boxes into one record.
            // Without them each box would become a step, because stores to different fields do not
            // merge.
            d.BeginStep(QStringLiteral("Clear"));
            for (int i = 0; i < BDataCount; ++i)
                d.StoreField(1, DiveField::measurement(i), qint16(0));
            d.StoreField(1, DiveField::rating(), qint16(RatingAverage));
            d.EndStep();
        });
        row("list entry typed in a dive", 2, [](LogDocument &d) {
            // The result is the index of the new entry, and it is empty if none was added. Adding
            // to the list is the first step, pointing the dive at the entry the second.
            const std::optional<int> at = d.AppendListEntry(BuddySlot, QStringLiteral("Cy"));
            QVERIFY(at);
            d.StoreField(2, DiveField::list(BuddySlot), qint16(*at));
        });
        row("list editor: add, delete, notes", 3, [](LogDocument &d) {
            // The editor works on its own copy of the list. That copy goes to each call and at the
            // end to EndListEdit(), which hands out the three records.
            ListWorkingCopy copy(d.state().Locations);
            d.BeginListEdit(LocationSlot, copy);
            QCOMPARE(d.AddListEntry(copy, NoSelection, QStringLiteral("Shark Reef")), AddOutcome::Added);
            // The null folder and the empty list of divers mean that there are no partners whose
            // dives would need renumbering.
            QCOMPARE(d.DeleteListEntry(copy, 0, nullptr, {}, nullptr), DeleteOutcome::Deleted);
            // The note goes straight into the copy, without a call to the document. It becomes a
            // step because EndListEdit() is given the copy.
            copy.setNote(1, QStringLiteral("deep"));
            d.EndListEdit(copy);
        });
        row("duplicate", 1, [](LogDocument &d) { QVERIFY(d.DuplicateDive(2)); });
        row("list editor: rename", 1, [](LogDocument &d) {
            ListWorkingCopy copy(SimpleList(d.state(), BuddySlot));
            d.BeginListEdit(BuddySlot, copy);
            QCOMPARE(d.RenameListEntry(copy, 0, QStringLiteral("Shark")), RenameOutcome::Renamed);
            d.EndListEdit(copy);
        });
        row("profile", 1, [](LogDocument &d) {
            // No dive is loaded into this editor. The text set below makes the stored profile
            // differ from what dive 1 had.
            ProfileEditor editor(30, 10, {3840, 2445, 15, 15}, nullptr);
            editor.Texts[0] = QStringLiteral("1:00");
            d.StoreProfile(1, editor);
        });
        // An empty optional from ChangeUnits() means that nothing stood in the way of the change.
        // The flag tells conversion (true) from relabelling (false).
        row("units conversion", 1,
            [](LogDocument &d) { QCOMPARE(d.ChangeUnits(UnitSystem::Metric, true), std::nullopt); });
        row("units relabel", 1,
            [](LogDocument &d) { QCOMPARE(d.ChangeUnits(UnitSystem::Metric, false), std::nullopt); });
        row("import", 1, [](LogDocument &d) { QVERIFY(d.ImportUddf(twoGroups()).added > 0); });
        row("csv import", 1, [](LogDocument &d) { QVERIFY(d.ImportCsv("Date,Depth\n2024-06-30,40\n").added > 0); });
    }
    void everyOperationUndoesAndRedoesToTheSameBytes()
    {
        QFETCH(Operation, operation);
        QFETCH(int, steps);
        AppState state = SmallLog();
        LogDocument document(state);
        History history(document);
        // Snapshots are compared as encoded bytes, so whatever would reach the disk has to come
        // back exactly.
        const QList<QByteArray> before = filesOf(state);
        operation(document);
        const QList<QByteArray> after = filesOf(state);
        // Without this check, an operation that did nothing would pass the undo comparison below.
        QVERIFY(after != before);
        QCOMPARE(int(history.records.size()), steps);
        // Newest first: an older record expects the log as it was just after its own step, before
        // later steps moved dives or list entries.
        for (auto it = history.records.rbegin(); it != history.records.rend(); ++it)
            document.Undo(**it);
        QCOMPARE(filesOf(state), before);
        // The redo runs in the order the steps were made, each one building on the state the one
        // before it leaves.
        for (const auto &r : history.records)
            document.Redo(*r);
        QCOMPARE(filesOf(state), after);
        // Replaying records nothing new.
        QCOMPARE(int(history.records.size()), steps);
    }

    void announcesWhatChanged()
    {
        AppState state = SmallLog();
        LogDocument document(state);
        QSignalSpy field(&document, &LogDocument::diveChanged);
        QSignalSpy removed(&document, &LogDocument::divesRemoved);
        QSignalSpy inserted(&document, &LogDocument::divesInserted);
        QSignalSpy list(&document, &LogDocument::listChanged);
        QSignalSpy profile(&document, &LogDocument::profileChanged);
        QSignalSpy any(&document, &LogDocument::changed);

        document.StoreField(2, DiveField::measurement(BottomTime), qint16(41));
        document.StoreField(2, DiveField::measurement(BottomTime), qint16(41)); // held already: no notice
        QCOMPARE(field.size(), 1);
        // The signal carries the dive's number first and the field second.
        QCOMPARE(field[0][0].toInt(), 2);
        QVERIFY(field[0][1].value<DiveField>() == DiveField::measurement(BottomTime));
        document.DeleteDive(1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][0].toInt(), 1);
        QVERIFY(document.AppendDive());
        // Three dives less the deleted one leave two, so the appended dive is number 3.
        QCOMPARE(inserted[0][0].toInt(), 3);
        QVERIFY(document.AppendListEntry(GearSlot, QStringLiteral("Hood")));
        QCOMPARE(list[0][0].toInt(), int(GearSlot));
        ProfileEditor editor(30, 10, {3840, 2445, 15, 15}, nullptr);
        document.StoreProfile(1, editor);
        QCOMPARE(profile[0][0].toInt(), 1);
        // One notice each for the field, the deletion, the new dive, the list entry and the
        // profile. The second store of 41 adds none.
        QCOMPARE(any.size(), 5);
    }

    void oneVisitOfABoxIsOneStep()
    {
        AppState state = SmallLog();
        LogDocument document(state);
        History history(document);
        // Kept to show at the end that undoing all the steps leads back to the weight before the
        // first store.
        const qint16 was = state.Dives[2].BData[Weight];
        // The stores of 1 and 14 belong to one visit, so the History holds one record that ends at
        // 14.
        document.StoreField(2, DiveField::measurement(Weight), qint16(1));
        document.StoreField(2, DiveField::measurement(Weight), qint16(14));
        QCOMPARE(history.records.size(), size_t(1));
        // Closes the visit. The store of 16 would otherwise be merged into the record before it.
        document.EndVisit();
        document.StoreField(2, DiveField::measurement(Weight), qint16(16));
        QCOMPARE(history.records.size(), size_t(2));
        // A visit that ends where it began leaves no step.
        document.StoreField(2, DiveField::measurement(Weight), qint16(14));
        QCOMPARE(history.records.size(), size_t(1));
        // Another field in the same visit (Clear's boxes) is a step of its own.
        document.StoreField(2, DiveField::measurement(Weight), qint16(3));
        document.StoreField(2, DiveField::measurement(AirTemp), qint16(3));
        QCOMPARE(history.records.size(), size_t(3));
        // Air temperature goes back first, then the weight from 3 to 14, then from 14 to the value
        // it had at the start.
        for (auto it = history.records.rbegin(); it != history.records.rend(); ++it)
            document.Undo(**it);
        QCOMPARE(state.Dives[2].BData[Weight], was);
    }

    void stepNames_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("name");
        // The dive the window is to show after an undo, and in the next column after a redo. Dives
        // count from 1, and 0 stands in the rows for a step that belongs to no single dive.
        QTest::addColumn<int>("shownAfterUndo");
        QTest::addColumn<int>("shownAfterRedo");
        QTest::newRow("depth") << Operation(
            [](LogDocument &d) { d.StoreField(3, DiveField::measurement(MaxDepth), qint16(9)); })
                               << "Dive 12: Maximum Depth" << 3 << 3;
        QTest::newRow("bar in") << Operation([](LogDocument &d) {
            // The units are switched directly in the state, with no step recorded, so that the
            // name of the store that follows reads Bar In.
            d.state().Units = UnitSystem::Metric;
            d.StoreField(1, DiveField::measurement(PressureIn), qint16(200));
        }) << "Dive 10: Bar In" << 1
                                << 1;
        QTest::newRow("month") << Operation(
            [](LogDocument &d) { d.StoreField(2, DiveField::dateTime(Month), qint16(1)); })
                               << "Dive 11: Date" << 2 << 2;
        QTest::newRow("exit") << Operation(
            [](LogDocument &d) { d.StoreField(2, DiveField::dateTime(ExitMinute), qint16(1)); })
                              << "Dive 11: Exit" << 2 << 2;
        QTest::newRow("surf") << Operation(
            [](LogDocument &d) { d.StoreField(2, DiveField::condition(Surf), qint16(1)); })
                              << "Dive 11: Surf" << 2 << 2;
        // The dive shown before is current: a Delete's undo shows the restored dive, its redo
        // the dive that took its place.
        QTest::newRow("delete") << Operation([](LogDocument &d) { d.DeleteDive(2); }) << "Delete Entry" << 2 << 2;
        // Undo brings dive 3 back and shows it. After the redo nothing follows the gap, so the new
        // last dive, 2, is shown.
        QTest::newRow("delete last") << Operation([](LogDocument &d) { d.DeleteDive(3); }) << "Delete Entry" << 3 << 2;
        // Undoing an addition returns to dive 2, the one shown before, whichever dive was copied.
        // Redo shows dive 4, the first one after the three of the small log.
        QTest::newRow("new entry") << Operation([](LogDocument &d) { d.AppendDive(); }) << "New Entry" << 2 << 4;
        QTest::newRow("duplicate") << Operation([](LogDocument &d) { d.DuplicateDive(1); }) << "Duplicate" << 2 << 4;
        QTest::newRow("import") << Operation([](LogDocument &d) { d.ImportUddf(twoGroups()); }) << "Import of 3 Dives"
                                << 2 << 4;
        QTest::newRow("csv import") << Operation(
            [](LogDocument &d) { d.ImportCsv("Date,Site,Depth\n2024-06-30,Pier,40\n2024-07-01,Pier,50\n"); })
                                    << "Import of 2 Dives" << 2 << 4;
        QTest::newRow("conversion") << Operation([](LogDocument &d) { d.ChangeUnits(UnitSystem::Metric, true); })
                                    << "Units Conversion" << 0 << 0;
    }
    void stepNames()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, name);
        QFETCH(int, shownAfterUndo);
        QFETCH(int, shownAfterRedo);
        AppState state = SmallLog();
        // An offset of 9 makes dive 3 read as "Dive 12" in the step names, while the shown numbers
        // stay positions in the log.
        state.NumberOffset = 9;
        LogDocument document(state);
        History history(document);
        operation(document);
        // Each operation in the table must leave exactly one record, as the checks below look at
        // the first one only.
        QCOMPARE(history.records.size(), size_t(1));
        QCOMPARE(history.records[0]->text(), name);
        QCOMPARE(history.records[0]->diveAfterUndo(), shownAfterUndo);
        QCOMPARE(history.records[0]->diveAfterRedo(), shownAfterRedo);
    }

    void aDeclinedImportIsNoStep_data()
    {
        QTest::addColumn<Import>("import");
        QTest::newRow("uddf") << Import([](LogDocument &d, const LogDocument::ImportAccept &accept) {
            return d.ImportUddf(twoGroups(), accept).added;
        });
        QTest::newRow("csv") << Import([](LogDocument &d, const LogDocument::ImportAccept &accept) {
            return d.ImportCsv("Date,Site,Depth\n2024-06-30,Pier,40\n2024-07-01,Pier,50\n2024-07-02,Pier,50\n", accept)
                .added;
        });
    }
    // An import the caller declines, having seen its report, changes nothing and is no step.
    void aDeclinedImportIsNoStep()
    {
        QFETCH(Import, import);
        AppState state = SmallLog();
        // Copies the DiverLog part alone, which is also the part compared below.
        const DiverLog before = state;
        LogDocument document(state);
        History history(document);
        QSignalSpy changed(&document, &LogDocument::changed);
        int seen = 0;
        // The document calls this with the finished report before anything is kept. Returning
        // false declines the import.
        const int added = import(document, [&](const ImportReport &r) {
            seen = r.added;
            return false;
        });
        QCOMPARE(seen, 3);
        // The count comes back as 3 even though the import was declined, so it tells what would
        // have been added and not what is in the log.
        QCOMPARE(added, 3);
        QVERIFY(static_cast<const DiverLog &>(state) == before);
        QVERIFY(history.records.empty());
        QCOMPARE(changed.count(), 0);
    }

    void aProfileStoredUnchangedIsNoStep()
    {
        AppState state = SmallLog();
        LogDocument document(state);
        History history(document);
        ProfileEditor editor(30, 10, {3840, 2445, 15, 15}, nullptr);
        editor.Texts[1] = QStringLiteral("B");
        document.StoreProfile(1, editor);
        // forDive() builds the editor from what the first store left in the log. Storing that
        // unchanged must not lengthen the history.
        ProfileEditor again = ProfileEditor::forDive(state, 1, {3840, 2445, 15, 15});
        document.StoreProfile(1, again);
        QCOMPARE(history.records.size(), size_t(1));
        QCOMPARE(history.records[0]->text(), QStringLiteral("Dive 1: Profile"));
    }

    void listEditorStepsWaitForItsClosing()
    {
        AppState state = SmallLog();
        LogDocument document(state);
        History history(document);
        // The list starts as Reef at 0 and Night at 1. Drift is added and entry 0 deleted, which
        // leaves two entries again.
        ListWorkingCopy copy(state.DiveTypes);
        document.BeginListEdit(TypeSlot, copy);
        document.AddListEntry(copy, NoSelection, QStringLiteral("Drift"));
        QCOMPARE(document.DeleteListEntry(copy, 0, nullptr, {}, nullptr), DeleteOutcome::Deleted);
        QVERIFY(history.records.empty());
        // Dive 1 pointed at Night. With Reef gone Night moves from index 1 to 0, and the dive's
        // index must move too before the editor is closed.
        QCOMPARE(state.Dives[1].CData[TypeSlot], 0); // the dives follow at once
        document.EndListEdit(copy);
        QCOMPARE(history.records.size(), size_t(2));
        QCOMPARE(history.records[0]->text(), QStringLiteral("Add of Drift"));
        QCOMPARE(history.records[1]->text(), QStringLiteral("Delete of Reef"));
        QCOMPARE(state.DiveTypes.size(), 2);
        // A closing with nothing changed is no step.
        ListWorkingCopy unchanged(state.DiveTypes);
        document.BeginListEdit(TypeSlot, unchanged);
        document.EndListEdit(unchanged);
        QCOMPARE(history.records.size(), size_t(2));
    }

    void aNoteTypedBeforeAnAddIsAStepOfItsOwn_data()
    {
        QTest::addColumn<QString>("text"); // the step made after the note
        QTest::newRow("add") << "Add of Drift";
        QTest::newRow("rename") << "Rename of Night to Wall";
        QTest::newRow("delete") << "Delete of Night";
    }

    // A note typed, then Add, Rename or Delete: undoing that leaves the note, a second undo takes it.
    void aNoteTypedBeforeAnAddIsAStepOfItsOwn()
    {
        QFETCH(QString, text);
        AppState state = SmallLog();
        // A copy of the list from before the edit, to be matched once all three steps are undone.
        const QList<ListRecord> types = state.DiveTypes;
        LogDocument document(state);
        History history(document);
        ListWorkingCopy copy(state.DiveTypes);
        document.BeginListEdit(TypeSlot, copy);
        // The note is on entry 0, while rename and delete work on entry 1, so neither of them
        // touches the entry that holds the note.
        copy.setNote(0, QStringLiteral("coral"));
        if (text.startsWith(u"Add"))
            QCOMPARE(document.AddListEntry(copy, NoSelection, QStringLiteral("Drift")), AddOutcome::Added);
        else if (text.startsWith(u"Rename"))
            QCOMPARE(document.RenameListEntry(copy, 1, QStringLiteral("Wall")), RenameOutcome::Renamed);
        else
            QCOMPARE(document.DeleteListEntry(copy, 1, nullptr, {}, nullptr), DeleteOutcome::Deleted);
        // A second note after the list operation must not join the first one's step, hence three
        // records in the order note, operation, note.
        copy.setNote(0, QStringLiteral("coral, after"));
        document.EndListEdit(copy);

        QStringList texts;
        for (const auto &r : history.records)
            texts.append(r->text());
        QCOMPARE(texts, (QStringList{"Notes of Dive Types", text, "Notes of Dive Types"}));
        // Takes back the later note only, so the text falls back to the one typed before the
        // operation.
        document.Undo(*history.records[2]);
        QCOMPARE(state.DiveTypes[0].Notes, QStringLiteral("coral"));
        // Takes back the add, rename or delete. Two entries with Night at index 1 must be there
        // again, and the earlier note must still stand.
        document.Undo(*history.records[1]);
        QCOMPARE(state.DiveTypes[0].Notes, QStringLiteral("coral"));
        QCOMPARE(state.DiveTypes.size(), types.size());
        QCOMPARE(state.DiveTypes[1].Name, QStringLiteral("Night"));
        document.Undo(*history.records[0]);
        QCOMPARE(state.DiveTypes, types);
    }

    // The partner who shares the buddies had his dives renumbered for the next save: an undo must
    // give him back his file exactly, whether or not a save came between.
    void undoOfASharedDeleteRestoresThePartnersFile_data()
    {
        QTest::addColumn<bool>("savedBetween");
        QTest::newRow("undo before saving") << false;
        QTest::newRow("undo after a save") << true;
    }
    void undoOfASharedDeleteRestoresThePartnersFile()
    {
        QFETCH(bool, savedBetween);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        // Ann is the diver being edited. Cid has files of his own except for bud1.pel, the
        // buddies' list he shares with her.
        const QList<DiverRecord> divers{diver("Ann", 1), diver("Cid", 3, 1)};
        // Cid's dives, by buddy: 0, 1, 2, 1.
        const QByteArray cid = le16(4) + diveBytes("a", 0, 0, 0) + diveBytes("b", 0, 0, 1) + diveBytes("c", 0, 0, 2)
                               + diveBytes("d", 0, 0, 1);
        QVERIFY(writeFile(dir.filePath("log3.pel"), cid));
        AppState state = SmallLog();
        state.Files = divers[0].Files;
        state.Divers = divers;
        state.Buddies = {{"None", ""}, {"Bea", ""}, {"Dan", ""}};
        // SaveLog() returns an error if there was one, so an empty result is success. This puts
        // Ann's files on disk beside Cid's before the deletion.
        QVERIFY(!SaveLog(folder, state.Files, state));
        const QList<QByteArray> annBefore = filesOf(state);

        LogDocument document(state);
        History history(document);
        ListWorkingCopy copy(state.Buddies);
        document.BeginListEdit(BuddySlot, copy);
        std::optional<StorageError> refused;
        // Deletes Bea, entry 1. The folder and the list of divers let the document find Cid, whose
        // dives use the same list.
        QCOMPARE(document.DeleteListEntry(copy, 1, &folder, divers, &refused), DeleteOutcome::Deleted);
        QVERIFY(!refused);
        document.EndListEdit(copy);
        // Cid's renumbered dives wait in the state under the name of his log file. They reach the
        // disk with the next SaveLog().
        QVERIFY(state.PartnerDives.contains("log3.pel"));
        if (savedBetween) {
            QVERIFY(!SaveLog(folder, state.Files, state));
            // The save between must have rewritten Cid's file. If it had not, this row would check
            // the same thing as the other one.
            QVERIFY(readAll(dir.filePath("log3.pel")) != cid);
        }
        QCOMPARE(history.records.size(), size_t(1));
        document.Undo(*history.records[0]);
        // A partner first read by the Delete and never written is let go: his file is not touched.
        QCOMPARE(state.PartnerDives.contains("log3.pel"), savedBetween);
        // After a save between, this one writes Cid's old numbers back over the renumbered file.
        // Without it, his file was never changed.
        QVERIFY(!SaveLog(folder, state.Files, state));
        QCOMPARE(readAll(dir.filePath("log3.pel")), cid);
        QCOMPARE(filesOf(state), annBefore);

        // And the redo renumbers him again.
        document.Redo(*history.records[0]);
        QVERIFY(!SaveLog(folder, state.Files, state));
        QList<DiveRecord> dives;
        QVERIFY(DecodeDives(readAll(dir.filePath("log3.pel")), dives));
        // The decoded list counts dives from 1, like the log. Dive 2 had the deleted buddy 1 and
        // falls to 0, and dive 3 had buddy 2, which moved down to 1.
        QCOMPARE(dives[2].CData[BuddySlot], 0);
        QCOMPARE(dives[3].CData[BuddySlot], 1);
    }

    void aLoadedLogEndsTheListEditAndTellsItsListeners()
    {
        AppState state = SmallLog();
        LogDocument document(state);
        History history(document);
        QSignalSpy loaded(&document, &LogDocument::logLoaded);
        ListWorkingCopy copy(state.Buddies);
        document.BeginListEdit(BuddySlot, copy);
        // The edit begun above is left open on purpose: LogLoaded() has to end it without an
        // EndListEdit().
        document.LogLoaded();
        QCOMPARE(loaded.size(), 1);
        document.StoreField(1, DiveField::rating(), qint16(RatingPoor));
        QCOMPARE(history.records.size(), size_t(1)); // not held back for an editor that is gone
    }
};

QTEST_MAIN(TestLogDocument)
#include "tst_logdocument.moc"
