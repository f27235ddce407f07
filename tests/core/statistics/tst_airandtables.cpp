/*
 * Checks the air consumption of a single dive, then what ComputeStatistics makes of whole logs and
 * how the summary rows and the year and site tables present it. Each test builds a small log with
 * the fixture, runs the computation over AllDives and passes the result, with the same log, to the
 * row or table builder. Dives are counted from 1, since Dives[0] is a placeholder that LogOf
 * appends after. Bin widths and units are handed in by each test, so they must suit the labels
 * used for the texts.
 */
#include "core/statistics/statistics.h"
#include "core/statistics/summary.h"
#include "core/statistics/tables.h"
#include "core/storage/logfiles.h"

#include "statisticsfixture.h"

#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Looks a row up by its label, so most checks do not depend on row order. The pointer points into
// the caller's list: the list must be a named variable that outlives it, and a label that is not
// found gives null.
const SummaryRow *rowOf(const QList<SummaryRow> &rows, const QString &figure)
{
    for (const SummaryRow &r : rows)
        if (r.figure == figure)
            return &r;
    return nullptr;
}

// Collects the texts of one column from top to bottom, so a single comparison checks both the
// values and the row order. Every row must have more than c cells.
QStringList column(const FiguresTable &t, int c)
{
    QStringList texts;
    for (const QList<TableCell> &r : t.rows)
        texts << r[c].text;
    return texts;
}

} // namespace

class TestAirAndTables : public QObject {
    Q_OBJECT

private slots:
    void airConsumption_data()
    {
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::addColumn<int>("tank");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("metric");
        // Consumption at the surface: pressure used, divided by minutes and by the absolute
        // pressure at depth. The -1 is only this table's mark for an empty optional.
        QTest::addColumn<double>("pressure"); // -1: none
        QTest::addColumn<double>("volume");   // -1: none

        // 2000 psi in 40 min at 66 ft (3 atmospheres): 16.67 psi/min; 80 cu ft at 3000 psi: 0.44 cu ft/min.
        QTest::newRow("imperial") << 3000 << 1000 << 80 << 40 << 66 << false << 2000 / 40.0 / 3
                                  << 2000 / 40.0 / 3 * 80 / 3000;
        // 150 bar in 50 min at 20 m (3 bar): 1 bar/min; a 12 litre tank: 12 l/min.
        QTest::newRow("metric") << 200 << 50 << 12 << 50 << 20 << true << 1.0 << 12.0;
        // The tank size is needed for the volume alone, so the pressure figure remains without it.
        QTest::newRow("no tank size: no volume") << 3000 << 1000 << 0 << 40 << 66 << false << 2000 / 40.0 / 3 << -1.0;
        QTest::newRow("out not below in") << 1000 << 1000 << 80 << 40 << 66 << false << -1.0 << -1.0;
        QTest::newRow("out above in") << 1000 << 2000 << 80 << 40 << 66 << false << -1.0 << -1.0;
        // An outlet pressure of 0 counts as not entered, not as an emptied tank; otherwise this
        // dive would show a use of 3000.
        QTest::newRow("no pressure out") << 3000 << 0 << 80 << 40 << 66 << false << -1.0 << -1.0;
        QTest::newRow("no bottom time") << 3000 << 1000 << 80 << 0 << 66 << false << -1.0 << -1.0;
        // A time of -5 would turn the rate negative, so testing for zero alone would not be
        // enough.
        QTest::newRow("negative bottom time") << 3000 << 1000 << 80 << -5 << 66 << false << -1.0 << -1.0;
        // A depth of 0 is a missing entry and is not taken as a dive at 1 atmosphere.
        QTest::newRow("no depth") << 3000 << 1000 << 80 << 40 << 0 << false << -1.0 << -1.0;
    }

