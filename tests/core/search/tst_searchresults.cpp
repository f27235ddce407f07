/*
 * Checks the helpers that turn a list of matching dives into display texts, dive numbers and a
 * print selection. Entry 0 of such a list is a placeholder and the matches start at index 1, so
 * {0} means that nothing matched. A function with a _data partner runs once for each row the
 * partner adds.
 */
#include "core/search/searchresults.h"

#include <QTest>

using namespace pelorin;

class TestSearchResults : public QObject {
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<QList<qint16>>("matches");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("expected"); // matched, total, percent
        QTest::newRow("no matches") << QList<qint16>{0} << 12 << QStringList{"0", "12", "0"};
        // 2 * 100 / 3 is 66.67, which is cut to 66 and not rounded up to 67.
        QTest::newRow("two of three: whole part") << QList<qint16>{0, 1, 3} << 3 << QStringList{"2", "3", "66"};
        QTest::newRow("all dives") << QList<qint16>{0, 1, 2, 3} << 3 << QStringList{"3", "3", "100"};
        // 29 / 100 * 100 in floating point is 28.999...; the percentage is 29.
        QTest::newRow("29 of 100 exactly") << QList<qint16>([] {
            QList<qint16> m{0};
            for (int i = 1; i <= 29; ++i)
                m << qint16(i);
            return m;
        }()) << 100 << QStringList{"29", "100", "29"};
        QTest::newRow("no dives at all") << QList<qint16>{0} << 0 << QStringList{"0", "0", "0"};
        // Here even the placeholder is absent, so a plain "size minus one" would give -1 matches.
        QTest::newRow("an empty table counts no matches") << QList<qint16>{} << 5 << QStringList{"0", "5", "0"};
    }
    void figures()
    {
        QFETCH(QList<qint16>, matches);
        QFETCH(int, total);
        QFETCH(QStringList, expected);
        const ResultsFigures f = MakeResultsFigures(matches, total);
        QCOMPARE((QStringList{f.Matched, f.Total, f.Percent}), expected);
    }

    void percentNeverOverflows()
    {
        // 32767 * 100 is 3276700, far beyond 16 bits, so the product has to be formed in a wider
        // type.
        QCOMPARE(PercentMatched(32767, 32767), 100);
        // One dive short is 99.997 percent and must not show as 100.
        QCOMPARE(PercentMatched(32766, 32767), 99);
        QCOMPARE(PercentMatched(1, 32767), 0);
    }

    void diveNumbersAddTheOffset_data()
    {
        QTest::addColumn<QList<qint16>>("matches");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no offset") << QList<qint16>{0, 2, 5} << 0 << QStringList{"2", "5"};
        QTest::newRow("offset 100") << QList<qint16>{0, 3} << 100 << QStringList{"103"};
        // 3000 + 30000 already exceeds 32767, so the shown number cannot be kept in the qint16 of
        // the match.
        QTest::newRow("past 16 bits") << QList<qint16>{0, 3000, 32767} << 30000 << QStringList{"33000", "62767"};
        QTest::newRow("no matches") << QList<qint16>{0} << 100 << QStringList{};
    }
    void diveNumbersAddTheOffset()
    {
        QFETCH(QList<qint16>, matches);
        QFETCH(int, offset);
        QFETCH(QStringList, expected);
        QCOMPARE(MatchedDiveNumbers(matches, offset), expected);
    }

    void matchedDive_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("expected");
        QTest::newRow("first item") << 0 << 9 << 3;
        QTest::newRow("last item") << 2 << 9 << 9;
        QTest::newRow("nothing selected") << -1 << 9 << 0;
        QTest::newRow("past the list") << 3 << 9 << 0;
        QTest::newRow("dive since deleted from the log") << 2 << 8 << 0;
    }
    void matchedDive()
    {
        QFETCH(int, item);
        QFETCH(int, total);
        QFETCH(int, expected);
        // The list item is one below the index in the matches: item 0 gives dive 3, item 2 gives
        // dive 9. With a total of 8, dive 9 is out of range and the answer is 0, which stands for
        // no dive.
        QCOMPARE(MatchedDive({0, 3, 4, 9}, item, total), expected);
    }

    void printSelection()
    {
        // The placeholder stays in front of the selection, even when no dive follows it.
        QCOMPARE(MakePrintSelection({0, 2, 5, 7}, 7), (QList<qint16>{0, 2, 5, 7}));
        QCOMPARE(MakePrintSelection({0}, 7), (QList<qint16>{0}));
        // A log that shrank while the results stood open prints only the dives it still holds.
        QCOMPARE(MakePrintSelection({0, 2, 5, 7}, 5), (QList<qint16>{0, 2, 5}));
    }
};

// No application object is created, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestSearchResults)
#include "tst_searchresults.moc"
