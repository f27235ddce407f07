/*
 * Checks how the diver list is written to and read back from divers.pel, down to the exact bytes.
 * The two helpers build one record twice, as a DiverRecord and as stored bytes, so a test can
 * start from either side and compare with the other. SaveDivers and LoadDivers return a value that
 * tests true on failure, hence the many negated checks. Damaged input goes through a table of
 * cases, while write failures come from a blocking folder or a simulated disk.
 */
#include "core/storage/diversfile.h"

#include "filebytes.h"
#include "support/faultydisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// The number keeps the file names of different divers apart: 2 gives log2.pel to prof2.pel.
DiverRecord diver(const QString &name, int number)
{
    const QString n = QString::number(number);
    return {name,
            {"log" + n + ".pel", "loc" + n + ".pel", "type" + n + ".pel", "bud" + n + ".pel", "gear" + n + ".pel",
             "prof" + n + ".pel"}};
}

// A record as stored: the name and the six file names of diver(…, number).
QByteArray diverBytes(const QByteArray &name, int number)
{
    const QByteArray n = QByteArray::number(number);
    return str(name) + str("log" + n + ".pel") + str("loc" + n + ".pel") + str("type" + n + ".pel")
           + str("bud" + n + ".pel") + str("gear" + n + ".pel") + str("prof" + n + ".pel");
}

} // namespace

// Each test makes its own temporary folder, so none depends on the order in which they run.
class TestDiversFile : public QObject {
    Q_OBJECT

private slots:
    void annExample()
    {
        QTemporaryDir dir;
        const QList<DiverRecord> divers{diver("Ann", 1)};
        QVERIFY(!SaveDivers(DataFolder(dir.path()), divers));
        const QByteArray bytes = readFile(dir.filePath("divers.pel"));
        // The explicit length, 70, is needed because the text holds zero bytes, where a plain C
        // string would end. The literal is split before "Ann" and "bud1.pel" since A and b are hex
        // digits and would be read into the \x00 escape.
        QCOMPARE(bytes, QByteArray("\x01\x00\x03\x00"
                                   "Ann\x08\x00log1.pel\x08\x00loc1.pel\x09\x00type1.pel\x08\x00"
                                   "bud1.pel\x09\x00gear1.pel\x09\x00prof1.pel",
                                   2 + 5 + 10 + 10 + 11 + 10 + 11 + 11));

        QList<DiverRecord> loaded;
        QVERIFY(!LoadDivers(DataFolder(dir.path()), loaded));
        QCOMPARE(loaded, divers);
    }

    void roundTripKeepsOrderAndText()
    {
        QTemporaryDir dir;
        QList<DiverRecord> divers{diver("Zoë", 1), diver("Bob €", 2), diver("", 3)};
        divers[1].Files.LocationFile = "loc1.pel"; // shared with the first diver
        QVERIFY(!SaveDivers(DataFolder(dir.path()), divers));
        QList<DiverRecord> loaded;
        QVERIFY(!LoadDivers(DataFolder(dir.path()), loaded));
        QCOMPARE(loaded, divers);
    }