    void airConsumption()
    {
        QFETCH(int, in);
        QFETCH(int, out);
        QFETCH(int, tank);
        QFETCH(int, time);
        QFETCH(int, depth);
        QFETCH(bool, metric);
        QFETCH(double, pressure);
        QFETCH(double, volume);
        // StatDive has no field for the tank size, so it is set on the record afterwards.
        DiveRecord d = MakeDive({1, 1, 2000, time, depth, 0, in, out, 0, 0, 0, 0});
        d.BData[TankSize] = qint16(tank);
        const std::optional<AirConsumption> air = AirConsumptionOf(d,
                                                                   metric ? UnitSystem::Metric : UnitSystem::Imperial);
        // Checks presence before value: rows with -1 expect no result at all, and the return below
        // keeps the empty optional from being dereferenced.
        QCOMPARE(air.has_value(), pressure >= 0);
        if (!air)
            return;
        // The expected values come from floating-point divisions, so they are compared with a
        // relative tolerance.
        QVERIFY(qFuzzyCompare(air->pressure, pressure));
        QCOMPARE(air->volume.has_value(), volume >= 0);
        if (air->volume)
            QVERIFY(qFuzzyCompare(*air->volume, volume));
    }

    void airConsumptionInTheSummary()
    {
        // SACs 1.0 and 2.0 bar/min (the second 10 l), a dive without pressures left out.
        DiverLog log = LogOf({{1, 1, 2000, 50, 20, 0, 200, 50, 0, 0, 0, 0},
                              {1, 2, 2000, 25, 20, 0, 200, 50, 0, 0, 0, 0},
                              {1, 3, 2000, 30, 10, 0, 0, 0, 0, 0, 0, 0}});
        // Dive 1 uses 150 bar in 50 minutes at 3 bar, which is 1.0 bar/min and 12 l/min. Dive 2
        // takes half the time with 10 litres: 2.0 bar/min and 20 l/min.
        log.Dives[1].BData[TankSize] = 12;
        log.Dives[2].BData[TankSize] = 10;
        const UnitLabels units = UnitLabelsFor(UnitSystem::Metric);
        // The unit system is passed here because consumption depends on it; the bin width comes
        // from the same labels.
        const Statistics s = ComputeStatistics(log, AllDives(log), units.depthBin, UnitSystem::Metric);
        const QList<SummaryRow> rows = SummaryRows(s, log, 0, units);
        const SummaryRow *mean = rowOf(rows, "Surface air consumption");
        QVERIFY(mean);
        // Both figures are plain means over the dives that have them: (1.0 + 2.0) / 2 and (12 +
        // 20) / 2.
        QCOMPARE(mean->value, QStringLiteral("1.5 bar/min (16.0 l/min)"));
        QCOMPARE(mean->leftOut, QStringLiteral("1 dive left out: no pressures, bottom time or depth"));
        // Best means lowest, so dive 1 wins. The offset of 0 given to SummaryRows leaves its
        // number as 1.
        const SummaryRow *best = rowOf(rows, "Best air consumption");
        QCOMPARE(best->value, QStringLiteral("1.0 bar/min (12.0 l/min)"));
        QCOMPARE(best->dive, QStringLiteral("Dive 1: 1/1/2000, Pool"));
        // Both right after the warmest bottom temperature.
        const qsizetype warmest = std::distance(rows.cbegin(), std::find_if(rows.cbegin(), rows.cend(), [](auto &r) {
                                                    return r.figure == QLatin1String("Warmest bottom temperature");
                                                }));
        QCOMPARE(rows[warmest + 1].figure, QStringLiteral("Surface air consumption"));
        QCOMPARE(rows[warmest + 2].figure, QStringLiteral("Best air consumption"));
        // The chart over time holds hundredths.
        QCOMPARE(s.airOverTime.size(), 2);
        // 2.0 bar/min is stored as the integer 200, since a chart point has no fraction.
        QCOMPARE(s.airOverTime[1].y, 200);

        // No dive with pressures: "none", and no volume without a tank size.
        const DiverLog dry = LogOf({{1, 3, 2000, 30, 10, 0, 0, 0, 0, 0, 0, 0}});
        const QList<SummaryRow> none = SummaryRows(statsOfImperial(dry), dry, 0, UnitLabelsFor(UnitSystem::Imperial));
        QCOMPARE(rowOf(none, "Surface air consumption")->value, QStringLiteral("none"));
        // Without a best dive the row still exists, but names no dive.
        QCOMPARE(rowOf(none, "Best air consumption")->dive, QString());
    }

