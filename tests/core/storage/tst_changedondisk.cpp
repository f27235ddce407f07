// Another program writes a diver's files while the log is loaded (a folder synced between two
// machines): the next save must neither overwrite nor merge them without the diver's word.

#include "core/storage/conflictcopies.h"
#include "core/storage/fileio.h"
#include "core/storage/logfiles.h"
#include "core/storage/settingsstore.h"
#include "core/units/unitschange.h"

#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <utime.h>

using namespace pelorin;
using namespace pelorin::test;

namespace {

const DiverFiles Files{QStringLiteral("log1.pel"), QStringLiteral("loc1.pel"),  QStringLiteral("type1.pel"),
                       QStringLiteral("bud1.pel"), QStringLiteral("gear1.pel"), QStringLiteral("prof1.pel")};

DiverLog twoDives()
{
    DiverLog log;
    CreateDefaultLog(log);
    log.Dives.append(DiveRecord{});
    log.Dives[1].Comments = QStringLiteral("first");
    log.Dives[2].Comments = QStringLiteral("second");
    return log;
}

// The copies Keep Both left, by name pattern.
QStringList conflictCopies(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("*.conflict-*")}, QDir::Files);
}

// Keep Both, noting what the diver was asked about and which copies were kept.
SaveGuard keepBothNoting(QStringList &asked, QStringList &kept)
{
    SaveGuard guard;
    guard.keptCopies = &kept;
    guard.keepBoth = [&asked](const QStringList &files) {
        asked = files;
        return true;
    };
    return guard;
}

} // namespace

class TestChangedOnDisk : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_dirPath;
    DiverLog m_log;

    QString path(const QString &name) const { return QDir(m_dirPath).filePath(name); }

