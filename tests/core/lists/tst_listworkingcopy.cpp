/*
 * Checks the editable copy of a list and the renumbering of the dives that refer to its entries by
 * position. The tests build a ListWorkingCopy from plain or location records, change it through
 * add, remove, rename and the note and picture setters, and compare both the outcome returned and
 * the rows left behind. Deleting is the one edit that also takes the dives, since every position
 * after the removed entry moves down by one. Refused edits must leave the rows as they were.
 */
#include "core/lists/listworkingcopy.h"

#include <QTest>

using namespace pelorin;

// Lets the enum serve as a column type for addColumn and QFETCH. The macro has to stand at global
// scope, outside any namespace.
Q_DECLARE_METATYPE(AddOutcome)
Q_DECLARE_METATYPE(RenameOutcome)

namespace {

// Dives 1..n with `positions` in `slot` and 7 in every other slot, behind the blank dive 0.
QList<DiveRecord> DivesAt(int slot, const QList<int> &positions)
{
    QList<DiveRecord> dives{DiveRecord{}};
    for (int v : positions) {
        DiveRecord dive;
        // The filler 7 lies above every position the renumber rows remove, so renumbering a wrong
        // slot would turn it into 6 and be noticed.
        dive.CData.fill(7);
        dive.CData[slot] = qint16(v);
        dives.append(dive);
    }
    return dives;
}

QList<ListRecord> Named(const QStringList &names)
{
    // Each note is derived from its name, so a row that lost its note or took over another's can
    // be told apart.
    QList<ListRecord> list;
    for (const QString &name : names)
        list.append({name, name + QStringLiteral(" note")});
    return list;
}

QStringList NamesOf(const ListWorkingCopy &copy)
{
    QStringList names;
    for (int i = 0; i < copy.count(); ++i)
        names.append(copy.row(i).Name);
    return names;
}

} // namespace

class TestListWorkingCopy : public QObject {
    Q_OBJECT

private slots:
    void renumber_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");