    void lastDive_data()
    {
        QTest::addColumn<QList<QList<int>>>("dives"); // month, day, year, entry hour, minute
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");

        // Both dives share a day, so the entry time decides: 9:30 is first although it was logged
        // second.
        QTest::newRow("later entry on the last day")
            << QList<QList<int>>{{6, 1, 2000, 14, 0}, {6, 1, 2000, 9, 30}} << 2 << 1;
        // Equal date and time leave log order to decide, so dive 2 comes after dive 1. Dive 3 is
        // from May and therefore first.
        QTest::newRow("tie: later in log order is last")
            << QList<QList<int>>{{6, 1, 2000, 9, 0}, {6, 1, 2000, 9, 0}, {5, 1, 2000, 9, 0}} << 3 << 2;
        QTest::newRow("minutes count") << QList<QList<int>>{{6, 1, 2000, 9, 45}, {6, 1, 2000, 9, 5}} << 2 << 1;
        QTest::newRow("date before time") << QList<QList<int>>{{6, 2, 2000, 1, 0}, {6, 1, 2000, 23, 0}} << 2 << 1;
        // The only dated dive is both first and last; the 23:00 entry without a date must not win
        // on its time.
        QTest::newRow("undated left out") << QList<QList<int>>{{0, 0, 0, 23, 0}, {6, 1, 2000, 1, 0}} << 2 << 2;
    }

    void lastDive()
    {
        QFETCH(QList<QList<int>>, dives);
        // LogOf with no dives still supplies the lists and the placeholder, so the first append
        // below becomes dive 1.
        DiverLog log = LogOf({});
        for (const QList<int> &d : dives) {
            DiveRecord r = MakeDive({d[0], d[1], d[2], 30, 30, 0, 0, 0, 0, 0, 0, 0});
            r.AData[EntryHour] = qint16(d[3]);
            r.AData[EntryMinute] = qint16(d[4]);
            log.Dives.append(r);
        }
        const Statistics s = ComputeStatistics(log, AllDives(log), 10);
        // QTEST fetches the expected value from the named column of the current row.
        QTEST(s.firstDated, "first");
        QTEST(s.lastDated, "last");
    }

    void timeToDateLeavesOutWhatIsNoBottomTime()
    {
        const DiverLog log = LogOf({{1, 1, 2000, 40, 30, 0, 0, 0, 0, 0, 0, 0},
                                    {1, 2, 2000, -30, 30, 0, 0, 0, 0, 0, 0, 0},
                                    {1, 3, 2000, 0, 30, 0, 0, 0, 0, 0, 0, 0},
                                    {1, 4, 2000, 20, 30, 0, 0, 0, 0, 0, 0, 0}});
        const Statistics s = ComputeStatistics(log, AllDives(log), 10);
        // The dives of -30 and 0 minutes add no point. Had -30 been summed, the curve would drop
        // from 40 to 10 before it reached 30, where 60 is expected.
        QCOMPARE(s.timeToDate.size(), 2);
        QCOMPARE(s.timeToDate[0].dive, 1);
        QCOMPARE(s.timeToDate[1].dive, 4);
        QCOMPARE(s.timeToDate[1].y, 60); // never falls
    }

    void ratings_data()
    {
        QTest::addColumn<QList<int>>("ratings");
        QTest::addColumn<QList<int>>("counts"); // poor, average, good
        QTest::addColumn<QString>("leftOut");

        QTest::newRow("in range") << QList<int>{0, 1, 2, 2} << QList<int>{1, 1, 2} << QString();
        // Only the 2 is counted. A rating picks one of three counters, so -1, 3 and 7 must be
        // turned away before they are used as an index.
        QTest::newRow("outside 0..2") << QList<int>{-1, 3, 2, 7} << QList<int>{0, 0, 1}
                                      << QStringLiteral("3 dives left out: no rating");
    }

