/*
 * Checks the CSV import from the splitting of rows up to the report on a whole file. The tests
 * feed bytes to ImportCsv() and then look both at the changed log and at the CsvImport it returns,
 * with its count, first new dive, report and error. The round trip takes its bytes from
 * CsvExportBytes(), which ties the import to the export. Other tables cover file dialects, units,
 * unreadable cells, refused files and dives already in the log. Throughout, a cell that cannot be
 * read costs only that cell and is named in the report, while a refused file leaves the log as it
 * was.
 */
#include "core/interchange/csvexport.h"
#include "core/interchange/csvimport.h"
#include "core/interchange/uddfwriter.h"
#include "core/logbook/entries.h"
#include "core/storage/logfiles.h"

#include "core/print/printfixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace pelorin;

// Needed so that UnitSystem can be a column of the data tables.
Q_DECLARE_METATYPE(pelorin::UnitSystem)

namespace {

// A log as a new diver has it, with one empty dive that an import may replace. The units are set
// last, so they hold whatever the default log brings.
AppState newDiver(UnitSystem units)
{
    AppState s;
    CreateDefaultLog(s);
    s.Units = units;
    return s;
}

// Texts a spreadsheet would run, quote or split, among plain ones.
const QStringList AwkwardTexts{QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"),
                               QStringLiteral("-5 m at the wall"),
                               QStringLiteral("+1 buddy"),
                               QStringLiteral("@home"),
                               QStringLiteral("\tindented"),
                               QStringLiteral("'quoted' already"),
                               QStringLiteral("'=a diver's own apostrophe"),
                               QStringLiteral("Turtle\r\nTwo rays, one \"big\""),
                               QString::fromUtf8("Zoë € café"),
                               QStringLiteral("plain")};

// Builds a log of n dives in the given units. The seed fixes the sequence, so a failing dive is
// the same on each run. The draws depend on their order, and adding one changes all the values
// after it.
AppState randomLog(UnitSystem units, int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    // bounded() leaves out its upper limit, so one is added to make high a possible value.
    const auto in = [&](int low, int high) { return qint16(rng.bounded(low, high + 1)); };
    const bool metric = units == UnitSystem::Metric;
    AppState s;
    s.Units = units;
    s.Locations = {{QStringLiteral("Pool"), {}, {}},
                   {QStringLiteral("=cmd|' /C calc'!A0"), {}, {}},
                   {QStringLiteral("Blue Hole; north"), {}, {}}};
    s.DiveTypes = {{QStringLiteral("Pleasure"), {}}, {QStringLiteral("Night"), {}}};
    s.Buddies = {{QStringLiteral("None"), {}}, {QStringLiteral("-Ann"), {}}, {QStringLiteral("Bo, Jr."), {}}};
    s.GearList = {{QStringLiteral("Standard"), {}}, {QStringLiteral("Dry suit"), {}}};
    for (int k = 1; k <= n; ++k) {
        DiveRecord d;
        // Days stop at 28, which each month has, so the date is real unless the month is cleared
        // below. Hours may be 24 and minutes 60, and the round trip has to carry those as well.
        d.AData = {in(1, 12), in(1, 28), in(1950, 2030), in(0, 24), in(0, 60), in(0, 24), in(0, 60)};
        if (k % 9 == 0)
            d.AData[Month] = 0; // a new entry's date: no calendar date
        for (int b = 0; b < BDataCount; ++b)
            d.BData[b] = in(metric ? -5 : -20, metric ? 300 : 3500);
        d.BData[Visibility] = in(0, 200);
        // The limits are the last indexes of the four lists above, with 3, 2, 3 and 2 entries. A
        // change to a list needs a change here.
        d.CData = {in(0, 2), in(0, 1), in(0, 2), in(0, 1)};
        for (auto &e : d.EData)
            e = in(0, 1);
        d.Rating = in(0, 2);
        // Each fourth dive has no comment. The others walk through the ten texts by k % 10, and
        // the first 18 dives already use each text at least once.
        d.Comments = k % 4 == 0 ? QString() : AwkwardTexts[k % AwkwardTexts.size()];
        s.Dives.append(d);
    }
    return s;
}

// value() gives an empty string for an index outside the list, where operator[] would stop the
// test run.
QString nameOf(const DiverLog &log, int slot, int index) { return ListNames(log, slot).value(index); }

} // namespace

