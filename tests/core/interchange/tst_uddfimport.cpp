// Files from other programs: odd values, what has no field, dives already in the log, the report,
// and files written to hurt. Each fixture is written here, one shape each.

#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/logbook/entries.h"
#include "core/storage/logfiles.h"
#include "core/units/units.h"

#include "core/print/printfixture.h"
#include "uddftestsupport.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QTest>

using namespace pelorin;

// Lets QTest carry a UnitSystem in a data column, since addColumn and QFETCH go through the
// meta-type system. It has to stand at global scope and before the first addColumn<UnitSystem>.
Q_DECLARE_METATYPE(pelorin::UnitSystem)

namespace {

// A file of the given dives (each the inside of a <dive>), with `head` before the profile data.
QByteArray uddf(const QByteArrayList &dives, const QByteArray &head = {})
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\">\n"
                     + head + "<profiledata><repetitiongroup id=\"g\">\n";
    int n = 0;
    // Dives get the ids d1, d2 and so on in list order. A fixture can rely on that from outside
    // the dive, as the trip's link to "d1" in markedLinesForWhatHasNoField does.
    for (const QByteArray &d : dives)
        out += "<dive id=\"d" + QByteArray::number(++n) + "\">" + d + "</dive>\n";
    return out + "</repetitiongroup></profiledata></uddf>\n";
}

// `rest` lands beside informationbeforedive, not inside it, so it must be whole elements such as
// what after() returns. A dive that needs links or a dive number in the same element writes its
// informationbeforedive out by hand.
QByteArray dated(const QByteArray &when, const QByteArray &rest = {})
{
    return "<informationbeforedive><datetime>" + when + "</datetime></informationbeforedive>" + rest;
}

QByteArray after(const QByteArray &inside) { return "<informationafterdive>" + inside + "</informationafterdive>"; }

using test::DefaultLog;
using test::ReadUddfBytes;

// For tests in which the file must be readable. The function returns a value, so QVERIFY cannot be
// used here; qFatal ends the whole test program and prints the reader's message. A test that
// expects a refusal has to call ReadUddfBytes itself, as hostile() does.
UddfFile readOk(const QByteArray &bytes)
{
    auto read = ReadUddfBytes(bytes);
    if (auto *e = std::get_if<UddfError>(&read))
        qFatal("refused: %s", qPrintable(e->message()));
    return std::get<UddfFile>(read);
}

// Imports with the log's own units. reportLines() calls ImportUddf directly because it names the
// units itself.
UddfImport importInto(AppState &log, const QByteArray &bytes) { return ImportUddf(log, log.Units, readOk(bytes)); }

// The profile's points 1.. up to the first time 0.
QList<std::pair<int, int>> points(const ProfileRecord &p)
{
    QList<std::pair<int, int>> out;
    // Entry 0 is passed over and a time of 0 ends the list, so a profile that fills its array is
    // stopped by ProfileEntries instead.
    for (int i = 1; i < ProfileEntries && p.Times[i] != 0; ++i)
        out.append({p.Times[i], p.Depths[i]});
    return out;
}

} // namespace

