/*
 * Checks the figures computed from a log: summary texts, histograms, top-ten lists and the points
 * of the time charts. A test picks or builds a log, runs ComputeStatistics over all or some of its
 * dives, and compares either the raw result or the rows SummaryRows makes from it. Expected values
 * are worked out by hand, many of them from SmallLog, so a change to that log touches several
 * tests here. Dive numbers count from 1 in log order; the summary test adds an offset of 100 to
 * them.
 */
#include "core/search/searchresults.h"
#include "core/statistics/statistics.h"
#include "core/statistics/summary.h"

#include "statisticsfixture.h"

#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Turns a name from the data table into a log, so that the rows can stay plain strings. A name it
// does not know falls through to the empty log without an error, so a misspelt one shows up only
// as wrong figures.
DiverLog namedLog(const QString &name)
{
    if (name == "small")
        return SmallLog();
    if (name == "one dive")
        return LogOf({{7, 4, 2001, 42, 55, 61, 3000, 1200, 2, 1, 1, 1}});
    // Dive 1 has negative time, depth and temperature; dive 2 is ordinary but has no temperature.
    // Together they separate the sums from the extremes.
    if (name == "negative")
        return LogOf({{5, 5, 2005, -30, -10, -3, 0, 0, 0, 0, 0, 0}, {5, 6, 2005, 20, 40, 0, 0, 0, 0, 0, 0, 0}});
    return LogOf({}); // "empty": no dive examined
}

Statistics statsOf(const DiverLog &log) { return ComputeStatistics(log, AllDives(log), 10); }

// Reduces each group to its number of dives, in group order. The element type has to equal that of
// the test column, as QTEST compares values of one type only.
QList<qsizetype> counts(const QList<DiveGroup> &groups)
{
    QList<qsizetype> n;
    for (const DiveGroup &g : groups)
        n << g.dives.size();
    return n;
}

