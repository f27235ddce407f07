/*
 * Checks that PrintLayout, which lays out pages on demand, gives the same pages as a document
 * built in one go. Begin() only takes the dives; page() or repeated calls of LayOutMore() then do
 * the work, and pages dropped meanwhile are laid out again when asked for. The logs mix short
 * dives with very long comments, so that page breaks fall in many places. How much work was done
 * is judged by counting text measurements, not by time.
 */
#include "core/print/printlayout.h"

#include "core/print/printfixture.h"

#include <QTest>

#include <algorithm>
#include <random>

using namespace pelorin;
using namespace std::chrono_literals;

namespace {

// Counts the measurements, to tell how much was laid out.
class CountingMeasure final : public TextMeasure {
public:
    mutable int calls = 0;
    // Counts, then passes on to the default measure, so the pages stay comparable with those of
    // wholeDocument(). The counter is mutable because this method is const.
    double textWidth(const QString &text, const TextStyle &style) const override
    {
        ++calls;
        return TextMeasure::textWidth(text, style);
    }
};

// `dives` dives; every seventh carries a comment of 150 lines, which runs over several pages.
AppState longLog(int dives)
{
    AppState log = test::RepeatedLog(dives);
    // Dive numbers index the list directly, so the loop includes `dives` itself. Every line names
    // its dive and position, which makes a lost or swapped line visible in a comparison.
    for (int i = 7; i <= dives; i += 7) {
        QStringList lines;
        for (int l = 0; l < 150; ++l)
            lines << QStringLiteral("dive %1 line %2").arg(i).arg(l);
        log.Dives[i].Comments = lines.join(QStringLiteral("\r\n"));
    }
    return log;
}

QList<int> allDives(const AppState &log) { return test::AllDives(log); }

PagedDocument wholeDocument(const AppState &log, const QList<int> &dives)
{
    PagedDocument doc;
    BuildPrintDocument(doc, log, dives, true);
    return doc;
}

} // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT

private slots:
    void pagesAreThoseOfTheWholeDocument_data()
    {
        QTest::addColumn<int>("dives");
        QTest::addColumn<QString>("order");
        for (int dives : {0, 1, 3, 60}) {
            for (const char *order : {"forward", "backward", "scattered"})
                QTest::addRow("%d dives, %s", dives, order) << dives << QString::fromLatin1(order);
        }
    }
    void pagesAreThoseOfTheWholeDocument()
    {
        QFETCH(int, dives);
        QFETCH(QString, order);
        const AppState log = longLog(dives);
        const PagedDocument whole = wholeDocument(log, allDives(log));
        PrintLayout layout;
        layout.Begin(log, allDives(log), true);
        QCOMPARE(layout.title(), whole.documentTitle());

        QList<int> pages(whole.pageCount());
        std::iota(pages.begin(), pages.end(), 1);
        if (order == QLatin1String("backward")) {
            // Lays out everything first, so going backward starts from the last page and returns
            // to ones that may have been dropped. The other orders start with nothing laid out.
            while (!layout.LayOutMore(1000ms)) {}
            std::reverse(pages.begin(), pages.end());
        } else if (order == QLatin1String("scattered")) {
            // The fixed seed repeats the same order on every run.
            std::shuffle(pages.begin(), pages.end(), std::mt19937(7));
        }
        for (int n : pages) {
            const Page *page = layout.page(n);
            QVERIFY2(page, qPrintable(QStringLiteral("page %1").arg(n)));
            // page() counts from 1, the page list from 0.
            QVERIFY2(*page == whole.pages().at(n - 1), qPrintable(QStringLiteral("page %1").arg(n)));
        }
        // To know that a page does not exist, the layout has to reach the end, so it must be
        // complete afterwards and its lower bound equal to the true count.
        QVERIFY(!layout.page(whole.pageCount() + 1));
        QVERIFY(layout.isComplete());
        QCOMPARE(layout.finishedPages(), whole.pageCount());
        QCOMPARE(layout.leastPages(), whole.pageCount());
    }

    void nothingIsLaidOutBeforeAPageIsAsked()
    {
        const AppState log = longLog(300);
        CountingMeasure measure;
        PrintLayout layout(&measure);
        layout.Begin(log, allDives(log), true);
        QCOMPARE(measure.calls, 0);
        QCOMPARE(layout.finishedPages(), 0);
        QVERIFY(!layout.isComplete());
        // 300 dives at two to a page; the long comments are not yet known and can only add pages.
        QCOMPARE(layout.leastPages(), 150); // two dives to a page

        QVERIFY(layout.page(1));
        QVERIFY(layout.finishedPages() <= 2);
        QVERIFY(!layout.isComplete());
    }

    // The page count offered while laying out never exceeds the true one, and only grows.
    void leastPagesIsALowerBound()
    {
        const AppState log = longLog(100);
        const int total = wholeDocument(log, allDives(log)).pageCount();
        PrintLayout layout;
        layout.Begin(log, allDives(log), true);
        int last = layout.leastPages();
        // Even with no time to spend, each call has to get a little further, or this loop would
        // not end. The tiny steps also show the bound at many stages.
        while (!layout.LayOutMore(0ms)) {
            QVERIFY(layout.leastPages() >= last);
            QVERIFY(layout.leastPages() <= total);
            last = layout.leastPages();
        }
        QCOMPARE(layout.leastPages(), total);
    }

    // Going back to a page long dropped lays out a dive or two again, not the pages before it.
    void aDroppedPageIsLaidOutFromItsCheckpoint()
    {
        const AppState log = longLog(400);
        CountingMeasure measure;
        PrintLayout layout(&measure);
        layout.Begin(log, allDives(log), true);
        while (!layout.LayOutMore(1000ms)) {}
        // The cost of laying out all 400 dives once, the yardstick for the repeats below.
        const int whole = measure.calls;
        const int last = layout.finishedPages();
        QVERIFY(layout.page(last));

        // Uses its own default measure, so it adds nothing to the count.
        const PagedDocument doc = wholeDocument(log, allDives(log));
        // Both pages lie far behind the last one asked for. Each may cost less than a fiftieth of
        // the whole, but more than nothing, since a page still kept would need no measuring.
        for (int n : {last / 2, last / 4}) {
            measure.calls = 0;
            const Page *page = layout.page(n);
            QVERIFY(page);
            QVERIFY(*page == doc.pages().at(n - 1));
            QVERIFY2(measure.calls < whole / 50, qPrintable(QStringLiteral("%1 of %2").arg(measure.calls).arg(whole)));
            QVERIFY(measure.calls > 0); // it was dropped
        }
    }

    void clearDropsTheDocument()
    {
        const AppState log = longLog(10);
        PrintLayout layout;
        layout.Begin(log, allDives(log), true);
        QVERIFY(layout.page(2));
        // Page 1 could be had before this call; afterwards the layout offers no page until it is
        // begun again.
        layout.Clear();
        QVERIFY(!layout.isBegun());
        QVERIFY(!layout.page(1));
        QCOMPARE(layout.finishedPages(), 0);
    }
};

QTEST_APPLESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