        // Three buddies: the dives of the deleted one fall back to 0, the later ones keep their name.
        QTest::newRow("middle of three") << int(BuddySlot) << 1 << QList<int>{0, 1, 2, 2, 1}
                                         << QList<int>{0, 0, 1, 1, 0};
        // Position 0 is both the removed entry and the fallback: dives at 0 keep their number but
        // now name the former second entry, while 1 becomes 0 and 2 becomes 1.
        QTest::newRow("first entry") << int(TypeSlot) << 0 << QList<int>{0, 1, 2, 0} << QList<int>{0, 0, 1, 0};
        QTest::newRow("last entry") << int(GearSlot) << 2 << QList<int>{0, 1, 2} << QList<int>{0, 1, 0};
        // With 3 removed, 4 becomes 3 and 5 becomes 4, the dive at 3 falls back to 0, and 2 lies
        // before the gap and stays.
        QTest::newRow("locations") << int(LocationSlot) << 3 << QList<int>{4, 3, 5, 2} << QList<int>{3, 0, 4, 2};
        QTest::newRow("no dive at it") << int(BuddySlot) << 1 << QList<int>{0, 2, 3} << QList<int>{0, 1, 2};
    }
    void renumber()
    {
        QFETCH(int, slot);
        QFETCH(int, removed);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);

        QList<DiveRecord> dives = DivesAt(slot, before);
        RenumberAfterDelete(dives, slot, removed);

        // The expected list leaves out the blank dive 0, hence the extra one here and the j - 1
        // below.
        QCOMPARE(dives.size(), after.size() + 1);
        // The blank dive must come through untouched, whichever slot is renumbered.
        QCOMPARE(dives[0], DiveRecord{});
        for (int j = 1; j < dives.size(); ++j) {
            for (int s = 0; s < CDataCount; ++s)
                QCOMPARE(int(dives[j].CData[s]), s == slot ? after[j - 1] : 7);
        }
    }

    void add_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("name");
        QTest::addColumn<AddOutcome>("outcome");
        QTest::addColumn<QStringList>("names");

        const QStringList start{"None", "Ann"};
        QTest::newRow("entry selected") << 1 << "Bob" << AddOutcome::Ignored << start;
        QTest::newRow("empty text") << int(NoSelection) << "" << AddOutcome::Ignored << start;
        QTest::newRow("new name") << int(NoSelection) << "Bob" << AddOutcome::Added
                                  << QStringList{"None", "Ann", "Bob"};
        // Adding accepts a name already in the list, unlike renaming, which reports Taken for
        // another entry's name.
        QTest::newRow("duplicate name") << int(NoSelection) << "Ann" << AddOutcome::Added
                                        << QStringList{"None", "Ann", "Ann"};
        QTest::newRow("blank is a name") << int(NoSelection) << " " << AddOutcome::Added
                                         << QStringList{"None", "Ann", " "};
    }
    void add()
    {
        QFETCH(int, selected);
        QFETCH(QString, name);
        QFETCH(AddOutcome, outcome);
        QFETCH(QStringList, names);

        ListWorkingCopy copy(Named({"None", "Ann"}));
        QCOMPARE(copy.add(selected, name), outcome);
        QCOMPARE(NamesOf(copy), names);
        // An add must leave the notes of the earlier rows alone.
        QCOMPARE(copy.row(0).Notes, QStringLiteral("None note"));
        // The new entry goes to the end, with the name as given and an empty note and picture.
        if (outcome == AddOutcome::Added)
            QCOMPARE(copy.row(copy.count() - 1), (LocationRecord{name, {}, {}}));
    }

    void secondAddOfTheSelectedNewEntryDoesNothing()
    {
        ListWorkingCopy copy(Named({"None"}));
        QCOMPARE(copy.add(NoSelection, "Bob"), AddOutcome::Added);
        // The position passed is that of the entry just added. The selection is what makes this
        // Ignored, not the repeated name, which would be accepted with nothing selected.
        QCOMPARE(copy.add(copy.count() - 1, "Bob"), AddOutcome::Ignored);
        QCOMPARE(copy.count(), 2);
    }

    void addStopsAtTheSixteenBitLimit()
    {
        // Starting one below the limit lets the first add fill the list exactly and the second be
        // the first one refused.
        QList<ListRecord> list(MaxListEntries - 1, ListRecord{"x", {}});
        ListWorkingCopy copy(list);
        QCOMPARE(copy.add(NoSelection, "last"), AddOutcome::Added);
        QCOMPARE(copy.count(), MaxListEntries);
        QCOMPARE(copy.add(NoSelection, "one too many"), AddOutcome::ListFull);
        QCOMPARE(copy.count(), MaxListEntries);
        // The refused add must not have replaced the last entry either.
        QCOMPARE(copy.row(MaxListEntries - 1).Name, QStringLiteral("last"));
        // Even full, a selected entry or an empty name is simply ignored, without the message.
        QCOMPARE(copy.add(NoSelection, ""), AddOutcome::Ignored);
    }

    void deleteNeverEmptiesTheList_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selected");
        QTest::newRow("one entry, selected") << QStringList{"Pool"} << 0;
        // The check for the last entry comes before the check for a selection: with one entry left
        // the answer is LastEntry, while two entries and no selection give Ignored.
        QTest::newRow("one entry, nothing selected") << QStringList{"Pool"} << int(NoSelection);
        QTest::newRow("empty list") << QStringList{} << int(NoSelection);
    }
    void deleteNeverEmptiesTheList()
    {
        QFETCH(QStringList, names);
        QFETCH(int, selected);
        ListWorkingCopy copy(Named(names));
        QList<DiveRecord> dives = DivesAt(TypeSlot, {0, 0});
        // QList copies share their data only until one is written to, so this keeps the old dives
        // even if remove() changes the others.
        const QList<DiveRecord> before = dives;

        QCOMPARE(copy.remove(selected, dives, TypeSlot), DeleteOutcome::LastEntry);
        QCOMPARE(NamesOf(copy), names);
        QCOMPARE(dives, before);
    }

    void deleteWithNothingSelectedDoesNothing()
    {
        ListWorkingCopy copy(Named({"a", "b"}));
        QList<DiveRecord> dives = DivesAt(TypeSlot, {1, 0});
        const QList<DiveRecord> before = dives;
        QCOMPARE(copy.remove(NoSelection, dives, TypeSlot), DeleteOutcome::Ignored);
        QCOMPARE(copy.count(), 2);
        QCOMPARE(dives, before);
    }

    void deleteShiftsNotesAndPicturesWithTheirNames()
    {
        const QList<LocationRecord> locations{
            {"Pool", "warm", ""}, {"Reef", "coral", "/maps/reef.bmp"}, {"Wreck", "deep", "/maps/wreck.png"}};
        ListWorkingCopy copy(locations);
        // Behind the blank dive, dives 1, 2 and 3 are at the wreck, the reef and the pool.
        QList<DiveRecord> dives = DivesAt(LocationSlot, {2, 1, 0});

        QCOMPARE(copy.remove(1, dives, LocationSlot), DeleteOutcome::Deleted);
        // Whole records are compared, so the wreck must move up with its own note and picture and
        // not inherit the reef's.
        QCOMPARE(copy.toLocations(), (QList<LocationRecord>{locations[0], locations[2]}));
        QCOMPARE(dives[1].CData[LocationSlot], 1); // still the wreck
        QCOMPARE(dives[2].CData[LocationSlot], 0); // was at the reef: now the pool
        QCOMPARE(dives[3].CData[LocationSlot], 0);
    }

    void notesAndPicturesNeedASelection()
    {
        ListWorkingCopy copy(QList<LocationRecord>{{"Pool", "warm", "/p.bmp"}});
        copy.setNote(NoSelection, "lost");
        copy.setPicture(NoSelection, "/lost.bmp");
        // The list has one row, so 1 is the first position past its end and must be ignored just
        // like no selection.
        copy.setNote(1, "lost too");
        QCOMPARE(copy.row(0), (LocationRecord{"Pool", "warm", "/p.bmp"}));

        copy.setNote(0, "kept");
        copy.setPicture(0, "/kept.bmp");
        QCOMPARE(copy.row(0), (LocationRecord{"Pool", "kept", "/kept.bmp"}));
    }

    void simpleListsKeepNameAndNote()
    {
        const QList<ListRecord> list{{"Pleasure", "line 1\r\nline 2"}, {"Night", ""}};
        // The list makes a round trip through the working copy, and a note's existing CR LF line
        // break must come back unchanged.
        QCOMPARE(ListWorkingCopy(list).toList(), list);
    }

    void noteFromEditor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one line") << "calm"
                                  << "calm";
        QTest::newRow("two lines") << "a\nb"
                                   << "a\r\nb";
        // Each line feed becomes CR LF by itself, so two characters turn into four and no empty
        // line is merged or trimmed.
        QTest::newRow("empty lines kept") << "\n\n"
                                          << "\r\n\r\n";
    }
    void noteFromEditor()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(NoteFromEditor(typed), stored);
    }

    void rename_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("name");
        QTest::addColumn<RenameOutcome>("outcome");
        QTest::addColumn<QString>("after"); // entry 1's name afterwards

        QTest::newRow("renamed") << 1 << "Shark Reef" << RenameOutcome::Renamed << "Shark Reef";
        // A change of case alone is a real rename: it counts neither as Unchanged nor as a clash
        // with the entry's own old name.
        QTest::newRow("other case of its own name") << 1 << "reef" << RenameOutcome::Renamed << "reef";
        QTest::newRow("another entry's name") << 1 << "Pool" << RenameOutcome::Taken << "Reef";
        QTest::newRow("unchanged") << 1 << "Reef" << RenameOutcome::Unchanged << "Reef";
        // An empty name is refused quietly with the same outcome as an unchanged one, and the old
        // name stays.
        QTest::newRow("empty") << 1 << "" << RenameOutcome::Unchanged << "Reef";
        QTest::newRow("nothing selected") << -1 << "Shark Reef" << RenameOutcome::Unchanged << "Reef";
    }

    void rename()
    {
        QFETCH(int, selected);
        QFETCH(QString, name);
        QFETCH(RenameOutcome, outcome);
        QFETCH(QString, after);
        ListWorkingCopy copy(QList<LocationRecord>{{"Pool", "", ""}, {"Reef", "coral", "reef.bmp"}});
        QCOMPARE(copy.rename(selected, name), outcome);
        QCOMPARE(copy.row(1).Name, after);
        // Renaming replaces the name only; the note, the picture and the number of entries stay.
        QCOMPARE(copy.row(1).Notes, QStringLiteral("coral"));
        QCOMPARE(copy.row(1).PictureFile, QStringLiteral("reef.bmp"));
        QCOMPARE(copy.count(), 2);
    }
};

// No application object is created here, so a test that needs an event loop would require a
// different main macro.
QTEST_APPLESS_MAIN(TestListWorkingCopy)
#include "tst_listworkingcopy.moc"