    void shorterListEndsAtItsContent()
    {
        QTemporaryDir dir;
        // The longer file must be there first: if the save only overwrote its start, Bob's bytes
        // would remain behind Ann's.
        QVERIFY(writeFile(dir.filePath("divers.pel"), le16(2) + diverBytes("Ann", 1) + diverBytes("Bob", 2)));
        QVERIFY(!SaveDivers(DataFolder(dir.path()), {diver("Ann", 1)}));
        QCOMPARE(readFile(dir.filePath("divers.pel")), le16(1) + diverBytes("Ann", 1));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("file"); // a null array: no file
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("refused");

        QTest::newRow("missing file") << QByteArray() << QStringList{} << false;
        // QByteArray("") is empty but not null, so load() does write a file, of zero bytes.
        QTest::newRow("empty file") << QByteArray("") << QStringList{} << false;
        QTest::newRow("count 0") << le16(0) + diverBytes("Ann", 1) << QStringList{} << false;
        QTest::newRow("negative count") << le16(-3) + diverBytes("Ann", 1) << QStringList{} << true;
        QTest::newRow("longer than its count")
            << le16(1) + diverBytes("Ann", 1) + diverBytes("Old", 2) << QStringList{"Ann"} << false;
        // Whole records before the damage are kept even though an error is returned: count 4 with
        // two records yields both.
        QTest::newRow("count larger than the file")
            << le16(4) + diverBytes("Ann", 1) + diverBytes("Bob", 2) << QStringList{"Ann", "Bob"} << true;
        QTest::newRow("cut inside the last record")
            << le16(2) + diverBytes("Ann", 1) + str("Bob") + str("log2.pel") << QStringList{"Ann"} << true;
        QTest::newRow("name length past the end") << le16(1) + le16(40) + "Ann" << QStringList{} << true;
        // mid(2 + 10) skips the empty name's length and the stored log3.pel, so Eve's bad log file
        // takes its place. Bob must still load, which shows that reading goes on after a rejected
        // record.
        QTest::newRow("record climbing out is left out")
            << le16(3) + diverBytes("Ann", 1) + str("Eve") + str("../../etc/passwd") + diverBytes("", 3).mid(2 + 10)
                   + diverBytes("Bob", 2)
            << QStringList{"Ann", "Bob"} << true;
        // The last 11 bytes are prof1.pel with its two-byte length.
        QTest::newRow("absolute profile file is left out")
            << le16(1) + diverBytes("Ann", 1).chopped(11) + str("/prof.pel") << QStringList{} << true;
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        if (!file.isNull())
            QVERIFY(writeFile(dir.filePath("divers.pel"), file));
        // The stale entry must be gone in every case, including a missing file and a refused
        // count.
        QList<DiverRecord> divers{diver("stale", 9)};
        const auto error = LoadDivers(DataFolder(dir.path()), divers);
        QStringList loaded;
        for (const DiverRecord &d : divers)
            loaded.append(d.DiverName);
        QCOMPARE(loaded, names);
        QCOMPARE(bool(error), refused);
        if (error) {
            QCOMPARE(error->file, QStringLiteral("divers.pel"));
            QVERIFY(!error->reason.isEmpty());
        }
        QVERIFY(std::all_of(divers.cbegin(), divers.cend(), [](const DiverRecord &d) {
            return IsPlainFileName(d.Files.LogFile) && IsPlainFileName(d.Files.ProfileFile);
        }));
    }

    void unsafeNamesNotSaved()
    {
        QTemporaryDir dir;
        QList<DiverRecord> divers{diver("Ann", 1), diver("Eve", 2)};
        // One bad name refuses the whole list, so Ann's valid record isn't written either.
        divers[1].Files.GearFile = "../gear2.pel";
        const auto error = SaveDivers(DataFolder(dir.path()), divers);
        QVERIFY(error);
        QVERIFY(error->reason.contains("../gear2.pel"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void failingSaveReported()
    {
        QTemporaryDir dir;
        // A folder in the file's place makes the save fail on the real disk.
        QVERIFY(QDir(dir.path()).mkdir("divers.pel"));
        const auto error = SaveDivers(DataFolder(dir.path()), {diver("Ann", 1)});
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("divers.pel"));
        QVERIFY(!error->reason.isEmpty());
    }

    void fullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(!SaveDivers(DataFolder(dir.path()), {diver("Ann", 1)}));
        const QByteArray old = readFile(dir.filePath("divers.pel"));
        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault::FinalFlushLost;
        const auto error = SaveDivers(DataFolder(dir.path(), &disk), {diver("Ann", 1), diver("Bob", 2)});
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("divers.pel"));
        QCOMPARE(error->reason, disk.reason);
        QCOMPARE(readFile(dir.filePath("divers.pel")), old);
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"divers.pel"});
    }

    void unstorableTexts()
    {
        // Divers are counted from 1 in the messages, and the results follow list order.
        QList<DiverRecord> divers{diver("Ann", 1), diver("Иван", 2)};
        divers[0].Files.BuddyFile = "bud→.pel";
        QCOMPARE(UnstorableTexts(divers), (QStringList{"diver 1: buddy file", "diver 2: name"}));
    }
};

// No GUI application is created, so the test runs without a display. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDiversFile)
#include "tst_diversfile.moc"