// QTest runs each private slot as a test, and a slot named like another with _data added supplies
// its rows. Each test, and each row, builds its own AppState, so none depends on the order they
// run in. Because the class with Q_OBJECT lives in a .cpp file, the .moc include at the end is
// needed for it to link.
class TestUddfImport : public QObject {
    Q_OBJECT

private slots:
    // A value with a unit is read in it; anything else unreadable leaves that value out, the dive
    // still comes in and the report names the value.
    void oddValues_data()
    {
        // `slot` is the index into the dive's BData and `stored` the whole number expected there,
        // in the units of the row's log. A value that was left out is expected to be stored as 0.
        QTest::addColumn<QByteArray>("dive");
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("leftOut"); // empty: nothing left out
        const auto imperial = UnitSystem::Imperial;
        const auto metric = UnitSystem::Metric;
        // The number is already in the log's unit, so it must come out as the same 40. Read as a
        // bare number it would be metres, and 40 m is about 131 ft.
        QTest::newRow("visibility in ft")
            << after("<visibility>40 ft</visibility>") << imperial << int(Visibility) << 40 << "";
        QTest::newRow("visibility in pieds")
            << after("<visibility>30 pieds</visibility>") << imperial << int(Visibility) << 30 << "";
        // The unit is matched whatever its case, and the value is converted for a metric log: 33
        // ft is 10.06 m, stored as 10.
        QTest::newRow("visibility in FEET to metres")
            << after("<visibility>33 FEET</visibility>") << metric << int(Visibility) << 10 << "";
        QTest::newRow("visibility in mètres")
            << after("<visibility>12 mètres</visibility>") << metric << int(Visibility) << 12 << "";
        QTest::newRow("visibility WOW") << after("<visibility>WOW</visibility>") << imperial << int(Visibility) << 0
                                        << "visibility given as 'WOW'";
        // An element that is present but empty is reported, while one that is absent is not: the
        // other rows give no visibility at all and expect nothing about it in the report.
        QTest::newRow("visibility empty")
            << after("<visibility/>") << imperial << int(Visibility) << 0 << "visibility given empty";
        // The comma is taken as a decimal separator or at least does no harm: the depth is kept
        // and nothing is reported. A whole number of metres is stored, here 18 for 18.5.
        QTest::newRow("depth with a comma")
            << after("<greatestdepth>18,5</greatestdepth>") << metric << int(MaxDepth) << 18 << "";
        QTest::newRow("depth not a number") << after("<greatestdepth>deep</greatestdepth>") << metric << int(MaxDepth)
                                            << 0 << "greatest depth given as 'deep'";
        // A bare depth is in metres, so for an imperial log 20000 becomes about 65,600 ft, past
        // the 32,767 that a qint16 field can hold. The row needs the imperial log, because 20000
        // itself would still fit.
        QTest::newRow("depth too large to hold") << after("<greatestdepth>20000</greatestdepth>") << imperial
                                                 << int(MaxDepth) << 0 << "greatest depth too large to hold";
        QTest::newRow("temperature in °C")
            << after("<lowesttemperature>21 °C</lowesttemperature>") << metric << int(BottomTemp) << 21 << "";
        // The unit may follow the number without a space.
        QTest::newRow("temperature in F")
            << after("<lowesttemperature>75F</lowesttemperature>") << imperial << int(BottomTemp) << 75 << "";
        // 294.15 K less 273.15 is 21 °C.
        QTest::newRow("temperature in kelvin")
            << after("<lowesttemperature>294.15 K</lowesttemperature>") << metric << int(BottomTemp) << 21 << "";
        // Without a unit the number is in kelvin, where nothing below 0 exists, so it must not be
        // taken for -5 °C.
        QTest::newRow("temperature below absolute zero") << after("<lowesttemperature>-5</lowesttemperature>") << metric
                                                         << int(BottomTemp) << 0 << "lowest temperature given as '-5'";
        // Tank data sits directly in the dive, so after() is not used here. The QByteArray must be
        // spelled out, because QTest stores a plain string literal as a QString, which does not
        // match the column's type.
        QTest::newRow("pressure in bar") << QByteArray(
            "<tankdata><tankpressurebegin>200 bar</tankpressurebegin></tankdata>")
                                         << metric << int(PressureIn) << 200 << "";
        QTest::newRow("pressure in psi") << QByteArray(
            "<tankdata><tankpressurebegin>3000 PSI</tankpressurebegin></tankdata>")
                                         << imperial << int(PressureIn) << 3000 << "";
        // A known unit of the wrong kind makes the value unreadable. Dropping the "ft" and storing
        // 3000 would invent a pressure.
        QTest::newRow("pressure in ft") << QByteArray(
            "<tankdata><tankpressurebegin>3000 ft</tankpressurebegin></tankdata>")
                                        << imperial << int(PressureIn) << 0 << "start pressure given as '3000 ft'";
        // 1e308 is a valid finite double, so parsing alone does not reject it. It has to be caught
        // before it is turned into a whole number, since converting a double that does not fit is
        // undefined in C++.
        QTest::newRow("dive time far past any dive") << after("<diveduration>1e308</diveduration>") << metric
                                                     << int(BottomTime) << 0 << "dive time given as '1e308'";
        // Number parsers commonly accept "inf", which is why it is tested apart from ordinary
        // words.
        QTest::newRow("dive time not finite") << after("<diveduration>inf</diveduration>") << metric << int(BottomTime)
                                              << 0 << "dive time given as 'inf'";
    }
    void oddValues()
    {
        QFETCH(QByteArray, dive);
        QFETCH(UnitSystem, units);
        QFETCH(int, slot);
        QFETCH(int, stored);
        QFETCH(QString, leftOut);
        AppState log = DefaultLog(units);
        const UddfImport result = importInto(log, uddf({dated("2024-06-30T09:05:00", dive)}));
        QVERIFY(!result.error);
        QCOMPARE(result.added, 1);
        // Dives are counted from 1, so the first dive imported into a default log is Dives[1]. The
        // cast to int is there because QCOMPARE wants both sides of one type.
        QCOMPARE(int(log.Dives[1].BData[slot]), stored);
        if (leftOut.isEmpty()) {
            QVERIFY2(result.report.leftOut().isEmpty(), qPrintable(result.report.text()));
        } else {
            // The whole list is compared, so a second, unexpected entry fails the row too. The
            // extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            QCOMPARE(result.report.leftOut(), (QList<ImportCount>{{leftOut, 1}}));
        }
    }