// The keys in group order: the lower edge of a bin, a year or a list index, depending on the
// groups passed in.
QList<int> keys(const QList<DiveGroup> &groups)
{
    QList<int> k;
    for (const DiveGroup &g : groups)
        k << g.key;
    return k;
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    void summary_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("dive");
        QTest::addColumn<QString>("leftOut");

        // The totals and averages count every dive, as the log window's do.
        QTest::newRow("dives") << "small"
                               << "Dives"
                               << "5"
                               << ""
                               << "";
        // Dive 3 is dated 31 February, which no calendar has, so it counts as a dive but not as a
        // dated one.
        QTest::newRow("dated") << "small"
                               << "Dated dives"
                               << "4"
                               << ""
                               << "1 dive left out: no date";
        // 45 + 50 + 38 + 0 + 65 is 198 minutes.
        QTest::newRow("total") << "small"
                               << "Total bottom time"
                               << "3:18"
                               << ""
                               << "";
        // 198 / 5 is 39.6, cut to 39 minutes. The dive with time 0 is part of the divisor.
        QTest::newRow("average time") << "small"
                                      << "Average bottom time"
                                      << "0:39"
                                      << ""
                                      << "";
        // 231 / 5 is 46.2, shown as a whole number; dive 4 with depth 0 is included here too.
        QTest::newRow("average depth") << "small"
                                       << "Average depth"
                                       << "46 ft"
                                       << ""
                                       << "";
        // Unlike the average, an extreme skips dives without a value and says how many. Dive 5
        // appears as 105 because of the offset.
        QTest::newRow("greatest depth") << "small"
                                        << "Greatest depth"
                                        << "100 ft"
                                        << "Dive 105: 1/10/1999, Pool"
                                        << "1 dive left out: no depth";
        QTest::newRow("longest") << "small"
                                 << "Longest dive"
                                 << "1:05"
                                 << "Dive 105: 1/10/1999, Pool"
                                 << "1 dive left out: no bottom time";
        // 48 twice: the first in log order holds it.
        QTest::newRow("coldest") << "small"
                                 << "Coldest bottom temperature"
                                 << "48 °F"
                                 << "Dive 104: 6/1/1997, Wreck"
                                 << "1 dive left out: no bottom temperature";
        // The dive left out is number 2, whose temperature is 0.
        QTest::newRow("warmest") << "small"
                                 << "Warmest bottom temperature"
                                 << "70 °F"
                                 << "Dive 101: 3/15/1997, Reef"
                                 << "1 dive left out: no bottom temperature";
        // Taken by date, not by position in the log. The undated dive cannot take part and is
        // reported as left out.
        QTest::newRow("first") << "small"
                               << "First dive"
                               << "3/15/1997"
                               << "Dive 101: 3/15/1997, Reef"
                               << "1 dive left out: no date";
        QTest::newRow("last") << "small"
                              << "Last dive"
                              << "1/10/1999"
                              << "Dive 105: 1/10/1999, Pool"
                              << "1 dive left out: no date";
        // Reef has dives 1 and 3, Pool has 2 and 5. Reef wins the tie because it is met first, and
        // its undated dive counts in full.
        QTest::newRow("site tie") << "small"
                                  << "Most dived site"
                                  << "Reef (2 dives)"
                                  << ""
                                  << "";
        // Entry 1 holds dives 1, 3 and 5.
        QTest::newRow("buddy") << "small"
                               << "Most frequent buddy"
                               << "Bob (3 dives)"
                               << ""
                               << "";
        // The ratings are 2, 1, 0, 2, 2, where 2 is good, 1 average and 0 poor. A 0 is thus a real
        // rating and not a missing one.
        QTest::newRow("good") << "small"
                              << "Good dives"
                              << "3"
                              << ""
                              << "";
        QTest::newRow("average") << "small"
                                 << "Average dives"
                                 << "1"
                                 << ""
                                 << "";
        QTest::newRow("poor") << "small"
                              << "Poor dives"
                              << "1"
                              << ""
                              << "";

        QTest::newRow("one: total") << "one dive"
                                    << "Total bottom time"
                                    << "0:42"
                                    << ""
                                    << "";
        QTest::newRow("one: depth") << "one dive"
                                    << "Greatest depth"
                                    << "55 ft"
                                    << "Dive 101: 7/4/2001, Wreck"
                                    << "";
        // With a single dive, the first and the last row name the same one.
        QTest::newRow("one: first") << "one dive"
                                    << "First dive"
                                    << "7/4/2001"
                                    << "Dive 101: 7/4/2001, Wreck"
                                    << "";
        QTest::newRow("one: last") << "one dive"
                                   << "Last dive"
                                   << "7/4/2001"
                                   << "Dive 101: 7/4/2001, Wreck"
                                   << "";
        // The count of one takes the singular "dive".
        QTest::newRow("one: buddy") << "one dive"
                                    << "Most frequent buddy"
                                    << "Bob (1 dive)"
                                    << ""
                                    << "";

        // Negative values count in the totals, as in the log window, but are no measurement.
        QTest::newRow("neg: total") << "negative"
                                    << "Total bottom time"
                                    << "-0:10"
                                    << ""
                                    << "";
        QTest::newRow("neg: average") << "negative"
                                      << "Average bottom time"
                                      << "-0:05"
                                      << ""
                                      << "";
        // (-10 + 40) / 2 is 15, with the negative depth taken into the sum.
        QTest::newRow("neg: depth avg") << "negative"
                                        << "Average depth"
                                        << "15 ft"
                                        << ""
                                        << "";
        // The depth of -10 is treated like a missing one and is counted as left out.
        QTest::newRow("neg: greatest") << "negative"
                                       << "Greatest depth"
                                       << "40 ft"
                                       << "Dive 102: 5/6/2005, Pool"
                                       << "1 dive left out: no depth";
        QTest::newRow("neg: longest") << "negative"
                                      << "Longest dive"
                                      << "0:20"
                                      << "Dive 102: 5/6/2005, Pool"
                                      << "1 dive left out: no bottom time";
        // Below freezing is a temperature; only 0 was never entered.
        QTest::newRow("neg: coldest") << "negative"
                                      << "Coldest bottom temperature"
                                      << "-3 °F"
                                      << "Dive 101: 5/5/2005, Pool"
                                      << "1 dive left out: no bottom temperature";
        // Both dives are at entry 0 and no other site is in use, so Pool is named.
        QTest::newRow("neg: site entry 0") << "negative"
                                           << "Most dived site"
                                           << "Pool (2 dives)"
                                           << ""
                                           << "";

        // The number of dives is a true 0, while figures that need at least one dive read "none".
        QTest::newRow("empty: dives") << "empty"
                                      << "Dives"
                                      << "0"
                                      << ""
                                      << "";
        QTest::newRow("empty: total") << "empty"
                                      << "Total bottom time"
                                      << "none"
                                      << ""
                                      << "";
        // With no dives there is nothing to divide by, so the average must not be computed.
        QTest::newRow("empty: average") << "empty"
                                        << "Average depth"
                                        << "none"
                                        << ""
                                        << "";
        QTest::newRow("empty: greatest") << "empty"
                                         << "Greatest depth"
                                         << "none"
                                         << ""
                                         << "";
        QTest::newRow("empty: first") << "empty"
                                      << "First dive"
                                      << "none"
                                      << ""
                                      << "";
        QTest::newRow("empty: site") << "empty"
                                     << "Most dived site"
                                     << "none"
                                     << ""
                                     << "";
    }

    void summary()
    {
        QFETCH(QString, log);
        QFETCH(QString, figure);
        const DiverLog l = namedLog(log);
        // The 100 is the number offset, so dive 1 is printed as "Dive 101". The log is passed
        // along because the rows need its site names and dates.
        const QList<SummaryRow> rows = SummaryRows(statsOf(l), l, 100, UnitLabelsFor(UnitSystem::Imperial));
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const SummaryRow &r) { return r.figure == figure; });
        // Ends the test with the missing label in the message, before the end iterator would be
        // dereferenced below.
        QVERIFY2(row != rows.end(), qPrintable(figure));
        QTEST(row->value, "value");
        QTEST(row->dive, "dive");
        QTEST(row->leftOut, "leftOut");
    }

    // Runs the same log through the separate path of RunningTotals and MakeTotalsTexts. The two
    // must agree to the letter, rounding included, or the same log would show two different
    // averages.
    void totalsAreTheLogWindowsAtTheLastDive()
    {
        const DiverLog log = SmallLog();
        RunningTotals running;
        // Sums up to the last dive cover the whole log, which matches AllDives on the other side.
        const RunningTotals::Sums sums = running.sumsUpTo(log.Dives, log.TotalDives());
        const TotalsTexts window = MakeTotalsTexts(sums.bottomTime, sums.maxDepth, log.TotalDives());
        const Statistics s = statsOf(log);
        QCOMPARE(s.totals.timeToDate, window.timeToDate);
        QCOMPARE(s.totals.averageTime, window.averageTime);
        QCOMPARE(s.totals.averageDepth, window.averageDepth);
    }

    void realDates_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("dated");

        QTest::newRow("plain") << 3 << 15 << 1997 << true;
        // 2000 is divisible by 400 and so is a leap year, unlike 1900 further down.
        QTest::newRow("29 February of a leap year") << 2 << 29 << 2000 << true;
        QTest::newRow("29 February otherwise") << 2 << 29 << 1999 << false;
        QTest::newRow("31 February") << 2 << 31 << 1998 << false;
        QTest::newRow("31 April") << 4 << 31 << 1998 << false;
        QTest::newRow("month 0") << 0 << 10 << 1998 << false;
        QTest::newRow("month 13") << 13 << 10 << 1998 << false;
        QTest::newRow("day 0") << 5 << 0 << 1998 << false;
        // Zero in all three fields is a dive not dated yet, not an error.
        QTest::newRow("all zero, as New Entry makes it") << 0 << 0 << 0 << false;
        // This row and the next hold the limits themselves, 1900 and 2100; the two after them lie
        // one year outside.
        QTest::newRow("first year the log accepts") << 1 << 1 << 1900 << true;
        QTest::newRow("last year the log accepts") << 12 << 31 << 2100 << true;
        QTest::newRow("1899") << 12 << 31 << 1899 << false;
        QTest::newRow("2101") << 1 << 1 << 2101 << false;
        QTest::newRow("negative year") << 1 << 1 << -1997 << false;
        QTest::newRow("1900 was no leap year") << 2 << 29 << 1900 << false;
        QTest::newRow("31 December") << 12 << 31 << 1999 << true;
    }

    void realDates()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(bool, dated);
        // Time, depth and temperature are all set, so the date alone decides whether the dive
        // reaches the charts checked below.
        const DiverLog log = LogOf({{month, day, year, 30, 40, 50, 0, 0, 0, 0, 0, 0}});
        QCOMPARE(DiveDate(log.Dives[1]).has_value(), dated);
        // An undated dive gives an empty optional, which must not be dereferenced.
        if (dated)
            QCOMPARE(*DiveJulianDay(log.Dives[1]), QDate(year, month, day).toJulianDay());
        const Statistics s = statsOf(log);
        // One dive gives one entry in each dated series, or none. An undated dive must not open a
        // year or leave a point at day 0.
        QCOMPARE(s.dated, dated ? 1 : 0);
        QCOMPARE(s.perYear.size(), dated ? 1 : 0);
        QCOMPARE(s.depthOverTime.size(), dated ? 1 : 0);
        QCOMPARE(s.timeToDate.size(), dated ? 1 : 0);
        QCOMPARE(s.bottomTempByMonth.size(), dated ? 1 : 0);
        // The histograms do not need a date.
        QCOMPARE(s.depthBins.size(), 1);
    }

    void bins_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<qsizetype>>("counts");

        // A value goes to value / width * width: 9 gives 0, while 10 and 19 both give 10.
        QTest::newRow("edges belong to the upper bin")
            << QList<int>{1, 9, 10, 19, 20} << 10 << QList<int>{0, 10, 20} << QList<qsizetype>{2, 2, 1};
        // Without the three empty bins, 5 and 45 would stand side by side in the histogram.
        QTest::newRow("empty bins between are kept")
            << QList<int>{5, 45} << 10 << QList<int>{0, 10, 20, 30, 40} << QList<qsizetype>{1, 0, 0, 0, 1};
        // With a width of 3, the values 3 and 5 share the bin that starts at 3.
        QTest::newRow("metres in bins of 3")
            << QList<int>{2, 3, 5, 6} << 3 << QList<int>{0, 3, 6} << QList<qsizetype>{1, 2, 1};
        // The list starts at the lowest bin in use, so there is no empty bin 0 in front of 12.
        QTest::newRow("zero and negative left out")
            << QList<int>{0, -5, 12} << 10 << QList<int>{10} << QList<qsizetype>{1};
        QTest::newRow("nothing set") << QList<int>{0, 0} << 10 << QList<int>{} << QList<qsizetype>{};
        // The bin starts at 32760 and ends above the 16-bit range. As the list starts at the
        // lowest used bin, a single entry is enough.
        QTest::newRow("largest value") << QList<int>{32767} << 10 << QList<int>{32760} << QList<qsizetype>{1};
    }

    void bins()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, width);
        QList<StatDive> dives;
        // Each value serves as both time and depth, so one row tests both histograms.
        for (int v : values)
            dives.append({1, 1, 2000, v, v, 0, 0, 0, 0, 0, 0, 0});
        const DiverLog log = LogOf(dives);
        const Statistics s = ComputeStatistics(log, AllDives(log), width);
        QTEST(keys(s.depthBins), "keys");
        QTEST(counts(s.depthBins), "counts");
        // Bottom time always in bins of 10 minutes.
        if (width == 10) {
            // The expected keys are built for the row's width, so they fit the fixed time bins
            // only when that width is 10 as well.
            QTEST(keys(s.bottomTimeBins), "keys");
            QTEST(counts(s.bottomTimeBins), "counts");
        }
        // Adds 1 for each value of zero or less: the dives kept out of the depth bins must be
        // counted and not just dropped.
        qsizetype left = 0;
        for (int v : values)
            left += v <= 0;
        QCOMPARE(s.withoutDepth, left);
    }

    void topTen_data()
    {
        QTest::addColumn<QList<int>>("sites"); // site entry of each dive, in log order
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<QList<qsizetype>>("counts");

        QTest::newRow("most first") << QList<int>{2, 1, 1, 2, 1} << QList<int>{1, 2} << QList<qsizetype>{3, 2};
        // Entry 0 is the first to get its second dive, yet entry 2 comes first: the tie goes to
        // the entry that appears first in the log.
        QTest::newRow("tie: first reached wins")
            << QList<int>{2, 0, 0, 2} << QList<int>{2, 0} << QList<qsizetype>{2, 2};
        // Index 0 is a real entry and must not be taken for "no site".
        QTest::newRow("entry 0 counts") << QList<int>{0} << QList<int>{0} << QList<qsizetype>{1};
        QList<int> many;
        // Sites 11 down to 0 get one dive each, then 0 and 5 get a second. Entry 5 appeared before
        // 0, so it leads the tie at two; the rest follow as 11, 10, 9 and so on, and entries 2 and
        // 1 fall off after ten.
        for (int e = 11; e >= 0; --e)
            many << e;
        many << 0 << 5;
        QTest::newRow("ten of twelve") << many << QList<int>{5, 0, 11, 10, 9, 8, 7, 6, 4, 3}
                                       << QList<qsizetype>{2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    }

    void topTen()
    {
        QFETCH(QList<int>, sites);
        DiverLog log;
        UseLists(log);
        // UseLists supplies entries 0 to 2; nine more make the twelve that the last row needs.
        for (int e = 3; e < 12; ++e)
            log.Locations.append({QStringLiteral("Site %1").arg(e), "", ""});
        for (int site : sites)
            log.Dives.append(MakeDive({1, 1, 2000, 30, 30, 0, 0, 0, site, 0, 0, 0}));
        const Statistics s = statsOf(log);
        QTEST(keys(s.topSites), "entries");
        QTEST(counts(s.topSites), "counts");
        // The key has to remain an index into the log's list after sorting, or names and counts
        // would drift apart.
        for (const DiveGroup &g : s.topSites)
            QCOMPARE(g.name, log.Locations[g.key].Name);
    }

    void chartsOfTheSmallLog()
    {
        const DiverLog log = SmallLog();
        const Statistics s = statsOf(log);

        // 1998 has no dated dive but is kept as an empty group, so the years on the axis have no
        // gap.
        QCOMPARE(keys(s.perYear), (QList<int>{1997, 1998, 1999}));
        QCOMPARE(s.perYear[0].dives, (QList<int>{1, 2, 4}));
        QVERIFY(s.perYear[1].dives.isEmpty());
        QCOMPARE(s.perYear[2].dives, (QList<int>{5}));
        // Months are indexed from 0 and gather dives of all years: index 0 is January, index 5 is
        // June.
        QCOMPARE(s.perMonth[0].dives, (QList<int>{5}));
        QCOMPARE(s.perMonth[5].dives, (QList<int>{2, 4}));
        QVERIFY(s.perMonth[1].dives.isEmpty()); // 31 February is no date

        // The horizontal value of the time charts is the Julian day number, so points are spaced
        // by real time.
        const qint32 mar15 = qint32(QDate(1997, 3, 15).toJulianDay());
        const qint32 jun1 = qint32(QDate(1997, 6, 1).toJulianDay());
        const qint32 jan10 = qint32(QDate(1999, 1, 10).toJulianDay());
        // A point holds x, y and the dive number. Dive 4 shares 1 June with dive 2 but has depth 0
        // and gets no point, and the same goes for its time.
        QCOMPARE(s.depthOverTime, (QList<DivePoint>{{mar15, 60, 1}, {jun1, 41, 2}, {jan10, 100, 5}}));
        QCOMPARE(s.bottomTimeOverTime, (QList<DivePoint>{{mar15, 45, 1}, {jun1, 50, 2}, {jan10, 65, 5}}));
        // In date order, a day's dives in log order; the undated dive 3 is left out.
        QCOMPARE(s.timeToDate, (QList<DivePoint>{{mar15, 45, 1}, {jun1, 95, 2}, {jan10, 160, 5}}));
        // Here x is the month from 1 to 12, and the points stay in log order: January comes last.
        // Dive 2 is missing for its temperature of 0.
        QCOMPARE(s.bottomTempByMonth, (QList<DivePoint>{{3, 70, 1}, {6, 48, 4}, {1, 48, 5}}));
        // Depth against pressure used: 3000 - 500 is 2500 for dive 1, and 2800 - 800 is 2000 for
        // dive 5.
        QCOMPARE(s.airByDepth, (QList<DivePoint>{{60, 2500, 1}, {100, 2000, 5}}));
        // Dive 2 has no outlet pressure, dive 3 has no pressures at all, and dive 4 has both but
        // no depth.
        QCOMPARE(s.withoutAir, 3);

        QCOMPARE(keys(s.topBuddies), (QList<int>{1, 0}));
        QCOMPARE(s.topBuddies[0].dives, (QList<int>{1, 3, 5}));
        QCOMPARE(keys(s.topTypes), (QList<int>{0, 1}));
        // Reef and Pool tie at two dives; Reef leads because dive 1 was there.
        QCOMPARE(keys(s.topSites), (QList<int>{1, 0, 2}));
        QCOMPARE(s.topSites[1].name, QStringLiteral("Pool"));
    }

    void timeToDateRunsInDateOrder()
    {
        // Entered out of order: the curve still rises with the calendar.
        const DiverLog log = LogOf({{5, 1, 2010, 30, 10, 0, 0, 0, 0, 0, 0, 0},
                                    {1, 1, 2009, 20, 10, 0, 0, 0, 0, 0, 0, 0},
                                    {0, 0, 0, 99, 10, 0, 0, 0, 0, 0, 0, 0},
                                    {3, 1, 2010, 10, 10, 0, 0, 0, 0, 0, 0, 0}});
        const Statistics s = statsOf(log);
        QList<int> order;
        QList<qint32> sums;
        // Splits the points into dive numbers and sums, so that a wrong order and a wrong total
        // fail separately.
        for (const DivePoint &p : s.timeToDate) {
            order << p.dive;
            sums << p.y;
        }
        QCOMPARE(order, (QList<int>{2, 4, 1}));
        // 20, then 20 + 10, then 30 + 30. The 99 minutes of the undated dive 3 have no place on
        // the calendar and are not added.
        QCOMPARE(sums, (QList<qint32>{20, 30, 60}));
        // The first and last dive go by date as well: the second logged is the earliest, the first
        // logged is the latest.
        QCOMPARE(s.firstDated, 2);
        QCOMPARE(s.lastDated, 1);
    }

    void searchResultsOnly()
    {
        const DiverLog log = SmallLog();
        // A result that outlived a deletion names dive 9, which the log no longer holds.
        const QList<int> dives = MatchedDives({0, 2, 5, 9}, log.TotalDives());
        QCOMPARE(dives, (QList<int>{2, 5}));
        const Statistics s = ComputeStatistics(log, dives, 10);
        QCOMPARE(s.dives, 2);
        // 50 + 65 is 115 minutes: the totals cover the chosen dives, not the whole log.
        QCOMPARE(s.totals.timeToDate, QStringLiteral("1:55"));
        // The dive number keeps its place in the log: it is 5, not 2 for the second result.
        QCOMPARE(s.greatestDepth, (Extreme{5, 100}));
        // Neither result is from 1998, but the gap between their years is still filled.
        QCOMPARE(keys(s.perYear), (QList<int>{1997, 1998, 1999}));
    }

    void metricLog()
    {
        const DiverLog log = SmallLog();
        const UnitLabels metric = UnitLabelsFor(UnitSystem::Metric);
        // The numbers of the log stay as they are; the metric labels change only the bin width and
        // the unit shown.
        const Statistics s = ComputeStatistics(log, AllDives(log), metric.depthBin);
        QCOMPARE(s.depthBinWidth, 3);
        // 30 is a multiple of 3 and opens its own bin; 100 falls into the one from 99.
        QCOMPARE(keys(s.depthBins).first(), 30);
        QCOMPARE(keys(s.depthBins).last(), 99);
        const QList<SummaryRow> rows = SummaryRows(s, log, 0, metric);
        // Rows are taken by position here, so a row inserted earlier in the summary shifts both
        // checks. The depth of 100 reads "100 m" because nothing is converted.
        QCOMPARE(rows[5].value, QStringLiteral("100 m"));
        QCOMPARE(rows[7].value, QStringLiteral("48 °C"));
        QCOMPARE(s.bottomTimeBinWidth, 10); // minutes either way
    }

    void summaryAsTabSeparatedText()
    {
        // The rows are made by hand, as the test needs a tab inside a value.
        const QList<SummaryRow> rows{{"Dives", "2", "", ""},
                                     {"Most dived site", "Reef\tNorth (2 dives)", "", "1 dive left out: no date"}};
        // The tab in the site name becomes a space, or the line would gain a column. Empty cells
        // keep their tabs, so each line has four columns.
        QCOMPARE(SummaryText(rows),
                 QStringLiteral("Figure\tValue\tDive\tLeft out\n"
                                "Dives\t2\t\t\n"
                                "Most dived site\tReef North (2 dives)\t\t1 dive left out: no date\n"));
    }
};

// A core application is enough here, as nothing is drawn.
QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
