/*
 * Checks how MoveOldLog carries a dive log from the old data folder into the new one: which files
 * belong to the log, when both folders are left alone, and how a half-done move is finished. init
 * provides a fresh pair of folders, with the old one nested in the new. The move tests fill them
 * with touch, call MoveOldLog, and compare the outcome and the listings from filesIn. A last test
 * checks the default paths of both folders.
 */
#include "core/app/instancelock.h"
#include "core/app/logmove.h"
#include "core/storage/diversfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using Outcome = LogMove::Outcome;
// Lets QTest carry an Outcome as a table column and QFETCH read it back.
Q_DECLARE_METATYPE(LogMove::Outcome)

namespace {
// The same names appear twice, as the record handed to MoveOldLog and as the lists used for making
// and comparing files; the two forms must agree.
const DiverFiles FirstDiver{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
const DiverFiles SecondDiver{"log2.pel", "loc2.pel", "type2.pel", "bud2.pel", "gear2.pel", "prof2.pel"};
const QStringList FirstFiles{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
const QStringList SecondFiles{"log2.pel", "loc2.pel", "type2.pel", "bud2.pel", "gear2.pel", "prof2.pel"};

// Makes the folder on demand. A row that puts nothing in the old folder therefore leaves it
// missing, as init creates only the new one.
void touch(const QString &folder, const QString &name, const QByteArray &bytes = "x")
{
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are included so that a leftover such as ".pelorin-save-1.tmp" is noticed.
    // Subfolders are not, so the nested old folder stays out of the new one's listing, and a
    // missing folder reads as empty.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// Works on a copy, so lists put together in different orders can be compared by content.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}
} // namespace

class TstLogMove : public QObject {
    Q_OBJECT
private slots:
    void init();
    void move_data();
    void move();
    void divers_fileNamesEveryDiversFiles();
    void oldFolderInUse();
    void interruptedMoveResumes();
    void foldersAreTheReadmesAndTheOldOne();

private:
    // Replacing the pointer in init deletes the folder of the test before, so no files carry over.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_old, m_new;
};

void TstLogMove::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The old folder sits inside the new one, as ~/.local/share/Pelorin/Pelorin does.
    m_new = m_dir->filePath("Pelorin");
    m_old = m_new + "/Pelorin";
    QVERIFY(QDir().mkpath(m_new));
}

void TstLogMove::move_data()
{
    QTest::addColumn<QStringList>("inOld");
    QTest::addColumn<QStringList>("inNew");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("newAfter");
    QTest::addColumn<QStringList>("oldAfter"); // empty with the old folder removed

    QTest::newRow("no old folder") << QStringList{} << QStringList{} << Outcome::NothingToMove << QStringList{}
                                   << QStringList{};
    // Without a dive file there is nothing to move, and the folder with its stray file stays.
    QTest::newRow("old folder without a log") << QStringList{"notes.txt"} << QStringList{} << Outcome::NothingToMove
                                              << QStringList{} << QStringList{"notes.txt"};
    QTest::newRow("six files") << FirstFiles << QStringList{} << Outcome::Moved << FirstFiles << QStringList{};
    // Backups travel with the files they belong to. The unrelated picture stays behind and keeps
    // the old folder alive.
    QTest::newRow("six files, backups and a stranger")
        << FirstFiles + QStringList{"log1.pel.bak", "prof1.pel.bak", "holiday.bmp"} << QStringList{} << Outcome::Moved
        << FirstFiles + QStringList{"log1.pel.bak", "prof1.pel.bak"} << QStringList{"holiday.bmp"};
    // Only a number after ".bak." makes a further backup: "log1.pel.bakery" starts with the same
    // letters but is not moved.
    QTest::newRow("numbered backups move with the first one")
        << FirstFiles + QStringList{"log1.pel.bak", "log1.pel.bak.1", "log1.pel.bak.2", "log1.pel.bakery"}
        << QStringList{} << Outcome::Moved
        << FirstFiles + QStringList{"log1.pel.bak", "log1.pel.bak.1", "log1.pel.bak.2"}
        << QStringList{"log1.pel.bakery"};
    // The temporary file must end up in neither folder; left in place it would keep the old folder
    // from being removed.
    QTest::newRow("a save cut off before its journal is undone first")
        << FirstFiles + QStringList{".pelorin-save-1.tmp"} << QStringList{} << Outcome::Moved << FirstFiles
        << QStringList{};
    QTest::newRow("a log of only the dive file")
        << QStringList{"log1.pel"} << QStringList{} << Outcome::Moved << QStringList{"log1.pel"} << QStringList{};
    // The dive file decides whether there is a log: alone it is moved, while the other lists
    // without it stay where they are.
    QTest::newRow("lists without a dive file are no log")
        << QStringList{"loc1.pel", "type1.pel"} << QStringList{} << Outcome::NothingToMove << QStringList{}
        << QStringList{"loc1.pel", "type1.pel"};
    // One name present in both folders stops the whole move: the other five files stay too, so the
    // log is not split between the folders.
    QTest::newRow("clash on the dive file")
        << FirstFiles << QStringList{"log1.pel"} << Outcome::Clash << QStringList{"log1.pel"} << FirstFiles;
    QTest::newRow("clash on a backup") << FirstFiles + QStringList{"gear1.pel.bak"} << QStringList{"gear1.pel.bak"}
                                       << Outcome::Clash << QStringList{"gear1.pel.bak"}
                                       << FirstFiles + QStringList{"gear1.pel.bak"};
    // Only the names about to be moved can clash; "log7.pel" is not among them and remains beside
    // the moved files.
    QTest::newRow("other files in the new folder are no clash")
        << FirstFiles << QStringList{"log7.pel", "readme"} << Outcome::Moved
        << FirstFiles + QStringList{"log7.pel", "readme"} << QStringList{};
}

void TstLogMove::move()
{
    QFETCH(QStringList, inOld);
    QFETCH(QStringList, inNew);
    QFETCH(Outcome, outcome);
    QFETCH(QStringList, newAfter);
    QFETCH(QStringList, oldAfter);

    // Each file's contents name the folder it began in, which later tells a moved file from one
    // newly written.
    for (const QString &n : inOld)
        touch(m_old, n, "old " + n.toLatin1());
    for (const QString &n : inNew)
        touch(m_new, n, "new " + n.toLatin1());

    const LogMove m = MoveOldLog(m_old, DataFolder(m_new), FirstDiver);
    QCOMPARE(m.outcome, outcome);
    QCOMPARE(filesIn(m_new), sorted(newAfter));
    QCOMPARE(filesIn(m_old), sorted(oldAfter));
    if (outcome == Outcome::Moved) {
        QStringList moved = newAfter;
        // The files already in the new folder were not moved. With "log7.pel" and "readme" there
        // beforehand, the eight names afterwards leave six to be reported.
        for (const QString &n : inNew)
            moved.removeAll(n);
        QCOMPARE(sorted(m.moved), sorted(moved));
        QVERIFY(m.message.isEmpty());
        for (const QString &n : m.moved) {
            QFile f(QDir(m_new).filePath(n));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), "old " + n.toLatin1()); // the old log's bytes, not a new file's
        }
        // filesIn gives an empty list for an empty folder and for a missing one, so the removal of
        // the old folder is checked separately.
        QCOMPARE(QDir(m_old).exists(), !oldAfter.isEmpty());
    }
    if (outcome == Outcome::Clash) {
        // Where each log is, in words.
        QVERIFY2(m.message.contains(m_old) && m.message.contains(m_new), qPrintable(m.message));
        QVERIFY(m.moved.isEmpty());
    }
}

