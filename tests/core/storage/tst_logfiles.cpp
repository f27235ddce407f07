/*
 * Exercises loading and saving of a diver's log, which is kept as six binary files in one folder.
 * Tests build a DiverLog in memory or put raw bytes into a temporary folder, pass them through
 * SaveLog and LoadLog, and compare the bytes on disk, the records and the LoadReport. The layout
 * is pinned too: 16-bit numbers, texts with a length in front, a dive count in the dive file and
 * the highest index in the other five. Damage is the other main concern: it must be reported,
 * repaired in memory and copied to a .bak file before the next save overwrites it. The tests share
 * constants and helpers but no state, so they can run in any order.
 */
#include "core/storage/logfiles.h"
#include "core/storage/recordcodec.h"

#include "filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// The order here (dives, locations, types, buddies, gear, profiles) is the one that fileNames(),
// the length list in defaultSetLengths() and the slot numbers 0 to 5 of the name tests rely on.
const DiverFiles DefaultFiles{QStringLiteral("log1.pel"), QStringLiteral("loc1.pel"),  QStringLiteral("type1.pel"),
                              QStringLiteral("bud1.pel"), QStringLiteral("gear1.pel"), QStringLiteral("prof1.pel")};

// Flattens the six names into a list in file order, so index 0 is the dive file and index 5 the
// profile file.
QStringList fileNames(const DiverFiles &f)
{
    return {f.LogFile, f.LocationFile, f.TypeFile, f.BuddyFile, f.GearFile, f.ProfileFile};
}

// Every member of every record set, each number distinct, negative ones among them.
DiverLog fullLog()
{
    // A new DiverLog already holds a placeholder at Dives[0] and an empty profile record at
    // Profiles[0]. The dives appended below therefore land at 1 to 3 and the profiles at 1 and 2.
    DiverLog log;
    // The counter runs on through the three dives without a reset: the first value is -293, the
    // next -286. Two values swapped between arrays or dives therefore show up in a comparison.
    int n = -300;
    for (int i = 1; i <= 3; ++i) {
        DiveRecord d;
        for (qint16 &v : d.AData)
            v = qint16(n += 7);
        for (qint16 &v : d.BData)
            v = qint16(n += 7);
        for (qint16 &v : d.EData)
            v = qint16(n += 7);
        // The four list positions must stay inside the lists filled below, or loading would reset
        // them and the round trip would fail. They come to {1,1,0,0}, {0,2,1,0} and {1,0,2,1}, for
        // lists of 2, 3, 3 and 2 records.
        d.CData = {qint16(i % 2), qint16(i % 3), qint16(i - 1), qint16(i == 3 ? 1 : 0)};
        // Mixes both kinds of line end with characters above 127. In the file é and € take one
        // byte each, so the text length in characters equals its length in bytes.
        d.Comments = QStringLiteral("Dive %1\r\nsecond line é €\nthird").arg(i);
        d.Rating = qint16(i - 1);
        // Dive 1 shows profile 1, dive 2 has none (index 0) and dive 3 shows profile 2, so both
        // appended profiles are in use.
        d.ProfileIndex = qint16(i == 2 ? 0 : i == 1 ? 1 : 2);
        log.Dives.append(d);
    }
    log.Locations = {{QStringLiteral("Pool"), QStringLiteral("warm"), QStringLiteral("pool.bmp")},
                     {QStringLiteral("Récif €"), QStringLiteral("a\r\nb"), QString()}};
    log.DiveTypes = {{QStringLiteral("Pleasure"), QStringLiteral("fun")},
                     {QStringLiteral("Night"), QString()},
                     {QStringLiteral("Deep"), QStringLiteral("below 30")}};
    log.Buddies = {{QStringLiteral("None"), QString()},
                   {QStringLiteral("Zoë"), QStringLiteral("cert: “AOW”")},
                   {QStringLiteral("Bob"), QStringLiteral("-")}};
    log.GearList = {{QStringLiteral("Standard"), QString()}, {QStringLiteral("Drysuit"), QStringLiteral("7mm")}};
    // Times count up from 1000 or 2000 and depths mirror them below zero, so a mix-up of the two
    // tables, of two entries or of two records changes the result.
    for (int p = 1; p <= 2; ++p) {
        ProfileRecord r;
        for (int k = 0; k < ProfileEntries; ++k) {
            r.Times[k] = qint16(p * 1000 + k);
            r.Depths[k] = qint16(-p * 1000 - k);
        }
        for (int t = 0; t < ProfileTextCount; ++t)
            r.Texts[t] = QStringLiteral("p%1 t%2 ï").arg(p).arg(t);
        log.Profiles.append(r);
    }
    return log;
}

