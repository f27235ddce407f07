/*
 * Checks the rules that turn what is typed into a dive's boxes into stored values, and the values
 * back into text. It covers dates and times, measurements, visibility, comments, list names and
 * the dive number, and also when the profile question is asked. The functions get all they need as
 * arguments, so the rows do not depend on each other. Where a function returns an optional number,
 * the tests turn a missing value into Refused to fit an int column; list matching has three
 * outcomes and keeps the optional itself.
 */
#include "core/logbook/fieldrules.h"

#include <QTest>

using namespace pelorin;

// Test columns travel through Qt's meta-type system, and this makes std::optional<int> known to it
// for the listMatch table. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// Lies outside the qint16 range, so no accepted value can be mistaken for it.
constexpr int Refused = -99999; // in the tables: the value was refused and the box emptied
}

class TestFieldRules : public QObject {
    Q_OBJECT

private slots:
    void dateTime_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // The same field of the dive before, or 0 when there is none, as on dive 1.
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("shown");

        QTest::newRow("month") << int(Month) << "5" << 0 << 5 << "5";
        QTest::newRow("month 12") << int(Month) << "12" << 0 << 12 << "12";
        QTest::newRow("month 13") << int(Month) << "13" << 0 << Refused << "";
        // A typed 0 is not an empty box: it is refused although the previous dive has a 4 to
        // offer.
        QTest::newRow("month 0") << int(Month) << "0" << 4 << Refused << "";
        // Halves round to the even neighbour, and the box then shows the stored 2 and not the
        // typed 2.5.
        QTest::newRow("month rounded") << int(Month) << "2.5" << 0 << 2 << "2";
        QTest::newRow("empty copies previous") << int(Month) << "" << 6 << 6 << "6";
        // The copied value goes through the range check too. On dive 1 it is 0, which is below 1.
        QTest::newRow("empty on dive 1 refused") << int(Day) << "" << 0 << Refused << "";
        // The day is checked against 1 to 31 alone, without regard to the month.
        QTest::newRow("day 31 any month") << int(Day) << "31" << 0 << 31 << "31";
        QTest::newRow("day 32") << int(Day) << "32" << 0 << Refused << "";
        // Text without a number reads as 0 and is refused. Only an empty box falls back on the
        // previous 7.
        QTest::newRow("letters read as 0") << int(Day) << "ab" << 7 << Refused << "";
        QTest::newRow("year 97") << int(Year) << "97" << 0 << 1997 << "1997";
        QTest::newRow("year 5") << int(Year) << "5" << 0 << 2005 << "2005";
        QTest::newRow("year 0") << int(Year) << "0" << 0 << 2000 << "2000";
        // Short years split between 49 and 50: 49 becomes 2000 + 49 = 2049, while 50 becomes 1900
        // + 50 = 1950.
        QTest::newRow("year 49") << int(Year) << "49" << 0 << 2049 << "2049";
        QTest::newRow("year 50") << int(Year) << "50" << 0 << 1950 << "1950";
        QTest::newRow("year 1899") << int(Year) << "1899" << 0 << Refused << "";
        // Three digits are not widened, so 150 meets the range check as it is and falls below
        // 1900.
        QTest::newRow("year 150") << int(Year) << "150" << 0 << Refused << "";
        QTest::newRow("year 2100") << int(Year) << "2100" << 0 << 2100 << "2100";
        QTest::newRow("year 2101") << int(Year) << "2101" << 0 << Refused << "";
        // A negative year counts as one below 50: 2000 - 5 = 1995, which then passes the range
        // check.
        QTest::newRow("year -5 is 1995") << int(Year) << "-5" << 0 << 1995 << "1995";
        // A year text that is too long is replaced by the previous dive's year and is not refused.
        QTest::newRow("five digits copy previous") << int(Year) << "19977" << 2001 << 2001 << "2001";
        // Here the previous year is 0, which is widened like a typed 0 and ends as 2000.
        QTest::newRow("five digits on dive 1") << int(Year) << "19977" << 0 << 2000 << "2000";
        // Three characters are not too long for a year, so 9e9 is read as a number. It does not
        // fit 16 bits and is refused, and the previous 2001 is not used.
        QTest::newRow("9e9 does not fit 16 bits") << int(Year) << "9e9" << 2001 << Refused << "";
        QTest::newRow("9e4 does not fit 16 bits") << int(Month) << "9e4" << 1 << Refused << "";
        // The upper limit is part of the range: hour 24 is stored and 25 is not. Minutes do the
        // same at 60 and 61.
        QTest::newRow("hour 24") << int(EntryHour) << "24" << 0 << 24 << "24";
        QTest::newRow("hour 25") << int(ExitHour) << "25" << 0 << Refused << "";
        // Hours and minutes have no lower limit, so a negative number is stored as typed.
        QTest::newRow("hour -3 kept") << int(EntryHour) << "-3" << 0 << -3 << "-3";
        QTest::newRow("minute 60") << int(EntryMinute) << "60" << 0 << 60 << "60";
        QTest::newRow("minute 61") << int(ExitMinute) << "61" << 0 << Refused << "";
        QTest::newRow("minute 5 padded") << int(EntryMinute) << "5" << 0 << 5 << "05";
        // The empty box copies 0 from dive 1. Unlike day 0 this is in range for a minute, so it is
        // stored and shown with two digits.
        QTest::newRow("minute 0 padded") << int(ExitMinute) << "" << 0 << 0 << "00";
        QTest::newRow("hour 5 not padded") << int(ExitHour) << "5" << 0 << 5 << "5";
        // Padding is for 0 to 9 only; a negative minute keeps its plain form.
        QTest::newRow("minute -5 not padded") << int(ExitMinute) << "-5" << 0 << -5 << "-5";
    }

    void dateTime()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, previous);
        QFETCH(int, expected);
        QFETCH(QString, shown);

        const DateTimeEntry entry = AcceptDateTime(field, text, qint16(previous));
        // Makes one int of the optional, so that a wrong value and a wrong refusal both show up in
        // the same comparison.
        QCOMPARE(entry.value.has_value() ? int(*entry.value) : Refused, expected);
        QCOMPARE(entry.text, shown);
    }

    void dateTimeText_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");

        // Showing a stored year does not widen it: 5 reads "05" here, while a typed 5 is stored as
        // 2005.
        QTest::newRow("year 5 from a file") << int(Year) << 5 << "05";
        QTest::newRow("year 0") << int(Year) << 0 << "00";
        QTest::newRow("year 2001") << int(Year) << 2001 << "2001";
        QTest::newRow("month 5") << int(Month) << 5 << "5";
        // Showing does not check the range either, so a day 0, which could not be typed, still has
        // a text.
        QTest::newRow("day 0") << int(Day) << 0 << "0";
        QTest::newRow("minute 9") << int(EntryMinute) << 9 << "09";
        QTest::newRow("minute 10") << int(ExitMinute) << 10 << "10";
        QTest::newRow("hour 9") << int(EntryHour) << 9 << "9";
    }

    void dateTimeText()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(DateTimeText(field, qint16(value)), text);
    }

    void measurement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // Refused: the box takes the previous dive's value

        QTest::newRow("plain") << "3000" << 3000;
        QTest::newRow("trailing letters kept as typed") << "12 b" << 12;
        // The tie goes to the even number, so 12.5 gives 12 while 13.5 below gives 14.
        QTest::newRow("rounded half even") << "12.5" << 12;
        QTest::newRow("rounded up") << "13.5" << 14;
        // An empty measurement is a plain 0 and no refusal, unlike an empty date box, which copies
        // the previous dive.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("32000") << "32000" << 32000;
        // The limit is applied before rounding. Afterwards the value would be 32000 and would
        // pass.
        QTest::newRow("32000.4 is above 32000") << "32000.4" << Refused;
        QTest::newRow("above 32000") << "32001" << Refused;
        QTest::newRow("below -32000") << "-32001" << Refused;
        QTest::newRow("-32000") << "-32000" << -32000;
        // The number is far outside qint16, so the range has to be checked before the value is
        // narrowed.
        QTest::newRow("huge exponent") << "1e99" << Refused;
    }

    void measurement()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<qint16> v = MeasurementValue(text);
        QCOMPARE(v.has_value() ? int(*v) : Refused, expected);
    }

    void visibility_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        // Goes with the bar value: in these rows the box is emptied exactly when the bar is at 0.
        QTest::addColumn<bool>("emptied");

        QTest::newRow("40") << "40" << 40 << false;
        QTest::newRow("200") << "200" << 200 << false;
        // A number above the bar's range does not stop at 200 but sets the bar to 0 and clears the
        // box.
        QTest::newRow("250 empties the box") << "250" << 0 << true;
        QTest::newRow("0 empties the box") << "0" << 0 << true;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("negative") << "-4" << 0 << true;
        // Rounding comes before the test for 0: 0.5 becomes 0 and empties the box, while 1.5
        // becomes 2 and stays.
        QTest::newRow("0.5 rounds to 0") << "0.5" << 0 << true;
        QTest::newRow("1.5 rounds to 2") << "1.5" << 2 << false;
        QTest::newRow("huge") << "1e99" << 0 << true;
    }

    void visibility()
    {
        QFETCH(QString, text);
        QFETCH(int, bar);
        QFETCH(bool, emptied);
        const VisibilitySync sync = VisibilityFor(text);
        QCOMPARE(sync.barValue, bar);
        QCOMPARE(sync.emptyBox, emptied);
    }

    void comments_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("kept");

        QTest::newRow("typed text stored with the files' line breaks") << "old"
                                                                       << "new\nline"
                                                                       << "new\r\nline";
        // Only a line feed without a carriage return in front gets one, so text that already has
        // the files' line breaks is unchanged.
        QTest::newRow("no doubled carriage return") << "old"
                                                    << "a\r\nb"
                                                    << "a\r\nb";
        // Clearing the box does not clear the stored comments; an empty text means that there is
        // nothing to store.
        QTest::newRow("emptied box keeps the comments") << "old"
                                                        << ""
                                                        << "old";
        // The test for empty does not trim, so a single blank replaces the old comments.
        QTest::newRow("blank is not empty") << "old"
                                            << " "
                                            << " ";
    }

    void comments()
    {
        QFETCH(QString, stored);
        QFETCH(QString, box);
        QFETCH(QString, kept);
        QCOMPARE(CommentsAfterEdit(stored, box), kept);
    }

    void commentsForBox()
    {
        QCOMPARE(CommentsForBox("a\r\nb\nc"), QString("a\nb\nc"));
        // The way to the box and back has to give the stored text again, or looking at a dive
        // would change its comments.
        QCOMPARE(CommentsAfterEdit({}, CommentsForBox("a\r\nb")), QString("a\r\nb"));
    }

    void profileQuestion_data()
    {
        // One of the two saved values is 0 in each row: that of the box which was not left.
        QTest::addColumn<int>("savedTime");
        QTest::addColumn<int>("savedDepth");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("asks");

        // Leaving the bottom-time box: the depth's saved value is 0.
        QTest::newRow("time changed, depth set") << 45 << 0 << "50"
                                                 << "60" << 1 << true;
        // The saved depth 0 differs from the 60 in its box, yet nothing is asked: a saved 0 must
        // not count as a change of that box.
        QTest::newRow("time unchanged") << 45 << 0 << "45"
                                        << "60" << 1 << false;
        // The question needs both figures, so a changed time alone is not enough while the depth
        // is 0.
        QTest::newRow("time changed, depth 0") << 45 << 0 << "50"
                                               << "0" << 1 << false;
        // Profile index 0 means that the dive has no profile to ask about.
        QTest::newRow("time changed, no profile") << 45 << 0 << "50"
                                                  << "60" << 0 << false;
        // The typed number is compared before rounding. Rounded, 45.4 would equal the saved 45 and
        // nothing would be asked.
        QTest::newRow("45.4 differs from 45") << 45 << 0 << "45.4"
                                              << "60" << 1 << true;
        // Leaving the depth box: the time's saved value is 0.
        QTest::newRow("depth changed, time set") << 0 << 60 << "45"
                                                 << "70" << 2 << true;
        QTest::newRow("depth changed, time 0") << 0 << 60 << "0"
                                               << "70" << 2 << false;
        QTest::newRow("depth unchanged") << 0 << 60 << "45"
                                         << "60" << 2 << false;
    }

    void profileQuestion()
    {
        QFETCH(int, savedTime);
        QFETCH(int, savedDepth);
        QFETCH(QString, time);
        QFETCH(QString, depth);
        QFETCH(int, profile);
        QFETCH(bool, asks);
        QCOMPARE(AsksProfileQuestion(qint16(savedTime), qint16(savedDepth), time, depth, qint16(profile)), asks);
    }

    void listMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("names");
        // Three outcomes: no value means nothing to do, -1 means a new name to append, and any
        // other number is the index of the matching entry.
        QTest::addColumn<std::optional<int>>("expected");

        const QStringList two{"Pool", "Reef"};
        QTest::newRow("empty text does nothing") << "" << 0 << two << std::optional<int>();
        QTest::newRow("typed existing name") << "Reef" << -1 << two << std::optional<int>(1);
        QTest::newRow("typed new name appends") << "Wreck" << -1 << two << std::optional<int>(-1);
        // Matching respects case here, unlike the offer made while typing, which takes "pa" for
        // Palancar Caves.
        QTest::newRow("other case is another name") << "pool" << -1 << two << std::optional<int>(-1);
        QTest::newRow("no trimming") << "Pool " << -1 << two << std::optional<int>(-1);
        // The search goes on after a match, so the later Pool at index 2 wins even though entry 0
        // was selected.
        QTest::newRow("last equal entry wins")
            << "Pool" << 0 << QStringList{"Pool", "Reef", "Pool"} << std::optional<int>(2);
        QTest::newRow("picked entry") << "Pool" << 0 << two << std::optional<int>(0);
    }

    void listMatch()
    {
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(QStringList, names);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(MatchListEntry(text, selected, names), expected);
    }

    void diveNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        // The dive shown now, which is also the result whenever the typed number leads to no dive.
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("shown");

        // The offset is taken off the typed number: 505 - 499 = 6.
        QTest::newRow("offset 499: 505 is index 6") << "505" << 499 << 3 << 10 << 6;
        // 499 - 499 = 0 would be record 0, which is not a dive, so the bar stays at 3.
        QTest::newRow("offset 499: 499 stays") << "499" << 499 << 3 << 10 << 3;
        // 510 - 499 = 11 is past the 10 dives, while 509 below gives 10 and is the last that
        // works.
        QTest::newRow("offset 499: 510 stays") << "510" << 499 << 3 << 10 << 3;
        QTest::newRow("offset 499: 509 is the last") << "509" << 499 << 3 << 10 << 10;
        // Dive numbers round half to even as well: 7.5 goes up to 8 and 6.5 down to 6.
        QTest::newRow("7.5 is 8") << "7.5" << 0 << 1 << 10 << 8;
        QTest::newRow("6.5 is 6") << "6.5" << 0 << 1 << 10 << 6;
        QTest::newRow("letters stay") << "abc" << 0 << 4 << 10 << 4;
        QTest::newRow("empty stays") << "" << 0 << 4 << 10 << 4;
        QTest::newRow("negative stays") << "-2" << 0 << 4 << 10 << 4;
        // With 40000 dives the index would exist, so only the limit of 32000 on the typed number
        // holds it back.
        QTest::newRow("above 32000 stays") << "32001" << 0 << 4 << 40000 << 4;
        QTest::newRow("above 32000 with offset stays") << "32500" << 30000 << 4 << 10 << 4;
        // 32000 itself is still allowed, and 32000 - 30000 = 2000 lies within the 2767 dives.
        QTest::newRow("number past 32767") << "32000" << 30000 << 4 << 2767 << 2000;
    }

    void diveNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, bar);
        QFETCH(int, total);
        QFETCH(int, shown);
        QCOMPARE(DiveIndexForText(text, offset, bar, total), shown);
    }
};

QTEST_APPLESS_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
