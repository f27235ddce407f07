/*
 * Checks adding and deleting dives, adding names to the reference lists, and the window title. The
 * helper numberedLog marks dives with their own number as bottom time and bottomTimes reads the
 * marks back, so one list comparison shows which dives are left and in what order. Record 0 lies
 * in front of the dives and has to stay blank through both operations. Adding is also tried on a
 * full table, where it must refuse and leave the state as it was.
 */
#include "core/logbook/entries.h"
#include "core/logbook/title.h"

#include <QTest>

using namespace pelorin;

namespace {

// A log of `count` dives whose bottom time is the dive's index, so each dive is recognisable.
AppState numberedLog(int count)
{
    // A default AppState already holds record 0, so the appended dives land at index 1 to count.
    // The count must fit a qint16, because it is stored both as bottom time and as current dive.
    AppState state;
    for (int i = 1; i <= count; ++i) {
        DiveRecord d;
        d.BData[BottomTime] = qint16(i);
        state.Dives.append(d);
    }
    state.CurrentDive = qint16(count);
    return state;
}

QList<int> bottomTimes(const AppState &state)
{
    QList<int> times;
    // Starts at 1 to leave out record 0, which the tests compare with a blank record on their own.
    for (int i = 1; i <= state.TotalDives(); ++i)
        times.append(state.Dives[i].BData[BottomTime]);
    return times;
}

} // namespace

class TestEntries : public QObject {
    Q_OBJECT

private slots:
    void appendDive()
    {
        AppState state = numberedLog(2);
        // Moves away from the last dive, so that ending on 3 shows that the append itself selects
        // the new dive.
        state.CurrentDive = 1;
        QVERIFY(AppendDive(state));
        QCOMPARE(state.TotalDives(), 3);
        QCOMPARE(state.CurrentDive, qint16(3));
        QCOMPARE(state.Dives[3], DiveRecord{});
        QCOMPARE(state.Dives[0], DiveRecord{});
    }

    void appendDiveRefusesPastTheFileLimit()
    {
        AppState state = numberedLog(MaxTableEntries);
        // Any dive but the last will do: a refused append that still moved the selection would be
        // noticed.
        state.CurrentDive = 5;
        QVERIFY(!AppendDive(state));
        QCOMPARE(state.TotalDives(), MaxTableEntries);
        QCOMPARE(state.CurrentDive, qint16(5));
    }

    void deleteDive_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<int>("shown");

        // The number shown stays 3, but the dive behind it is now the one with bottom time 4,
        // because the later dives move down by one.
        QTest::newRow("3 of 5 shows the former 4 as 3") << 5 << 3 << QList<int>{1, 2, 4, 5} << 3;
        // No dive follows the last one, so the selection steps back from 5 to 4.
        QTest::newRow("last of 5 shows 4") << 5 << 5 << QList<int>{1, 2, 3, 4} << 4;
        QTest::newRow("first of 2") << 2 << 1 << QList<int>{2} << 1;
    }

    void deleteDive()
    {
        QFETCH(int, total);
        QFETCH(int, current);
        QFETCH(QList<int>, left);
        QFETCH(int, shown);

        AppState state = numberedLog(total);
        state.CurrentDive = qint16(current);
        DeleteCurrentDive(state);
        QCOMPARE(bottomTimes(state), left);
        QCOMPARE(int(state.CurrentDive), shown);
        QCOMPARE(state.Dives[0], DiveRecord{});
    }

    void newAfterDeleteIsEmptyAtTheEnd()
    {
        AppState state = numberedLog(5);
        state.CurrentDive = 3;
        DeleteCurrentDive(state);
        QVERIFY(AppendDive(state));
        QCOMPARE(state.CurrentDive, qint16(5));
        // The new dive goes to the end and does not fill the gap at 3. Its bottom time 0 shows
        // that nothing of the deleted dive came along.
        QCOMPARE(bottomTimes(state), (QList<int>{1, 2, 4, 5, 0}));
    }

    void appendListEntry_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("location") << int(LocationSlot);
        QTest::newRow("type") << int(TypeSlot);
        QTest::newRow("buddy") << int(BuddySlot);
        QTest::newRow("gear") << int(GearSlot);
    }

    void appendListEntry()
    {
        QFETCH(int, slot);
        AppState state;
        state.Locations = {{"Pool", "n", "p.bmp"}, {"Reef", {}, {}}};
        // The three simple lists start out equal with two entries, so an entry added to the wrong
        // one shows up as size 3 in the loop at the end.
        state.DiveTypes = state.Buddies = state.GearList = {{"A", "n"}, {"B", {}}};

        // The result is the new entry's index counted from 0, so 2 for a third entry. The blanks
        // around the name are kept.
        QCOMPARE(AppendListEntry(state, slot, " Wreck "), std::optional<int>(2));
        // Dropping the first entry leaves the old second one and the new one, which proves that
        // the name went to the end.
        QCOMPARE(ListNames(state, slot).mid(1), (QList<QString>{slot == LocationSlot ? "Reef" : "B", " Wreck "}));
        // Locations have one field more than the other lists and need their own comparison. In
        // both kinds the fields after the name start empty.
        if (slot == LocationSlot)
            QCOMPARE(state.Locations.last(), (LocationRecord{" Wreck ", {}, {}}));
        else
            QCOMPARE(SimpleList(state, slot).last(), (ListRecord{" Wreck ", {}}));
        // The other lists are left alone.
        for (int other = LocationSlot; other <= GearSlot; ++other)
            if (other != slot)
                QCOMPARE(ReferenceListSize(state, other), 2);
    }

    void appendListEntryRefusesAFullList()
    {
        AppState state;
        state.Buddies = QList<ListRecord>(MaxTableEntries, ListRecord{"x", {}});
        // A full list is reported as no value, so a caller has to test the result before using it
        // as an index.
        QCOMPARE(AppendListEntry(state, BuddySlot, "y"), std::nullopt);
        QCOMPARE(state.Buddies.size(), MaxTableEntries);
    }

    // The %1 inside the name has to come out unchanged: a name must not be taken for a place
    // marker of QString::arg.
    void title() { QCOMPARE(LogWindowTitle("Ann %1"), QString("Pelorin  V1.5     [Ann %1]")); }
};

QTEST_APPLESS_MAIN(TestEntries)
#include "tst_entries.moc"