void TstLogMove::divers_fileNamesEveryDiversFiles()
{
    // The divers file names a second diver; the settings name the first.
    QList<DiverRecord> divers{{"Ann", FirstDiver}, {"Ben", SecondDiver}};
    // SaveDivers and LoadDivers give a result that tests false on success, hence the negation.
    QVERIFY(!SaveDivers(DataFolder(m_old), divers));
    for (const QString &n : FirstFiles + SecondFiles + QStringList{"divers.pel.bak", "log2.pel.bak"})
        touch(m_old, n);
    // Only the first diver is passed in, so the second diver's files can be found only through the
    // divers file.
    const LogMove m = MoveOldLog(m_old, DataFolder(m_new), FirstDiver);
    QCOMPARE(m.outcome, Outcome::Moved);
    QCOMPARE(filesIn(m_new),
             sorted(FirstFiles + SecondFiles + QStringList{"divers.pel", "divers.pel.bak", "log2.pel.bak"}));
    QVERIFY(!QDir(m_old).exists());

    // The new folder now reads as the same divers.
    QList<DiverRecord> read;
    QVERIFY(!LoadDivers(DataFolder(m_new), read));
    // Reading the divers back shows that the moved file is still usable, not merely present.
    QCOMPARE(read, divers);
}

void TstLogMove::oldFolderInUse()
{
    for (const QString &n : FirstFiles)
        touch(m_old, n);
    // A copy of an earlier version still running on the old folder holds it (a second lock in
    // one process is refused like one in another process).
    InstanceLock other;
    // The lock stays held during the call below, and its own file turns up in the old folder's
    // listing.
    QVERIFY(other.tryLock(m_old));
    const LogMove m = MoveOldLog(m_old, DataFolder(m_new), FirstDiver);
    QCOMPARE(m.outcome, Outcome::OldInUse);
    QVERIFY(!m.message.isEmpty());
    // A refused move must not have carried over even one file.
    QCOMPARE(filesIn(m_new), QStringList{});
    QCOMPARE(filesIn(m_old), sorted(FirstFiles + QStringList{InstanceLock::LockFileName()}));
}

