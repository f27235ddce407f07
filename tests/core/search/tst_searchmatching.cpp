/*
 * Checks how a dive search turns typed criteria into a list of dive numbers. Table rows build
 * SearchCriteria with small helpers, and SearchDives runs them on a fixed log of ten dives. Two
 * stages are covered: a span of dive numbers or days picks the dives to examine, then the checked
 * criteria decide which of them match. Year expansion, day counting and the span also have tests
 * of their own. Results are compared as lists that begin with a 0 ahead of the dive numbers.
 */
#include "core/search/searchmatching.h"

#include <QTest>

using namespace pelorin;

Q_DECLARE_METATYPE(pelorin::SearchCriteria)
Q_DECLARE_METATYPE(pelorin::SearchSpan)

namespace {

// One dive in short form. conditions names the EData entries to set to 1; the others keep their
// default.
struct Fixture {
    int month, day, year;
    qint16 rating;
    QList<int> conditions;
    int tank, bottomTime, depth;
    std::array<qint16, CDataCount> lists; // location, type, buddy, gear
    QString comments;
};

// Ten dives, each with something that sets it apart; dives 9 and 10 lie just outside the years
// a date search can reach.
DiverLog FixtureLog()
{
    // Dives 7 to 10 differ only in date and sit on both sides of the two limits: 1 January 1940
    // and 31 December 2099 can be reached, the day before and the day after cannot. The expected
    // lists below depend on these values, so a changed row means checking them again.
    const QList<Fixture> rows{
        {1, 1, 1997, RatingGood, {Freshwater}, 80, 30, 60, {0, 1, 0, 1}, "saw a turtle"},
        {12, 31, 1997, RatingPoor, {Saltwater, Boat}, 63, 60, 100, {1, 0, 2, 0}, "Night dive, cold"},
        {6, 15, 1998, RatingAverage, {Shore}, 80, 45, 30, {2, 1, 1, 0}, ""},
        {12, 31, 1996, RatingGood, {Waves, Current}, 100, 29, 45, {0, 2, 0, 1}, "TURTLE again"},
        {3, 1, 2000, RatingPoor, {Surf}, 0, 90, 120, {1, 0, 1, 2}, "Café crème"},
        {2, 29, 2000, RatingAverage, {Surge}, 72, 0, 10, {2, 2, 2, 2}, "turtles?"},
        {1, 1, 1940, RatingAverage, {}, 50, 20, 20, {0, 0, 0, 0}, ""},
        {12, 31, 2099, RatingAverage, {}, 50, 20, 20, {0, 0, 0, 0}, ""},
        {12, 31, 1939, RatingAverage, {}, 50, 20, 20, {0, 0, 0, 0}, ""},
        {1, 1, 2100, RatingAverage, {}, 50, 20, 20, {0, 0, 0, 0}, ""},
    };
    DiverLog log;
    for (const Fixture &f : rows) {
        DiveRecord d;
        d.AData[Month] = qint16(f.month);
        d.AData[Day] = qint16(f.day);
        d.AData[Year] = qint16(f.year);
        d.Rating = f.rating;
        for (int c : f.conditions)
            d.EData[c] = 1;
        d.BData[TankSize] = qint16(f.tank);
        d.BData[BottomTime] = qint16(f.bottomTime);
        d.BData[MaxDepth] = qint16(f.depth);
        d.CData = f.lists;
        d.Comments = f.comments;
        // The log already has an entry 0, so the first row becomes dive 1.
        log.Dives.append(d);
    }
    return log;
}

QList<qint16> Matches(QList<qint16> dives)
{
    // Entry 0 of a result is always 0, so a search without matches gives {0} and not an empty
    // list.
    dives.prepend(0);
    return dives;
}

SearchCriteria AllInRange()
{
    SearchCriteria c;
    c.AllInRange = true;
    return c;
}

SearchCriteria ByDates(std::array<QString, 3> from, std::array<QString, 3> to, SearchCriteria c = {})
{
    // Criteria passed in c are kept, apart from the mode and the date boxes, so a row can combine
    // dates with any other condition.
    c.SelectMode = SelectByDates;
    c.DateFrom = from;
    c.DateTo = to;
    // This has to follow the filling of the boxes. It turns "97" into "1997"; the day count would
    // otherwise be given the year 97.
    ExpandYears(c);
    return c;
}

SearchCriteria ByNumbers(const QString &from, const QString &to, SearchCriteria c = {})
{
    // The bounds stay text, so the rows also test how the search reads empty, fractional and huge
    // input.
    c.SelectMode = SelectByNumbers;
    c.NumFrom = from;
    c.NumTo = to;
    return c;
}

SearchCriteria Range(int q, const QString &from, const QString &to)
{
    SearchCriteria c;
    c.Ranges[q] = {true, from, to};
    return c;
}

SearchCriteria Selection(int slot, QList<int> positions, bool checked = true)
{
    SearchCriteria c;
    c.Selections[slot].Checked = checked;
    // Three entries cover the list positions 0 to 2 that the fixture dives use. A position passed
    // in must lie in that range.
    c.Selections[slot].Selected = QList<bool>(3, false);
    for (int p : positions)
        c.Selections[slot].Selected[p] = true;
    return c;
}

SearchCriteria Comments(const QString &text, bool checked = true)
{
    SearchCriteria c;
    c.SearchComments = checked;
    c.CommentText = text;
    return c;
}

} // namespace