    void ratings()
    {
        QFETCH(QList<int>, ratings);
        DiverLog log = LogOf({});
        for (int r : ratings)
            log.Dives.append(MakeDive({1, 1, 2000, 30, 30, 0, 0, 0, 0, 0, 0, r}));
        const Statistics s = ComputeStatistics(log, AllDives(log), 10);
        QFETCH(QList<int>, counts);
        QCOMPARE((QList<int>{s.ratings[0], s.ratings[1], s.ratings[2]}), counts);
        const QList<SummaryRow> rows = SummaryRows(s, log, 0, UnitLabelsFor(UnitSystem::Imperial));
        // The number of unrated dives is read from the "Poor dives" row.
        QTEST(rowOf(rows, "Poor dives")->leftOut, "leftOut");
    }

    void favourites_data()
    {
        QTest::addColumn<QString>("firstSite"); // the name of site 0
        QTest::addColumn<QList<int>>("sites");
        QTest::addColumn<QString>("favourite");

        // Entry 0 named "Pool" is what a new log starts with, so its three dives yield to the one
        // dive at a site that was chosen.
        QTest::newRow("the new log's Pool gives way") << "Pool" << QList<int>{0, 0, 0, 1} << "Reef (1 dive)";
        // With no other site in use there is nothing to yield to, and Pool is shown with its full
        // count.
        QTest::newRow("only Pool named") << "Pool" << QList<int>{0, 0} << "Pool (2 dives)";
        // The rule needs both the position and the name: once entry 0 is renamed, its three dives
        // win as usual.
        QTest::newRow("renamed first entry counts") << "Home Reef" << QList<int>{0, 0, 0, 1} << "Home Reef (3 dives)";
        QTest::newRow("another entry leads") << "Pool" << QList<int>{2, 2, 0} << "Wreck (2 dives)";
    }

    void favourites()
    {
        QFETCH(QString, firstSite);
        QFETCH(QList<int>, sites);
        DiverLog log = LogOf({});
        log.Locations[0].Name = firstSite;
        // The buddy list gets "None" as entry 0 to put it in the same position as Pool. The loop
        // below gives buddy 0 to dives at site 0 and Ann to the others.
        log.Buddies = {{"None", ""}, {"Ann", ""}};
        for (int site : sites)
            log.Dives.append(MakeDive({1, 1, 2000, 30, 30, 0, 0, 0, site, site == 0 ? 0 : 1, 0, 0}));
        const Statistics s = ComputeStatistics(log, AllDives(log), 10);
        const QList<SummaryRow> rows = SummaryRows(s, log, 0, UnitLabelsFor(UnitSystem::Imperial));
        QTEST(rowOf(rows, "Most dived site")->value, "favourite");
        // The buddies follow the same rule with "None"; the top-ten chart keeps every entry.
        if (sites.contains(1) || sites.contains(2))
            QCOMPARE(rowOf(rows, "Most frequent buddy")->value.section(u' ', 0, 0), QStringLiteral("Ann"));
        // Three dives at entry 0 outnumber the single one elsewhere, so the chart leads with key 0
        // even in the row where the summary names Reef.
        if (sites.count(0) == 3)
            QCOMPARE(s.topSites.first().key, 0);
    }

    void aNewLogHasNoDivesYet()
    {
        DiverLog log;
        // A default log holds one blank dive, which is why Dives[1] can be used below.
        CreateDefaultLog(log);
        QVERIFY(IsUntouchedNewLog(log));
        log.Dives[1].BData[MaxDepth] = 30;
        QVERIFY(!IsUntouchedNewLog(log));
        // Blanks the dive again, so that the next check fails on the number of dives alone: two
        // blank ones are no longer an untouched log.
        log.Dives[1] = DiveRecord{};
        log.Dives.append(DiveRecord{});
        QVERIFY(!IsUntouchedNewLog(log));
    }