    // A rating of 0, an empty one or one past 10 is no rating: poor, and counted.
    void oddRatings_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("0") << QByteArray("<ratingvalue>0</ratingvalue>") << "rating given as '0'";
        QTest::newRow("empty") << QByteArray("<ratingvalue/>") << "rating given empty";
        // Found by the fuzzer once: a rating far past any whole number.
        QTest::newRow("1e109") << QByteArray("<ratingvalue>1e109</ratingvalue>") << "rating given as '1e109'";
    }
    void oddRatings()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, leftOut);
        AppState log = DefaultLog(UnitSystem::Metric);
        // Two dives with the same odd rating, three hours apart so that the second is not taken
        // for a duplicate. Their equal messages must come out as one entry with a count of 2, not
        // as two entries.
        const UddfImport result = importInto(
            log, uddf({dated("2024-06-30T09:05:00", after("<rating>" + value + "</rating>")),
                       dated("2024-06-30T12:00:00", after("<rating>" + value + "</rating>"))}));
        QCOMPARE(result.added, 2);
        QCOMPARE(log.Dives[1].Rating, qint16(RatingPoor));
        QCOMPARE(result.report.leftOut(), (QList<ImportCount>{{leftOut, 2}}));
        QVERIFY(result.report.text().contains(QStringLiteral("  %1: 2 dives").arg(leftOut)));
    }

    // A waypoint whose time or depth is no number is dropped, not the dive and not the profile.
    void unreadableWaypointIsDropped()
    {
        AppState log = DefaultLog(UnitSystem::Metric);
        // The second waypoint has a good depth with an impossible time, the third a good time with
        // an unreadable depth. The first and last are sound and must survive on either side of
        // them.
        const QByteArray samples = "<samples>"
                                   "<waypoint><divetime>60</divetime><depth>10</depth></waypoint>"
                                   "<waypoint><divetime>1e308</divetime><depth>30</depth></waypoint>"
                                   "<waypoint><divetime>180</divetime><depth>x</depth></waypoint>"
                                   "<waypoint><divetime>240</divetime><depth>12</depth></waypoint></samples>";
        const UddfImport result = importInto(log, uddf({dated("2024-06-30T09:05:00", samples)}));
        QCOMPARE(result.added, 1);
        // 60 s and 240 s become minutes 1 and 4. The gap stays: no point is made up for minutes 2
        // and 3.
        QCOMPARE(points(log.Profiles[log.Dives[1].ProfileIndex]), (QList<std::pair<int, int>>{{1, 10}, {4, 12}}));
        // The file gives no greatest depth, so it comes from the profile. It is 12 and not 30,
        // because the waypoint at 30 m was dropped and must not count here either.
        QCOMPARE(log.Dives[1].BData[MaxDepth], qint16(12));
        // The count is of dives, not of values: two waypoints were unreadable, but both belong to
        // one dive.
        QCOMPARE(result.report.leftOutCount(QStringLiteral("waypoint values that are not numbers")), 1);
    }

    // The water temperature and the tank pressures that only the waypoints give.
    void valuesFromTheWaypoints_data()
    {
        // `tank` holds the tankdata elements put before the samples. Their order matters, since it
        // decides which tank's readings are used.
        QTest::addColumn<QByteArray>("tank");
        QTest::addColumn<QByteArray>("refs"); // the ref attributes of the three readings of each waypoint
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // Readings per waypoint: tank A 0 (not yet on), 200, 150, 50 bar; tank B 100 bar throughout.
        QTest::newRow("no refs") << QByteArray() << QByteArray() << 200 << 50;
        // Tank B comes first among the tankdata, so its readings are used even though each
        // waypoint lists A's before B's. B stays at 1e7 Pa, which gives 100 bar for both start and
        // end.
        QTest::newRow("refs to the first tankdata")
            << QByteArray("<tankdata id=\"B\"/><tankdata id=\"A\"/>") << QByteArray("AB") << 100 << 100;
        // With no tankdata to choose by, the tank whose reading appears first is used, here A. Its
        // reading of 0 is passed over, so the start is 200 and not 0.
        QTest::newRow("refs without tankdata: the first read") << QByteArray() << QByteArray("AB") << 200 << 50;
    }
    void valuesFromTheWaypoints()
    {
        QFETCH(QByteArray, tank);
        QFETCH(QByteArray, refs);
        QFETCH(int, in);
        QFETCH(int, out);
        // In bar; the loop multiplies by 1e5 to write pascals.
        const double a[] = {0, 200, 150, 50};
        QByteArray samples = "<samples>";
        for (int i = 0; i < 4; ++i) {
            // The first letter of `refs` belongs to tank A's reading and the second to tank B's.
            // With no letters the ref attribute is left off, and B's reading is not written at
            // all.
            const QByteArray refA = refs.isEmpty() ? QByteArray() : " ref=\"" + refs.left(1) + "\"";
            const QByteArray refB = refs.isEmpty() ? QByteArray() : " ref=\"" + refs.mid(1, 1) + "\"";
            // One waypoint a minute, 5 m deeper each time. The temperature falls by 2 K a step
            // from 300.15, so the lowest, 294.15, is in the last one.
            samples += "<waypoint><divetime>" + QByteArray::number(i * 60) + "</divetime><depth>"
                       + QByteArray::number(i * 5) + "</depth><temperature>" + QByteArray::number(300.15 - i * 2)
                       + "</temperature>" + "<tankpressure" + refA + ">" + QByteArray::number(a[i] * 1e5)
                       + "</tankpressure>";
            if (!refs.isEmpty())
                samples += "<tankpressure" + refB + ">1e7</tankpressure>";
            samples += "</waypoint>";
        }
        samples += "</samples>";
        AppState log = DefaultLog(UnitSystem::Metric);
        const UddfImport result = importInto(log, uddf({dated("2024-06-30T09:05:00", tank + samples)}));
        QCOMPARE(result.added, 1);
        const DiveRecord &d = log.Dives[1];
        QCOMPARE(d.BData[BottomTemp], qint16(21)); // the lowest reading, 294.15 K
        QCOMPARE(int(d.BData[PressureIn]), in);
        QCOMPARE(int(d.BData[PressureOut]), out);
        // The same line also counts dives for which no temperature was found, and it is written
        // even when that number is 0.
        QVERIFY2(result.report.text().contains("Water temperature: taken from the profile's lowest reading for 1 dive; "
                                               "0 dives left without."),
                 qPrintable(result.report.text()));
    }

    // The deepest point of the first half minute is kept at minute 1.
    void deepestPointInTheFirstHalfMinute()
    {
        // The points are seconds and metres. 20 s would round to minute 0, which has no entry of
        // its own, so its 63.2 m competes with the 62 m at minute 1 and wins as the deeper.
        // Without this the profile would lose the dive's deepest point.
        const auto p = ResampleProfile({{0, 0}, {20, 63.2}, {60, 62}, {120, 30}, {180, 0}}, UnitSystem::Metric);
        QVERIFY(p);
        QCOMPARE(p->minutes, (QList<qint16>{1, 2, 3}));
        QCOMPARE(p->depths, (QList<qint16>{63, 30, 0}));
        // At the surface, minute 0 is only the profile's origin.
        const auto surface = ResampleProfile({{0, 0}, {120, 10}}, UnitSystem::Metric);
        QCOMPARE(surface->minutes, QList<qint16>{2});
    }

    // No site, or one known only by its coordinates: "Unknown site", added once; the coordinates go
    // into the location's notes. A dive without a buddy names "None".
    void unknownSiteAndNoBuddy()
    {
        // Site "c" has coordinates but no name; "n" has a name, a location text and coordinates.
        // The first dive below links to neither.
        const QByteArray sites =
            "<divesite>"
            "<site id=\"c\"><geography><latitude>17.312344</latitude><longitude>-87.0123449</longitude></geography></site>"
            "<site id=\"n\"><name>Arch</name><geography><location>Red Sea</location><latitude>1.5</latitude><longitude>2</longitude></geography></site>"
            "</divesite>";
        // This log already holds three dives, so the imported ones are dives 4 to 6.
        AppState log = test::SmallLog(); // no "None" among its buddies
        const UddfImport result = importInto(
            log,
            uddf(
                {dated("2024-06-30T09:05:00"),
                 "<informationbeforedive><link ref=\"c\"/><datetime>2024-06-30T11:00:00</datetime></informationbeforedive>",
                 "<informationbeforedive><link ref=\"n\"/><datetime>2024-06-30T14:00:00</datetime></informationbeforedive>"},
                sites));
        QCOMPARE(result.added, 3);
        // New entries go after the existing ones, so indices that older dives hold stay valid. One
        // "Unknown site" serves both the dive without a site and the one linked to "c".
        QCOMPARE(ListNames(log, LocationSlot), (QList<QString>{"Blue Hole", "Wreck Bay", "Unknown site", "Arch"}));
        // The entry was first needed by a dive with no coordinates; those of "c" still reach its
        // notes. Coordinates are written with five decimals, so 17.312344 becomes 17.31234 and 1.5
        // below becomes 1.50000.
        QCOMPARE(log.Locations[2].Notes, QStringLiteral("Latitude 17.31234, Longitude -87.01234"));
        QCOMPARE(log.Locations[3].Notes, QStringLiteral("Red Sea\r\nLatitude 1.50000, Longitude 2.00000"));
        // CData holds an index into the list, counted from 0, so 2 is the third location, "Unknown
        // site".
        QCOMPARE(log.Dives[4].CData[LocationSlot], qint16(2));
        QCOMPARE(log.Dives[5].CData[LocationSlot], qint16(2));
        // Three dives without a buddy add "None" once, and the loop below checks that all three
        // point to it.
        QCOMPARE(ListNames(log, BuddySlot), (QList<QString>{"Ann", "Bob", "None"}));
        for (int k = 4; k <= 6; ++k)
            QCOMPARE(log.Dives[k].CData[BuddySlot], qint16(2));
    }

    // Other programs write an empty para for notes never typed: it does not become an empty first
    // line of the comments or of a site's notes. A blank line between paragraphs stays.
    void blankParagraphsAtTheEndsDropped()
    {
        // The site's only note is an empty para, so its notes should hold the coordinates and no
        // trailing line break.
        const QByteArray sites = "<divesite><site id=\"s\"><name>Pier</name><geography><latitude>1.5</latitude>"
                                 "<longitude>2</longitude></geography><notes><para /></notes></site></divesite>";
        const QByteArray dive = "<informationbeforedive><link ref=\"s\"/><divenumber>7</divenumber>"
                                "<datetime>2024-06-30T09:05:00</datetime></informationbeforedive>"
                                + after(
                                    "<notes><para /><para>Wall</para><para/><para>Turtle</para><para> </para></notes>");
        AppState log = DefaultLog(UnitSystem::Metric);
        QCOMPARE(importInto(log, uddf({dive}, sites)).added, 1);
        // The empty first para and the last one, which holds only a space, are gone; the empty one
        // in the middle remains as a blank line. The marked line follows the last kept text
        // directly, which shows that nothing was left after "Turtle".
        QCOMPARE(log.Dives[1].Comments, QStringLiteral("Wall\r\n\r\nTurtle\r\n[Imported] Dive number: 7"));
        QCOMPARE(log.Locations[log.Dives[1].CData[LocationSlot]].Notes,
                 QStringLiteral("Latitude 1.50000, Longitude 2.00000"));
        // A fresh log, so that this dive is dive 1 again and is not compared with the one above,
        // which has the same date and time. With no dive number there is no marked line, and the
        // comments must be empty.
        AppState blank = DefaultLog(UnitSystem::Metric);
        QCOMPARE(importInto(blank, uddf({dated("2024-06-30T09:05:00", after("<notes><para/></notes>"))})).added, 1);
        QCOMPARE(blank.Dives[1].Comments, QString());
    }

    // The file's dive number, trip, further buddies, gas mixes and further tanks are named on
    // marked lines after the comments, which the report counts.
    void markedLinesForWhatHasNoField()
    {
        // The mixes give oxygen in two ways, as a fraction (0.32) and as a percentage (50), and
        // the second has no name. The trip links to "d1", the id that uddf() gives the first dive.
        const QByteArray head =
            "<diver><buddy id=\"b1\"><personal><firstname>Ann</firstname></personal></buddy>"
            "<buddy id=\"b2\"><personal><firstname>Cid</firstname><lastname>Okafor</lastname></personal></buddy></diver>"
            "<gasdefinitions><mix id=\"m1\"><name>EAN32</name><o2>0.32</o2></mix><mix id=\"m2\"><o2>50</o2><he>0</he></mix></gasdefinitions>"
            "<divetrip><trip id=\"t\"><name>Cozumel 2024</name><trippart><relateddives><link ref=\"d1\"/></relateddives>"
            "</trippart></trip></divetrip>";
        // Only the second tank has pressures. Volumes are in cubic metres and pressures in
        // pascals, so 0.003 is 3 l, and 2e7 and 5e6 are 200 and 50 bar.
        const QByteArray dive =
            "<informationbeforedive><link ref=\"b1\"/><link ref=\"b2\"/><divenumber>123</divenumber>"
            "<datetime>2024-06-30T09:05:00</datetime></informationbeforedive>"
            "<tankdata><link ref=\"m1\"/><tankvolume>0.0111</tankvolume></tankdata>"
            "<tankdata><link ref=\"m2\"/><tankvolume>0.003</tankvolume><tankpressurebegin>2e7</tankpressurebegin>"
            "<tankpressureend>5e6</tankpressureend></tankdata>"
            + after("<notes><para>Drift along the wall.</para></notes>");
        AppState log = DefaultLog(UnitSystem::Metric);
        const UddfImport result = importInto(log, uddf({dive}, head));
        QCOMPARE(result.added, 1);
        // The marked lines come in a fixed order after the typed text. A mix without a name is
        // shown by its id, and helium is shown only where the file gives it, even as 0. The first
        // buddy and the first tank have no line here, while both mixes do.
        QCOMPARE(log.Dives[1].Comments, QStringLiteral("Drift along the wall.\r\n"
                                                       "[Imported] Dive number: 123\r\n"
                                                       "[Imported] Trip: Cozumel 2024\r\n"
                                                       "[Imported] Buddy: Cid Okafor\r\n"
                                                       "[Imported] Gas mix: EAN32 (O2 32 %)\r\n"
                                                       "[Imported] Gas mix: m2 (O2 50 %, He 0 %)\r\n"
                                                       "[Imported] Tank 2: 3 l, 200 to 50 bar"));
        QCOMPARE(log.Buddies[log.Dives[1].CData[BuddySlot]].Name, QStringLiteral("Ann"));
        // These also count dives: the dive has two gas mix lines but adds 1 to "gas mixes".
        QCOMPARE(result.report.inComments(), (QList<ImportCount>{{"the file's dive number", 1},
                                                                 {"trip", 1},
                                                                 {"second and later buddies", 1},
                                                                 {"gas mixes", 1},
                                                                 {"second and later tanks", 1}}));
        // The marked lines are comments: a second import of the log's export does not turn them
        // into fields, and Pelorin's own dive numbers are not named.
    }

    // A list entry that exists keeps its notes; a different note from the file goes below it once.
    void existingNotesKept()
    {
        // The piece is named like the log's only gear entry, so the import has to match it by name
        // instead of adding a second one.
        const QByteArray head = "<diver><owner id=\"me\"><equipment><variouspieces id=\"g\"><name>Standard</name>"
                                "<notes><para>Wet suit</para></notes></variouspieces></equipment></owner></diver>";
        const QByteArray dive = "<informationbeforedive><datetime>2024-06-30T09:05:00</datetime>"
                                "<equipmentused><link ref=\"g\"/></equipmentused></informationbeforedive>";
        AppState log = DefaultLog(UnitSystem::Metric);
        log.GearList[0].Notes = QStringLiteral("3 mm shorty");
        importInto(log, uddf({dive}, head));
        QCOMPARE(log.GearList.size(), 1);
        // The file's note is set below the log's own with a blank line between, so what the user
        // typed stays first and unchanged.
        QCOMPARE(log.GearList[0].Notes, QStringLiteral("3 mm shorty\r\n\r\nWet suit"));
        // Again, as a later dive of the same file would: the note is there already.
        QByteArray later = dive;
        // The other time makes this a new dive, so the second import is not simply skipped as a
        // duplicate. The copy is needed because replace() changes the array in place.
        later.replace("09:05", "15:00");
        importInto(log, uddf({later}, head));
        QCOMPARE(log.GearList[0].Notes, QStringLiteral("3 mm shorty\r\n\r\nWet suit"));
    }

    // A dive is the same when date, entry time, bottom time and maximum depth (within one unit)
    // are; a date alone is never enough.
    void duplicates_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("added");
        const QByteArray base = after("<greatestdepth>18</greatestdepth><diveduration>2400</diveduration>");
        QTest::newRow("the same dive") << dated("2024-06-30T09:05:00", base) << 0;
        // 18.9 m is less than one metre from 18, so the stored depths differ by one at most,
        // whichever way the fraction goes.
        QTest::newRow("depth within one unit") << dated(
            "2024-06-30T09:05:00", after("<greatestdepth>18.9</greatestdepth><diveduration>2400</diveduration>"))
                                               << 0;
        // Two metres apart is past the tolerance, though everything else agrees.
        QTest::newRow("depth two units off")
            << dated("2024-06-30T09:05:00", after("<greatestdepth>20</greatestdepth><diveduration>2400</diveduration>"))
            << 1;
        // 2460 s is 41 minutes against 40. The tolerance of one unit is for the depth only.
        QTest::newRow("another bottom time")
            << dated("2024-06-30T09:05:00", after("<greatestdepth>18</greatestdepth><diveduration>2460</diveduration>"))
            << 1;
        QTest::newRow("another minute") << dated("2024-06-30T09:06:00", base) << 1;
    }
    void duplicates()
    {
        QFETCH(QByteArray, second);
        QFETCH(int, added);
        AppState log = DefaultLog(UnitSystem::Metric);
        // Puts the dive to compare with into the log. The row's dive then arrives in a separate
        // file, so the check is against the log and not within one file.
        importInto(log, uddf({dated("2024-06-30T09:05:00",
                                    after("<greatestdepth>18</greatestdepth><diveduration>2400</diveduration>"))}));
        const UddfImport result = importInto(log, uddf({second}));
        QCOMPARE(result.added, added);
        QCOMPARE(log.TotalDives(), 1 + added);
        // The report names a skipped dive by its date and entry time. An added one must leave this
        // list empty.
        QCOMPARE(result.report.duplicates, added ? QStringList() : QStringList{"2024-06-30 09:05"});
    }

    void dateOnlyDivesAreNeverDuplicates()
    {
        AppState log = DefaultLog(UnitSystem::Metric);
        const QByteArray pool = dated("2024-06-30",
                                      after("<greatestdepth>3</greatestdepth><diveduration>1200</diveduration>"));
        // The two dives are alike in date, depth and bottom time, yet both are added: first side
        // by side in one file, then once more against a log that already holds them.
        QCOMPARE(importInto(log, uddf({pool, pool})).added, 2);
        QCOMPARE(importInto(log, uddf({pool})).added, 1);
    }

    // The report: each part on its own lines, in one order.
    void reportLines()
    {
        AppState log = test::SmallLog(); // its last dive: 31 December 1999
        // Matches a dive that the log already holds. In imperial units 3.05 m is 10 ft, and 1800 s
        // is 30 minutes.
        const QByteArray known = dated("1998-07-04T09:05:00",
                                       after("<greatestdepth>3.05</greatestdepth><diveduration>1800</diveduration>"));
        // Four dives, one for each outcome: a duplicate, one older than the log's last dive, one
        // newer, and one without a date.
        const UddfImport result = ImportUddf(
            log, UnitSystem::Imperial,
            readOk(uddf({known, dated("1997-01-02T10:00:00", after("<visibility>WOW</visibility>")),
                         dated("2001-01-02T10:00:00",
                               after("<visibility>WOW</visibility><rating><ratingvalue>0</ratingvalue></rating>")),
                         "<informationbeforedive><divenumber>9</divenumber></informationbeforedive>"})));
        // The undated dive is numbered by its place in the file, skipped dives included. The
        // duplicate is older than the last dive too, but only added dives count as older, hence 1
        // and not 2.
        QCOMPARE(result.report.lines(),
                 (QStringList{"2 dives were added.", "1 dive was already in the log and was skipped:",
                              "  1998-07-04 09:05", "Dive 4 of the file was skipped: it has no date.",
                              "1 added dive is older than the log's last dive: new dives always follow the last one.",
                              "Left out:", "  visibility given as 'WOW': 2 dives", "  rating given as '0': 1 dive"}));
    }

    // Texts the files cannot store as read are named for the warning and counted in the report;
    // those that were in the log before are not the import's.
    void unstorableTextsNamed()
    {
        AppState log = DefaultLog(UnitSystem::Metric);
        // Filling in a date makes this a dive of the log, so the imported one becomes dive 2. Its
        // comments hold a character that cannot be stored, and the report must still not name dive
        // 1.
        log.Dives[1].AData = {1, 1, 2020, 9, 0, 9, 30};
        log.Dives[1].Comments = QStringLiteral("typed \u0100 before");
        // The bytes are the UTF-8 form of U+014C. The hex escape ends before the "k", which is no
        // hex digit.
        const QByteArray head = "<divesite><site id=\"s\"><name>\xC5\x8Ckuma</name></site></divesite>";
        const QByteArray dive = "<informationbeforedive><link ref=\"s\"/><datetime>2024-06-30T09:05:00</datetime>"
                                "</informationbeforedive>"
                                + after("<notes><para>\xE3\x81\x82</para></notes>");
        const UddfImport result = importInto(log, uddf({dive}, head));
        // Each text is named by its place and field, and the order is the dive's comments before
        // the location's name.
        QCOMPARE(result.report.unstorable, (QStringList{"dive 2: comments", "location 2: name"}));
        QVERIFY(result.report.text().contains("2 texts were saved with \"?\""));
    }

    // A lone surrogate or a non-character in a text becomes U+FFFD, so that every export of the
    // log is well-formed again; the report counts the texts.
    void textsMadeValid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("repaired");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + "x" << QString(QChar(0xFFFD)) + "x";
        QTest::newRow("lone low surrogate at the end") << "x" + QString(QChar(0xDC00)) << "x" + QString(QChar(0xFFFD));
        // Outside the first 65,536 characters a character takes two UTF-16 units, both surrogates.
        // A check of each unit alone would destroy it.
        QTest::newRow("pair kept") << QStringLiteral("\U0001F420") << QStringLiteral("\U0001F420");
        QTest::newRow("U+FDD0") << QString(QChar(0xFDD0)) << QString(QChar(0xFFFD));
        QTest::newRow("U+FFFF") << QString(QChar(0xFFFF)) << QString(QChar(0xFFFD));
        // A non-character that takes two units is replaced unit by unit, so the text keeps its
        // length and two U+FFFD appear.
        QTest::newRow("U+1FFFE") << QString::fromUcs4(U"\U0001FFFE") << QStringLiteral("\uFFFD\uFFFD");
    }
    void textsMadeValid()
    {
        QFETCH(QString, text);
        QFETCH(QString, repaired);
        QString t = text;
        // RepairText changes its argument in place and returns whether it changed anything. That
        // is why the row's text is copied first.
        QCOMPARE(RepairText(t), text != repaired);
        QCOMPARE(t, repaired);
    }

    void importCountsTextsMadeValid()
    {
        // U+FDD0 and U+10FFFF are characters XML lets through, but no text may hold them.
        const QByteArray dive = dated("2024-06-30T09:05:00",
                                      after("<notes><para>a\xEF\xB7\x90</para><para>\xF4\x8F\xBF\xBF</para>"
                                            "<para>fine</para></notes>"));
        AppState log = DefaultLog(UnitSystem::Metric);
        const UddfImport result = importInto(log, uddf({dive}));
        // Two of the three paragraphs were repaired. The count is of texts and not of replaced
        // units, of which there are three, nor of the comments they are joined into.
        QCOMPARE(result.report.repairedTexts, 2);
        QCOMPARE(log.Dives[1].Comments, QStringLiteral("a\uFFFD\r\n\uFFFD\uFFFD\r\nfine"));
        QVERIFY(result.report.text().contains(QStringLiteral("2 texts held characters that no text may hold")));
    }

    // Files written to hurt are refused with line and column before they take the memory or the
    // stack they ask for.
    void hostile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("what"); // empty: read
        // Opens everything down to the para, so a row can put its content where text is expected.
        // The dive has no date; that does not matter, as these files are only read and not
        // imported.
        const QByteArray open = "<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\"><profiledata><repetitiongroup><dive>"
                                "<informationafterdive><notes><para>";
        const QByteArray close = "</para></notes></informationafterdive></dive></repetitiongroup></profiledata></uddf>";
        // uddf, profiledata, repetitiongroup, dive, informationafterdive, notes, para: 7 levels.
        const auto nested = [&](int levels) {
            // The fixed elements take seven levels, so nested(64) adds 57 <b>. `levels` must be at
            // least 7.
            return open + QByteArray("<b>").repeated(levels - 7) + "x" + QByteArray("</b>").repeated(levels - 7)
                   + close;
        };
        // This row and the next hold the limit exactly: 64 levels are read, 65 are refused.
        QTest::newRow("64 levels") << nested(64) << "";
        QTest::newRow("65 levels") << nested(65) << "deeper than 64 levels";
        QTest::newRow("100,000 levels in a para") << nested(100000) << "deeper than 64 levels";
        // No element is closed. The depth must be refused while the opening tags are read, before
        // the parser reaches the end and complains of the missing ones.
        QTest::newRow("100,000 levels in an unknown element")
            << QByteArray("<uddf><x>") + QByteArray("<b>").repeated(100000) << "deeper than 64 levels";
        const QByteArray entity = "<?xml version=\"1.0\"?><!DOCTYPE uddf [<!ENTITY e \"" + QByteArray(4000, 'a')
                                  + "\">]>";
        // The uses take about 600 KB in the file but would expand to 800 million characters. 64
        // times the file's size is only about 39 million.
        QTest::newRow("an entity used 200,000 times")
            << entity + open + QByteArray("&e;").repeated(200000) + close << "expand past 64 times its size";
        // Entities as such are allowed: three uses give 12,000 characters, far below 64 times a
        // file of over 4,000.
        QTest::newRow("an entity used a few times") << entity + open + QByteArray("&e;").repeated(3) + close << "";
        // The uses are counted in the text the parser reads, not in the file's bytes.
        const QString wide = QString::fromUtf8(entity + open + QByteArray("&e;").repeated(200000) + close)
                                 .replace(QStringLiteral("version=\"1.0\""),
                                          QStringLiteral("version=\"1.0\" encoding=\"UTF-16\""));
        // In UTF-16 each character of "&e;" is two bytes, so a search for those three bytes in the
        // file would find no use at all.
        QTest::newRow("an entity used 200,000 times, in UTF-16")
            << QByteArray(QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom).encode(wide))
            << "expand past 64 times its size";
        // The "&" appears in the bytes only as +ACY-, so the uses show up once the text has been
        // decoded. The entity is copied first because replace() changes it in place.
        QTest::newRow("an entity used 200,000 times, in UTF-7 with & written as +ACY-")
            << QByteArray(entity).replace("version=\"1.0\"", "version=\"1.0\" encoding=\"UTF-7\"") + open
                   + QByteArray("+ACY-e;").repeated(200000) + close
            << "expand past 64 times its size";
        // The counterpart to the rows above: another encoding alone is no reason to refuse. The
        // declaration names no encoding here, so the byte order mark has to tell.
        QTest::newRow("a few uses in UTF-16")
            << QByteArray(QStringEncoder(QStringConverter::Utf16, QStringConverter::Flag::WriteBom)
                              .encode(QString::fromUtf8(entity + open + QByteArray("&e;").repeated(3) + close)))
            << "";
        // Each level multiplies by 16: a is 16 characters, b 256 and c 4,096, so 100 uses of c
        // make 409,600. The file has some 700 characters, which allows about 45,000. Counting only
        // c's own 48 characters would give 4,800 and let it through, so the sizes have to be
        // worked out through the nested entities.
        QTest::newRow("entities of entities")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE uddf [<!ENTITY a \"aaaaaaaaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>")
                   + open + QByteArray("&c;").repeated(100) + close
            << "expand past 64 times its size";
    }
    void hostile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, what);
        // Not through readOk(), which would end the program on the very refusals that these rows
        // expect.
        auto read = ReadUddfBytes(bytes);
        if (what.isEmpty()) {
            const UddfError *e = std::get_if<UddfError>(&read);
            QVERIFY2(!e, e ? qPrintable(e->message()) : "");
            return;
        }
        // Has to come before std::get, which throws when the variant holds the other type.
        QVERIFY(std::holds_alternative<UddfError>(read));
        const UddfError e = std::get<UddfError>(read);
        QVERIFY2(e.what.contains(what), qPrintable(e.what));
        // Lines and columns count from 1, so a 0 would mean that the error carries no place.
        QVERIFY(e.place.line >= 1 && e.place.column >= 1);
    }
};

// Runs the tests on a QCoreApplication, so no display or GUI platform plugin is needed.
QTEST_GUILESS_MAIN(TestUddfImport)
#include "tst_uddfimport.moc"
