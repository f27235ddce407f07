/*
 * Checks the running totals up to a dive and the texts made from them: time as hours and minutes,
 * average time and average depth. RunningTotals keeps sums between calls, so one object may be
 * asked for dives in any order. It does not notice changes by itself: after a dive is changed or
 * removed the caller names the first index affected, and after the whole list is replaced it drops
 * everything, before the next sums are read.
 */
#include "core/logbook/totals.h"

#include <QTest>

using namespace pelorin;

namespace {

QList<DiveRecord> log(const QList<int> &times, const QList<int> &depths = {})
{
    // Starts with a blank record 0, so that times[0] belongs to dive 1.
    QList<DiveRecord> dives{DiveRecord{}};
    for (int i = 0; i < times.size(); ++i) {
        DiveRecord d;
        d.BData[BottomTime] = qint16(times[i]);
        // The depth list may be shorter than the times; dives without an entry get depth 0.
        d.BData[MaxDepth] = qint16(i < depths.size() ? depths[i] : 0);
        dives.append(d);
    }
    return dives;
}

TotalsTexts textsAt(RunningTotals &totals, const QList<DiveRecord> &dives, int index)
{
    const RunningTotals::Sums s = totals.sumsUpTo(dives, index);
    // The index serves twice: as the last dive in the sums and as the number of dives that the
    // averages divide by.
    return MakeTotalsTexts(s.bottomTime, s.maxDepth, index);
}

} // namespace

class TestTotals : public QObject {
    Q_OBJECT

private slots:
    void timeToDate_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");

        QTest::newRow("0") << 0 << "0:00";
        QTest::newRow("45") << 45 << "0:45";
        QTest::newRow("60") << 60 << "1:00";
        QTest::newRow("65") << 65 << "1:05";
        // 133 minutes are 2 * 60 + 13.
        QTest::newRow("133") << 133 << "2:13";
        QTest::newRow("45000") << 45000 << "750:00";
        // The most dives times the longest bottom time, 1,073,676,289 minutes, which still fits an
        // int. 17,894,604 full hours leave 49 minutes.
        QTest::newRow("largest sum") << 32767 * 32767 << "17894604:49";
        // Negative bottom times are accepted, so a total can be negative: it reads as a time.
        QTest::newRow("-65") << -65 << "-1:05";
        // The hours are 0 here and cannot carry a sign, so the minus has to be written separately.
        QTest::newRow("-5") << -5 << "-0:05";
    }

    void timeToDate()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(TimeToDateText(minutes), text);
    }

    void runningFigures_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("avgTime");
        // Averages are cut down to whole numbers. For dive 3 the time is 133 / 3 = 44.3 and reads
        // 44, and the depth is 131 / 3 = 43.7 and reads 43.
        QTest::addColumn<QString>("avgDepth");

        // Bottom times 45, 50, 38 and depths 60, 41, 30.
        QTest::newRow("dive 3") << 3 << "2:13"
                                << "44"
                                << "43";
        QTest::newRow("dive 2") << 2 << "1:35"
                                << "47"
                                << "50";
        QTest::newRow("dive 1") << 1 << "0:45"
                                << "45"
                                << "60";
    }

    void runningFigures()
    {
        QFETCH(int, index);
        QFETCH(QString, time);
        QFETCH(QString, avgTime);
        QFETCH(QString, avgDepth);

        const QList<DiveRecord> dives = log({45, 50, 38}, {60, 41, 30});
        RunningTotals totals;
        // Reach the dive from the end as well as from the start: the cache must not care.
        textsAt(totals, dives, 3);
        const TotalsTexts t = textsAt(totals, dives, index);
        QCOMPARE(t.timeToDate, time);
        QCOMPARE(t.averageTime, avgTime);
        QCOMPARE(t.averageDepth, avgDepth);
        // An object without stored sums has to agree with the one that was asked for dive 3 first.
        RunningTotals fresh;
        QCOMPARE(textsAt(fresh, dives, index).timeToDate, time);
    }

    void averagesRoundDown()
    {
        QCOMPARE(AverageText(89, 2), QString("44"));
        // -1.5 goes down to -2 and not towards zero to -1.
        QCOMPARE(AverageText(-3, 2), QString("-2"));
    }

    void thousandDives()
    {
        const QList<DiveRecord> dives = log(QList<int>(1000, 45), QList<int>(1000, 100));
        RunningTotals totals;
        const TotalsTexts t = textsAt(totals, dives, 1000);
        // 1000 * 45 = 45000 minutes is more than a qint16 holds, so the sums need a wider type
        // than the fields they add up.
        QCOMPARE(t.timeToDate, QString("750:00"));
        QCOMPARE(t.averageTime, QString("45"));
        QCOMPARE(t.averageDepth, QString("100"));
    }

    void invalidationPicksUpChanges()
    {
        QList<DiveRecord> dives = log({45, 50, 38});
        RunningTotals totals;
        // This first call fills the stored sums up to dive 3, so that the change below really
        // meets old figures.
        QCOMPARE(totals.sumsUpTo(dives, 3).bottomTime, 133);

        dives[2].BData[BottomTime] = 10;
        // The sums of dive 2 and later contain the changed time, while that of dive 1 still holds
        // and stays 45.
        totals.invalidateFrom(2);
        QCOMPARE(totals.sumsUpTo(dives, 1).bottomTime, 45);
        // 45 + 10 + 38 = 93; a stale sum would still be 133.
        QCOMPARE(totals.sumsUpTo(dives, 3).bottomTime, 93);

        dives.removeAt(1); // 10, 38 are left
        // Removing dive 1 moves the later dives down by one, so the sums are out of date from the
        // removed index on.
        totals.invalidateFrom(1);
        QCOMPARE(totals.sumsUpTo(dives, 2).bottomTime, 48);

        dives = log({1, 2, 3, 4});
        // The list was replaced as a whole and is longer than before, so no stored sum may be used
        // again: 1 + 2 + 3 + 4 = 10.
        totals.invalidateAll();
        QCOMPARE(totals.sumsUpTo(dives, 4).bottomTime, 10);
    }
};

QTEST_APPLESS_MAIN(TestTotals)
#include "tst_totals.moc"
