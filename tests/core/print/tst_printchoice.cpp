/*
 * Checks two choices made before dives are printed or written to files: which dives are meant, and
 * what name the files get from the diver. ChosenDives() turns a kind of choice, and for a range
 * its two bounds, into indexes into the log, while the bounds are dive numbers with the offset of
 * the log added. ExportNameForDiver() and MakeExportName() reduce a text to lower-case letters and
 * underscores. The tests are tables of input and expected result, with the odd cases of rounding
 * and range ends spelled out.
 */
#include "core/print/chosendives.h"
#include "core/print/exportname.h"

#include <QTest>

#include <limits>

using namespace pelorin;

// Lets the enum pass through the QTest data columns and QFETCH. The macro belongs at global scope,
// hence the qualified name.
Q_DECLARE_METATYPE(pelorin::DiveChoice)
Q_DECLARE_METATYPE(pelorin::RangeCount)

namespace {

// With an offset of 100, dive 1 carries the number 101. The selection starts with a 0 that stands
// for no dive, so {0, 4, 2, 5} means dives 4, 2 and 5 in that order.
AppState logOf(int dives, int offset)
{
    AppState state;
    for (int i = 0; i < dives; ++i)
        state.Dives.append(DiveRecord{});
    state.NumberOffset = qint16(offset);
    state.CurrentDive = 3;
    state.PrintSelection = {0, 4, 2, 5};
    return state;
}

} // namespace

class TestPrintChoice : public QObject {
    Q_OBJECT

private slots:
    void chosenDives_data()
    {
        QTest::addColumn<DiveChoice>("choice");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<RangeCount>("count");
        QTest::addColumn<QList<int>>("expected");

        // The two ways of counting part company only on fractions: one rounds the bounds and then
        // takes whole numbers, the other adds 1 to the unrounded start and rounds each step, which
        // can repeat a dive or skip one.
        const auto files = RangeCount::WholeNumbers;
        const auto printer = RangeCount::StepsFromStart;
        QTest::newRow("all") << DiveChoice::All << 0.0 << 0.0 << files << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("selection in its order") << DiveChoice::Selected << 0.0 << 0.0 << files << QList<int>{4, 2, 5};
        QTest::newRow("displayed") << DiveChoice::Displayed << 0.0 << 0.0 << files << QList<int>{3};
        QTest::newRow("range of numbers 102..103") << DiveChoice::Range << 102.0 << 103.0 << files << QList<int>{2, 3};
        QTest::newRow("printer range 102..103") << DiveChoice::Range << 102.0 << 103.0 << printer << QList<int>{2, 3};
        // Halves go to the even number: 101.5 becomes 102 and 104.5 becomes 104, so dive 5 stays
        // out.
        QTest::newRow("files round both bounds") << DiveChoice::Range << 101.5 << 104.5 << files << QList<int>{2, 3, 4};
        // From 101.5: 101.5, 102.5, 103.5 round to 102, 102, 104.
        QTest::newRow("printer rounds each step")
            << DiveChoice::Range << 101.5 << 104.4 << printer << QList<int>{2, 2, 4};
        QTest::newRow("empty range") << DiveChoice::Range << 104.0 << 102.0 << files << QList<int>{};
        // Reached with Enter in a range box, before the box is checked: nothing outside the log.
        QTest::newRow("files range past the log")
            << DiveChoice::Range << 90.0 << 200.0 << files << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("printer range past the log")
            << DiveChoice::Range << 90.0 << 200.0 << printer << QList<int>{1, 2, 3, 4, 5};
        // Adding 1 to -1e300 leaves a double unchanged, so walking from the start would never end;
        // the range has to be limited to the log first.
        QTest::newRow("huge numbers stay quick")
            << DiveChoice::Range << -1e300 << 1e300 << printer << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("infinite bounds") << DiveChoice::Range << -std::numeric_limits<double>::infinity()
                                         << std::numeric_limits<double>::infinity() << files
                                         << QList<int>{1, 2, 3, 4, 5};
    }
    void chosenDives()
    {
        QFETCH(DiveChoice, choice);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(RangeCount, count);
        QFETCH(QList<int>, expected);
        QCOMPARE(ChosenDives(logOf(5, 100), choice, start, end, count), expected);
    }

    // A selection made before dives were deleted names dives that are gone.
    void staleSelectionSkipsMissingDives()
    {
        AppState state = logOf(3, 0);
        state.PrintSelection = {0, 5, 2, -1, 3};
        // With three dives, 5 is past the end and 0 and -1 are before the start. They are skipped,
        // and the rest keep their order.
        QCOMPARE(ChosenDives(state, DiveChoice::Selected, 0, 0), (QList<int>{2, 3}));
        state.PrintSelection = {0};
        QVERIFY(ChosenDives(state, DiveChoice::Selected, 0, 0).isEmpty());
    }

    // Each character other than a letter a-z becomes one underscore, digits included, and at most
    // eight characters remain. Only an empty name gives "default"; a single blank is still a
    // character and gives "_".
    void exportName_data()
    {
        QTest::addColumn<QString>("diverName");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first eight, lower case") << "Reef Diver"
                                                 << "reef_div";
        QTest::newRow("digit and blank") << "Diver 2"
                                         << "diver__";
        QTest::newRow("empty") << ""
                               << "default";
        QTest::newRow("short") << "Al"
                               << "al";
        QTest::newRow("letters outside a-z") << QStringLiteral("Jürgen") << "j_rgen";
        QTest::newRow("separators and dots") << "../etc/x"
                                             << "___etc_x";
        QTest::newRow("backslash and colon") << "C:\\a"
                                             << "c__a";
        QTest::newRow("one character outside the BMP is one _") << QStringLiteral("\U0001F42Cab") << "_ab";
        QTest::newRow("blank only") << " "
                                    << "_";
    }
    void exportName()
    {
        QFETCH(QString, diverName);
        QFETCH(QString, expected);
        const QString name = ExportNameForDiver(diverName);
        QCOMPARE(name, expected);
        QVERIFY(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('.')));
    }

    // The cut to eight characters belongs to ExportNameForDiver() alone: ten letters come back as
    // ten here.
    void makeExportNameKeepsTheLength()
    {
        QCOMPARE(MakeExportName(QStringLiteral("ABCDEFGHIJ")), QStringLiteral("abcdefghij"));
        QCOMPARE(MakeExportName(QString()), QStringLiteral("default"));
    }
};

QTEST_APPLESS_MAIN(TestPrintChoice)
#include "tst_printchoice.moc"
