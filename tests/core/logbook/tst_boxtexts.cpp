/*
 * Checks what the logbook shows after a date or time box is left, how measurements read, which
 * list name is offered while typing, and what a duplicated dive takes over. The date and name
 * tests are table driven: Qt Test runs the slot once for each row that its _data slot added, and
 * QFETCH picks up the columns. The other tests state their cases directly, and the duplicate tests
 * build an AppState by hand in which record 0 is not a dive.
 */
#include "core/logbook/boxtexts.h"
#include "core/logbook/duplicate.h"
#include "core/logbook/listoffer.h"

#include <QTest>

using namespace pelorin;

class TestBoxTexts : public QObject {
    Q_OBJECT

private slots:
    void leavingDateOrTimeBox_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("previous");
        // The value stored before the edit. A refusal puts it back in the box, so 9 returns as
        // "9".
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal"); // empty: stored

        QTest::newRow("hour 25") << int(EntryHour) << "25" << 0 << 9 << "9"
                                 << "Entry hour 25 was not stored: at most 24.";
        // The value put back is formatted for its field, so 5 returns as "05" in a minute box
        // while hour 9 above returns without a zero.
        QTest::newRow("minute 70 keeps padded 05") << int(ExitMinute) << "70" << 0 << 5 << "05"
                                                   << "Exit minute 70 was not stored: at most 60.";
        QTest::newRow("month 13") << int(Month) << "13" << 0 << 4 << "4"
                                  << "Month 13 was not stored: from 1 to 12.";
        QTest::newRow("year 150") << int(Year) << "150" << 0 << 1999 << "1999"
                                  << "Year 150 was not stored: from 1900 to 2100.";
        // An empty box takes the previous dive's value, here 0. That 0 is below 1, so the message
        // names the 0 and not the empty text.
        QTest::newRow("empty on dive 1 names the 0 it read") << int(Day) << "" << 0 << 0 << "0"
                                                             << "Day 0 was not stored: from 1 to 31.";
        // 9e9 does not fit 16 bits, so there is no stored form to name and the message quotes the
        // typed text.
        QTest::newRow("9e9 named as typed") << int(Day) << "9e9" << 0 << 12 << "12"
                                            << "Day 9e9 was not stored: from 1 to 31.";
        // On success the text comes from the typed value and not from the kept one: 7 gives "07",
        // not "30".
        QTest::newRow("accepted 7 shows 07") << int(EntryMinute) << "7" << 0 << 30 << "07"
                                             << "";
        QTest::newRow("accepted 97 shows 1997") << int(Year) << "97" << 0 << 0 << "1997"
                                                << "";
    }

    void leavingDateOrTimeBox()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(int, previous);
        QFETCH(int, kept);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);

        const DateTimeLeave left = LeaveDateTimeBox(field, typed, qint16(previous), qint16(kept));
        QCOMPARE(left.text, shown);
        QCOMPARE(left.refusal, refusal);
        // The refusal column does two jobs: an empty one also demands that a value came back, and
        // a filled one that none did.
        QCOMPARE(left.value.has_value(), refusal.isEmpty());
    }

    void measurementTexts()
    {
        // Visibility 0 reads as an empty box, while pressure 0 below is a real figure and stays
        // "0".
        QCOMPARE(MeasurementText(Visibility, 0), QString());
        QCOMPARE(MeasurementText(Visibility, 30), QStringLiteral("30"));
        QCOMPARE(MeasurementText(PressureIn, 0), QStringLiteral("0"));
        QCOMPARE(MeasurementText(PressureIn, -12), QStringLiteral("-12"));
    }

    void offeredName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offered");

        // Pool, Palancar Caves, Maria, Mar del Plata, pool deep
        QTest::newRow("prefix, other case") << "pa" << 1;
        // "Mar" begins both Maria (2) and Mar del Plata (3), and the lower index wins.
        QTest::newRow("first in list order") << "Mar" << 2;
        QTest::newRow("name typed in full offers nothing") << "Maria" << -1;
        // "pool" also begins "pool deep" at index 4, yet a full match with Pool, whatever its
        // case, ends the search for an offer.
        QTest::newRow("other case in full stands as typed") << "pool" << -1;
        QTest::newRow("contains is no offer") << "ancar" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void offeredName()
    {
        QFETCH(QString, typed);
        QFETCH(int, offered);
        const QList<QString> names{QStringLiteral("Pool"), QStringLiteral("Palancar Caves"), QStringLiteral("Maria"),
                                   QStringLiteral("Mar del Plata"), QStringLiteral("pool deep")};
        QCOMPARE(OfferedListName(typed, names), offered);
    }

    void duplicateTakesTheDaysFields()
    {
        AppState state;
        state.Dives = {DiveRecord{}, DiveRecord{}};
        DiveRecord &first = state.Dives[1];
        first.AData = {5, 9, 2001, 9, 5, 10, 2};
        first.BData = {3000, 500, 80, 45, 60, 12, 70, 72, 68, 40};
        first.CData = {2, 1, 3, 1};
        first.EData = {0, 1, 1, 0, 1, 0, 0, 1};
        first.Rating = RatingGood;
        first.Comments = QStringLiteral("Morning dive");
        first.ProfileIndex = 1;

        const DiveRecord original = first; // the append below may move the dives
        QVERIFY(DuplicateDive(state, 1));
        QCOMPARE(state.TotalDives(), 2);
        QCOMPARE(state.CurrentDive, qint16(2));
        const DiveRecord &d = state.Dives[2];
        // The first three values stay and the four after them go back to 0.
        const std::array<qint16, ADataCount> date{5, 9, 2001, 0, 0, 0, 0};
        QCOMPARE(d.AData, date);
        // Only the values at index 2 (80) and 5 (12) carry over. The other eight were not 0 in the
        // original, so a field copied by mistake would show here.
        const std::array<qint16, BDataCount> kept{0, 0, 80, 0, 0, 12, 0, 0, 0, 0};
        QCOMPARE(d.BData, kept);
        QCOMPARE(d.CData, original.CData);
        QCOMPARE(d.EData, original.EData);
        QCOMPARE(d.Rating, qint16(RatingPoor));
        QCOMPARE(d.Comments, QString());
        // The copy must not point at profile 1, which belongs to the original dive.
        QCOMPARE(d.ProfileIndex, qint16(0));
    }

    void duplicateRefusesAFullLog()
    {
        AppState state;
        // 32,767 is the largest qint16, the type of CurrentDive, so one more dive could not be
        // numbered.
        state.Dives.resize(32768); // record 0 and 32,767 dives
        state.CurrentDive = 1;
        QVERIFY(!DuplicateDive(state, 1));
        QCOMPARE(state.TotalDives(), 32767);
        QCOMPARE(state.CurrentDive, qint16(1));
    }
};

QTEST_GUILESS_MAIN(TestBoxTexts)
#include "tst_boxtexts.moc"
