/*
 * Checks the label texts that MakeDiveTexts builds for one dive: names looked up in the log's
 * lists, numbers behind their labels, and running totals and averages. The table test takes a
 * field name from its data row and lets member() find the matching string. The other tests change
 * or build a log to reach zero values, negative sums, sums beyond 16 bits and list positions
 * outside their lists. Entry 0 of Dives is a blank record, so dives are addressed from index 1.
 */
#include "core/print/divetexts.h"

#include "core/print/printfixture.h"

#include <QTest>

using namespace pelorin;

// The macro specializes a Qt template, so it has to stand outside any namespace and spell the
// type's name in full.
Q_DECLARE_METATYPE(pelorin::DiveTexts)

namespace {

// Picks one member by name, so a table row can name the field it checks.
QString member(const DiveTexts &t, const QString &name)
{
    // The pairs hold pointers into t, so no text is copied during the search. A new field of
    // DiveTexts needs a pair here before a table row can name it.
    const QList<std::pair<const char *, const QString *>> members{{"LocationName", &t.LocationName},
                                                                  {"DiveTypeName", &t.DiveTypeName},
                                                                  {"BuddyName", &t.BuddyName},
                                                                  {"GearName", &t.GearName},
                                                                  {"DiveNumberText", &t.DiveNumberText},
                                                                  {"DateText", &t.DateText},
                                                                  {"TimeInText", &t.TimeInText},
                                                                  {"TimeOutText", &t.TimeOutText},
                                                                  {"PsiInText", &t.PsiInText},
                                                                  {"PsiOutText", &t.PsiOutText},
                                                                  {"TankSizeText", &t.TankSizeText},
                                                                  {"BottomTimeText", &t.BottomTimeText},
                                                                  {"MaxDepthText", &t.MaxDepthText},
                                                                  {"WeightText", &t.WeightText},
                                                                  {"TemperatureText", &t.TemperatureText},
                                                                  {"VisibilityText", &t.VisibilityText},
                                                                  {"TotalTimeText", &t.TotalTimeText},
                                                                  {"AvgTimeText", &t.AvgTimeText},
                                                                  {"AvgDepthText", &t.AvgDepthText}};
    for (const auto &[n, value] : members) {
        if (name == QLatin1String(n))
            return *value;
    }
    // qFatal ends the whole test program, so a misspelt field name in a row cannot pass for an
    // empty text, and no return is needed after the loop.
    qFatal("no member %s", qPrintable(name));
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name without that ending.
class TestDiveTexts : public QObject {
    Q_OBJECT

private slots:
    // Dive 1 of the small log has position 1 in all four lists, so its names are the second
    // entries.
    void fields_data()
    {
        QTest::addColumn<int>("dive");
        QTest::addColumn<int>("offset");
        // Qt Test stores a plain string literal in a row as a QString, so the text columns must
        // have that type.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");

        QTest::newRow("location") << 1 << 0 << "LocationName"
                                  << "Wreck Bay";
        QTest::newRow("type") << 1 << 0 << "DiveTypeName"
                              << "Night";
        QTest::newRow("buddy") << 1 << 0 << "BuddyName"
                               << "Bob";
        QTest::newRow("gear") << 1 << 0 << "GearName"
                              << "Dry suit";
        // Position 0 is a real choice and must select the first entry, not stand for "nothing
        // chosen".
        QTest::newRow("index 0 names the first entry") << 2 << 0 << "LocationName"
                                                       << "Blue Hole";
        QTest::newRow("dive number") << 1 << 0 << "DiveNumberText"
                                     << "Dive: 1";
        QTest::newRow("dive number with offset") << 3 << 100 << "DiveNumberText"
                                                 << "Dive: 103";
        // 32766 + 3 = 32769 lies above 32767, the largest qint16, so the number must be summed in
        // a wider type than the offset itself.
        QTest::newRow("dive number past 16 bits") << 3 << 32766 << "DiveNumberText"
                                                  << "Dive: 32769";
        QTest::newRow("date month/day/year") << 1 << 0 << "DateText"
                                             << "Date:7/4/1998";
        // Minute 5 is padded to "05" while hour 9 stays a single digit.
        QTest::newRow("time in, two-digit minutes") << 1 << 0 << "TimeInText"
                                                    << "Time In:9:05";
        QTest::newRow("time out") << 1 << 0 << "TimeOutText"
                                  << "Time Out:9:50";
        QTest::newRow("time on the hour") << 2 << 0 << "TimeInText"
                                          << "Time In:14:00";
        QTest::newRow("psi in") << 1 << 0 << "PsiInText"
                                << "PSI In: 3000";
        QTest::newRow("psi out") << 1 << 0 << "PsiOutText"
                                 << "PSI Out: 500";
        QTest::newRow("tank size") << 1 << 0 << "TankSizeText"
                                   << "Tank Sz.: 80";
        QTest::newRow("bottom time") << 1 << 0 << "BottomTimeText"
                                     << "Bottom Time: 30";
        QTest::newRow("max depth") << 1 << 0 << "MaxDepthText"
                                   << "Max. Depth: 10";
        QTest::newRow("weight") << 1 << 0 << "WeightText"
                                << "Wt.: 12";
        // A number that is not negative gets a blank after the colon; a minus sign takes the place
        // of that blank, as in "Surface:-2".
        QTest::newRow("negative surface temperature has no blank") << 1 << 0 << "TemperatureText"
                                                                   << "Temp - Air: 10, Surface:-2, Bottom: 8";
        QTest::newRow("visibility") << 1 << 0 << "VisibilityText"
                                    << "Visibility: 60";
        QTest::newRow("total time of dive 1") << 1 << 0 << "TotalTimeText"
                                              << "Total Time: 30";
        // Totals run from dive 1 up to the printed dive: 30 + 40 + 50 = 120.
        QTest::newRow("running total up to dive 3") << 3 << 0 << "TotalTimeText"
                                                    << "Total Time: 120";
        QTest::newRow("average time up to dive 3") << 3 << 0 << "AvgTimeText"
                                                   << "Avg. Time: 40";
        // Depths 10 and 15 sum to 25, and 25 / 2 = 12.5 is printed as 12.
        QTest::newRow("average depth rounded down") << 2 << 0 << "AvgDepthText"
                                                    << "Avg. Depth: 12";
        // The offset changes the printed number, not the divisor: with 502 instead of 2 the
        // average would drop to 0.
        QTest::newRow("offset leaves the averages alone") << 2 << 500 << "AvgDepthText"
                                                          << "Avg. Depth: 12";
    }
    void fields()
    {
        QFETCH(int, dive);
        QFETCH(int, offset);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        AppState state = test::SmallLog();
        // The column is an int but the field takes a qint16; the largest offset in the table,
        // 32766, still fits.
        state.NumberOffset = qint16(offset);
        QCOMPARE(member(MakeDiveTexts(state, dive), field), expected);
    }

    void neverEnteredValuesPrintAsZero()
    {
        AppState state = test::SmallLog();
        // The blank record is appended behind the three dives and so becomes dive 4.
        state.Dives.append(DiveRecord{});
        const DiveTexts t = MakeDiveTexts(state, 4);
        QCOMPARE(t.DateText, QStringLiteral("Date:0/0/0"));
        QCOMPARE(t.TimeInText, QStringLiteral("Time In:0:00"));
        QCOMPARE(t.PsiInText, QStringLiteral("PSI In: 0"));
        QCOMPARE(t.TemperatureText, QStringLiteral("Temp - Air: 0, Surface: 0, Bottom: 0"));
    }

    // The blank second dive makes the divisor 2: -7 / 2 = -3.5 must give -4, and -1 / 2 = -0.5
    // must give -1. Plain C++ integer division cuts toward zero and would give -3 and 0.
    void negativeTotalsRoundDown()
    {
        AppState state;
        DiveRecord d;
        d.BData[BottomTime] = -7;
        d.BData[MaxDepth] = -1;
        state.Dives = {DiveRecord{}, d, DiveRecord{}};
        const DiveTexts t = MakeDiveTexts(state, 2);
        QCOMPARE(t.TotalTimeText, QStringLiteral("Total Time:-7"));
        QCOMPARE(t.AvgTimeText, QStringLiteral("Avg. Time:-4"));
        QCOMPARE(t.AvgDepthText, QStringLiteral("Avg. Depth:-1"));
    }

    // Totals of dives past 32767 minutes need the 32-bit sums.
    void totalsPassSixteenBits()
    {
        AppState state;
        DiveRecord d;
        d.BData[BottomTime] = 30000;
        d.BData[MaxDepth] = 30000;
        state.Dives = {DiveRecord{}, d, d, d};
        // The depth sum also reaches 90000 before the division by 3 brings it back to 30000, so
        // both sums need the wide type.
        const DiveTexts t = MakeDiveTexts(state, 3);
        QCOMPARE(t.TotalTimeText, QStringLiteral("Total Time: 90000"));
        QCOMPARE(t.AvgDepthText, QStringLiteral("Avg. Depth: 30000"));
    }

    // Damaged positions and empty lists name the first entry or nothing; they never read outside a list.
    void listPositionsOutsideTheList()
    {
        AppState state = test::SmallLog();
        // Both entries of a list have positions 0 and 1, so -1 lies before the list, 99 far behind
        // it and 2 just past its end. All three fall back to entry 0.
        state.Dives[1].CData = {-1, 99, 2, 1};
        // The dive's gear position 1 was valid before; with the list empty there is no first entry
        // to fall back to, and the name stays empty.
        state.GearList.clear();
        const DiveTexts t = MakeDiveTexts(state, 1);
        QCOMPARE(t.LocationName, QStringLiteral("Blue Hole"));
        QCOMPARE(t.DiveTypeName, QStringLiteral("Reef"));
        QCOMPARE(t.BuddyName, QStringLiteral("Ann"));
        QCOMPARE(t.GearName, QString());
    }

    void conditionsInOutputOrder()
    {
        QStringList names;
        for (int slot : ConditionOrder)
            names << ConditionName(slot);
        QCOMPARE(names, (QStringList{"Freshwater", "Saltwater", "Boat", "Shore", "Waves", "Current", "Surge", "Surf"}));
        // These two names are easily swapped, so the slots are also checked by their constants,
        // independent of the output order above.
        QCOMPARE(ConditionName(Surf), QStringLiteral("Surf"));
        QCOMPARE(ConditionName(Surge), QStringLiteral("Surge"));
    }

    void runningTotalsTableMatchesTotalsUpTo()
    {
        const AppState state = test::SmallLog();
        const QList<DiveTotals> table = DiveTotalsTable(state);
        // The table has one entry per record, including the blank one at index 0, so a dive's
        // index finds its totals directly.
        QCOMPARE(table.size(), 4);
        for (int k = 0; k <= 3; ++k) {
            QCOMPARE(table.at(k).BottomTime, TotalsUpTo(state, k).BottomTime);
            QCOMPARE(table.at(k).MaxDepth, TotalsUpTo(state, k).MaxDepth);
            // Passing a table entry to MakeDiveTexts must give the same texts as letting it work
            // out the totals itself. Index 0 is no dive, so the texts start at 1.
            if (k > 0)
                QCOMPARE(MakeDiveTexts(state, k, table.at(k)), MakeDiveTexts(state, k));
        }
        // The loop compares two calculations with each other; this fixed sum of 30 + 40 + 50 ties
        // them to a known value.
        QCOMPARE(table.at(3).BottomTime, 120);
    }
};

// The tests need no application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_APPLESS_MAIN(TestDiveTexts)
#include "tst_divetexts.moc"
