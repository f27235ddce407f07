#include "core/storage/fileio.h"
#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"

#include "filebytes.h"
#include "support/faultydisk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pelorin;
using namespace pelorin::test;

namespace {

const DiverFiles Files{QStringLiteral("log1.pel"), QStringLiteral("loc1.pel"),  QStringLiteral("type1.pel"),
                       QStringLiteral("bud1.pel"), QStringLiteral("gear1.pel"), QStringLiteral("prof1.pel")};

QStringList names()
{
    return {Files.LogFile, Files.LocationFile, Files.TypeFile, Files.BuddyFile, Files.GearFile, Files.ProfileFile};
}

ProfileRecord profile(int mark)
{
    ProfileRecord p;
    for (int k = 0; k < ProfileEntries; ++k)
        p.Times[k] = qint16(mark * 100 + k);
    p.Texts[0] = QStringLiteral("profile %1").arg(mark);
    return p;
}

// Four dives, three with a profile; each dive's comment names the profile it shows.
DiverLog oldLog()
{
    DiverLog log;
    CreateDefaultLog(log);
    log.Profiles = {ProfileRecord{}, profile(1), profile(2), profile(3)};
    log.Dives.resize(1);
    for (int i = 1; i <= 4; ++i) {
        DiveRecord d;
        d.ProfileIndex = qint16(i <= 3 ? i : 0);
        d.Comments = QStringLiteral("shows %1").arg(i <= 3 ? i : 0);
        log.Dives.append(d);
    }
    log.Locations.append({QStringLiteral("Reef"), QStringLiteral("north"), QString()});
    log.Buddies.append({QStringLiteral("Ann"), QString()});
    return log;
}

// Every file changes, and the profiles are renumbered: dive 1 loses its profile, so profile 2
// becomes record 1. A dive file of one set with a profile file of the other would show the
// wrong profiles.
DiverLog newLog()
{
    DiverLog log = oldLog();
    log.Dives[1].ProfileIndex = 0;
    log.Dives[1].Comments = QStringLiteral("shows 0");
    log.Dives[4].ProfileIndex = 4;
    log.Dives[4].Comments = QStringLiteral("shows 4");
    log.Profiles.append(profile(4));
    log.Locations[1].Notes = QStringLiteral("north side");
    log.DiveTypes.append({QStringLiteral("Night"), QString()});
    log.Buddies[1].Name = QStringLiteral("Anne");
    log.GearList.append({QStringLiteral("Dry"), QString()});
    return log;
}

QList<QByteArray> setBytes(DiverLog log)
{
    const LogFileBytes encoded = EncodeLog(log);
    QList<QByteArray> bytes;
    for (const FileBytes *f : encoded.all())
        bytes.append(f->bytes);
    return bytes;
}

QList<QByteArray> folderBytes(const QString &dir)
{
    QList<QByteArray> bytes;
    for (const QString &name : names())
        bytes.append(readFile(QDir(dir).filePath(name)));
    return bytes;
}

QStringList leftovers(const QString &dir)
{
    QStringList found;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        if (!names().contains(name))
            found.append(name);
    return found;
}

// A folder holding the old set, saved on the real disk.
bool prepare(const QTemporaryDir &dir)
{
    DiverLog log = oldLog();
    return !SaveLog(DataFolder(dir.path()), Files, log);
}

// Saves the new log's dive file, with the rest of the set or alone (as divers.pel and the
// exports are); true on success.
bool saveNewDiveFile(bool set, const QString &dir)
{
    DiverLog log = newLog();
    if (set)
        return !SaveLog(DataFolder(dir), Files, log);
    return !WriteDataFile(DataFolder(dir), Files.LogFile, setBytes(newLog())[0]);
}

} // namespace

class TestInterruptedSave : public QObject {
    Q_OBJECT

private slots:
    void everyFault_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("at");
        QTest::addColumn<qint64>("budget");