class TestSearchMatching : public QObject {
    Q_OBJECT

private slots:
    void dayNumber_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("1 January 1940") << 1 << 1 << 1940 << qint64(2429629);
        QTest::newRow("31 December 2099") << 12 << 31 << 2099 << qint64(2488068);
        // The count is one below the usual Julian Day Number, which is 2451545 for this date.
        // Comparing dates needs only consecutive, ordered numbers.
        QTest::newRow("1 January 2000") << 1 << 1 << 2000 << qint64(2451544);
        QTest::newRow("29 February 2000") << 2 << 29 << 2000 << qint64(2451603);
        QTest::newRow("1 March 2000") << 3 << 1 << 2000 << qint64(2451604);
        // 1900 is divisible by 100 but not by 400, so 28 February and 1 March have consecutive
        // numbers. In 2000 the 29th lies between them.
        QTest::newRow("28 February 1900, no leap day") << 2 << 28 << 1900 << qint64(2415078);
        QTest::newRow("1 March 1900") << 3 << 1 << 1900 << qint64(2415079);
        // A dive without a date still gets a number, far below that of 1940, so a dated search
        // passes it by.
        QTest::newRow("all zero, an empty dive") << 0 << 0 << 0 << qint64(1721026);
        QTest::newRow("negative year rounds down") << 6 << 1 << -1 << qint64(1720845);
    }
    void dayNumber()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(qint64, expected);
        QCOMPARE(DayNumber(month, day, year), expected);
    }

    void typedValuesNeverOverflowTheDayCount()
    {
        // Far past 16 bits: the count stays ordered instead of wrapping round.
        QVERIFY(DayNumber(1, 1, 99999) > LastSearchDay);
        QVERIFY(DayNumber(1, 1, -99999) < FirstSearchDay);
        // So many years come to about 365 thousand million days, which needs 64-bit arithmetic
        // throughout.
        QVERIFY(DayNumber(999999999, 999999999, 999999999) > DayNumber(1, 1, 99999));
    }

    void expandYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("97") << "97"
                            << "1997";
        QTest::newRow("5") << "5"
                           << "2005";
        QTest::newRow("49 is this century") << "49"
                                            << "2049";
        // 50 is the first value to go to the 1900s: below 50 adds 2000, 50 to 99 adds 1900, and
        // 100 or more is left alone.
        QTest::newRow("50 is the last") << "50"
                                        << "1950";
        QTest::newRow("99") << "99"
                            << "1999";
        // Text without a leading number counts as 0, and 0 + 2000 gives 2000.
        QTest::newRow("empty") << ""
                               << "2000";
        QTest::newRow("letters") << "abc"
                                 << "2000";
        // -3 is below 50, so it follows the same rule: -3 + 2000 = 1997.
        QTest::newRow("negative") << "-3"
                                  << "1997";
        QTest::newRow("fraction kept") << "7.5"
                                       << "2007.5";
        QTest::newRow("100 as typed") << "100"
                                      << "100";
        QTest::newRow("large negative, whole") << "-1E15"
                                               << "-999999999998000";
        // At this size adding 2000 no longer changes a double, and the result is written with an
        // exponent.
        QTest::newRow("beyond 64 bits") << "-2E77"
                                        << "-2e+77";
        // The number 1997 is read in spite of the blank and the letter. As it is not below 100,
        // the text itself comes back untouched.
        QTest::newRow("four digits as typed") << " 1997x"
                                              << " 1997x";
    }
    void expandYear()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(ExpandYear(typed), expected);
    }

    void expandYearsTouchesOnlyTheYearBoxes()
    {
        SearchCriteria c;
        c.DateFrom = {"1", "2", "97"};
        c.DateTo = {"", "", "3"};
        ExpandYears(c);
        QCOMPARE(c.DateFrom, (std::array<QString, 3>{"1", "2", "1997"}));
        // Empty month and day boxes stay empty, although an empty year would become 2000.
        QCOMPARE(c.DateTo, (std::array<QString, 3>{"", "", "2003"}));
    }

    void examinedSpan_data()
    {
        QTest::addColumn<SearchCriteria>("criteria");
        QTest::addColumn<SearchSpan>("expected");
        constexpr qint64 jan1997 = 2450449;
        constexpr qint64 dec1997 = 2450813;
        // The spans are worked out for a log of 10 dives. Outside date mode both days are 0.
        QTest::newRow("all dives") << SearchCriteria{} << SearchSpan{1, 10, 0, 0};
        QTest::newRow("numbers 2 to 4") << ByNumbers("2", "4") << SearchSpan{2, 4, 0, 0};
        // A bound of 0, typed or from an empty box, means no limit at that end.
        QTest::newRow("numbers 0 to 0: the whole log") << ByNumbers("0", "0") << SearchSpan{1, 10, 0, 0};
        QTest::newRow("numbers empty: the whole log") << ByNumbers("", "") << SearchSpan{1, 10, 0, 0};
        QTest::newRow("numbers 5 to 3: nothing") << ByNumbers("5", "3") << SearchSpan{5, 3, 0, 0};
        // From is raised to 1 and To is lowered to 10. A bound beyond the opposite end is not
        // pulled back: From 40000 or To -2 leaves the first dive after the last, so nothing is
        // examined.
        QTest::newRow("numbers cut back to the log") << ByNumbers("-4", "99999") << SearchSpan{1, 10, 0, 0};
        QTest::newRow("from past 16 bits: nothing") << ByNumbers("40000", "") << SearchSpan{40000, 10, 0, 0};
        QTest::newRow("to below zero: nothing") << ByNumbers("1", "-2") << SearchSpan{1, -2, 0, 0};
        // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
        QTest::newRow("halves to even") << ByNumbers("2.5", "3.5") << SearchSpan{2, 4, 0, 0};
        QTest::newRow("dates of 1997") << ByDates({"1", "1", "97"}, {"12", "31", "97"})
                                       << SearchSpan{1, 10, jan1997, dec1997};
        QTest::newRow("dates before 1940 and past 2099 are cut")
            << ByDates({"6", "1", "1935"}, {"1", "1", "2150"}) << SearchSpan{1, 10, FirstSearchDay, LastSearchDay};
        // The inner call fills the number boxes with 3 and 4, but ByDates then sets the mode, so
        // the dive span is still 1 to 10.
        QTest::newRow("numbers are ignored by dates")
            << ByDates({"1", "1", "97"}, {"12", "31", "97"}, ByNumbers("3", "4"))
            << SearchSpan{1, 10, jan1997, dec1997};
    }
    void examinedSpan()
    {
        QFETCH(SearchCriteria, criteria);
        QFETCH(SearchSpan, expected);
        const SearchSpan span = ExaminedSpan(criteria, 10);
        QCOMPARE(span.FirstDive, expected.FirstDive);
        QCOMPARE(span.LastDive, expected.LastDive);
        QCOMPARE(span.FromDay, expected.FromDay);
        QCOMPARE(span.ToDay, expected.ToDay);
    }

    void searchDives_data()
    {
        QTest::addColumn<SearchCriteria>("criteria");
        QTest::addColumn<QList<qint16>>("expected");

        QTest::newRow("nothing checked matches none") << SearchCriteria{} << Matches({});
        QTest::newRow("all within range matches all") << AllInRange() << Matches({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        {
            SearchCriteria c;
            c.Good = true;
            // Checked ratings add up: Good gives dives 1 and 4, and Poor brings in 2 and 5.
            QTest::newRow("good") << c << Matches({1, 4});
            c.Poor = true;
            QTest::newRow("good or poor") << c << Matches({1, 2, 4, 5});
            c = {};
            c.Average = true;
            QTest::newRow("average") << c << Matches({3, 6, 7, 8, 9, 10});
        }
        {
            SearchCriteria c;
            c.Conditions[Boat] = true;
            c.Conditions[Surge] = true;
            QTest::newRow("boat or surge") << c << Matches({2, 6});
        }

        // Dive 1 with 30 minutes matches, and dive 2 with 60 does not.
        QTest::newRow("bottom time 30 to 60: From in, To out") << Range(BottomTimeRange, "30", "60") << Matches({1, 3});
        QTest::newRow("bottom time from 30, no To") << Range(BottomTimeRange, "30", "") << Matches({1, 2, 3, 5});
        QTest::newRow("To of 0 is no limit") << Range(BottomTimeRange, "45", "0") << Matches({2, 3, 5});
        QTest::newRow("To not a number is no limit") << Range(BottomTimeRange, "45", "lots") << Matches({2, 3, 5});
        // Dive 6 has bottom time 0. Dives 7 to 10 have exactly 20 and are therefore out.
        QTest::newRow("empty From is 0") << Range(BottomTimeRange, "", "20") << Matches({6});
        // Rounded to even, both bounds would be 30 and the range would be empty. Unrounded, the 30
        // minutes of dive 1 lie between them.
        QTest::newRow("fractions are not rounded") << Range(BottomTimeRange, "29.5", "30.5") << Matches({1});
        QTest::newRow("To below From matches none") << Range(BottomTimeRange, "60", "30") << Matches({});
        QTest::newRow("tank size reads BData 2") << Range(TankSizeRange, "80", "81") << Matches({1, 3});
        QTest::newRow("maximum depth reads BData 4") << Range(MaxDepthRange, "100", "") << Matches({2, 5});

        // Position 0 is an ordinary list entry and not a mark for "none", so dives whose positions
        // are all 0 match as well.
        QTest::newRow("first location matches index 0") << Selection(LocationSlot, {0}) << Matches({1, 4, 7, 8, 9, 10});
        QTest::newRow("two locations") << Selection(LocationSlot, {1, 2}) << Matches({2, 3, 5, 6});
        QTest::newRow("type slot") << Selection(TypeSlot, {2}) << Matches({4, 6});
        QTest::newRow("buddy slot") << Selection(BuddySlot, {1}) << Matches({3, 5});
        QTest::newRow("gear slot") << Selection(GearSlot, {2}) << Matches({5, 6});
        QTest::newRow("checked with nothing selected") << Selection(GearSlot, {}) << Matches({});
        QTest::newRow("selected but not checked") << Selection(GearSlot, {2}, false) << Matches({});

        // The text may be part of a longer word: dive 6 matches through "turtles?".
        QTest::newRow("comments: capitals find small letters") << Comments("TURTLE") << Matches({1, 4, 6});
        QTest::newRow("comments: small letters find capitals") << Comments("turtle again") << Matches({4});
        QTest::newRow("comments: accented letters fold too") << Comments("CAFÉ") << Matches({5});
        QTest::newRow("comments: blanks count") << Comments("a turtle") << Matches({1});
        QTest::newRow("comments: empty text matches none") << Comments("") << Matches({});
        QTest::newRow("comments: not checked") << Comments("turtle", false) << Matches({});
        QTest::newRow("comments: no dive holds it") << Comments("shark") << Matches({});

        // Either criterion suffices, and a dive that meets several is listed once.
        {
            SearchCriteria c = Comments("turtle");
            c.Good = true;
            c.Conditions[Freshwater] = true;
            c.Ranges[BottomTimeRange] = {true, "25", "35"};
            // Selected has a single entry here, while some dives refer to positions 1 and 2. A
            // position past its end counts as not selected.
            c.Selections[LocationSlot] = {true, {true}};
            QTest::newRow("several criteria, each dive once") << c << Matches({1, 4, 6, 7, 8, 9, 10});
            // Dive 4 is good, lasted 29 minutes, has location 0 and mentions a turtle, but it
            // lacks Freshwater. That leaves dive 1.
            c.MatchAll = true;
            QTest::newRow("match all: several criteria") << c << Matches({1});
        }
        // Match all: a buddy and "deeper than 40" give the dives with both, not either.
        {
            SearchCriteria c = Selection(BuddySlot, {0});
            c.Ranges[MaxDepthRange] = {true, "40", ""};
            QTest::newRow("buddy or deeper") << c << Matches({1, 2, 4, 5, 7, 8, 9, 10});
            // Dives 7 to 10 share the buddy but have depth 20, and dives 2 and 5 are deep enough
            // but have another buddy.
            c.MatchAll = true;
            QTest::newRow("match all: buddy and deeper") << c << Matches({1, 4});
        }
        {
            SearchCriteria c;
            c.MatchAll = true;
            // A bare "every checked criterion holds" would be true for each dive when none is
            // checked, so this case needs its own answer.
            QTest::newRow("match all: nothing checked matches none") << c << Matches({});
            c.Good = true;
            c.Poor = true;
            // The ratings count as one criterion in which either will do. A dive has a single
            // rating, so asking for both at once could match nothing.
            QTest::newRow("match all: one of the checked ratings") << c << Matches({1, 2, 4, 5});
            c.Conditions[Boat] = true;
            QTest::newRow("match all: rating and condition") << c << Matches({2});
            c.SearchComments = true; // an empty text never holds
            QTest::newRow("match all: empty comment text fails") << c << Matches({});
            SearchCriteria all = AllInRange();
            all.MatchAll = true;
            all.Good = true;
            // AllInRange outweighs the other criteria even here: Good alone would leave dives 1
            // and 4.
            QTest::newRow("match all under all within range") << all << Matches({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        }

        // Dates choose which dives are examined but are no criterion themselves, so something else
        // must be checked before a dive can match.
        QTest::newRow("dates of 1997 alone match none") << ByDates({"1", "1", "97"}, {"12", "31", "97"}) << Matches({});
        QTest::newRow("dates of 1997, all within range, both ends in")
            << ByDates({"1", "1", "97"}, {"12", "31", "97"}, AllInRange()) << Matches({1, 2});
        {
            SearchCriteria c;
            c.Good = true;
            QTest::newRow("dates of 1997 and good") << ByDates({"1", "1", "97"}, {"12", "31", "97"}, c) << Matches({1});
        }
        QTest::newRow("dates from 1935 to 2150 reach 1940 to 2099")
            << ByDates({"1", "1", "1935"}, {"1", "1", "2150"}, AllInRange()) << Matches({1, 2, 3, 4, 5, 6, 7, 8});
        // The year "0" expands to 2000, and a span of a single day still includes that day.
        QTest::newRow("leap day to leap day")
            << ByDates({"2", "29", "0"}, {"2", "29", "0"}, AllInRange()) << Matches({6});
        QTest::newRow("From after To matches none")
            << ByDates({"1", "1", "98"}, {"1", "1", "97"}, AllInRange()) << Matches({});
        // Both dates expand to month 0, day 0 of 2000. That is one and the same day, and no
        // fixture dive falls on it.
        QTest::newRow("empty date boxes match none")
            << ByDates({"", "", ""}, {"", "", ""}, AllInRange()) << Matches({});

        QTest::newRow("numbers 2 to 4, all within range") << ByNumbers("2", "4", AllInRange()) << Matches({2, 3, 4});
        QTest::newRow("numbers 0 to 0, all within range")
            << ByNumbers("0", "0", AllInRange()) << Matches({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::newRow("numbers 5 to 3 examine nothing") << ByNumbers("5", "3", AllInRange()) << Matches({});
        QTest::newRow("numbers far past any width")
            << ByNumbers("-1e300", "1e300", AllInRange()) << Matches({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::newRow("From far past the log") << ByNumbers("1e300", "", AllInRange()) << Matches({});
        // Month 40000 puts From thousands of years past 2099. It is not pulled back to the last
        // day, or dive 8, on 31 December 2099, would match.
        QTest::newRow("date parts far past 16 bits")
            << ByDates({"40000", "1", "1997"}, {"1", "99999", "1e300"}, AllInRange()) << Matches({});
        QTest::newRow("To year far past 16 bits is cut to 2099")
            << ByDates({"1", "1", "2000"}, {"1", "1", "1e300"}, AllInRange()) << Matches({5, 6, 8});
        {
            SearchCriteria c;
            c.Good = true;
            // Dive 1 is good too but lies before the span.
            QTest::newRow("numbers 2 to 9 and good") << ByNumbers("2", "9", c) << Matches({4});
        }
    }
    void searchDives()
    {
        QFETCH(SearchCriteria, criteria);
        QFETCH(QList<qint16>, expected);
        QCOMPARE(SearchDives(FixtureLog(), criteria), expected);
    }

    void anEmptyLogHasNoMatches()
    {
        QCOMPARE(SearchDives(DiverLog{}, AllInRange()), Matches({}));
        // The typed 1 to 5 must be cut back to a log with no dives; otherwise the search would
        // read past entry 0.
        QCOMPARE(SearchDives(DiverLog{}, ByNumbers("1", "5", AllInRange())), Matches({}));
    }

    void damagedListPositionsMatchNothing()
    {
        DiverLog log = FixtureLog();
        log.Dives[1].CData[LocationSlot] = -1;
        log.Dives[2].CData[LocationSlot] = 3; // one past the list
        // All three positions are selected, so just the bounds check on -1 and 3 keeps dives 1 and
        // 2 out. Using either value as an index would read outside the list of three.
        QCOMPARE(SearchDives(log, Selection(LocationSlot, {0, 1, 2})), Matches({3, 4, 5, 6, 7, 8, 9, 10}));
    }
};

// This main creates no application object, so the code tested here must not rely on one.
QTEST_APPLESS_MAIN(TestSearchMatching)
#include "tst_searchmatching.moc"