void TstLogMove::interruptedMoveResumes()
{
    // The list was written and three files had moved when the program was stopped.
    for (const QString &n : FirstFiles.mid(3))
        touch(m_old, n);
    for (const QString &n : FirstFiles.mid(0, 3))
        touch(m_new, n);
    {
        QFile list(QDir(m_new).filePath(MoveListFileName));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The list holds one name per line and covers all six files, including the three already
        // moved.
        list.write(FirstFiles.join('\n').toUtf8() + '\n');
    }
    // The diver's file names are empty here, so the rest of the move has to be driven by the list.
    // The files already in the new folder must not count as a clash.
    const LogMove m = MoveOldLog(m_old, DataFolder(m_new), DiverFiles{});
    QCOMPARE(m.outcome, Outcome::Moved);
    // Only the files moved by this call are reported, not those of the interrupted one.
    QCOMPARE(sorted(m.moved), sorted(FirstFiles.mid(3)));
    QCOMPARE(filesIn(m_new), sorted(FirstFiles)); // the list is gone too
    QVERIFY(!QDir(m_old).exists());

    // Once done, a later start finds nothing to move.
    QCOMPARE(MoveOldLog(m_old, DataFolder(m_new), FirstDiver).outcome, Outcome::NothingToMove);
}

void TstLogMove::foldersAreTheReadmesAndTheOldOne()
{
    // Test mode points QStandardPaths at separate test folders, away from the user's own data. It
    // has to be on before the first location is asked for.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Pelorin"));
    QCoreApplication::setApplicationName(QStringLiteral("Pelorin"));
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QCOMPARE(DataFolder::DefaultPath(), generic + "/Pelorin");
    // The old folder is the new one's "Pelorin" subfolder, as the program's names made it.
    QCOMPARE(DataFolder::OldDefaultPath(), generic + "/Pelorin/Pelorin");
}

QTEST_GUILESS_MAIN(TstLogMove)
#include "tst_logmove.moc"