    void yearTable()
    {
        const DiverLog log = SmallLog();
        const UnitLabels units = UnitLabelsFor(UnitSystem::Imperial);
        // SmallLog has dives 1, 2 and 4 in 1997 and dive 5 in 1999; the columns below are worked
        // out from these.
        const FiguresTable t = YearTable(ComputeStatistics(log, AllDives(log), 10), log, units);
        QCOMPARE(t.header.size(), 8);
        // 1998 has no dated dive (31 February): no row.
        QCOMPARE(column(t, 0), (QStringList{"1997", "1999"}));
        QCOMPARE(column(t, 1), (QStringList{"3", "1"}));
        // 45 + 50 + 0 is 95 minutes, shown as 1:35. Dive 4 counts as a dive although it adds no
        // time.
        QCOMPARE(column(t, 2), (QStringList{"1:35", "1:05"}));
        // Dive 4 has no depth: (60 + 41) / 2.
        QCOMPARE(column(t, 3), (QStringList{"50.5 ft", "100.0 ft"}));
        QCOMPARE(column(t, 4), (QStringList{"60 ft", "100 ft"}));
        QCOMPARE(column(t, 5), (QStringList{"0:50", "1:05"}));
        // Coldest, then warmest. Dive 2 has temperature 0, which means not entered, so 1997 runs
        // from 48 to 70 and not from 0.
        QCOMPARE(column(t, 6), (QStringList{"48 °F", "48 °F"}));
        QCOMPARE(column(t, 7), (QStringList{"70 °F", "48 °F"}));
        // Sorted by number, not text: bottom times as minutes.
        QCOMPARE(t.rows[0][2].key, 95.0);
        // One line for each row, cells separated by tabs, with the header first and a line break
        // after the last row too.
        const QString text = TableText(t);
        QVERIFY(text.startsWith("Year\tDives\tTotal bottom time\t"));
        QVERIFY(text.contains("\n1999\t1\t1:05\t100.0 ft\t100 ft\t1:05\t48 °F\t48 °F\n"));
    }

    void siteTable()
    {
        DiverLog log = SmallLog();
        // Two entries of one name are two rows.
        log.Locations.append({"Reef", "", ""});
        // Site 3 is the entry just appended, so the two Reefs differ by index only.
        log.Dives.append(MakeDive({8, 8, 2001, 30, 20, 0, 0, 0, 3, 0, 0, 0}));
        const UnitLabels units = UnitLabelsFor(UnitSystem::Imperial);
        const FiguresTable t = SiteTable(ComputeStatistics(log, AllDives(log), 10), log, units);
        // Rows follow the order of the site list, not the number of dives. Grouping by name would
        // merge the second and fourth row.
        QCOMPARE(column(t, 0), (QStringList{"Pool", "Reef", "Wreck", "Reef"}));
        QCOMPARE(column(t, 1), (QStringList{"2", "2", "1", "1"}));
        // Wreck's only dive has no depth, which leaves its cell empty instead of showing 0 ft.
        QCOMPARE(column(t, 2), (QStringList{"100 ft", "60 ft", "", "20 ft"}));
        // Reef's mean is (60 + 30) / 2: the undated dive 3 counts for depth, though not for the
        // visits.
        QCOMPARE(column(t, 3), (QStringList{"70.5 ft", "45.0 ft", "", "20.0 ft"}));
        // Reef's dive 3 is undated: both visits are dive 1's.
        QCOMPARE(column(t, 4), (QStringList{"6/1/1997", "3/15/1997", "6/1/1997", "8/8/2001"}));
        QCOMPARE(column(t, 5), (QStringList{"1/10/1999", "3/15/1997", "6/1/1997", "8/8/2001"}));
        // An empty cell sorts before every value.
        QVERIFY(t.rows[2][2].key < t.rows[3][2].key);
    }

private:
    // Depth bins of 10 over all dives, without naming a unit system. Callers print the result with
    // imperial labels.
    static Statistics statsOfImperial(const DiverLog &log) { return ComputeStatistics(log, AllDives(log), 10); }
};

// Creates a core application without a GUI, as only figures and texts are tested.
QTEST_GUILESS_MAIN(TestAirAndTables)
#include "tst_airandtables.moc"