// Takes a snapshot of a set of files, keyed by name. Two snapshots compare equal only if the
// contents of the named files match; other files in the folder, such as .bak copies, are not
// looked at.
QHash<QString, QByteArray> folderBytes(const QString &path, const DiverFiles &files = DefaultFiles)
{
    QHash<QString, QByteArray> bytes;
    for (const QString &name : fileNames(files))
        bytes.insert(name, readFile(QDir(path).filePath(name)));
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once per row.
class TestLogFiles : public QObject {
    Q_OBJECT

private slots:
    void defaultSetBytes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");

        // One dive with nothing entered: the count 1, then 64 bytes that are zero, the length of
        // the empty comment among them.
        QTest::newRow("dive file") << "log1.pel" << le16(1) + zeros(64);
        // List files start with the highest index, not the count, so 0 means one record. The name
        // has its length in front, and the two zero numbers after it are empty texts.
        QTest::newRow("location file") << "loc1.pel" << le16(0) + str("Pool") + le16(0) + le16(0);
        QTest::newRow("dive type file") << "type1.pel" << le16(0) + str("Pleasure") + le16(0) + le16(0);
        QTest::newRow("buddy file") << "bud1.pel" << le16(0) + str("None") + le16(0) + le16(0);
        QTest::newRow("gear file") << "gear1.pel" << le16(0) + str("Standard") + le16(0) + le16(0);
        // A profile record is two tables of 151 numbers, 2 * 151 * 2 = 604 bytes, followed by
        // seven texts that take 2 bytes each when empty.
        QTest::newRow("profile file") << "prof1.pel" << le16(0) + zeros(604) + zeros(14);
    }

    void defaultSetBytes()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        DiverLog log;
        CreateDefaultLog(log);
        // SaveLog returns an error only when it fails, so the negation means that the save
        // succeeded.
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        QCOMPARE(readFile(dir.filePath(file)), bytes);
        // Counts the files as well, so a working file or a needless .bak copy left in the folder
        // fails the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 6);
    }

    void defaultSetLengths()
    {
        // Worked out by hand: 2 + 64 for one empty dive, 2 + (2 + 4) + 2 + 2 = 12 for a name of
        // four letters, 16 for one of eight, and 2 + 604 + 14 = 620 for one empty profile.
        const QList<int> lengths{66, 12, 16, 12, 16, 620};
        QTemporaryDir dir;
        DiverLog log;
        CreateDefaultLog(log);
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(QFileInfo(dir.filePath(fileNames(DefaultFiles)[i])).size(), lengths[i]);
    }

    void roundTrip()
    {
        QTemporaryDir first, second;
        const DiverLog original = fullLog();
        // SaveLog may renumber the profiles of the log it is given, so it gets a copy and the
        // original stays as the yardstick.
        DiverLog saved = original;
        QVERIFY(!SaveLog(DataFolder(first.path()), DefaultFiles, saved));
        QCOMPARE(saved, original); // every profile is referenced: nothing to drop

        DiverLog loaded;
        const LoadReport report = LoadLog(DataFolder(first.path()), DefaultFiles, loaded);
        QVERIFY(!report.error);
        QVERIFY(!report.createdDefault);
        QVERIFY(report.damagedFiles.isEmpty());
        QCOMPARE(loaded, original);

        // Saving what was loaded must give the same bytes again. This second pass checks the files
        // themselves, where the comparison above only sees what DiverLog holds.
        QVERIFY(!SaveLog(DataFolder(second.path()), DefaultFiles, loaded));
        QCOMPARE(folderBytes(second.path()), folderBytes(first.path()));
    }

    // Files written elsewhere (every byte value in the texts, other third strings, trailing
    // bytes) read and write back byte for byte, apart from what the file rules change.
    void foreignFilesWriteBackUnchanged()
    {
        // The 256 bytes include zero, so a reader that took the comment for a zero-terminated
        // string would cut it at the start.
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b)
            everyByte.append(char(b));
        // The arguments after the comment are the positions of location, type, buddy and gear,
        // then the profile index. The first dive points at location 1 and profile 1, which is why
        // those files hold two records below.
        const QByteArray dives = le16(2) + diveBytes(everyByte, 1, 0, 0, 0, 1) + diveBytes("x", 0, 0, 0, 0, 0);
        // The notes of the first location are the five bytes that Windows-1252 leaves undefined.
        // They must survive the way to QString and back and not turn into question marks.
        const QByteArray locations = le16(1) + str("A") + str("\x81\x8D\x8F\x90\x9D") + str("") + str("B") + str("n")
                                     + str("p.bmp");
        // A type record keeps only a name and notes, so the third text is skipped on reading and
        // written back empty. This is one of the two permitted changes; the other is the loss of
        // the bytes after the last dive.
        const QByteArray typesAsRead = le16(0) + str("T") + str("\x80") + str("leftover");
        const QByteArray typesAsWritten = le16(0) + str("T") + str("\x80") + str("");
        const QByteArray buddies = le16(0) + str("Bud") + str("") + str("");
        const QByteArray gear = le16(0) + str("G") + str("") + str("");
        // Record 0 is 618 zero bytes. Record 1 has 5 as its first time and -5 as its first depth,
        // 150 zeros after each, one text of a single byte and six empty ones.
        const QByteArray profiles = le16(1) + zeros(618) + le16(5) + zeros(300) + le16(-5) + zeros(300) + str("\x9F")
                                    + zeros(12);

        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("log1.pel"), dives + "trailing"));
        QVERIFY(writeFile(dir.filePath("loc1.pel"), locations));
        QVERIFY(writeFile(dir.filePath("type1.pel"), typesAsRead));
        QVERIFY(writeFile(dir.filePath("bud1.pel"), buddies));
        QVERIFY(writeFile(dir.filePath("gear1.pel"), gear));
        QVERIFY(writeFile(dir.filePath("prof1.pel"), profiles));

        DiverLog log;
        const LoadReport report = LoadLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(report.damagedFiles.isEmpty());
        QCOMPARE(log.TotalDives(), 2);
        QCOMPARE(log.Dives[1].Comments.size(), 256);
        // Byte 0x80 is the euro sign in Windows-1252. Read as Latin-1 it would become a control
        // character instead.
        QCOMPARE(log.Dives[1].Comments[0x80], QChar(0x20AC));
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));

        const QHash<QString, QByteArray> expected{{"log1.pel", dives},           {"loc1.pel", locations},
                                                  {"type1.pel", typesAsWritten}, {"bud1.pel", buddies},
                                                  {"gear1.pel", gear},           {"prof1.pel", profiles}};
        QCOMPARE(folderBytes(dir.path()), expected);
        // The dive file did change, as its trailing bytes are gone, but such bytes are not damage
        // and so call for no copy.
        QVERIFY(!QFileInfo::exists(dir.filePath("log1.pel.bak")));
    }

    // Pins where the comment sits: 42 bytes of numbers, the length in 2 bytes, the text, then the
    // remaining 20 bytes of the fixed 64. With 500 letters the record takes 564 bytes.
    void longCommentTakes564Bytes()
    {
        QTemporaryDir dir;
        DiverLog log;
        CreateDefaultLog(log);
        log.Dives[1].Comments = QString(500, u'c');
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        const QByteArray bytes = readFile(dir.filePath("log1.pel"));
        QCOMPARE(bytes.size(), 2 + 564);
        QCOMPARE(bytes.mid(2 + 42, 2), le16(500));
    }

    void shorterLogEndsAtItsContent()
    {
        QTemporaryDir dir;
        DiverLog log = fullLog();
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        // Two entries are the placeholder and dive 1, so one dive remains.
        log.Dives.resize(2);
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        // The comment has 29 characters, which makes 2 + 64 + 29 = 95 bytes, against 281 for three
        // dives. Only the size can show old bytes left at the end, because loading ignores
        // whatever follows the last record.
        QCOMPARE(readFile(dir.filePath("log1.pel")).size(), 2 + 64 + log.Dives[1].Comments.size());

        DiverLog loaded;
        QVERIFY(LoadLog(DataFolder(dir.path()), DefaultFiles, loaded).damagedFiles.isEmpty());
        QCOMPARE(loaded.TotalDives(), 1);
    }

    // Each row writes a dive file and at most one other file; the others are missing.
    void loadCases_data()
    {
        // A null array means that no dive file is written, while an empty one gives a file of 0
        // bytes.
        QTest::addColumn<QByteArray>("diveFile");
        QTest::addColumn<QString>("otherName");
        QTest::addColumn<QByteArray>("otherFile");
        QTest::addColumn<int>("totalDives");
        QTest::addColumn<bool>("createdDefault");
        QTest::addColumn<QStringList>("damaged");
        QTest::addColumn<QString>("comment");  // of dive 1
        QTest::addColumn<QList<int>>("cdata"); // of dive 1
        QTest::addColumn<int>("profileIndex"); // of dive 1
        QTest::addColumn<int>("locations");
        // Tells the fallbacks apart: "Pool" comes from the default set, while an empty name is the
        // blank record that stands in for a location list that is missing or unusable beside real
        // dives.
        QTest::addColumn<QString>("firstLocation");

        const QStringList none;
        // The expected list of damaged files for rows in which only the dive file is reported.
        const QStringList log{"log1.pel"};
        const QList<int> zero{0, 0, 0, 0};
        // The highest index 2 promises three records, so positions 0 to 2 are valid and 3 is the
        // first one outside.
        const QByteArray threeLocations = le16(2) + str("a") + str("") + str("") + str("b") + str("") + str("")
                                          + str("c") + str("") + str("");
        const QByteArray twoProfiles = le16(1) + zeros(618) + zeros(618);

        QTest::newRow("missing dive file")
            << QByteArray() << QString() << QByteArray() << 1 << true << none << "" << zero << 0 << 1 << "Pool";
        // No save writes a dive file without dives: beside other files it is damage, and told. The
        // lists are still read.
        QTest::newRow("zero count, other files present")
            << le16(0) << "loc1.pel" << threeLocations << 1 << true << log << "" << zero << 0 << 3 << "a";
        QTest::newRow("empty dive file, other files present")
            << QByteArray("") << "bud1.pel" << QByteArray() << 1 << true << log << "" << zero << 0 << 1 << "Pool";
        // Same bytes as in the first zero count row, but with nothing beside them there is nothing
        // to lose, so the folder counts as new and no damage is reported.
        QTest::newRow("zero count alone")
            << le16(0) << QString() << QByteArray() << 1 << true << none << "" << zero << 0 << 1 << "Pool";
        // With a real dive present the missing lists are not filled from the default set. Each
        // gets one blank record, so that position 0 stays valid.
        QTest::newRow("only the dive file") << le16(1) + diveBytes("hi") << QString() << QByteArray() << 1 << false
                                            << none << "hi" << zero << 0 << 1 << "";
        QTest::newRow("bytes after the last record ignored")
            << le16(1) + diveBytes("hi") + "\x07\x00garbage" << QString() << QByteArray() << 1 << false << none << "hi"
            << zero << 0 << 1 << "";
        // A negative count is not used to guess at the records behind it: the dive "hi" is not
        // read, and the default log takes its place.
        QTest::newRow("negative dive count") << le16(-1) + diveBytes("hi") << QString() << QByteArray() << 1 << true
                                             << log << "" << zero << 0 << 1 << "Pool";
        QTest::newRow("count but no records")
            << le16(3) << QString() << QByteArray() << 1 << true << log << "" << zero << 0 << 1 << "Pool";
        // The records decide, not the count: both complete dives are kept, and the missing three
        // are reported as damage.
        QTest::newRow("count larger than the file")
            << le16(5) + diveBytes("one") + diveBytes("two") << QString() << QByteArray() << 2 << false << log << "one"
            << zero << 0 << 1 << "";
        // The length says 100 but 3 bytes are left, so the comment is cut to "abc". The numbers
        // that should follow it are missing and read as zero.
        QTest::newRow("comment length past the end")
            << le16(1) + zeros(42) + le16(100) + "abc" << QString() << QByteArray() << 1 << false << log << "abc"
            << zero << 0 << 1 << "";
        // The file ends after one byte of the 2-byte length. The dive still counts, because its
        // first 42 bytes were there, and its comment is empty.
        QTest::newRow("odd length: half a comment length") << le16(1) + zeros(42) + "\x05" << QString() << QByteArray()
                                                           << 1 << false << log << "" << zero << 0 << 1 << "";
        // The length has to be read as unsigned. Taken as a signed number, 40000 would be -25536
        // and the comment would look damaged.
        QTest::newRow("comment longer than 32767 bytes")
            << le16(1) + diveBytes(QByteArray(40000, 'L')) << QString() << QByteArray() << 1 << false << none
            << QString(40000, u'L') << zero << 0 << 1 << "";
        QTest::newRow("list positions in range") << le16(1) + diveBytes("", 2) << "loc1.pel" << threeLocations << 1
                                                 << false << none << "" << QList<int>{2, 0, 0, 0} << 0 << 3 << "a";
        // Position 3 is one past the last of three records. It falls back to 0, and the dive file
        // gets the blame because the location file is sound.
        QTest::newRow("location position past the list")
            << le16(1) + diveBytes("", 3, 0, 0, 0) << "loc1.pel" << threeLocations << 1 << false << log << "" << zero
            << 0 << 3 << "a";
        // The list files are missing, so each list holds just its one blank record and even buddy
        // position 1 is out of range.
        QTest::newRow("negative and too large list positions")
            << le16(1) + diveBytes("", 0, -1, 1, 32767) << QString() << QByteArray() << 1 << false << log << "" << zero
            << 0 << 1 << "";
        QTest::newRow("profile index in range") << le16(1) + diveBytes("", 0, 0, 0, 0, 1) << "prof1.pel" << twoProfiles
                                                << 1 << false << none << "" << zero << 1 << 1 << "";
        // Two records allow the indexes 0 and 1. Index 2 becomes 0, which means no profile.
        QTest::newRow("profile index past the table") << le16(1) + diveBytes("", 0, 0, 0, 0, 2) << "prof1.pel"
                                                      << twoProfiles << 1 << false << log << "" << zero << 0 << 1 << "";
        QTest::newRow("negative profile index") << le16(1) + diveBytes("", 0, 0, 0, 0, -4) << QString() << QByteArray()
                                                << 1 << false << log << "" << zero << 0 << 1 << "";
        // With a highest index below zero no record is read, so the first name is empty and not
        // "x".
        QTest::newRow("negative highest location index")
            << le16(1) + diveBytes() << "loc1.pel" << le16(-2) + str("x") + str("") + str("") << 1 << false
            << QStringList{"loc1.pel"} << "" << zero << 0 << 1 << "";
        // Index 4 promises five records and one is there; that one is kept.
        QTest::newRow("location count larger than the file")
            << le16(1) + diveBytes() << "loc1.pel" << le16(4) + str("x") + str("") + str("") << 1 << false
            << QStringList{"loc1.pel"} << "" << zero << 0 << 1 << "x";
        // The name claims 9 bytes and 4 are left, so what is there becomes the name, as with a
        // comment that is cut short.
        QTest::newRow("location name past the end")
            << le16(1) + diveBytes() << "loc1.pel" << le16(0) + le16(9) + "Reef" << 1 << false
            << QStringList{"loc1.pel"} << "" << zero << 0 << 1 << "Reef";
        // The header promises ten records, which would make position 2 valid, but only one could
        // be read. Positions must be checked against the records actually loaded, so both files
        // are reported, in file order.
        QTest::newRow("position valid only in the damaged file's records")
            << le16(1) + diveBytes("", 2) << "loc1.pel" << le16(9) + str("x") + str("") + str("") << 1 << false
            << QStringList{"log1.pel", "loc1.pel"} << "" << zero << 0 << 1 << "x";
        // No profile can be read from this file, so the dive's index 1 points nowhere and the dive
        // file is reported along with it.
        QTest::newRow("negative highest profile index")
            << le16(1) + diveBytes("", 0, 0, 0, 0, 1) << "prof1.pel" << le16(-1) + zeros(618) << 1 << false
            << QStringList{"log1.pel", "prof1.pel"} << "" << zero << 0 << 1 << "";
        // The file stops in the middle of a number: 301 bytes are one short of the first table's
        // 302.
        QTest::newRow("odd length profile file") << le16(1) + diveBytes() << "prof1.pel" << le16(0) + zeros(301) << 1
                                                 << false << QStringList{"prof1.pel"} << "" << zero << 0 << 1 << "";
    }

    void loadCases()
    {
        QFETCH(QByteArray, diveFile);
        QFETCH(QString, otherName);
        QFETCH(QByteArray, otherFile);
        QFETCH(int, totalDives);
        QFETCH(bool, createdDefault);
        QFETCH(QStringList, damaged);
        QFETCH(QString, comment);
        QFETCH(QList<int>, cdata);
        QFETCH(int, profileIndex);
        QFETCH(int, locations);
        QFETCH(QString, firstLocation);

        QTemporaryDir dir;
        // Tests for null and not for empty, so that the rows with an empty dive file really create
        // one.
        if (!diveFile.isNull())
            QVERIFY(writeFile(dir.filePath("log1.pel"), diveFile));
        if (!otherName.isEmpty())
            QVERIFY(writeFile(dir.filePath(otherName), otherFile));

        DiverLog log = fullLog(); // whatever was loaded before is replaced
        const LoadReport report = LoadLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(!report.error);
        QCOMPARE(log.TotalDives(), totalDives);
        QCOMPARE(report.createdDefault, createdDefault);
        QCOMPARE(report.damagedFiles, damaged);
        QCOMPARE(log.Dives[1].Comments, comment);
        const DiveRecord &d = log.Dives[1];
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE((QList<int>{d.CData[0], d.CData[1], d.CData[2], d.CData[3]}), cdata);
        QCOMPARE(int(d.ProfileIndex), profileIndex);
        QCOMPARE(log.Locations.size(), locations);
        QCOMPARE(log.Locations[0].Name, firstLocation);
        // Entry 0 is no dive. It has to be blank after each load, even though the log held other
        // data before.
        QCOMPARE(log.Dives[0], DiveRecord{});
        QVERIFY(!log.DiveTypes.isEmpty() && !log.Buddies.isEmpty() && !log.GearList.isEmpty());
        QVERIFY(!log.Profiles.isEmpty());
        // Nothing is written while loading.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() <= 2);
    }

    // Random damage to a sound set of files never reads outside a table: every dive's list
    // positions and profile index stay valid, and the log saves and loads again as it was.
    void mutatedFilesKeepInvariants()
    {
        QTemporaryDir sound;
        DiverLog original = fullLog();
        QVERIFY(!SaveLog(DataFolder(sound.path()), DefaultFiles, original));
        const QHash<QString, QByteArray> files = folderBytes(sound.path());
        const QStringList names = fileNames(DefaultFiles);

        // Drives the number, the places and the kinds of the edits below.
        QRandomGenerator random(20261220); // fixed, so a failure repeats
        for (int round = 0; round < 200; ++round) {
            QTemporaryDir dir;
            for (const QString &name : names) {
                QByteArray bytes = files.value(name);
                // From 0 to 3 edits, so some files stay whole and sound files get mixed with
                // damaged ones.
                const int edits = random.bounded(4);
                // Stops once a cut has emptied the file, as there is no position left to pick.
                for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
                    const int at = random.bounded(int(bytes.size()));
                    switch (random.bounded(3)) {
                    case 0:
                        bytes[at] = char(random.bounded(256));
                        break;
                    case 1:
                        // The position can be 0, which leaves an empty file.
                        bytes.truncate(at);
                        break;
                    default:
                        // One byte more moves everything behind it, so numbers and text lengths
                        // are then read from the wrong halves.
                        bytes.insert(at, char(random.bounded(256)));
                        break;
                    }
                }
                QVERIFY(writeFile(dir.filePath(name), bytes));
            }
            DiverLog log;
            // The report is not checked, because an edit may well give another valid file, for
            // example by changing one letter of a comment.
            LoadLog(DataFolder(dir.path()), DefaultFiles, log);
            QVERIFY(log.TotalDives() >= 1);
            QVERIFY(!log.Locations.isEmpty() && !log.DiveTypes.isEmpty() && !log.Buddies.isEmpty()
                    && !log.GearList.isEmpty() && !log.Profiles.isEmpty());
            // Starts at 1 because entry 0 is the placeholder.
            for (int i = 1; i < log.Dives.size(); ++i) {
                const DiveRecord &d = log.Dives[i];
                for (int slot = 0; slot < CDataCount; ++slot)
                    QVERIFY(d.CData[slot] >= 0 && d.CData[slot] < ReferenceListSize(log, slot));
                QVERIFY(d.ProfileIndex >= 0 && d.ProfileIndex < log.Profiles.size());
            }
            // Saves over the damaged files in the same folder. The load after it must find no
            // damage, which shows that the repaired log is consistent as a whole.
            QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
            DiverLog again;
            QVERIFY(LoadLog(DataFolder(dir.path()), DefaultFiles, again).damagedFiles.isEmpty());
            QCOMPARE(again, log);
        }
    }

    // One damaged file of a diver: after loading and saving, every file whose bytes changed has a
    // whole copy of its old bytes as NAME.bak, the intact ones that did not change have none, and
    // the report names the damaged file.
    void damagedFilesTable_data()
    {
        QTest::addColumn<QString>("file");     // the damaged file
        QTest::addColumn<QByteArray>("bytes"); // its damaged bytes
        QTest::addColumn<QStringList>("reported");

        // The sound set is fullLog(): three dives, two of them with profiles.
        DiverLog log = fullLog();
        // Gives the bytes that a save would write, without touching a folder, so that the rows can
        // cut and patch them.
        const LogFileBytes sound = EncodeLog(log);
        const QByteArray dives = sound.Log.bytes;
        const QByteArray records = dives.mid(2);
        // Length of the first dive's record, 64 + 29 = 93 bytes. Latin-1 has no euro sign, but the
        // question mark put in its place is one byte as well, so the size is right.
        const int firstDive = 64 + int(log.Dives[1].Comments.toLatin1().size());

        QTest::newRow("negative dive count") << "log1.pel" << le16(-3) + records << QStringList{"log1.pel"};
        QTest::newRow("dive file cut to 3 bytes") << "log1.pel" << dives.left(3) << QStringList{"log1.pel"};
        QByteArray swallowed = dives;
        // Offset 44 is the comment length of the first dive, after the count and 42 bytes of
        // numbers. With 65535 there the comment runs to the end of the file and takes the other
        // dives with it.
        swallowed.replace(2 + 42, 2, le16(0xFFFF));
        QTest::newRow("comment length FFFF swallows later dives") << "log1.pel" << swallowed << QStringList{"log1.pel"};
        QTest::newRow("count larger than the dives") << "log1.pel" << le16(9) + records << QStringList{"log1.pel"};
        // Leaves the count, the whole first dive and 10 of the 42 bytes with which the second
        // begins.
        QTest::newRow("second dive cut") << "log1.pel" << dives.left(2 + firstDive + 10) << QStringList{"log1.pel"};
        // Losing the locations also damages the dives: dives 1 and 3 point at location 1, which no
        // longer exists, so the dive file is reported as well.
        QTest::newRow("negative location count")
            << "loc1.pel" << le16(-2) + sound.Locations.bytes.mid(2) << QStringList{"log1.pel", "loc1.pel"};
        // The cut falls in the last buddy's notes. His record still counts, so dive 3 keeps its
        // buddy position 2 and only this file is reported.
        QTest::newRow("buddy file cut short")
            << "bud1.pel" << sound.Buddies.bytes.chopped(3) << QStringList{"bud1.pel"};
        // A profile record with these texts takes 604 + 7 * 9 = 667 bytes, so 700 bytes remove all
        // of record 2 and the end of record 1. Dive 3 then points at a missing profile, and the
        // dive file is reported too.
        QTest::newRow("profile file cut short")
            << "prof1.pel" << sound.Profiles.bytes.chopped(700) << QStringList{"log1.pel", "prof1.pel"};
    }

    void damagedFilesTable()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, reported);
        QTemporaryDir dir;
        DiverLog sound = fullLog();
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, sound));
        QVERIFY(writeFile(dir.filePath(file), bytes));
        // Taken after the damage was done, since the .bak copies must hold the damaged bytes and
        // not the sound ones.
        const QHash<QString, QByteArray> before = folderBytes(dir.path());

        DiverLog log;
        const LoadReport report = LoadLog(DataFolder(dir.path()), DefaultFiles, log);
        QCOMPARE(report.damagedFiles, reported);
        // Notes and file names run in parallel: note i belongs to file i and begins with its name
        // and a colon.
        QCOMPARE(report.damageNotes.size(), reported.size());
        for (int i = 0; i < reported.size(); ++i)
            QVERIFY2(report.damageNotes[i].startsWith(reported[i] + u':'), qPrintable(report.damageNotes[i]));
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));

        const QHash<QString, QByteArray> after = folderBytes(dir.path());
        QVERIFY(after.value(file) != bytes); // the damaged file itself is written afresh
        for (const QString &name : fileNames(DefaultFiles)) {
            const QString backup = dir.filePath(name + ".bak");
            // The rule goes by changed bytes, not by the report. A dive file whose positions were
            // reset is rewritten and needs a copy, while files written back with the same bytes
            // must not get one.
            if (after.value(name) == before.value(name))
                QVERIFY2(!QFileInfo::exists(backup), qPrintable(name));
            else
                QCOMPARE(readFile(backup), before.value(name));
        }
        // Later saves keep the copies as they are.
        log.Dives[1].Comments = QStringLiteral("later");
        // The dive file changes here, yet it was already dealt with in the first save after
        // loading. A second copy would have taken the next free name, the one ending in .1.
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        QVERIFY(!QFileInfo::exists(dir.filePath("log1.pel.bak.1")));
    }

    // A new diver who shares another's lists: his dive file is missing, the lists are read, and
    // saving his log leaves them as they were. His own new files get the default set's entries.
    void newDiverSharesLists()
    {
        QTemporaryDir dir;
        DiverLog ann = fullLog();
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, ann));
        const QHash<QString, QByteArray> annFiles = folderBytes(dir.path());
        // Shares the location and buddy files with the first diver; the other four names do not
        // exist yet.
        const DiverFiles cid{"log3.pel", "loc1.pel", "type3.pel", "bud1.pel", "gear3.pel", "prof3.pel"};

        DiverLog log;
        const LoadReport report = LoadLog(DataFolder(dir.path()), cid, log);
        QVERIFY(report.createdDefault);
        // Other files lie in the folder, but none of them is his own profile file, so the missing
        // dive file means a new diver and not a loss.
        QVERIFY(report.damagedFiles.isEmpty());
        QCOMPARE(log.TotalDives(), 1);
        QCOMPARE(log.Locations, ann.Locations);
        QCOMPARE(log.Buddies, ann.Buddies);
        QCOMPARE(log.DiveTypes, (QList<ListRecord>{{QStringLiteral("Pleasure"), {}}}));
        QCOMPARE(log.GearList, (QList<ListRecord>{{QStringLiteral("Standard"), {}}}));
        QVERIFY(!SaveLog(DataFolder(dir.path()), cid, log));
        // Compares all six files of the first diver, the two shared ones included.
        QCOMPARE(folderBytes(dir.path()), annFiles);
        QCOMPARE(readFile(dir.filePath("gear3.pel")), le16(0) + str("Standard") + le16(0) + le16(0));
        QVERIFY(!QFileInfo::exists(dir.filePath("loc1.pel.bak")));

        // Sharing is no damage: a change to a shared list is saved without a stray copy.
        log.Buddies.append(ListRecord{QStringLiteral("Kim"), {}});
        QVERIFY(!SaveLog(DataFolder(dir.path()), cid, log));
        QVERIFY(!QFileInfo::exists(dir.filePath("bud1.pel.bak")));
    }

    // A dive file without dives beside its own profile file is left only by damage or a hand:
    // the next save keeps copies of what it changes.
    void emptyDiveFileBesideProfilesKeepsCopies()
    {
        QTemporaryDir dir;
        DiverLog ann = fullLog();
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, ann));
        const QByteArray profiles = readFile(dir.filePath("prof1.pel"));
        const QByteArray buddies = readFile(dir.filePath("bud1.pel"));
        // The profile file of the same diver stays behind, which sets this case apart from a new
        // diver who only shares lists.
        QVERIFY(QFile::remove(dir.filePath("log1.pel")));

        DiverLog log;
        const LoadReport report = LoadLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(report.createdDefault);
        QCOMPARE(report.damagedFiles, QStringList{"log1.pel"}); // told, as other damage is
        log.Buddies.append(ListRecord{QStringLiteral("Kim"), {}});
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        // The buddy file itself was read without trouble. It is copied all the same, because a
        // lost dive file puts the whole set in doubt.
        QCOMPARE(readFile(dir.filePath("bud1.pel.bak")), buddies);
        // The profile records stay in place, so the profile file is not changed and needs no copy.
        QCOMPARE(readFile(dir.filePath("prof1.pel")), profiles);
    }

    void damagedFileKeptAsBackupBeforeFirstOverwrite()
    {
        QTemporaryDir dir;
        // Promises four locations and holds one.
        const QByteArray damagedLocations = le16(3) + str("Reef") + str("") + str("");
        const QByteArray dives = le16(1) + diveBytes("keep");
        QVERIFY(writeFile(dir.filePath("log1.pel"), dives));
        QVERIFY(writeFile(dir.filePath("loc1.pel"), damagedLocations));

        DiverLog log;
        QCOMPARE(LoadLog(DataFolder(dir.path()), DefaultFiles, log).damagedFiles, QStringList{"loc1.pel"});
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        QCOMPARE(readFile(dir.filePath("loc1.pel.bak")), damagedLocations);
        // The header now says 0, which agrees with the one record that could be read.
        QCOMPARE(readFile(dir.filePath("loc1.pel")), le16(0) + str("Reef") + str("") + str(""));
        QVERIFY(!QFileInfo::exists(dir.filePath("log1.pel.bak"))); // sound files get none

        // Later saves leave the copy of the damaged file alone.
        log.Locations[0].Name = QStringLiteral("Wreck");
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        QCOMPARE(readFile(dir.filePath("loc1.pel.bak")), damagedLocations);
    }

    void negativeDiveCountKeptAsBackup()
    {
        QTemporaryDir dir;
        // The record behind the bad count is complete, but loading does not use it. The .bak copy
        // is then the only place where this dive survives.
        const QByteArray damaged = le16(-7) + diveBytes("lost?");
        QVERIFY(writeFile(dir.filePath("log1.pel"), damaged));
        DiverLog log;
        const LoadReport report = LoadLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(report.createdDefault);
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        QCOMPARE(readFile(dir.filePath("log1.pel.bak")), damaged);
        QCOMPARE(readFile(dir.filePath("log1.pel")), le16(1) + zeros(64));
    }

    void olderBackupNeverReplaced()
    {
        QTemporaryDir dir;
        const QByteArray damaged = le16(2) + diveBytes("only one");
        QVERIFY(writeFile(dir.filePath("log1.pel"), damaged));
        QVERIFY(writeFile(dir.filePath("log1.pel.bak"), "older copy"));
        // A folder takes up the name just as a file does, so the copy has to move on to the ending
        // .2.
        QVERIFY(QDir(dir.path()).mkdir("log1.pel.bak.1"));
        DiverLog log;
        QCOMPARE(LoadLog(DataFolder(dir.path()), DefaultFiles, log).damagedFiles, QStringList{"log1.pel"});
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        QCOMPARE(readFile(dir.filePath("log1.pel.bak")), QByteArray("older copy"));
        QVERIFY(QFileInfo(dir.filePath("log1.pel.bak.1")).isDir());
        QCOMPARE(readFile(dir.filePath("log1.pel.bak.2")), damaged);
        // The count is corrected from 2 to the one dive that was there.
        QCOMPARE(readFile(dir.filePath("log1.pel")), le16(1) + diveBytes("only one"));
    }

    void unreadableFileNotOverwrittenWithoutCopy()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("log1.pel"), le16(1) + diveBytes("kept")));
        // A folder under the file's name cannot be read as a file. That is an error and not
        // damage: the content is unknown, so there is nothing to repair or to copy.
        QVERIFY(QDir(dir.path()).mkdir("loc1.pel"));
        DiverLog log;
        const LoadReport report = LoadLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(report.error);
        QCOMPARE(report.error->file, QStringLiteral("loc1.pel"));
        // The error does not stop the load; the dives are there and the locations fall back to one
        // record.
        QCOMPARE(log.Dives[1].Comments, QStringLiteral("kept"));
        QCOMPARE(log.Locations.size(), 1);
        const auto error = SaveLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(error);
        // Compares only the start of the name, so an error that names a copy such as loc1.pel.bak
        // passes too.
        QVERIFY(error->file.startsWith(QStringLiteral("loc1.pel")));
        QVERIFY(QFileInfo(dir.filePath("loc1.pel")).isDir());
    }

    void failingSave_data()
    {
        QTest::addColumn<QString>("blocker"); // made a folder where a file should go
        QTest::addColumn<QString>("failedFile");
        QTest::addColumn<QStringList>("written");

        // The six files are saved as one: a file that cannot be written stops them all.
        QTest::newRow("dive file is a folder") << "log1.pel"
                                               << "log1.pel" << QStringList{};
        QTest::newRow("buddy file is a folder") << "bud1.pel"
                                                << "bud1.pel" << QStringList{};
        QTest::newRow("profile file is a folder") << "prof1.pel"
                                                  << "prof1.pel" << QStringList{};
    }

    void failingSave()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, failedFile);
        QFETCH(QStringList, written);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(blocker));
        DiverLog log = fullLog();
        const auto error = SaveLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(error);
        QCOMPARE(error->file, failedFile);
        QVERIFY(!error->reason.isEmpty());
        // The blocking folder is not listed, as only files are asked for. Any entry here would be
        // one of the other five files, written although the save failed.
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        std::sort(files.begin(), files.end());
        std::sort(written.begin(), written.end());
        QCOMPARE(files, written);
    }

    void dataFolderThatIsAFile()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("data"), "x"));
        DiverLog log;
        CreateDefaultLog(log);
        // A folder cannot be made below a file, so the save fails before there is a place for any
        // of the six files, and the error names the first of them.
        const auto error = SaveLog(DataFolder(dir.filePath("data/sub")), DefaultFiles, log);
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("log1.pel"));
        QVERIFY(!error->reason.isEmpty());
    }

    void missingDataFolderIsCreated()
    {
        QTemporaryDir dir;
        // Two levels are missing, so the save has to create the parent as well.
        const QString folder = dir.filePath("new/data");
        DiverLog log;
        QVERIFY(LoadLog(DataFolder(folder), DefaultFiles, log).createdDefault);
        QVERIFY(!QFileInfo::exists(folder)); // loading writes nothing
        QVERIFY(!SaveLog(DataFolder(folder), DefaultFiles, log));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 6);
    }

    void newFoldersAreTheOwnersOnly()
    {
        QTemporaryDir dir;
        const QString existing = dir.filePath("shared");
        QVERIFY(QDir().mkdir(existing));
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // Set explicitly, because the mode that mkdir gives depends on the umask of the process.
        QVERIFY(QFile::setPermissions(existing, open));
        const QString folder = existing + "/new/data";
        DiverLog log;
        CreateDefaultLog(log);
        QVERIFY(!SaveLog(DataFolder(folder), DefaultFiles, log));
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // Qt also reports what the current user may do, in flags of their own. The mask drops
        // these, so that only the owner, group and other bits are compared.
        const QFile::Permissions mask = ownerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Both new levels are checked, since it would be easy to restrict only the innermost
        // folder.
        QCOMPARE(QFileInfo(existing + "/new").permissions() & mask, ownerOnly);
        QCOMPARE(QFileInfo(folder).permissions() & mask, ownerOnly);
        QCOMPARE(QFileInfo(existing).permissions() & mask, open); // what was there keeps its mode
    }

    void unsafeNamesRefused_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");

        QTest::newRow("dive file climbs out") << 0 << "../log1.pel";
        QTest::newRow("location file absolute") << 1 << "/tmp/loc1.pel";
        QTest::newRow("type file in a sub-folder") << 2 << "sub/type1.pel";
        // Refused even where a backslash is an ordinary character in a file name.
        QTest::newRow("buddy file with a backslash") << 3 << "..\\bud1.pel";
        QTest::newRow("gear file empty") << 4 << "";
        QTest::newRow("profile file is the parent") << 5 << "..";
    }

    void unsafeNamesRefused()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("data");
        // The sub-folder exists, so the name sub/type1.pel would work if it were not refused.
        QVERIFY(QDir().mkpath(folder + "/sub"));
        DiverFiles files = DefaultFiles;
        // Pointers in file order, so that a row can replace one name by its slot number.
        QString *names[] = {&files.LogFile,   &files.LocationFile, &files.TypeFile,
                            &files.BuddyFile, &files.GearFile,     &files.ProfileFile};
        *names[slot] = name;

        DiverLog log = fullLog();
        const auto saveError = SaveLog(DataFolder(folder), files, log);
        QVERIFY(saveError);
        QCOMPARE(saveError->file, name);
        // Looks in the three places where files could have landed: the data folder, its sub-folder
        // and the folder above. One bad name must stop the other five files too.
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(folder + "/sub").entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        // Puts a readable dive file exactly where ../log1.pel leads. Loading must not follow the
        // name, so the result is the default log without the comment "outside".
        QVERIFY(writeFile(dir.filePath("log1.pel"), le16(1) + diveBytes("outside")));
        const LoadReport report = LoadLog(DataFolder(folder), files, log);
        QVERIFY(report.error);
        QCOMPARE(report.error->file, name);
        QVERIFY(report.createdDefault);
        QCOMPARE(log.Dives[1].Comments, QString());
    }

    void filesCreatable_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason"); // empty: accepted

        QTest::newRow("ordinary names") << 0 << "log1.pel"
                                        << "";
        // 255 bytes is the usual limit for one name, so this is the longest that passes.
        QTest::newRow("a name of 255 bytes") << 4 << QString(255, u'g') << "";
        QTest::newRow("a name of 60,000 characters") << 4 << QString(60000, u'g') << "File name too long";
        // The limit counts bytes and not characters: é takes two in UTF-8, so 128 of them make
        // 256, one too many.
        QTest::newRow("256 bytes in UTF-8") << 2 << QString(128, QChar(0xE9)) << "File name too long";
        QTest::newRow("a folder of that name") << 1 << "taken"
                                               << "It is a folder, not a file.";
        QTest::newRow("not a plain name") << 5 << "../prof1.pel"
                                          << "not a plain file name";
    }

    // A diver whose file could never be created is refused before his log is opened.
    void filesCreatable()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("taken"));
        QVERIFY(writeFile(dir.filePath("log1.pel"), "kept"));
        DiverFiles files = DefaultFiles;
        *FileNames(files)[slot] = name;
        const auto error = CheckFilesCreatable(DataFolder(dir.path()), files);
        // An empty reason in the row means that no error is expected.
        QCOMPARE(bool(error), !reason.isEmpty());
        if (error) {
            QCOMPARE(error->file, name);
            QVERIFY2(error->reason.contains(reason), qPrintable(error->reason));
        }
        // Hidden files are listed as well, so a trial file left behind by the check would be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log1.pel"});
        // The check must not open an existing log in a way that empties it.
        QCOMPARE(readFile(dir.filePath("log1.pel")), QByteArray("kept"));
    }

    void profileRecordsKept_data()
    {
        QTest::addColumn<int>("profiles");          // records 0..profiles-1, record k marked with Times[1] = k
        QTest::addColumn<QList<int>>("references"); // ProfileIndex of dives 1..n
        QTest::addColumn<QList<int>>("kept");       // marks of the records that remain
        QTest::addColumn<QList<int>>("renumbered"); // ProfileIndex of dives 1..n after saving

        QTest::newRow("all referenced") << 3 << QList<int>{1, 2} << QList<int>{0, 1, 2} << QList<int>{1, 2};
        QTest::newRow("unreferenced records stay in place")
            << 5 << QList<int>{3, 0, 1} << QList<int>{0, 1, 2, 3, 4} << QList<int>{3, 0, 1};
        QTest::newRow("shared reference")
            << 4 << QList<int>{3, 3, 0, 3} << QList<int>{0, 1, 2, 3} << QList<int>{3, 3, 0, 3};
        QTest::newRow("no profiles used") << 3 << QList<int>{0, 0} << QList<int>{0, 1, 2} << QList<int>{0, 0};
        QTest::newRow("index outside the table means none")
            << 2 << QList<int>{7, -1, 1} << QList<int>{0, 1} << QList<int>{0, 0, 1};
        QTest::newRow("first profile of a default set") << 2 << QList<int>{1} << QList<int>{0, 1} << QList<int>{1};
        // Only a full table is compacted: the unused records go, the dives are renumbered.
        QTest::newRow("full table compacted")
            << MaxStoredEntries << QList<int>{30000, 0, 5, 30000} << QList<int>{0, 5, 30000} << QList<int>{2, 0, 1, 2};
    }

    // Saves a log with marked profile records and checks which remain and where the dives then
    // point. In the full table the records 0, 5 and 30000 are kept and move to 0, 1 and 2, so the
    // dives' indexes {30000, 0, 5, 30000} become {2, 0, 1, 2}.
    void profileRecordsKept()
    {
        QFETCH(int, profiles);
        QFETCH(QList<int>, references);
        QFETCH(QList<int>, kept);
        QFETCH(QList<int>, renumbered);

        DiverLog log;
        CreateDefaultLog(log);
        // Drops the default dive and keeps the placeholder, so the first reference belongs to dive
        // 1.
        log.Dives.resize(1);
        for (int ref : references) {
            DiveRecord d;
            d.ProfileIndex = qint16(ref);
            log.Dives.append(d);
        }
        log.Profiles.resize(profiles);
        // The mark travels with its record, so it still tells the old index after records have
        // moved. Record 0 keeps the mark 0.
        for (int k = 1; k < profiles; ++k)
            log.Profiles[k].Times[1] = qint16(k);

        QTemporaryDir dir;
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        DiverLog loaded;
        QVERIFY(LoadLog(DataFolder(dir.path()), DefaultFiles, loaded).damagedFiles.isEmpty());
        // Saving changes the log in memory as well as the file. Both must show the same numbering,
        // or the next save would attach the dives to the wrong profiles.
        for (const DiverLog *l : {&log, &loaded}) {
            QList<int> marks, indexes;
            for (const ProfileRecord &p : l->Profiles)
                marks.append(p.Times[1]);
            for (int i = 1; i < l->Dives.size(); ++i)
                indexes.append(l->Dives[i].ProfileIndex);
            QCOMPARE(marks, kept);
            QCOMPARE(indexes, renumbered);
        }
        QCOMPARE(readFile(dir.filePath("prof1.pel")).left(2), le16(int(kept.size()) - 1));
    }

    void tooManyDivesRefused()
    {
        DiverLog log;
        CreateDefaultLog(log);
        // The placeholder takes one entry, so this makes one dive more than the limit, and the
        // resize further down gives exactly the limit.
        log.Dives.resize(MaxStoredDives + 2);
        QTemporaryDir dir;
        const auto error = SaveLog(DataFolder(dir.path()), DefaultFiles, log);
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("log1.pel"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        log.Dives.resize(MaxStoredDives + 1);
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        // The count is a signed 16-bit number, and 32767 is the largest it can hold.
        QCOMPARE(readFile(dir.filePath("log1.pel")).left(2), le16(32767));
    }

    // The save's own check, made while encoding, agrees with the named list on every kind of text.
    void encodingTellsUnstorableTexts_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("stored");
        QTest::newRow("all storable") << 0 << true;
        QTest::newRow("dive comment") << 1 << false;
        QTest::newRow("location notes too long") << 2 << false;
        QTest::newRow("buddy name, a surrogate pair") << 3 << false;
        QTest::newRow("gear notes") << 4 << false;
        QTest::newRow("profile worksheet box") << 5 << false;
        QTest::newRow("profile that no dive shows") << 6 << false; // saved all the same
        QTest::newRow("text of exactly the longest length") << 7 << true;
    }

    void encodingTellsUnstorableTexts()
    {
        QFETCH(int, change);
        QFETCH(bool, stored);
        // Each case but 0 and 7 spoils one text of a log that can be stored as it is.
        DiverLog log = fullLog();
        ProfileRecord unused;
        switch (change) {
        case 1:
            log.Dives[2].Comments = QStringLiteral("Сергей");
            break;
        case 2:
            // The letters are harmless here; the text is one byte longer than the limit.
            log.Locations[1].Notes = QString(MaxStoredTextBytes + 1, u'n');
            break;
        case 3:
            // One character beyond the 16-bit range, which QString holds as two units.
            log.Buddies[2].Name = QStringLiteral("\U0001F420");
            break;
        case 4:
            log.GearList[0].Notes = QStringLiteral("Ω");
            break;
        case 5:
            log.Profiles[2].Texts[4] = QStringLiteral("→");
            break;
        case 6:
            unused.Texts[0] = QStringLiteral("→");
            log.Profiles.append(unused);
            break;
        case 7:
            // é takes one byte in the file but two in UTF-8, so this passes only if the limit is
            // measured in the file's encoding.
            log.Dives[1].Comments = QString(MaxStoredTextBytes, u'é');
            break;
        }
        // UnstorableTexts() and the check inside the save must reach the same verdict; the
        // callback count below is compared with the same column.
        QCOMPARE(UnstorableTexts(log).isEmpty(), stored);

        // Called once the bytes are made, with nothing on disk yet.
        QTemporaryDir dir;
        int calls = 0;
        bool filesBefore = false;
        // The last argument is a callback that SaveLog calls while the folder still has no files,
        // and only when a text cannot be stored as it is.
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log, {}, [&] {
            ++calls;
            filesBefore = !QDir(dir.path()).entryList(QDir::Files).isEmpty();
        }));
        // One call for the save, however many texts are affected, and none when everything fits.
        QCOMPARE(calls, stored ? 0 : 1);
        QVERIFY(!filesBefore);
        // The callback only tells; the save goes on and the files are written.
        QVERIFY(QFileInfo::exists(dir.filePath("log1.pel")));
    }

    void unstorableTexts()
    {
        DiverLog log = fullLog();
        QVERIFY(UnstorableTexts(log).isEmpty());

        log.Dives[2].Comments = QStringLiteral("Сергей");
        log.Locations[1].Notes = QString(70000, u'n');
        log.Buddies[2].Name = QStringLiteral("\U0001F420");
        log.GearList[0].Notes = QStringLiteral("Ω");
        log.Profiles[2].Texts[0] = QStringLiteral("→");
        log.Profiles[2].Texts[4] = QStringLiteral("→");
        ProfileRecord unused;
        unused.Texts[0] = QStringLiteral("→"); // no dive shows it, but it is saved all the same
        log.Profiles.append(unused);
        // The second argument is added to dive numbers, so Dives[2] is reported as dive 102. List
        // records count from 1, so Locations[1] is location 2. A profile goes by the dive that
        // shows it, or by its index in the table if no dive does.
        QCOMPARE(
            UnstorableTexts(log, 100),
            (QStringList{"dive 102: comments", "location 2: notes", "buddy 3: name", "gear 1: notes",
                         "profile of dive 103: Surface Interval", "profile of dive 103: Pressure Group after the dive",
                         QStringLiteral("profile record %1: Surface Interval").arg(log.Profiles.size() - 1)}));

        // What is saved anyway still reads back: the marks as '?', the long text cut.
        QTemporaryDir dir;
        QVERIFY(!SaveLog(DataFolder(dir.path()), DefaultFiles, log));
        DiverLog loaded;
        QVERIFY(LoadLog(DataFolder(dir.path()), DefaultFiles, loaded).damagedFiles.isEmpty());
        // One question mark for each of the six letters.
        QCOMPARE(loaded.Dives[2].Comments, QStringLiteral("??????"));
        // 65535 is the most that the 2-byte length can tell, so 70000 letters are cut there.
        QCOMPARE(loaded.Locations[1].Notes, QString(65535, u'n'));
        // The two units of the surrogate pair are one character and give a single mark.
        QCOMPARE(loaded.Buddies[2].Name, QStringLiteral("?"));
    }
};

// Provides a main() without a GUI, so the tests need no display. The moc output has to be included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLogFiles)
#include "tst_logfiles.moc"