        // A save that works shows how many steps it takes and how many bytes each file has.
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        FaultyDisk counting;
        DiverLog log = newLog();
        QVERIFY(!SaveLog(DataFolder(dir.path(), &counting), Files, log));
        for (int step = 0; step < counting.steps; ++step) {
            const QString what = counting.trace[step];
            QTest::addRow("fail at %d: %s", step, qPrintable(what))
                << int(FaultyDisk::Fault::FailStep) << step << qint64(0);
            QTest::addRow("stop at %d: %s", step, qPrintable(what))
                << int(FaultyDisk::Fault::StopAtStep) << step << qint64(0);
        }
        // The temporary files in the order they are written, then the journal.
        QList<qint64> sizes;
        for (const QByteArray &b : setBytes(newLog()))
            sizes.append(b.size());
        sizes.append(counting.written - std::accumulate(sizes.cbegin(), sizes.cend(), qint64(0)));
        qint64 boundary = 0;
        for (int f = 0; f < sizes.size(); ++f) {
            const QString file = f < 6 ? names()[f] : QStringLiteral("the journal");
            for (qint64 n : {boundary, boundary + 1, boundary + sizes[f] / 2, boundary + sizes[f] - 1})
                QTest::addRow("disk full after %lld bytes, in %s", n, qPrintable(file))
                    << int(FaultyDisk::Fault::ByteBudget) << -1 << n;
            boundary += sizes[f];
        }
        QTest::newRow("the last flush fails after buffered writes")
            << int(FaultyDisk::Fault::FinalFlushLost) << -1 << qint64(0);
    }

    // After any failure, and after a stop at any step, the next start finds either the old set
    // or the new set whole, and every dive shows its own profile.
    void everyFault()
    {
        QFETCH(int, fault);
        QFETCH(int, at);
        QFETCH(qint64, budget);

        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        const QList<QByteArray> oldSet = folderBytes(dir.path());
        const QList<QByteArray> newSet = setBytes(newLog());
        QVERIFY(oldSet != newSet);

        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault(fault);
        disk.at = at;
        disk.budget = budget;
        DiverLog log = newLog();
        const std::optional<StorageError> error = SaveLog(DataFolder(dir.path(), &disk), Files, log);
        const QString trace = disk.trace.join(QStringLiteral(", "));
        if (error) {
            QVERIFY2(!error->reason.isEmpty() && !error->reason.contains(QLatin1String("Unknown")),
                     qPrintable(error->reason));
            QVERIFY2(names().contains(error->file) || error->file == QLatin1String(SaveJournalName),
                     qPrintable(error->file));
        }

        // The next start: recovery on the real disk, then the load.
        const RecoveryReport recovered = RecoverInterruptedSave(DataFolder(dir.path()));
        QVERIFY(!recovered.error);
        const QList<QByteArray> found = folderBytes(dir.path());
        QVERIFY2(found == oldSet || found == newSet, qPrintable(trace));
        if (!error)
            QVERIFY2(found == newSet, qPrintable(trace));
        if (found == oldSet && error)
            QVERIFY(recovered.outcome != RecoveryReport::Completed);
        QCOMPARE(leftovers(dir.path()), QStringList());

        DiverLog loaded;
        QVERIFY(LoadLog(DataFolder(dir.path()), Files, loaded).damagedFiles.isEmpty());
        for (int i = 1; i <= loaded.TotalDives(); ++i) {
            const DiveRecord &d = loaded.Dives[i];
            const QString shown = d.ProfileIndex == 0 ? QStringLiteral("0")
                                                      : loaded.Profiles[d.ProfileIndex].Texts[0].mid(8);
            QCOMPARE(QStringLiteral("shows ") + shown, d.Comments);
        }
    }

    void fileSizeLimitInAChild_data()
    {
        QTest::addColumn<bool>("killed"); // SIGXFSZ ends the child, or it is ignored and the write fails
        QTest::newRow("the write fails") << false;
        QTest::newRow("the process is killed") << true;
    }

    // A real limit from the system: a child whose files may not pass 1,000 bytes writes the small
    // dive file but not the profile file, and the reason is the system's own.
    void fileSizeLimitInAChild()
    {
        QFETCH(bool, killed);
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        const QList<QByteArray> oldSet = folderBytes(dir.path());
        QVERIFY(setBytes(newLog())[0].size() < 1000 && setBytes(newLog())[5].size() > 1000);

        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            const rlimit limit{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &limit);
            DiverLog log = newLog();
            const auto error = SaveLog(DataFolder(dir.path()), Files, log);
            if (error)
                fprintf(stderr, "child: %s: %s\n", qPrintable(error->file), qPrintable(error->reason));
            _exit(error && error->file == Files.ProfileFile && error->reason.contains(QLatin1String("large")) ? 3 : 4);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        if (killed)
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        else
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 3, qPrintable(QString::number(status)));

        QVERIFY(!RecoverInterruptedSave(DataFolder(dir.path())).error);
        QCOMPARE(folderBytes(dir.path()), oldSet);
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // The same save, retried after a failure, completes with the new set.
    void retryAfterAFailedRename()
    {
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        FaultyDisk counting;
        {
            QTemporaryDir probe;
            QVERIFY(prepare(probe));
            DiverLog log = newLog();
            QVERIFY(!SaveLog(DataFolder(probe.path(), &counting), Files, log));
        }
        const int thirdRename = int(
            std::distance(counting.trace.cbegin(), std::find(counting.trace.cbegin(), counting.trace.cend(),
                                                             QStringLiteral("rename type1.pel"))));
        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault::FailStep;
        disk.at = thirdRename;
        DiverLog log = newLog();
        const auto error = SaveLog(DataFolder(dir.path(), &disk), Files, log);
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("type1.pel"));
        QVERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SaveJournalName))));
        // The retry finishes the journal first, then saves again.
        QVERIFY(!SaveLog(DataFolder(dir.path()), Files, log));
        QCOMPARE(folderBytes(dir.path()), setBytes(newLog()));
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    void recoveryReports_data()
    {
        QTest::addColumn<QByteArray>("journal"); // empty: none
        QTest::addColumn<QStringList>("temporaries");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("diveFile"); // after recovery

        const QByteArray journal = R"({"version":1,"renames":[[".pelorin-save-1.tmp","log1.pel"]]})";
        // The journal of today's saves: the new file's size and checksum ("new" is three bytes).
        const QByteArray sum = QCryptographicHash::hash("new", QCryptographicHash::Sha256).toHex();
        const QByteArray checked = "{\"version\":2,\"files\":[{\"temp\":\".pelorin-save-1.tmp\",\"final\":\"log1.pel\","
                                   "\"size\":3,\"sha256\":\""
                                   + sum + "\"}],\"settings\":[]}";
        const QByteArray wrongSize = QByteArray(checked).replace("\"size\":3", "\"size\":4");
        QTest::newRow("nothing to do") << QByteArray() << QStringList{} << int(RecoveryReport::Nothing)
                                       << QByteArray("old");
        QTest::newRow("temporaries without a journal are removed")
            << QByteArray() << QStringList{".pelorin-save-1.tmp", ".pelorin-one-0a1b2c3d.tmp"}
            << int(RecoveryReport::Undone) << QByteArray("old");
        QTest::newRow("a journal finishes its renames")
            << journal << QStringList{".pelorin-save-1.tmp"} << int(RecoveryReport::Completed) << QByteArray("new");
        QTest::newRow("a journal whose renames were done")
            << journal << QStringList{} << int(RecoveryReport::Completed) << QByteArray("old");
        QTest::newRow("a journal that cannot be read is no journal")
            << QByteArray(R"({"version":1,"renames":[[".pelorin-save-1.tmp","../log1.pel"]]})")
            << QStringList{".pelorin-save-1.tmp"} << int(RecoveryReport::Undone) << QByteArray("old");
        QTest::newRow("a checked journal finishes its renames")
            << checked << QStringList{".pelorin-save-1.tmp"} << int(RecoveryReport::Completed) << QByteArray("new");
        // A valid journal beside a file the disk did not keep whole must not put that file in place.
        QTest::newRow("a new file of another size is rolled back")
            << wrongSize << QStringList{".pelorin-save-1.tmp"} << int(RecoveryReport::RolledBack) << QByteArray("old");
        QTest::newRow("a new file with other bytes is rolled back")
            << QByteArray(checked).replace(sum, QByteArray(64, 'a')) << QStringList{".pelorin-save-1.tmp"}
            << int(RecoveryReport::RolledBack) << QByteArray("old");
    }

    void recoveryReports()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QStringList, temporaries);
        QFETCH(int, outcome);
        QFETCH(QByteArray, diveFile);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("log1.pel"), "old"));
        QVERIFY(writeFile(dir.filePath("other.tmp"), "a user's file"));
        // Only the names our saves give their files are removed: a diver's own look-alike stays.
        QVERIFY(writeFile(dir.filePath(".pelorin-notes.tmp"), "a user's file"));
        QVERIFY(QDir(dir.path()).mkdir(".pelorin-save-7.tmp"));
        if (!journal.isEmpty())
            QVERIFY(writeFile(dir.filePath(QLatin1String(SaveJournalName)), journal));
        for (const QString &t : temporaries)
            QVERIFY(writeFile(dir.filePath(t), "new"));
        const RecoveryReport report = RecoverInterruptedSave(DataFolder(dir.path()));
        QVERIFY(!report.error);
        QCOMPARE(int(report.outcome), outcome);
        QCOMPARE(readFile(dir.filePath("log1.pel")), diveFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{".pelorin-notes.tmp", ".pelorin-save-7.tmp", "log1.pel", "other.tmp"}));
    }

    // A folder sync that fails while a save is finished is told, not dropped.
    void failedFolderSyncInRecoveryIsTold()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("log1.pel"), "old"));
        QVERIFY(writeFile(dir.filePath(QLatin1String(SaveJournalName)),
                          R"({"version":1,"renames":[[".pelorin-save-1.tmp","log1.pel"]]})"));
        QVERIFY(writeFile(dir.filePath(".pelorin-save-1.tmp"), "new"));
        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault::FailStep;
        disk.at = 1; // the rename works, the sync after it fails
        const RecoveryReport report = RecoverInterruptedSave(DataFolder(dir.path(), &disk));
        QVERIFY(report.error);
        QCOMPARE(report.error->reason, disk.reason);
        // The journal stays, so the next start syncs again.
        QVERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SaveJournalName))));
    }

    void blockingFolderIsNamed_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a temporary file's place") << QStringLiteral(".pelorin-save-1.tmp");
        QTest::newRow("the journal's place") << QString::fromLatin1(SaveJournalName);
        QTest::newRow("the journal's temporary place") << QStringLiteral(".pelorin-journal.tmp");
    }

    // A folder where the save writes one of its own files stops the save with its path, and the
    // old files stand.
    void blockingFolderIsNamed()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        const QList<QByteArray> oldSet = folderBytes(dir.path());
        QVERIFY(QDir(dir.path()).mkdir(folder));
        DiverLog log = newLog();
        const auto error = SaveLog(DataFolder(dir.path()), Files, log);
        QVERIFY(error);
        QVERIFY2(error->reason.contains(dir.filePath(folder)), qPrintable(error->reason));
        QCOMPARE(folderBytes(dir.path()), oldSet);
        QVERIFY(QFileInfo(dir.filePath(folder)).isDir());
    }

    void replacedFileKeepsItsMode_data()
    {
        QTest::addColumn<bool>("set"); // the six files together, or one file alone (divers.pel, an export)
        QTest::newRow("a diver's files") << true;
        QTest::newRow("one file") << false;
    }

    // A chmod 600 log stays 600 after a save.
    void replacedFileKeepsItsMode()
    {
        QFETCH(bool, set);
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        const QString path = dir.filePath(Files.LogFile);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        QVERIFY(saveNewDiveFile(set, dir.path()));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
    }

    void linkIsSavedToItsTarget_data() { replacedFileKeepsItsMode_data(); }

    // A log file that is a link to the diver's own file elsewhere: the target gets the new bytes,
    // the link stays a link, and nothing is left beside either.
    void linkIsSavedToItsTarget()
    {
        QFETCH(bool, set);
        QTemporaryDir dir, elsewhere;
        QVERIFY(prepare(dir));
        const QString target = elsewhere.filePath("real-log.pel");
        QVERIFY(QFile::rename(dir.filePath(Files.LogFile), target));
        QVERIFY(QFile::link(target, dir.filePath(Files.LogFile)));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        QVERIFY(saveNewDiveFile(set, dir.path()));
        QVERIFY(QFileInfo(dir.filePath(Files.LogFile)).isSymLink());
        QCOMPARE(readFile(target), setBytes(newLog())[0]);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"real-log.pel"});
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    void linkToSomethingElseStopsTheSave_data()
    {
        QTest::addColumn<QString>("target"); // where the link points; "<folder>" a folder of the test
        QTest::newRow("a link to nothing") << QStringLiteral("<missing>");
        QTest::newRow("a link to a folder") << QStringLiteral("<folder>");
        if (QFileInfo(QStringLiteral("/etc/hostname")).isFile()
            && QFileInfo(QStringLiteral("/etc/hostname")).ownerId() != ::geteuid())
            QTest::newRow("a link to another user's file") << QStringLiteral("/etc/hostname");
    }

    // A link planted in a shared folder must not turn a save into an overwrite of some other file:
    // the save stops, naming the link, and nothing is written.
    void linkToSomethingElseStopsTheSave()
    {
        QFETCH(QString, target);
        QTemporaryDir dir, elsewhere;
        QVERIFY(prepare(dir));
        if (target == u"<missing>")
            target = elsewhere.filePath("gone.pel");
        else if (target == u"<folder>")
            target = elsewhere.path();
        QVERIFY(QFile::remove(dir.filePath(Files.LogFile)));
        QVERIFY(QFile::link(target, dir.filePath(Files.LogFile)));
        const QList<QByteArray> before = folderBytes(dir.path());
        DiverLog log = newLog();
        const auto error = SaveLog(DataFolder(dir.path()), Files, log);
        QVERIFY(error);
        QCOMPARE(error->file, Files.LogFile);
        QVERIFY(QFileInfo(dir.filePath(Files.LogFile)).isSymLink());
        QCOMPARE(folderBytes(dir.path()), before);
        QCOMPARE(leftovers(dir.path()), QStringList());
        QVERIFY(WriteDataFile(DataFolder(dir.path()), Files.LogFile, "new"));
    }

    // A save through a link cut off after its journal is finished only while the link still leads
    // to the file the save was for.
    void linkRecoveryChecksTheTarget_data()
    {
        QTest::addColumn<bool>("repointed");
        QTest::newRow("the link is as it was") << false;
        QTest::newRow("the link now leads elsewhere") << true;
    }

    void linkRecoveryChecksTheTarget()
    {
        QFETCH(bool, repointed);
        QTemporaryDir dir, elsewhere;
        QVERIFY(prepare(dir));
        const QString target = elsewhere.filePath("real-log.pel");
        const QString other = elsewhere.filePath("other.pel");
        QVERIFY(QFile::rename(dir.filePath(Files.LogFile), target));
        QVERIFY(writeFile(other, "someone else's"));
        QVERIFY(QFile::link(target, dir.filePath(Files.LogFile)));
        const QByteArray oldBytes = readFile(target);
        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault::StopAtStep;
        DiverLog log = newLog();
        // Stop the machine at the rename onto the link's target.
        {
            FaultyDisk counting;
            QTemporaryDir probe, probeElsewhere;
            QVERIFY(prepare(probe));
            QVERIFY(QFile::rename(probe.filePath(Files.LogFile), probeElsewhere.filePath("real-log.pel")));
            QVERIFY(QFile::link(probeElsewhere.filePath("real-log.pel"), probe.filePath(Files.LogFile)));
            DiverLog copy = newLog();
            QVERIFY(!SaveLog(DataFolder(probe.path(), &counting), Files, copy));
            disk.at = int(counting.trace.indexOf(QStringLiteral("rename real-log.pel")));
            QVERIFY(disk.at > 0);
        }
        QVERIFY(SaveLog(DataFolder(dir.path(), &disk), Files, log));
        QVERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SaveJournalName))));
        if (repointed) {
            QVERIFY(QFile::remove(dir.filePath(Files.LogFile)));
            QVERIFY(QFile::link(other, dir.filePath(Files.LogFile)));
        }
        const RecoveryReport report = RecoverInterruptedSave(DataFolder(dir.path()));
        QVERIFY(!report.error);
        QCOMPARE(readFile(other), QByteArray("someone else's"));
        QCOMPARE(readFile(target), repointed ? oldBytes : setBytes(newLog())[0]);
    }

    // A rename that fails during the recovery keeps the journal, so the next start tries again.
    void failedRecoveryTriesAgain()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("log1.pel"), "old"));
        QVERIFY(writeFile(dir.filePath(QLatin1String(SaveJournalName)),
                          R"({"version":1,"renames":[[".pelorin-save-1.tmp","log1.pel"]]})"));
        QVERIFY(writeFile(dir.filePath(".pelorin-save-1.tmp"), "new"));
        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault::FailStep;
        disk.at = 0;
        const RecoveryReport failed = RecoverInterruptedSave(DataFolder(dir.path(), &disk));
        QVERIFY(failed.error);
        QCOMPARE(failed.error->file, QStringLiteral("log1.pel"));
        QCOMPARE(readFile(dir.filePath("log1.pel")), QByteArray("old"));
        QVERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SaveJournalName))));

        const RecoveryReport again = RecoverInterruptedSave(DataFolder(dir.path()));
        QVERIFY(!again.error);
        QCOMPARE(int(again.outcome), int(RecoveryReport::Completed));
        QCOMPARE(readFile(dir.filePath("log1.pel")), QByteArray("new"));
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // A damaged file is kept whole before it is replaced; a copy that cannot be made stops the save.
    void failedBackupStopsTheSave()
    {
        QTemporaryDir dir;
        const QByteArray damaged = le16(2) + diveBytes("only one");
        QVERIFY(writeFile(dir.filePath("log1.pel"), damaged));
        DiverLog log;
        QCOMPARE(LoadLog(DataFolder(dir.path()), Files, log).damagedFiles, QStringList{"log1.pel"});
        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault::FailStep;
        disk.at = 1; // the copy's write
        const auto error = SaveLog(DataFolder(dir.path(), &disk), Files, log);
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("log1.pel.bak"));
        QCOMPARE(error->reason, disk.reason);
        QCOMPARE(readFile(dir.filePath("log1.pel")), damaged);
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // A save that changes nothing writes nothing.
    void unchangedFilesAreNotWritten()
    {
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        FaultyDisk disk;
        DiverLog log = oldLog();
        QVERIFY(!SaveLog(DataFolder(dir.path(), &disk), Files, log));
        QCOMPARE(disk.steps, 0);
        log.Buddies[1].Notes = QStringLiteral("changed");
        QVERIFY(!SaveLog(DataFolder(dir.path(), &disk), Files, log));
        QVERIFY(disk.trace.contains(QStringLiteral("rename bud1.pel")));
        QVERIFY(!disk.trace.contains(QStringLiteral("rename log1.pel")));
    }

    // The hook sees each step before it happens, with the path it acts on.
    void stepHook()
    {
        QTemporaryDir dir;
        QVERIFY(prepare(dir));
        QStringList seen;
        DiverLog log = oldLog();
        log.GearList[0].Name = QStringLiteral("Wet");
        const auto hook = [&](SaveStep step, const QString &path) {
            seen.append(SaveStepName(step) + u' ' + QFileInfo(path).fileName());
        };
        QVERIFY(!SaveLog(DataFolder(dir.path()), Files, log, hook));
        QCOMPARE(seen,
                 (QStringList{"create .pelorin-save-1.tmp", "write .pelorin-save-1.tmp", "flush .pelorin-save-1.tmp",
                              "sync .pelorin-save-1.tmp", "close .pelorin-save-1.tmp", "create .pelorin-journal.tmp",
                              "write .pelorin-journal.tmp", "flush .pelorin-journal.tmp", "sync .pelorin-journal.tmp",
                              "close .pelorin-journal.tmp", "rename .pelorin-save.journal",
                              QStringLiteral("sync-folder ") + QFileInfo(dir.path()).fileName(), "rename gear1.pel",
                              QStringLiteral("sync-folder ") + QFileInfo(dir.path()).fileName(),
                              QStringLiteral("settings ") + QFileInfo(dir.path()).fileName(),
                              "remove .pelorin-save.journal"}));
    }
};

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"