private slots:
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_dirPath = m_tmp->path();
        DiverLog log = twoDives();
        QVERIFY(!SaveLog(DataFolder(m_dirPath), Files, log));
        QVERIFY(!LoadLog(DataFolder(m_dirPath), Files, m_log).error);
        m_log.Dives[2].Comments = QStringLiteral("edited here");
    }

    void change_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("changed"); // what the diver is asked about
        QTest::newRow("another program rewrote the dive file") << "rewrite" << QStringList{"log1.pel"};
        QTest::newRow("the dive and buddy files, as a sync brings a set")
            << "two" << QStringList{"log1.pel", "bud1.pel"};
        QTest::newRow("the dive file was deleted") << "delete" << QStringList{"log1.pel"};
        QTest::newRow("a sync only touched the time") << "touch" << QStringList{};
        QTest::newRow("the same size, other bytes") << "samesize" << QStringList{"log1.pel"};
    }

    // Keep Both keeps the other version whole before the save replaces anything: every file of the
    // set on disk, as one changed file's dives name positions in the others.
    void change()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, changed);
        const QByteArray theirs = le16(1) + diveBytes("from the other computer");
        QByteArray theirsSameSize = readFile(path("log1.pel"));
        theirsSameSize[theirsSameSize.size() - 70] = 'X';
        if (what == u"rewrite" || what == u"two")
            QVERIFY(writeFile(path("log1.pel"), theirs));
        if (what == u"two")
            QVERIFY(writeFile(path("bud1.pel"), le16(0) + str("Bea") + str("") + str("")));
        if (what == u"delete")
            QVERIFY(QFile::remove(path("log1.pel")));
        if (what == u"touch") {
            const utimbuf later{1000000000, 1000000000};
            QVERIFY(::utime(QFile::encodeName(path("log1.pel")).constData(), &later) == 0);
        }
        if (what == u"samesize") {
            // The same size within the same time step: only the bytes tell.
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(path("log1.pel")).constData(), &st) == 0);
            QVERIFY(writeFile(path("log1.pel"), theirsSameSize));
            const timespec times[2] = {st.st_atim, st.st_mtim};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path("log1.pel")).constData(), times, 0) == 0);
        }
        const QMap<QString, QByteArray> before = folderContents(m_dirPath);

        QStringList asked, kept;
        const SaveGuard guard = keepBothNoting(asked, kept);
        QVERIFY(!SaveLog(DataFolder(m_dirPath), Files, m_log, {}, {}, guard));
        asked.sort();
        changed.sort();
        QCOMPARE(asked, changed);
        kept.sort();
        QCOMPARE(conflictCopies(m_dirPath), kept);
        QCOMPARE(kept.size(), changed.isEmpty() ? 0 : before.size());
        const QString stamp = kept.value(0).section(QStringLiteral(".conflict-"), 1);
        for (const QString &copy : kept) {
            QCOMPARE(copy.section(QStringLiteral(".conflict-"), 1), stamp); // one version, one name
            QVERIFY2(copy.contains(QRegularExpression(QStringLiteral(R"(\.conflict-\d{8}-\d{6}\z)"))),
                     qPrintable(copy));
            QCOMPARE(readFile(path(copy)), before.value(copy.section(QStringLiteral(".conflict-"), 0, 0)));
        }
        DiverLog reread;
        QVERIFY(!LoadLog(DataFolder(m_dirPath), Files, reread).error);
        QCOMPARE(reread.Dives[2].Comments, QStringLiteral("edited here"));
    }

    // The copies of one version share one name, even where an earlier copy took it for one file.
    void copiesShareOneName()
    {
        const QDateTime when(QDate(2024, 6, 30), QTime(9, 5));
        QVERIFY(writeFile(path("bud1.pel.conflict-20240630-090500"), "earlier"));
        QStringList kept;
        QVERIFY(!KeepConflictCopies(DataFolder(m_dirPath), {"log1.pel", "bud1.pel"}, kept, when));
        QCOMPARE(kept, (QStringList{"log1.pel.conflict-20240630-090500-1", "bud1.pel.conflict-20240630-090500-1"}));
        QCOMPARE(readFile(path("bud1.pel.conflict-20240630-090500")), QByteArray("earlier"));
    }

    // Cancel writes nothing at all, and says so.
    void cancelWritesNothing()
    {
        QVERIFY(writeFile(path("log1.pel"), le16(1) + diveBytes("from the other computer")));
        const QMap<QString, QByteArray> before = folderContents(m_dirPath);
        SaveGuard guard;
        guard.keepBoth = [](const QStringList &) { return false; };
        const auto error = SaveLog(DataFolder(m_dirPath), Files, m_log, {}, {}, guard);
        QVERIFY(error);
        QVERIFY(error->cancelled);
        QCOMPARE(error->file, QStringLiteral("log1.pel"));
        QCOMPARE(folderContents(m_dirPath), before);
    }

    void ownSavesAreNoChange_data()
    {
        QTest::addColumn<bool>("convert");
        QTest::newRow("a save, then another") << false;
        // The conversion saves a converted copy of the log: what it wrote must reach the log.
        QTest::newRow("Options > Convert, then a save") << true;
    }

    // Pelorin's own saves renew what it remembers: saving twice asks nothing.
    void ownSavesAreNoChange()
    {
        QFETCH(bool, convert);
        int asked = 0;
        SaveGuard guard;
        guard.keepBoth = [&](const QStringList &) {
            ++asked;
            return false;
        };
        QSettings ini(path(QStringLiteral("Pelorin.ini")), QSettings::IniFormat);
        SettingsStore settings(ini);
        if (convert) {
            const UnitsChange change = ConvertAndSaveLog(DataFolder(m_dirPath), Files, m_log, settings,
                                                         UnitSystem::Imperial, UnitSystem::Metric, guard);
            QVERIFY(!change.error && !change.unconvertible);
        } else {
            QVERIFY(!SaveLog(DataFolder(m_dirPath), Files, m_log, {}, {}, guard));
        }
        m_log.Dives[1].Comments = QStringLiteral("and again");
        QVERIFY(!SaveLog(DataFolder(m_dirPath), Files, m_log, {}, {}, guard));
        QCOMPARE(asked, 0);
    }

    void eachLoadAnswersForItsOwnSave_data()
    {
        QTest::addColumn<bool>("otherSaves");
        QTest::newRow("another load of the same files saved first") << true;
        QTest::newRow("another program wrote, then another load read it") << false;
    }

    // Two logs loaded from the same files in one process (a diver switched to and back, a test):
    // what one of them read or wrote says nothing about the bytes the other one loaded.
    void eachLoadAnswersForItsOwnSave()
    {
        QFETCH(bool, otherSaves);
        if (!otherSaves)
            QVERIFY(writeFile(path("log1.pel"), le16(1) + diveBytes("from the other computer")));
        DiverLog other;
        QVERIFY(!LoadLog(DataFolder(m_dirPath), Files, other).error);
        if (otherSaves) {
            other.Dives[1].Comments = QStringLiteral("saved by the other load");
            QVERIFY(!SaveLog(DataFolder(m_dirPath), Files, other));
        }
        const QByteArray theirs = readFile(path("log1.pel"));

        QStringList asked, kept;
        const SaveGuard guard = keepBothNoting(asked, kept);
        QVERIFY(!SaveLog(DataFolder(m_dirPath), Files, m_log, {}, {}, guard));
        QCOMPARE(asked, QStringList{"log1.pel"});
        const QStringList ofTheDiveFile = kept.filter(QStringLiteral("log1.pel.conflict-"));
        QCOMPARE(ofTheDiveFile.size(), 1);
        QCOMPARE(readFile(path(ofTheDiveFile[0])), theirs);
    }

    // A chmod 600 log's copies (the conflict copy and a .bak) are no more readable than the log.
    void copiesKeepTheOriginalsMode()
    {
        QVERIFY(writeFile(path("log1.pel"), le16(1) + diveBytes("from the other computer")));
        QVERIFY(::chmod(QFile::encodeName(path("log1.pel")).constData(), 0600) == 0);
        QStringList kept;
        SaveGuard guard;
        guard.keptCopies = &kept;
        QVERIFY(!SaveLog(DataFolder(m_dirPath), Files, m_log, {}, {}, guard));
        QString backup;
        QVERIFY(!KeepBackup(DataFolder(m_dirPath), QStringLiteral("log1.pel"), &backup));
        const QStringList ofTheDiveFile = kept.filter(QStringLiteral("log1.pel.conflict-"));
        QCOMPARE(ofTheDiveFile.size(), 1);
        for (const QString &copy : {ofTheDiveFile[0], backup}) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(path(copy)).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0600));
        }
    }
};

QTEST_GUILESS_MAIN(TestChangedOnDisk)
#include "tst_changedondisk.moc"
