/*
 * Checks how a log is written as CSV: single cells through CsvField(), a whole file byte by byte,
 * and the header in metric units. Cells are quoted when they hold a comma, a quote or a line
 * break. A cell that begins like a formula gets an apostrophe in front, and the import takes
 * exactly one such apostrophe off again. The two sides therefore have to be changed together.
 */
#include "core/interchange/csvexport.h"

#include "core/print/printfixture.h"

#include <QTest>

using namespace pelorin;

class TestCsvExport : public QObject {
    Q_OBJECT

private slots:
    void quoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "Blue Hole"
                               << "Blue Hole";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "Bay, north"
                               << "\"Bay, north\"";
        QTest::newRow("quote") << "the \"Arch\""
                               << "\"the \"\"Arch\"\"\"";
        QTest::newRow("line break") << "Turtle\r\nRays"
                                    << "\"Turtle\r\nRays\"";
        QTest::newRow("lone LF") << "a\nb"
                                 << "\"a\nb\"";
        QTest::newRow("blanks stay bare") << " a b "
                                          << " a b ";
        // A spreadsheet runs a cell that starts like a formula: the apostrophe keeps it text.
        QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                                 << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+1 buddy"
                              << "'+1 buddy";
        QTest::newRow("minus") << "-5 m wall"
                               << "'-5 m wall";
        QTest::newRow("at") << "@home"
                            << "'@home";
        QTest::newRow("tab") << "\tx"
                             << "'\tx";
        // A CR is both a risky first character and a line break, so it gets the apostrophe and the
        // quotes. The tab above gets the apostrophe alone.
        QTest::newRow("CR") << "\rx"
                            << "\"'\rx\"";
        QTest::newRow("formula with a comma") << "=A1,B"
                                              << "\"'=A1,B\"";
        QTest::newRow("inner equals stays") << "a=b"
                                            << "a=b";
        QTest::newRow("apostrophe alone stays") << "'tis"
                                                << "'tis";
        // Else the import, taking off the one apostrophe, would give "=x" back.
        QTest::newRow("apostrophe before a formula") << "'=x"
                                                     << "''=x";
        QTest::newRow("apostrophes before a minus") << "''-5"
                                                    << "'''-5";
    }
    void quoting()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(CsvField(text), cell);
        // NeedsCsvQuoting() must be true for each text that CsvField() alters, including one like
        // "+1 buddy", which gains an apostrophe but no quotes.
        QCOMPARE(NeedsCsvQuoting(text), cell != text);
    }

    void wholeFile()
    {
        AppState s = test::SmallLog();
        // The offset makes the first column run from 11 to 13 for dives 1 to 3.
        s.NumberOffset = 10;
        // Month 0 is no calendar date, so dive 12 must come out with an empty date and empty
        // times, too.
        s.Dives[2].AData[Month] = 0; // a new entry's date
        s.Locations[1].Name = QStringLiteral("Wreck Bay, \"Zenobia\"");
        s.Buddies[0].Name = QString::fromUtf8("Zoë");
        // The literals are split after \xb0 because the F that follows would be read as another
        // hex digit. The -2 in the first row has no apostrophe: number columns are written bare,
        // unlike text that starts with a minus.
        const QByteArray expected =
            "Dive,Date,Time in,Time out,Pressure in (PSI),Pressure out (PSI),Tank size (cu ft),Bottom time (min),"
            "Maximum depth (ft),Weight (lb),Air temperature (\xc2\xb0"
            "F),Surface temperature (\xc2\xb0"
            "F),"
            "Bottom temperature (\xc2\xb0"
            "F),Visibility (ft),Location,Dive type,Buddy,Gear,Freshwater,Saltwater,Boat,"
            "Shore,Waves,Current,Surge,Surf,Rating,Comments\r\n"
            "11,1998-07-04,09:05,09:50,3000,500,80,30,10,12,10,-2,8,60,\"Wreck Bay, \"\"Zenobia\"\"\",Night,Bob,Dry suit,"
            "0,0,1,0,0,0,1,0,good,\"Turtle\r\nTwo rays\"\r\n"
            "12,,,,2900,700,80,40,15,12,20,19,17,80,Blue Hole,Reef,Zo\xc3\xab,Warm,0,0,0,0,0,0,0,0,average,\r\n"
            "13,1999-12-31,10:30,11:15,3100,300,63,50,20,10,25,24,22,100,Blue Hole,Reef,Zo\xc3\xab,Warm,1,0,0,0,0,0,0,0,,\r\n";
        QCOMPARE(CsvExportBytes(s), expected);
    }

    void metricHeader()
    {
        // The units in the header come from the argument alone, so no log is needed here.
        const QStringList h = CsvHeader(UnitSystem::Metric);
        QVERIFY(h.contains(QStringLiteral("Pressure in (bar)")));
        QVERIFY(h.contains(QStringLiteral("Tank size (l)")));
        QVERIFY(h.contains(QStringLiteral("Visibility (m)")));
        QVERIFY(h.contains(QString::fromUtf8("Air temperature (°C)")));
    }
};

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
