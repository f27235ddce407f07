/*
 * Lays out small log folders in temporary directories and checks which bytes ReadLogSnapshot puts
 * into a LogFileBytes. The tests write the files, read the folder with the names from
 * defaultFiles(), then compare: std::nullopt means success, a StorageError names the refused file.
 * The save journal is what varies: absent, whole or cut short. The last test alters a file name
 * instead.
 */
#include "core/storage/filebytes.h"
#include "core/storage/logsnapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using pelorin::test::folderContents;

namespace {

// The QFile closes when it goes out of scope, so the bytes are in the file before the test reads
// the folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

DiverFiles defaultFiles() { return {"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"}; }

} // namespace

class TestLogSnapshot : public QObject {
    Q_OBJECT

private slots:
    void readsTheFilesAsTheyStand()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("log1.pel"), "old dives");
        writeFile(dir.filePath("loc1.pel"), "sites");
        LogFileBytes bytes;
        QCOMPARE(ReadLogSnapshot(DataFolder(dir.path()), defaultFiles(), bytes), std::nullopt);
        QCOMPARE(bytes.Log.bytes, QByteArray("old dives"));
        QVERIFY(bytes.Locations.exists);
        // A missing file does not fail the read; it only shows as exists being false.
        QVERIFY(!bytes.Profiles.exists);
    }

    // While a save's journal stands, the files it names are read from their new temporary files,
    // and nothing of the save is touched: the next start finishes it.
    void journalNamesTheNewContent()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("log1.pel"), "old dives");
        writeFile(dir.filePath("loc1.pel"), "old sites");
        // Only the log still has a temporary file. The journal below names one for the sites too,
        // but it is gone, as after a finished rename.
        writeFile(dir.filePath(".pelorin-log1.pel.tmp"), "new dives");
        writeFile(dir.filePath(".pelorin-save.journal"),
                  "{\"version\":1,\"renames\":[[\".pelorin-log1.pel.tmp\",\"log1.pel\"],"
                  "[\".pelorin-loc1.pel.tmp\",\"loc1.pel\"]]}");
        const auto before = folderContents(dir.path());
        LogFileBytes bytes;
        QCOMPARE(ReadLogSnapshot(DataFolder(dir.path()), defaultFiles(), bytes), std::nullopt);
        QCOMPARE(bytes.Log.bytes, QByteArray("new dives"));
        // Already renamed: the final name holds the new content.
        QCOMPARE(bytes.Locations.bytes, QByteArray("old sites"));
        QCOMPARE(folderContents(dir.path()), before);
    }

    // A journal that cannot be read was never put in place whole: the old files stand.
    void damagedJournalReadsTheOldFiles()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("log1.pel"), "old dives");
        writeFile(dir.filePath(".pelorin-log1.pel.tmp"), "half");
        // The JSON breaks off inside the first name, so "half" must not be taken although its
        // temporary file is there.
        writeFile(dir.filePath(".pelorin-save.journal"), "{\"version\":1,\"renames\":[[\".pelorin-lo");
        LogFileBytes bytes;
        QCOMPARE(ReadLogSnapshot(DataFolder(dir.path()), defaultFiles(), bytes), std::nullopt);
        QCOMPARE(bytes.Log.bytes, QByteArray("old dives"));
    }

    void refusesANameOutsideTheFolder()
    {
        QTemporaryDir dir;
        DiverFiles files = defaultFiles();
        // The other five names stay valid, so error->file shows which one was refused.
        files.GearFile = QStringLiteral("../gear1.pel");
        LogFileBytes bytes;
        const std::optional<StorageError> error = ReadLogSnapshot(DataFolder(dir.path()), files, bytes);
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("../gear1.pel"));
    }
};

QTEST_GUILESS_MAIN(TestLogSnapshot)
#include "tst_logsnapshot.moc"
