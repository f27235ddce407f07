/*
 * Checks the dive log's UDDF export and import against each other and against fixed files. Logs
 * come from SmallLog, DefaultLog or the seeded randomLog, go through WriteUddf, and the bytes are
 * examined as XML or read back with ReadUddfBytes and ImportUddf into a second log. Other cases
 * feed the reader fixtures or deliberately broken bytes, and drive XmlOut, the well-formedness
 * check and ResampleProfile directly. The tests share no mutable state, so they can run singly or
 * in any order; what they have in common is the fixed export time and the helpers in the unnamed
 * namespace.
 */
#include "core/interchange/uddfimport.h"
#include "core/interchange/uddfreader.h"
#include "core/interchange/uddfwriter.h"
#include "core/interchange/xmlcheck.h"
#include "core/interchange/xmlout.h"
#include "core/logbook/entries.h"
#include "core/storage/logfiles.h"
#include "core/units/units.h"

#include "core/print/printfixture.h"
#include "uddftestsupport.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace pelorin;

// Lets QTest store a UnitSystem in its data tables, which addColumn and QFETCH need for a custom
// type. It stands outside any namespace and uses the qualified name because the macro specialises
// a Qt template.
Q_DECLARE_METATYPE(pelorin::UnitSystem)

namespace {

// A fixed export time keeps the output repeatable. It ends up in the file itself, as the first
// datetime that exportStructure expects, so a real clock would break the byte comparisons.
const QDateTime Generated(QDate(2026, 1, 2), QTime(3, 4, 5));

using test::DefaultLog;
using test::ReadUddfBytes;

// Ends the whole test run if the fixture can't be opened or parsed, so callers get a plain
// UddfFile. The error alternative never reaches the final std::get.
UddfFile readFixture(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    auto read = ReadUddf(file);
    if (auto *e = std::get_if<UddfError>(&read))
        qFatal("fixture %s: %s", qPrintable(name), qPrintable(e->message()));
    return std::get<UddfFile>(read);
}

// The texts of one element everywhere in the file, in order.
QStringList elementTexts(const QByteArray &bytes, const QString &name)
{
    // A parse error also makes atEnd() true, so broken XML gives a shorter list and not a failure
    // here. The texts of child elements are folded into the parent's, and an element nested in one
    // of the same name is not listed separately.
    QXmlStreamReader xml(bytes);
    QStringList out;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            out.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return out;
}

// A log of `n` dives with every field filled at random in the ranges a diver uses.
AppState randomLog(UnitSystem units, int n, quint32 seed)
{
    // The fixed seed makes each run draw the same values. Adding, removing or reordering a draw
    // changes what follows it, and with it the log a given seed stands for.
    QRandomGenerator rng(seed);
    // bounded() excludes its upper limit, hence the + 1: in(0, 2) gives 0, 1 or 2.
    const auto in = [&](int low, int high) { return qint16(rng.bounded(low, high + 1)); };
    const bool metric = units == UnitSystem::Metric;
    AppState s;
    s.Units = units;
    s.DiverName = QStringLiteral("Kim  de Vries");
    // The names and notes mix markup characters, quotes and line ends, so that export has to
    // escape them and import has to restore them. "Pool" is also in the new diver's log, which
    // roundTrip uses to check that an existing site is reused.
    s.Locations = {{QStringLiteral("Pool"), {}, {}},
                   {QStringLiteral("Blue <Hole> & \"Arch\""), QStringLiteral("Deep\r\nEntry left"), {}}};
    s.DiveTypes = {{QStringLiteral("Pleasure"), {}}, {QStringLiteral("Night"), {}}, {QStringLiteral("Wreck"), {}}};
    s.Buddies = {{QStringLiteral("None"), {}},
                 {QStringLiteral("Ann Lee"), QStringLiteral("Instructor")},
                 {QStringLiteral("Bo"), {}}};
    s.GearList = {{QStringLiteral("Standard"), {}}, {QStringLiteral("Dry suit"), {}}};
    // Counts from 1 because dives are addressed from 1, as in the loops of roundTrip. The
    // remainders of k below spread the special cases: no date at 7, 14 and so on, no start
    // pressure at 5, 10, no comments at 3, 6, a profile at 1, 5, 9.
    for (int k = 1; k <= n; ++k) {
        DiveRecord d;
        const bool undated = k % 7 == 0;
        // Days stop at 28 so that each month and year drawn gives a real date; a month of 0 is
        // then the one thing that makes a dive undated. The last two fields go up to 24 and 60,
        // past what a clock shows, and must still come back unchanged.
        d.AData = {
            qint16(undated ? 0 : in(1, 12)), in(1, 28), in(1950, 2030), in(0, 23), in(0, 59), in(0, 24), in(0, 60)};
        // The draw above stops at 23, so this dive alone covers hour 24, which QTime can't
        // represent. The sort key in roundTrip has a branch for it.
        if (k == 3)
            d.AData[EntryHour] = 24; // the field accepts 24:00
        // In a metric log this holds bar, despite the name. It is drawn even for the dives that
        // then get 0, which keeps the random sequence independent of that choice.
        const int psi = metric ? in(150, 300) : in(2000, 3500);
        d.BData[PressureIn] = qint16(k % 5 == 0 ? 0 : psi);
        d.BData[PressureOut] = metric ? in(0, 100) : in(0, 1500);
        d.BData[TankSize] = metric ? in(7, 18) : in(50, 120);
        d.BData[BottomTime] = in(0, 90);
        d.BData[MaxDepth] = metric ? in(0, 60) : in(0, 200);
        d.BData[Weight] = metric ? in(0, 20) : in(0, 40);
        d.BData[AirTemp] = metric ? in(-10, 40) : in(10, 105);
        d.BData[SurfaceTemp] = metric ? in(0, 32) : in(32, 90);
        d.BData[BottomTemp] = metric ? in(2, 30) : in(36, 86);
        d.BData[Visibility] = metric ? in(0, 60) : in(0, 200);
        // Indexes into the lists set above, which have 2, 3, 3 and 2 entries. A larger upper bound
        // would point past the end of a list, and an entry added to a list is not used until its
        // bound grows too.
        d.CData = {in(0, 1), in(0, 2), in(0, 2), in(0, 1)};
        for (auto &e : d.EData)
            e = in(0, 1);
        d.Rating = in(0, 2);
        // Dives without comments alternate with texts that hold a blank line and markup, so the
        // round trip shows both that nothing is made up for an empty text and that consecutive
        // line ends survive.
        d.Comments = k % 3 == 0 ? QString()
                                : QStringLiteral("Dive %1\r\n\r\nsaw <%2> & more").arg(k).arg(rng.bounded(100));
        if (k % 4 == 1) {
            ProfileRecord p;
            int t = 0;
            const int points = in(1, 20);
            // Points start at index 1, and a time of 0 marks the end of a profile, so times must
            // rise from at least 1. Steps of 1 to 5 give whole, distinct minutes, 100 at most over
            // 20 points, so the import has nothing to thin out and the profile can be compared
            // exactly.
            for (int i = 1; i <= points; ++i) {
                t += in(1, 5);
                p.Times[i] = qint16(t);
                p.Depths[i] = in(0, metric ? 40 : 130);
            }
            p.Texts[0] = QStringLiteral("A");
            p.Texts[4] = QStringLiteral("pressure group E");
            s.Profiles.append(p);
            // The index of the profile just appended. A ProfileIndex of 0 means that the dive has
            // none, which is why later checks test for greater than 0.
            d.ProfileIndex = qint16(s.Profiles.size() - 1);
        }
        s.Dives.append(d);
    }
    return s;
}

} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills the table for the slot
// of the same name, which then runs once per row, so the two names must be kept in step.
class TestUddf : public QObject {
    Q_OBJECT

private slots:
    // What other programs rely on: namespace, version, the SI units and the links between parts.
    void exportStructure()
    {
        AppState s = test::SmallLog();
        ProfileRecord p;
        p.Times[1] = 2;
        p.Depths[1] = 10;
        p.Times[2] = 30;
        p.Depths[2] = 0;
        s.Profiles.append(p);
        s.Dives[1].ProfileIndex = 1;
        s.Dives[2].AData[Month] = 0; // a new entry's date: left out
        const UddfExport out = WriteUddf(s, Generated);
        QCOMPARE(out.written, 2);
        QCOMPARE(out.leftOut, 1);

        QXmlStreamReader xml(out.bytes);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), u"uddf");
        QCOMPARE(xml.namespaceUri(), u"http://www.streit.cc/uddf/3.2/");
        QCOMPARE(xml.attributes().value("version"), u"3.2.3");
        QVERIFY(out.bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

        // The dive left out leaves a gap: dive 3 keeps its number and is not moved up to 2.
        QCOMPARE(elementTexts(out.bytes, "divenumber"), QStringList({"1", "3"}));
        // The first value is the export time in the file's head; the other two are the entry times
        // of the dives written.
        QCOMPARE(elementTexts(out.bytes, "datetime"),
                 QStringList({"2026-01-02T03:04:05", "1998-07-04T09:05:00", "1999-12-31T10:30:00"}));
        QCOMPARE(elementTexts(out.bytes, "greatestdepth"), QStringList({"3.048", "6.096"})); // 10 and 20 ft
        QCOMPARE(elementTexts(out.bytes, "diveduration"), QStringList({"1800", "3000"}));    // minutes to seconds
        // Kelvin from Fahrenheit: (10 - 32) / 1.8 + 273.15 = 260.927778.
        QCOMPARE(elementTexts(out.bytes, "airtemperature"), QStringList({"260.927778", "269.261111"})); // 10 and 25 F
        // 3000 psi x 6894.757 gives pascals, or 206.84 bar. The volume check below follows from
        // it: 80 cubic feet is about 2.265 cubic metres of gas, and 2.265 / 206.84 = 0.01095 cubic
        // metres of water.
        QCOMPARE(elementTexts(out.bytes, "tankpressurebegin").first(), QStringLiteral("20684271.879504"));
        // 80 cu ft started at 3000 psi: 10.95 l of water, never 80 x 0.0283.
        QCOMPARE(elementTexts(out.bytes, "tankvolume").first(), QStringLiteral("0.01095209"));
        QCOMPARE(elementTexts(out.bytes, "ratingvalue"), QStringList({"8"})); // dive 3's rating is none of the three
        // The profile's minutes 2 and 30 become 120 and 1800 seconds. The 0 in front was not in
        // the log: the export puts a starting point ahead of the first one.
        QCOMPARE(elementTexts(out.bytes, "divetime"), QStringList({"0", "120", "1800"}));
        // elementTexts lists names in document order, so this check pins the order of the file's
        // parts as well as the names themselves.
        QCOMPARE(elementTexts(out.bytes, "name"),
                 QStringList({"Pelorin", "Warm", "Dry suit", "Blue Hole", "Wreck Bay"}));
        QCOMPARE(elementTexts(out.bytes, "firstname"), QStringList({"Reef", "Ann", "Bob"}));
        QVERIFY(elementTexts(out.bytes, "para").contains("[Pelorin] Conditions: Boat, Surge"));
    }

    // The whole file of a fixed log, byte for byte.
    void exportExpectedFile()
    {
        AppState s = test::SmallLog();
        // This switches the setting without converting anything, so the numbers in SmallLog are
        // now taken as metric. A nonzero offset brings the dive number shift into the expected
        // file too.
        s.Units = UnitSystem::Metric;
        s.NumberOffset = 100;
        const QByteArray bytes = WriteUddf(s, Generated).bytes;
        QFile expected(QFINDTESTDATA("fixtures/expected-small.uddf"));
        // Opened without the Text flag, so line ends are compared exactly as stored. A deliberate
        // change to the export's output, even to its white space, needs a new expected file.
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, expected.readAll());
    }

    void roundTrip_data()
    {
        QTest::addColumn<UnitSystem>("units");
        QTest::newRow("imperial") << UnitSystem::Imperial;
        QTest::newRow("metric") << UnitSystem::Metric;
    }
    // Export a random log and import it into a new diver: every dated dive comes back.
    void roundTrip()
    {
        QFETCH(UnitSystem, units);
        // Sixty dives are enough for each special case of randomLog to occur, alone and combined.
        // Multiples of 7 up to 56 are undated, so 8 dives are left out and 52 should come back.
        const AppState log = randomLog(units, 60, units == UnitSystem::Metric ? 11 : 7);
        const UddfExport out = WriteUddf(log, Generated);
        int undated = 0;
        for (int k = 1; k <= log.TotalDives(); ++k)
            undated += HasRealDate(log.Dives[k]) ? 0 : 1;
        QCOMPARE(out.leftOut, undated);
        // Without an undated dive, the count above would compare 0 with 0 and prove nothing.
        QVERIFY(undated > 0);

        QVERIFY(!CheckWellFormed(out.bytes));
        auto read = ReadUddfBytes(out.bytes);
        QVERIFY(std::holds_alternative<UddfFile>(read));
        AppState back = DefaultLog(units);
        const UddfImport result = ImportUddf(back, units, std::get<UddfFile>(read));
        QVERIFY(!result.error);
        QCOMPARE(result.added, out.written);
        QVERIFY(result.skipped.isEmpty());

        // The file's date order is the log's order wherever dates rise; match dives by their comments
        // and dates instead of relying on it.
        QList<int> dated;
        for (int k = 1; k <= log.TotalDives(); ++k) {
            if (HasRealDate(log.Dives[k]))
                dated.append(k);
        }
        // A stable sort leaves dives with the same date and minute in log order, which is the
        // order expected of the import as well.
        std::stable_sort(dated.begin(), dated.end(), [&](int x, int y) {
            const auto &a = log.Dives[x].AData;
            const auto &b = log.Dives[y].AData;
            const auto key = [](const auto &d) {
                // Hour 24 makes no valid QTime, so such a dive sorts as 00:00 of its own day,
                // ahead of that day's later dives. Its minutes don't count for the order, but the
                // comparison of AData below still expects hour and minutes back unchanged.
                return QDateTime(QDate(d[Year], d[Month], d[Day]),
                                 d[EntryHour] < 24 ? QTime(d[EntryHour], d[EntryMinute]) : QTime(0, 0));
            };
            return key(a) < key(b);
        });
        // The total has no extra dive because the empty dive of the default log is replaced by the
        // first imported one.
        QCOMPARE(back.TotalDives(), int(dated.size()));
        for (int i = 0; i < dated.size(); ++i) {
            const DiveRecord &a = log.Dives[dated[i]];
            const DiveRecord &b = back.Dives[i + 1];
            const QByteArray where = QByteArray("dive ") + QByteArray::number(dated[i]);
            QVERIFY2(a.AData == b.AData, where);
            std::array<qint16, BDataCount> expected = a.BData;
            // An imperial tank size without a start pressure has no water volume to carry.
            if (units == UnitSystem::Imperial && a.BData[PressureIn] == 0)
                expected[TankSize] = 0;
            // Whole numbers in the log's units must survive the trip through SI units and back, so
            // the decimals written to the file have to be fine enough for rounding to recover
            // them.
            QVERIFY2(b.BData == expected, where);
            QVERIFY2(a.EData == b.EData, where);
            QCOMPARE(b.Rating, a.Rating);
            QCOMPARE(b.Comments, a.Comments);
            // Names and notes are compared, not slot numbers. The new log starts from its own
            // default lists and gains entries during the import, so the same site or buddy may sit
            // at another index.
            QCOMPARE(back.Locations[b.CData[LocationSlot]].Name, log.Locations[a.CData[LocationSlot]].Name);
            QCOMPARE(back.Locations[b.CData[LocationSlot]].Notes, log.Locations[a.CData[LocationSlot]].Notes);
            QCOMPARE(back.DiveTypes[b.CData[TypeSlot]].Name, log.DiveTypes[a.CData[TypeSlot]].Name);
            QCOMPARE(back.Buddies[b.CData[BuddySlot]].Name, log.Buddies[a.CData[BuddySlot]].Name);
            QCOMPARE(back.Buddies[b.CData[BuddySlot]].Notes, log.Buddies[a.CData[BuddySlot]].Notes);
            QCOMPARE(back.GearList[b.CData[GearSlot]].Name, log.GearList[a.CData[GearSlot]].Name);
            // Profile numbers may differ between the logs too, so the presence of a profile is
            // compared first and its contents after that.
            QCOMPARE(b.ProfileIndex > 0, a.ProfileIndex > 0);
            if (a.ProfileIndex > 0)
                QCOMPARE(back.Profiles[b.ProfileIndex], log.Profiles[a.ProfileIndex]);
        }
        QCOMPARE(back.Locations.size(), 2); // "Pool" was there already
    }

    // A tank size stays when no start pressure says what it holds; the file then has no volume.
    // Another program takes the first paragraph as the dive's notes and the first link as the
    // buddy: the whole comments come first, and the buddy's link before the site's.
    void notesAndLinksAsOtherProgramsRead()
    {
        AppState s = test::SmallLog(); // dive 1: "Turtle\r\nTwo rays", buddy Bob, Wreck Bay; dive 2 without comments
        const QByteArray bytes = WriteUddf(s, Generated).bytes;
        QXmlStreamReader xml(bytes);
        QList<QStringList> links; // per dive
        QList<QStringList> paras; // per dive
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // Both lists grow together, so their last entries belong to the dive being read. Links
            // and paragraphs before the first dive, such as those in a site's notes, are passed
            // over.
            if (xml.name() == u"dive") {
                links.append(QStringList());
                paras.append(QStringList());
            } else if (xml.name() == u"link" && !links.isEmpty() && paras.last().isEmpty()) {
                // Collected until the dive's first paragraph; links further down in the dive are
                // not what this test is about.
                links.last().append(xml.attributes().value("ref").toString());
            } else if (xml.name() == u"para" && !paras.isEmpty()) {
                paras.last().append(xml.readElementText());
            }
        }
        // readElementText() raises an error when it meets a child element, so this also fails if a
        // dive's paragraph contains anything but text.
        QVERIFY(!xml.hasError());
        QCOMPARE(links.size(), 3);
        QCOMPARE(links[0], QStringList({"buddy_1", "site_1", "gear_1"}));
        // The log's CR LF appears as a single LF in the parsed XML. The import turns LF into CR LF
        // again, as a row of unsafeTexts shows.
        QCOMPARE(paras[0].first(), QStringLiteral("Turtle\nTwo rays"));
        QVERIFY(paras[0].at(1).startsWith(QStringLiteral("[Pelorin] ")));
        // No empty paragraph stands in for missing comments.
        QVERIFY(paras[1].first().startsWith(QStringLiteral("[Pelorin] Dive type: ")));
        // An empty QString equals a null one, so this finds any empty paragraph.
        QVERIFY(!paras[1].contains(QString()));
    }

    // The rows fix three treatments: lone surrogates and non-characters become U+FFFD, control
    // characters other than tab and line ends vanish, and the rest comes back as it was, apart
    // from LF. U+FDD0 and U+1FFFF are replaced although XML 1.0 would allow them.
    void unsafeTexts_data()
    {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<QString>("readBack"); // the comments after export and import
        QTest::newRow("lone high surrogate")
            << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << QStringLiteral("a\uFFFDb");
        QTest::newRow("lone low surrogate at the end")
            << QStringLiteral("a") + QChar(0xDC00) << QStringLiteral("a\uFFFD");
        QTest::newRow("U+FFFE") << QStringLiteral("x\uFFFEy") << QStringLiteral("x\uFFFDy");
        QTest::newRow("U+FDD0") << QStringLiteral("x\uFDD0y") << QStringLiteral("x\uFFFDy");
        // In UTF-16 this is a pair of surrogates, yet it must come back as one U+FFFD and not two.
        QTest::newRow("plane 1 non-character") << QString::fromUcs4(U"x\U0001FFFFy") << QStringLiteral("x\uFFFDy");
        QTest::newRow("emoji stays") << QString::fromUcs4(U"fish \U0001F41F") << QString::fromUcs4(U"fish \U0001F41F");
        QTest::newRow("control characters dropped") << QStringLiteral("a\u0001\u001Fb\tc") << QStringLiteral("ab\tc");
        // An XML reader turns a raw CR into LF, so a lone CR can only come back if the file holds
        // it as a character reference.
        QTest::newRow("lone CR kept") << QStringLiteral("a\rb") << QStringLiteral("a\rb");
        QTest::newRow("LF becomes CR LF") << QStringLiteral("a\nb") << QStringLiteral("a\r\nb");
        QTest::newRow("markup") << QStringLiteral("<b> & \"q\" ]]>") << QStringLiteral("<b> & \"q\" ]]>");
        // The special characters follow runs of 10 and 16 plain ones, so a writer that copies
        // plain stretches in one go has to cut them at the right place.
        QTest::newRow("markup after long plain runs")
            << QStringLiteral("0123456789<abcdefghijklmnop&\"") + QChar(0xD800)
            << QStringLiteral("0123456789<abcdefghijklmnop&\"\uFFFD");
        // The control character has to go before line ends are paired. Otherwise the CR would
        // count as a lone one and the LF would gain another CR, giving two line ends for one.
        QTest::newRow("control character inside CR LF") << QStringLiteral("a\r\u0001\nb") << QStringLiteral("a\r\nb");
    }
    // Whatever a text holds, the file stays well-formed and the text comes back as near as XML allows.
    void unsafeTexts()
    {
        QFETCH(QString, comments);
        QFETCH(QString, readBack);
        AppState s = test::SmallLog();
        s.Dives[1].Comments = comments;
        // The same text as a name takes another path through the export. Only the comments are
        // compared after the import; for the name it is enough that the file stays well-formed and
        // can be imported.
        s.Buddies[1].Name = comments;
        const UddfExport out = WriteUddf(s, Generated);
        QVERIFY2(!out.error, qPrintable(out.error.value_or(QString())));
        QVERIFY(!CheckWellFormed(out.bytes));
        auto read = ReadUddfBytes(out.bytes);
        QVERIFY(std::holds_alternative<UddfFile>(read));
        AppState back = DefaultLog(UnitSystem::Imperial);
        QVERIFY(!ImportUddf(back, UnitSystem::Imperial, std::get<UddfFile>(read)).error);
        QCOMPARE(back.Dives[1].Comments, readBack); // the default set's empty dive gives way to the first
    }

    // The export's writer checks what it writes, as the file is not read back: a document that
    // would not be well-formed is refused, one that is passes and reads as well-formed.
    void writerRefusesBrokenDocuments_data()
    {
        // The number selects the one call that goes wrong in the test below, so rows and the tests
        // on fault there must be changed together. The text is a part of the expected error
        // message.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("why"); // empty: the document is well-formed
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("tag name starting with a digit") << 1 << QStringLiteral("a broken tag name");
        QTest::newRow("attribute name with a blank") << 2 << QStringLiteral("a broken attribute name");
        QTest::newRow("attribute after the content") << 3 << QStringLiteral("an attribute outside a start tag");
        QTest::newRow("one end too many") << 4 << QStringLiteral("an end tag without a start tag");
        QTest::newRow("text element ended as another") << 5 << QStringLiteral("does not match its start tag");
        QTest::newRow("markup in a plain part") << 6 << QStringLiteral("markup or a control character");
        QTest::newRow("root left open") << 7 << QStringLiteral("ends before its root element is closed");
        QTest::newRow("second root") << 8 << QStringLiteral("a second root element");
    }
    void writerRefusesBrokenDocuments()
    {
        QFETCH(int, fault);
        QFETCH(QString, why);
        ExportWriter out;
        XmlOut xml(out);
        // The calls build a small document, a log holding one dive with a few texts. With fault 0
        // they are correct, and each other number changes, adds or drops a single call, so an
        // error can be traced to it.
        xml.start("log");
        xml.attribute("version", QStringLiteral("1 <&> \"2\""));
        xml.start(fault == 1 ? "1dive" : "dive");
        xml.attribute(fault == 2 ? "dive id" : "id", "dive_", 7);
        xml.text("depth", XmlNumber(12.5));
        xml.text("note", QStringLiteral("a\r\nb & c"));
        if (fault == 3)
            xml.attribute("late", QStringLiteral("x"));
        xml.startText("para");
        // ascii() takes parts known to need no escaping, so markup passed to it must be reported
        // as an error and not slip into the file as a tag.
        xml.ascii(fault == 6 ? "<b>" : "Exit time: ");
        xml.endText(fault == 5 ? "note" : "para");
        xml.end(); // dive
        if (fault != 7)
            xml.end(); // log
        if (fault == 4)
            xml.end();
        if (fault == 8)
            xml.start("other");
        // Errors show up here and not at the call that caused them. The calls go on after a fault,
        // so the writer has to remember it through the correct ones that follow.
        const std::optional<QString> error = xml.finish();
        const QByteArray bytes = out.take();
        if (why.isEmpty()) {
            QVERIFY2(!error, qPrintable(error.value_or(QString())));
            QVERIFY(!CheckWellFormed(bytes));
        } else {
            QVERIFY(error);
            QVERIFY2(error->contains(why), qPrintable(*error));
        }
    }

    void wellFormedCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("document") << QByteArray("<?xml version=\"1.0\"?>\n<a><b>x</b></a>\n") << true;
        QTest::newRow("empty tag") << QByteArray("<a><></a>") << false;
        QTest::newRow("unclosed") << QByteArray("<a><b></a>") << false;
        QTest::newRow("cut") << QByteArray("<a><b>x</b>") << false;
        // These three bytes are what U+D800 would be in UTF-8, which the encoding forbids. The
        // next row is U+0000 spelled in two bytes, which is forbidden as well.
        QTest::newRow("encoded surrogate") << QByteArray("<a>\xed\xa0\x80</a>") << false;
        QTest::newRow("overlong UTF-8") << QByteArray("<a>\xc0\x80</a>") << false;
        QTest::newRow("U+FFFE") << QByteArray("<a>\xef\xbf\xbe</a>") << false;
        // The first two of the three bytes of the euro sign; the row below has it complete and
        // passes.
        QTest::newRow("cut UTF-8") << QByteArray("<a>\xe2\x82</a>") << false;
        QTest::newRow("UTF-8 and references")
            << QByteArray("<a x=\"&quot;1&#x41;\">\xe2\x82\xac &amp; &#13;</a>") << true;
        QTest::newRow("control character") << QByteArray("<a>\x01</a>") << false;
        // Writing the character as a reference doesn't make it legal, while &#13; in an accepted
        // row above is fine because XML allows CR.
        QTest::newRow("reference to a control character") << QByteArray("<a>&#1;</a>") << false;
        QTest::newRow("unknown reference") << QByteArray("<a>&nbsp;</a>") << false;
        QTest::newRow("bare ampersand") << QByteArray("<a>a & b</a>") << false;
        QTest::newRow("unquoted attribute") << QByteArray("<a x=1></a>") << false;
        QTest::newRow("less-than in an attribute") << QByteArray("<a x=\"<\"></a>") << false;
        QTest::newRow("empty elements") << QByteArray("<a><b/><c x='1'/></a>") << true;
        QTest::newRow("end tag of another") << QByteArray("<a><b></c></a>") << false;
        QTest::newRow("text after the root") << QByteArray("<a/>x") << false;
        QTest::newRow("two roots") << QByteArray("<a/><b/>") << false;
        QTest::newRow("nothing") << QByteArray("") << false;
        QTest::newRow("indented") << QByteArray("<a>\n  <b>x</b>\n\t<c/>\r\n</a>\n") << true;
        // These last rows put the fault behind a line break, where a shortcut for skipping
        // indentation could miss it.
        QTest::newRow("tag name starting with a digit") << QByteArray("<a>\n  <1b/></a>") << false;
        QTest::newRow("end tag name starting with a digit") << QByteArray("<a>\n</1a></a>") << false;
        QTest::newRow("unclosed after a line break") << QByteArray("<a>\n  <b>\n</a>") << false;
    }
    void wellFormedCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wellFormed);
        QCOMPARE(!CheckWellFormed(bytes), wellFormed);
        // The file's check sees pieces cut anywhere: one byte at a time gives the same verdict.
        XmlWellFormedCheck pieces;
        // The checker has to carry its state between calls: a tag, a reference or the bytes of one
        // character may be split over several pieces. For empty input the loop does nothing and
        // finish() alone must report the missing root.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            pieces.feed(QByteArrayView(bytes).sliced(i, 1));
        QCOMPARE(!pieces.finish(), wellFormed);
        // Whatever passes, a full XML reader reads too.
        if (wellFormed) {
            QXmlStreamReader xml(bytes);
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        }
    }

    // The file on disk is the same as the one made whole, and replaces an older file.
    void streamedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.uddf"));
        {
            // The inner scope closes this file before the export replaces it. Still open, its text
            // might not be on disk yet, and some systems refuse to replace an open file.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        AppState s = test::SmallLog();
        const UddfExport out = WriteUddfFile(path, s, Generated);
        QVERIFY(!out.error);
        QCOMPARE(out.written, 3);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Both exports use the same time, without which the two could not be equal.
        QCOMPARE(written.readAll(), WriteUddf(s, Generated).bytes);
    }

    void tankWithoutStartPressure()
    {
        AppState s = test::SmallLog();
        s.Dives[1].BData[PressureIn] = 0;
        s.Dives[1].BData[PressureOut] = 0;
        const QByteArray bytes = WriteUddf(s, Generated).bytes;
        // An imperial tank size is an amount of gas and gives a water volume only together with
        // the start pressure. With both pressures at 0 nothing is left to write for dive 1, so its
        // tankdata element goes too and two of three remain.
        QCOMPARE(elementTexts(bytes, "tankvolume").size(), 2);
        QCOMPARE(elementTexts(bytes, "tankdata").size(), 2);
        s.Units = UnitSystem::Metric; // a water volume is known without a pressure
        const QByteArray metric = WriteUddf(s, Generated).bytes;
        QCOMPARE(elementTexts(metric, "tankvolume").size(), 3);
        // A start pressure never entered is not written as 0 bar, with or without an end pressure.
        QVERIFY2(!elementTexts(metric, "tankpressurebegin").contains("0"), metric.constData());
        // The log is still set to metric, so this is 50 bar, or 5000000 Pa in the file.
        s.Dives[1].BData[PressureOut] = 50;
        const QByteArray withEnd = WriteUddf(s, Generated).bytes;
        // contains() compares whole entries, so this matches a pressure of exactly 0 and not one
        // that merely has a zero in it.
        QVERIFY2(!elementTexts(withEnd, "tankpressurebegin").contains("0"), withEnd.constData());
        QVERIFY(elementTexts(withEnd, "tankpressureend").contains("5000000"));
    }

    void importTwoGroups()
    {
        AppState log = test::SmallLog();
        // The log already holds three dives, so the imported ones are appended as 4 to 6, sorted
        // by date among themselves. The variables below are numbered by place in the file and not
        // in the log.
        const UddfImport result = ImportUddf(log, UnitSystem::Metric, readFixture("two-groups.uddf"));
        QVERIFY(!result.error);
        QCOMPARE(result.added, 3);
        QCOMPARE(result.firstAdded, 4);
        QCOMPARE(log.TotalDives(), 6);
        // In date order across the groups: d0, d2 (1 August), then d1 (2 August).
        const DiveRecord &d0 = log.Dives[4];
        const DiveRecord &d2 = log.Dives[5];
        const DiveRecord &d1 = log.Dives[6];
        QCOMPARE(d0.AData, (std::array<qint16, 7>{8, 1, 2023, 9, 0, 9, 30}));
        QCOMPARE(d0.Rating, qint16(RatingAverage));
        QCOMPARE(d0.BData[MaxDepth], qint16(12));
        QCOMPARE(d2.AData[EntryHour], qint16(13));
        QCOMPARE(log.Locations[d2.CData[LocationSlot]].Name, QStringLiteral("Arch Reef"));
        // Month, day, year, then entry 14:30 and exit 15:12, which is 42 minutes later and agrees
        // with the 42 in the array below.
        QCOMPARE(d1.AData, (std::array<qint16, 7>{8, 2, 2023, 14, 30, 15, 12}));
        const std::array<qint16, BDataCount> b{200, 50, 12, 42, 18, 6, 27, 0, 22, 15};
        QCOMPARE(d1.BData, b);
        QCOMPARE(d1.Rating, qint16(RatingGood));
        // What the log has no field for follows the comments on marked lines.
        QCOMPARE(d1.Comments, QStringLiteral("Octopus under the arch.\r\nStrong surge at the exit.\r\n"
                                             "[Imported] Dive number: 17\r\n[Imported] Gas mix: air (O2 21 %)\r\n"
                                             "[Imported] Tank 2: 3 l, start 190 bar"));
        QCOMPARE(log.Buddies[d1.CData[BuddySlot]].Name, QStringLiteral("Mara Olsen"));
        QCOMPARE(log.Buddies[d1.CData[BuddySlot]].Notes, QStringLiteral("Instructor"));
        QCOMPARE(log.GearList[d1.CData[GearSlot]].Name, QStringLiteral("Wet 5 mm"));
        // One new site, added once with its notes; a dive with no site names "Unknown site".
        QCOMPARE(log.Locations.size(), 4);
        QCOMPARE(log.Locations[3].Notes, QStringLiteral("Moorings on the north side.\r\nMind the boats.\r\nRed Sea"));
        QCOMPARE(log.Locations[d0.CData[LocationSlot]].Name, QStringLiteral("Unknown site"));
        QCOMPARE(d1.ProfileIndex, qint16(0));
    }

    void importNoSamples()
    {
        AppState log = DefaultLog(UnitSystem::Imperial);
        const UddfImport result = ImportUddf(log, UnitSystem::Imperial, readFixture("no-samples.uddf"));
        QVERIFY(!result.error);
        QCOMPARE(result.added, 1);
        QCOMPARE(result.skipped.size(), 1);
        // The number is the dive's position in the file, so the user can find it there; it is no
        // index into the log.
        QCOMPARE(result.skipped[0].number, 2);
        QCOMPARE(result.skipped[0].reason, QStringLiteral("it has no date"));
        // The new log's empty dive made way for the imported one.
        QCOMPARE(log.TotalDives(), 1);
        QCOMPARE(log.Dives[1].AData, (std::array<qint16, 7>{2, 28, 2021, 10, 0, 10, 0}));
        QCOMPARE(log.Dives[1].ProfileIndex, qint16(0));
        QCOMPARE(log.Dives[1].Rating, qint16(RatingPoor));
        QCOMPARE(result.report.text(),
                 QStringLiteral("1 dive was added.\nDive 2 of the file was skipped: it has no date."));
    }

    // An hour of samples every 10 seconds: whole minutes, at most 150 points, the deepest and last kept.
    // The fixture was written out once by a loop: 0 m at 0 s and 3600 s, 31.4 m at 1230 s, 30 m up
    // to 2990 s and 5 m after, a sample every 10 s.
    void importHourOfSamples_data()
    {
        // The deepest sample, 31.4 m, becomes 31 in a metric log and 31.4 / 0.3048 = 103.02, so
        // 103, in an imperial one.
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<int>("deepest");
        QTest::newRow("metric") << UnitSystem::Metric << 31;
        QTest::newRow("imperial") << UnitSystem::Imperial << 103;
    }
    void importHourOfSamples()
    {
        QFETCH(UnitSystem, units);
        QFETCH(int, deepest);
        AppState log = DefaultLog(units);
        const UddfImport result = ImportUddf(log, units, readFixture("hour-of-samples.uddf"));
        QCOMPARE(result.added, 1);
        const DiveRecord &d = log.Dives[1];
        QCOMPARE(d.BData[BottomTime], qint16(60));
        QVERIFY(d.ProfileIndex > 0);
        const ProfileRecord &p = log.Profiles[d.ProfileIndex];
        int n = 0;
        int maxDepth = 0;
        // Walks the points from index 1 up to the first time of 0. The bound is tested first, so a
        // completely filled profile doesn't lead to a read past its end.
        while (n + 1 < ProfileEntries && p.Times[n + 1] != 0) {
            ++n;
            QVERIFY(p.Times[n] > p.Times[n - 1]);
            maxDepth = qMax(maxDepth, int(p.Depths[n]));
        }
        // The 361 samples shrink to one point per minute. With 60 rising times that end at 60,
        // these are exactly the minutes 1 to 60, so index and minute coincide and minute 0 is not
        // stored.
        QCOMPARE(n, 60);
        QCOMPARE(p.Times[n], qint16(60));
        QCOMPARE(p.Depths[n], qint16(0)); // the last sample, at the surface
        QCOMPARE(maxDepth, deepest);
        // The deepest sample is at 1230 s, or 20.5 minutes, and must count for minute 20 and not
        // 21. A minute keeps its deepest sample, even though its other samples were at 30 m.
        QCOMPARE(p.Depths[20], qint16(deepest)); // minute 20 held the deepest sample
    }

    void resampleKeepsAtMost150()
    {
        QList<UddfWaypoint> samples;
        for (int s = 0; s <= 5 * 3600; s += 10)
            samples.append({double(s), s == 7777 * 10 / 10 ? 0.0 : 10.0});
        // Sample 1000 is at 10000 s, or 166.67 minutes, which is nearest to minute 167. Thinning
        // to every other point could lose it, so it must be kept on purpose.
        samples[1000].depth = 50; // minute 167: deepest
        samples.last().depth = 2; // the last sample
        const auto p = ResampleProfile(samples, UnitSystem::Metric);
        QVERIFY(p);
        // Five hours cover far more minutes than a profile can hold, and the result should use the
        // full allowance.
        QCOMPARE(p->minutes.size(), ProfileMaxPoints);
        QVERIFY(p->minutes.contains(167));
        QCOMPARE(p->depths[p->minutes.indexOf(167)], qint16(50));
        // The last sample is at 18000 s, which is minute 300. Keeping it preserves the length of
        // the dive.
        QCOMPARE(p->minutes.last(), qint16(300));
        QCOMPARE(p->depths.last(), qint16(2));
        QVERIFY(std::is_sorted(p->minutes.begin(), p->minutes.end()));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("line");
        QTest::newRow("not XML") << QByteArray("dive log\n") << "not well-formed" << 1;
        QTest::newRow("cut off") << QByteArray("<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\">\n<profiledata>\n")
                                 << "ends too early" << 3;
        QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?>\n<divelog/>") << "not a UDDF file" << 2;
        QTest::newRow("other namespace") << QByteArray("<uddf xmlns=\"urn:x\"/>") << "not a UDDF file" << 1;
        QTest::newRow("mismatched tags") << QByteArray(
            "<uddf>\n<profiledata>\n<repetitiongroup id=\"g\">\n</profiledata>\n</uddf>")
                                         << "not well-formed" << 4;
    }
    // Nothing is added and the message says what and where.
    void malformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, what);
        QFETCH(int, line);
        auto read = ReadUddfBytes(bytes);
        QVERIFY(std::holds_alternative<UddfError>(read));
        const UddfError e = std::get<UddfError>(read);
        QVERIFY2(e.what.contains(what), qPrintable(e.what));
        QCOMPARE(int(e.place.line), line);
        QVERIFY(e.message().contains(QStringLiteral("line %1, column ").arg(line)));
    }

    // A file that would pass 32,767 dives or list entries adds nothing at all.
    void overflowAddsNothing()
    {
        const UddfFile file = readFixture("two-groups.uddf");
        AppState full = test::SmallLog();
        full.Dives.resize(MaxTableEntries); // 32,766 dives: room for one more, the first by date (file dive 2)
        // Copies just the DiverLog part of the AppState, which is the part compared afterwards;
        // the casts in the comparisons pick out the same part.
        const DiverLog before = full;
        UddfImport result = ImportUddf(full, UnitSystem::Metric, file);
        QVERIFY(result.error);
        QCOMPARE(result.error->what, QStringLiteral("The import would pass 32767 dives at dive 3"));
        QVERIFY(result.error->place.line > 0);
        // One dive would still have fitted, but an import is all or nothing, so the count is 0 and
        // the log equals the copy.
        QCOMPARE(result.added, 0);
        QVERIFY(static_cast<DiverLog &>(full) == before);

        AppState sites = test::SmallLog();
        // Fills the list to its limit with names the file doesn't use, so its new site finds
        // neither a match nor room. There is room for the dives here, so the error must come from
        // the locations.
        for (int i = sites.Locations.size(); i < MaxTableEntries; ++i)
            sites.Locations.append({QStringLiteral("Site %1").arg(i), {}, {}});
        const DiverLog sitesBefore = sites;
        result = ImportUddf(sites, UnitSystem::Metric, file);
        QVERIFY(result.error);
        QVERIFY2(result.error->what.contains(QStringLiteral("32767 locations")), qPrintable(result.error->what));
        QVERIFY(static_cast<DiverLog &>(sites) == sitesBefore);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included after
// the class because a class with Q_OBJECT defined in a .cpp file needs its generated code in the
// same unit.
QTEST_GUILESS_MAIN(TestUddf)
#include "tst_uddf.moc"