class TestCsvImport : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<UnitSystem>("units");
        QTest::newRow("imperial") << UnitSystem::Imperial;
        QTest::newRow("metric") << UnitSystem::Metric;
    }
    // Export a log and import it into a new diver: field for field the same dives, a dive without
    // a calendar date without date and times.
    void roundTrip()
    {
        QFETCH(UnitSystem, units);
        const AppState log = randomLog(units, 80, units == UnitSystem::Metric ? 5 : 9);
        AppState back = newDiver(units);
        // The units of the receiving diver match those of the export, so no value is converted and
        // each must come back exactly.
        const CsvImport result = ImportCsv(back, units, CsvExportBytes(log));
        QVERIFY(!result.error);
        QCOMPARE(result.added, log.TotalDives());
        // On failure the report's own text is printed, which names the cells that were not read.
        QVERIFY2(result.report.leftOut().isEmpty(), qPrintable(result.report.text()));
        int undated = 0;
        for (int k = 1; k <= log.TotalDives(); ++k) {
            const DiveRecord &a = log.Dives[k];
            // The same k serves both logs because the first imported dive takes the place of the
            // new diver's empty one.
            const DiveRecord &b = back.Dives[k];
            const QByteArray where = "dive " + QByteArray::number(k);
            // What the import is expected to give: the seven date and time values as they were, or
            // all zeros for a dive without a real date.
            std::array<qint16, ADataCount> date = a.AData;
            if (!HasRealDate(a)) {
                date = {};
                ++undated;
            }
            QVERIFY2(b.AData == date, where);
            QVERIFY2(b.BData == a.BData, where);
            QVERIFY2(b.EData == a.EData, where);
            QCOMPARE(b.Rating, a.Rating);
            QCOMPARE(b.Comments, a.Comments);
            // Compared by name and not by index, as the new diver's lists may hold the same names
            // in another order.
            for (int slot = 0; slot < CDataCount; ++slot)
                QCOMPARE(nameOf(back, slot, b.CData[slot]), nameOf(log, slot, a.CData[slot]));
        }
        // Makes sure that the undated case came up at all. With 80 dives each ninth is undated,
        // which makes 8.
        QVERIFY(undated > 0);
        // This has to be the only note in the report, with the very number of undated dives
        // counted above.
        QCOMPARE(result.report.notes,
                 QStringList{QStringLiteral("Without a date, and so without times: %1 dives.").arg(undated)});
        QCOMPARE(result.firstAdded, 1); // in place of the new diver's empty dive
    }

    void dialects_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("site");
        // Rows whose file has no depth column expect 0.
        QTest::addColumn<int>("depth");    // of the first dive, in the diver's feet
        QTest::addColumn<QString>("date"); // yyyy-MM-dd
        QTest::addColumn<QString>("comments");

        QTest::newRow("comma, UTF-8") << QByteArray(
            "Date,Site,Max depth (ft),Notes\r\n2024-06-30,Zo\xc3\xab Reef,60,ok\r\n")
                                      << QString::fromUtf8("Zoë Reef") << 60 << "2024-06-30"
                                      << "ok";
        // 18,3 m is about 60.04 ft and is stored as 60. The empty Datum cell does not disturb the
        // Date column, and the last cell, b, has no header and must not end up in the comments.
        // The BOM stands in a literal of its own because the D of Datum is a hex digit.
        QTest::newRow("semicolon, BOM, decimal comma, metres")
            << QByteArray("\xef\xbb\xbf"
                          "Datum;Date;Location;Depth [m];Comments\n;30.06.2024;Caf\xc3\xa9;18,3;a;b\n")
            << QString::fromUtf8("Café") << 60 << "2024-06-30"
            << "a";
        // The bytes \xeb and \x80 do not form valid UTF-8 here, so the text must be read as
        // Windows-1252, where \x80 is the euro sign.
        QTest::newRow("tab, Windows-1252")
            << QByteArray("date\tsite\tdepth\tcomment\n2024-06-30\tZo\xeb\t45\tnice \x80\n") << QString::fromUtf8("Zoë")
            << 45 << "2024-06-30" << QString::fromUtf8("nice €");
        QTest::newRow("quoted separator and line break")
            << QByteArray("Date,Site,Depth,Comments\n2024-06-30,\"Bay, north\",30,\"line one\r\nline \"\"two\"\"\"\n")
            << "Bay, north" << 30 << "2024-06-30"
            << "line one\r\nline \"two\"";
        // 03/04/2024 is the fourth of March.
        QTest::newRow("slash date month first")
            << QByteArray("Date,Site\n03/04/2024,Pier\n") << "Pier" << 0 << "2024-03-04"
            << "";
        // The reverse of the export: '=Pier loses its apostrophe, and ''=x loses one of two. The
        // next row shows that an apostrophe stays if no formula character follows the apostrophes.
        QTest::newRow("apostrophe taken off once")
            << QByteArray("Date,Site,Comments\n2024-06-30,'=Pier,''=x\n") << "=Pier" << 0 << "2024-06-30"
            << "'=x";
        QTest::newRow("apostrophe before other text stays")
            << QByteArray("Date,Site,Comments\n2024-06-30,'tis,'''x\n") << "'tis" << 0 << "2024-06-30"
            << "'''x";
    }
    void dialects()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, site);
        QFETCH(int, depth);
        QFETCH(QString, date);
        QFETCH(QString, comments);
        AppState s = newDiver(UnitSystem::Imperial);
        // The receiving diver uses feet, so a depth column without a unit is taken as feet and one
        // marked [m] is converted.
        const CsvImport result = ImportCsv(s, UnitSystem::Imperial, bytes);
        QVERIFY2(!result.error, qPrintable(result.report.text()));
        QCOMPARE(result.added, 1);
        const DiveRecord &d = s.Dives[1];
        // The dive holds only an index. Going through it shows that the site was put in the list
        // and that the dive points at it.
        QCOMPARE(s.Locations[d.CData[LocationSlot]].Name, site);
        QCOMPARE(int(d.BData[MaxDepth]), depth);
        QCOMPARE(QDate(d.AData[Year], d.AData[Month], d.AData[Day]).toString(Qt::ISODate), date);
        QCOMPARE(d.Comments, comments);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        // A line break inside quotes belongs to the cell, and two trailing commas make two empty
        // cells. The final line break does not start another row.
        QTest::newRow("quoted, doubled quotes, line break")
            << "a,\"b,\"\"c\"\"\r\nd\",e\r\nf,,\r\n"
            << QList<QStringList>{{"a", "b,\"c\"\r\nd", "e"}, {"f", "", ""}};
        // A quote opens a quoted part only at the start of a cell. After a plain character it is
        // ordinary text.
        QTest::newRow("a quote inside a plain cell") << "a\"b,\"\"\n" << QList<QStringList>{{"a\"b", ""}};
        // Text after the closing quote is joined to the cell, so "a"b reads as ab.
        QTest::newRow("text after the closing quote") << "\"a\"b,c" << QList<QStringList>{{"ab", "c"}};
        QTest::newRow("an unclosed quote runs to the end") << "a,\"b\nc" << QList<QStringList>{{"a", "b\nc"}};
        // CsvRows reports the blank line. Leaving it out is up to the import, as
        // reportOfWhatWasLeftOut() shows.
        QTest::newRow("blank lines are rows of one empty cell")
            << "a;b\n\n1;2" << QList<QStringList>{{"a", "b"}, {""}, {"1", "2"}};
        QTest::newRow("doubled quotes at the start, an empty quoted cell") << "\"\"\"a\"\"\",\"\",\"\"\"\"\n"
                                                                           << QList<QStringList>{{"\"a\"", "", "\""}};
        QTest::newRow("quoted parts of every kind in one row")
            << "\"x\"\"y\",\"p\"q,z\"w\"\r\n\"a\"\"b\"" << QList<QStringList>{{"x\"y", "pq", "z\"w\""}, {"a\"b"}};
        // With tabs between the cells a comma is plain text.
        QTest::newRow("tab, a comma inside a cell") << "a\tb\tc,d\n" << QList<QStringList>{{"a", "b", "c,d"}};
    }
    // Cells by RFC 4180, the strings of one row reused for the next.
    void rows()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        CsvRows reader(text);
        QList<QStringList> read;
        QStringList row;
        // next() fills row and returns false when the text is used up. The list keeps what was
        // appended, so filling row again must not change the rows read before.
        while (reader.next(row))
            read.append(row);
        QCOMPARE(read, rows);
    }

    void values_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("slot"); // BData slot, or -1 for the rating
        QTest::addColumn<int>("stored");
        QTest::newRow("duration in minutes") << "Duration"
                                             << "45" << int(BottomTime) << 45;
        // Hours and minutes become minutes: 1:05 is 60 + 5 = 65.
        QTest::newRow("duration as h:mm") << "Bottom time"
                                          << "1:05" << int(BottomTime) << 65;
        // 20 °C is 20 × 9 / 5 + 32 = 68 °F.
        QTest::newRow("celsius into fahrenheit") << "Water temp (°C)"
                                                 << "20" << int(BottomTemp) << 68;
        QTest::newRow("lone temperature is the bottom's") << "Temperature"
                                                          << "75" << int(BottomTemp) << 75;
        // 200 bar is about 2900.8 psi, which rounds to 2901.
        QTest::newRow("bar into psi") << "Pressure start [bar]"
                                      << "200" << int(PressureIn) << 2901;
        // 5 kg is about 11.02 lb, stored as 11.
        QTest::newRow("kilograms into pounds") << "Weight (kg)"
                                               << "5" << int(Weight) << 11;
        QTest::newRow("rating word") << "Rating"
                                     << "Good" << -1 << int(RatingGood);
        // Stars are mapped onto three ratings: 4 is good, 3 average and 2 poor.
        QTest::newRow("rating of five stars, 3") << "Rating"
                                                 << "3" << -1 << int(RatingAverage);
        QTest::newRow("rating of five stars, 2") << "Rating"
                                                 << "2" << -1 << int(RatingPoor);
        QTest::newRow("rating of five stars, 4") << "Rating"
                                                 << "4" << -1 << int(RatingGood);
        QTest::newRow("a sign and a decimal comma") << "Weight"
                                                    << "+12,0" << int(Weight) << 12;
        QTest::newRow("below zero") << "Air temp"
                                    << "-3" << int(AirTemp) << -3;
        // Leading zeros do not count towards the size of the number.
        QTest::newRow("a long whole number") << "Visibility"
                                             << "0000000000040" << int(Visibility) << 40;
    }
    void values()
    {
        QFETCH(QString, column);
        QFETCH(QString, cell);
        QFETCH(int, slot);
        QFETCH(int, stored);
        AppState s = newDiver(UnitSystem::Imperial);
        const QByteArray bytes = (QStringLiteral("Date,") + column + QStringLiteral("\n2024-01-02,") + cell + u'\n')
                                     .toUtf8();
        const CsvImport result = ImportCsv(s, UnitSystem::Imperial, bytes);
        // The value alone would not show that some other cell was dropped, so the report must have
        // nothing left out as well.
        QVERIFY2(!result.error && result.report.leftOut().isEmpty(), qPrintable(result.report.text()));
        QCOMPARE(slot < 0 ? int(s.Dives[1].Rating) : int(s.Dives[1].BData[slot]), stored);
    }

    void unreadableCells_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("cell");
        // For minutes this rules out half-written decimals, exponents, hex, units inside the cell
        // and an h:mm whose minutes have one digit.
        for (const char *cell : {"1.2.3", "12.", ".5", "1:5", "-1:05", "1e3", "0x10", "12 m"})
            QTest::newRow(cell) << "Bottom time" << cell;
        for (const char *cell : {"9:5", "123:45", "09:05:3", "09:05:30:00", "9-05"})
            QTest::newRow(cell) << "Time in" << cell;
        // Near misses of the three forms the other tests do read: 2024-06-30, 30.06.2024 and
        // 06/30/2024.
        for (const char *cell : {"2024-6-300", "20240-06-30", "30.06.2024.", "1/2/202", "2024/06/30", "30-06-2024"})
            QTest::newRow(cell) << "Date" << cell;
        QTest::newRow("six stars") << "Rating"
                                   << "6";
        QTest::newRow("maybe") << "Boat"
                               << "maybe";
    }
    // A cell that is almost a number, a time or a date is left out and counted, not half read.
    void unreadableCells()
    {
        QFETCH(QString, column);
        QFETCH(QString, cell);
        AppState s = newDiver(UnitSystem::Imperial);
        // The Site column comes first so that the row still has something to add. The dive is
        // therefore expected even though its other cell is unreadable.
        const QByteArray bytes = (QStringLiteral("Site,") + column + QStringLiteral("\nPier,") + cell + u'\n').toUtf8();
        const CsvImport result = ImportCsv(s, UnitSystem::Imperial, bytes);
        QCOMPARE(result.added, 1);
        // The report keys what it left out by column name and cell text, as in "Boat given as
        // 'maybe'".
        QVERIFY2(result.report.leftOutCount(column + QStringLiteral(" given as '") + cell + u'\'') == 1,
                 qPrintable(result.report.text()));
    }

    // What cannot be read is left out of its dive and counted by kind; unknown columns are named.
    void reportOfWhatWasLeftOut()
    {
        AppState s = test::SmallLog();
        // The column is called Depth, but with a unit the import does not know it is left unread
        // as a whole, like Mood. The blank line makes no dive. 40000 is a number, but more than
        // the 16-bit field can hold.
        const QByteArray bytes = "Date,Visibility,Depth (fathoms),Mood,Time in\n"
                                 "2024-01-02,WOW,3,happy,9:05\n"
                                 "\n"
                                 "31.02.2024,WOW,3,,25:00\n"
                                 "2024-01-04,40000,3,,\n";
        const CsvImport result = ImportCsv(s, UnitSystem::Imperial, bytes);
        QVERIFY(!result.error);
        QCOMPARE(result.added, 3);
        // The small log has three dives, so the new ones are numbers 4 to 6.
        QCOMPARE(result.firstAdded, 4);
        QCOMPARE(s.TotalDives(), 6);
        QCOMPARE(result.report.leftOutCount("Visibility given as 'WOW'"), 2);
        QCOMPARE(result.report.leftOutCount("Date given as '31.02.2024'"), 1);
        QCOMPARE(result.report.leftOutCount("Visibility given as '40000'"), 1);
        // 9:05 with a one-digit hour is a valid time.
        QCOMPARE(s.Dives[4].AData[EntryMinute], qint16(5));
        // There is no 31 February, so this dive has no date, and without a date it gets no times
        // either.
        QCOMPARE(s.Dives[5].AData, (std::array<qint16, ADataCount>{}));
        const QString report = result.report.text();
        QVERIFY2(report.startsWith("3 dives were added.\n"), qPrintable(report));
        QVERIFY2(report.contains("\nWithout a date, and so without times: 1 dive.\n"), qPrintable(report));
        QVERIFY2(report.contains("\nColumns not read: Depth (fathoms), Mood."), qPrintable(report));
        // The same cell text in the same column is counted together, once for each dive it was
        // left out of.
        QVERIFY2(report.contains("\n  Visibility given as 'WOW': 2 dives\n"), qPrintable(report));
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "the file is empty";
        QTest::newRow("no known column") << QByteArray("a,b,c\n1,2,3\n") << "names no column";
        // The dive number is a column the export writes, but on its own it gives the import
        // nothing to add.
        QTest::newRow("only the dive number") << QByteArray("Dive\n1\n") << "names no column";
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        AppState s = test::SmallLog();
        // Only the DiverLog part is copied and compared.
        const DiverLog before = s;
        const CsvImport result = ImportCsv(s, UnitSystem::Imperial, bytes);
        QVERIFY(result.error);
        QVERIFY2(result.error->contains(reason), qPrintable(*result.error));
        QVERIFY(static_cast<DiverLog &>(s) == before);
        // The report of a refused file opens with the refusal and closes by saying that nothing
        // was added.
        QVERIFY(result.report.text().startsWith("The file cannot be imported: "));
        QVERIFY(result.report.text().endsWith("Nothing was added."));
    }

    // Texts the log files cannot hold are named by the dive's number, only those the file brought.
    void namesTextsTheFilesCannotHold()
    {
        AppState s = test::SmallLog();
        s.Dives[1].Comments = QString::fromUtf8("\xE2\x9C\x93 old"); // already there: not the import's
        const int locations = int(s.Locations.size());
        const QByteArray bytes = "Date,Site,Comments\n2024-06-30,\xC5\x8Ckuma,plain\n2024-07-01,Pier,\xE3\x81\x82\n";
        // The last argument is added to the dive's number in the report.
        const CsvImport result = ImportCsv(s, UnitSystem::Imperial, bytes, 10);
        QCOMPARE(result.added, 2);
        // The import adds dives 4 and 5. The second has the comment that cannot be stored and is
        // named 5 + 10 = 15. The new location follows those already in the list and is counted
        // from 1. The old comment of dive 1 is not named.
        QCOMPARE(result.report.unstorable,
                 (QStringList{"dive 15: comments", QStringLiteral("location %1: name").arg(locations + 1)}));
        QVERIFY2(result.report.text().contains("\n2 texts were saved with \"?\""), qPrintable(result.report.text()));
    }

    void alreadyInTheLog_data()
    {
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("added"); // by the second import
        QTest::addColumn<QStringList>("skipped");
        const QByteArray twoDives = "Date,Time in,Bottom time,Max depth,Site\n"
                                    "2024-06-30,09:05,45,60,Reef\n"
                                    "2024-06-30,14:00,40,60,Reef\n";
        const QStringList both{"2024-06-30 09:05", "2024-06-30 14:00"};
        QTest::newRow("the same file twice") << UnitSystem::Imperial << twoDives << twoDives << 0 << both;
        // A dive counts as held already if date, entry time and bottom time agree and the depth
        // differs by at most one unit. The site plays no part, so Wall does not make these new
        // dives.
        QTest::newRow("a depth one unit off, under another site name")
            << UnitSystem::Imperial << twoDives
            << QByteArray("Date,Time in,Bottom time,Max depth,Site\n2024-06-30,09:05,45,61,Wall\n"
                          "2024-06-30,14:00,40,59,Wall\n")
            << 0 << both;
        // 62 against 60 is too far apart, so the first dive is added. The second matches exactly
        // and is skipped.
        QTest::newRow("a depth two units off") << UnitSystem::Metric << twoDives
                                               << QByteArray("Date,Time in,Bottom time,Max depth\n"
                                                             "2024-06-30,09:05,45,62\n2024-06-30,14:00,40,60\n")
                                               << 1 << QStringList{"2024-06-30 14:00"};
        QTest::newRow("another bottom time")
            << UnitSystem::Imperial << twoDives
            << QByteArray("Date,Time in,Bottom time,Max depth\n2024-06-30,09:05,46,60\n") << 1 << QStringList{};
        // The comparison is made after conversion: 60 ft is about 18.3 m, stored as 18, the same
        // as the dive in the log.
        QTest::newRow("the depth in the file's own unit")
            << UnitSystem::Metric << QByteArray("Date,Time in,Bottom time,Max depth\n2024-06-30,09:05,45,18\n")
            << QByteArray("Date,Time in,Bottom time,Max depth (ft)\n2024-06-30,09:05,45,60\n") << 0
            << QStringList{"2024-06-30 09:05"};
        // A date alone reads as 00:00, which two pool dives of one day share: never the same dive.
        const QByteArray dateOnly = "Date,Bottom time,Max depth\n2024-06-30,30,10\n2024-06-30,30,10\n";
        QTest::newRow("date-only rows") << UnitSystem::Imperial << dateOnly << dateOnly << 2 << QStringList{};
        const QByteArray emptyTime = "Date,Time in,Bottom time,Max depth\n2024-06-30,,30,10\n";
        // An empty time cell counts like a missing time column, so the row is added again and not
        // skipped.
        QTest::newRow("an empty time") << UnitSystem::Imperial << emptyTime << emptyTime << 1 << QStringList{};
        // The first import only puts an unrelated dive in the log. The second file then repeats
        // its own row, which must be checked against the dives just added too.
        QTest::newRow("twice in the file itself")
            << UnitSystem::Imperial << QByteArray("Date,Time in\n2020-01-01,08:00\n")
            << QByteArray("Date,Time in,Bottom time\n2024-06-30,09:05,45\n2024-06-30,09:05,45\n") << 1
            << QStringList{"2024-06-30 09:05"};
    }
    // A dive the log holds already is skipped and listed, and adds no list entry of its own.
    void alreadyInTheLog()
    {
        QFETCH(UnitSystem, units);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, added);
        QFETCH(QStringList, skipped);
        AppState s = newDiver(units);
        const CsvImport once = ImportCsv(s, units, first);
        QVERIFY(!once.error);
        // Counted after the first import, when the new diver's empty dive has been replaced.
        // Whatever the second import adds therefore goes at the end.
        const int dives = s.TotalDives();
        const qsizetype sites = s.Locations.size();
        const CsvImport again = ImportCsv(s, units, second);
        QVERIFY(!again.error);
        QCOMPARE(again.added, added);
        QCOMPARE(again.report.duplicates, skipped);
        QCOMPARE(s.TotalDives(), dives + added);
        // 0 stands for no dive added, since dives are numbered from 1.
        QCOMPARE(again.firstAdded, added > 0 ? dives + 1 : 0);
        if (added == 0) {
            // A site named only by skipped dives, such as Wall, must not be left behind in the
            // list.
            QCOMPARE(s.Locations.size(), sites);
            QVERIFY2(again.report.text().startsWith(QStringLiteral("0 dives were added.\n"))
                         && again.report.text().endsWith(QStringLiteral("skipped:\n  ") + skipped.join("\n  ")),
                     qPrintable(again.report.text()));
        }
    }

    // A header alone adds nothing and keeps a new diver's empty dive.
    void headerOnly()
    {
        AppState s = newDiver(UnitSystem::Metric);
        // A state without dives exports the header line alone. That header names known columns, so
        // the file is accepted and not refused.
        const CsvImport result = ImportCsv(s, UnitSystem::Metric, CsvExportBytes(AppState{}));
        QVERIFY(!result.error);
        QCOMPARE(result.added, 0);
        // The empty dive is replaced only when an imported dive can take its place, so the log
        // still has one.
        QCOMPARE(s.TotalDives(), 1);
        QCOMPARE(result.report.text(), QStringLiteral("0 dives were added."));
    }
};

QTEST_GUILESS_MAIN(TestCsvImport)
#include "tst_csvimport.moc"
