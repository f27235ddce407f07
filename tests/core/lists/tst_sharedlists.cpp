#include "core/lists/sharedlists.h"

#include "core/storage/logfiles.h"

#include "core/storage/filebytes.h"
#include "support/faultydisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

namespace {

DiverRecord diver(const QString &name, int n, int sharesWith = 0)
{
    const QString own = QString::number(n);
    const QString shared = QString::number(sharesWith ? sharesWith : n);
    return {name,
            {"log" + own + ".pel", "loc" + shared + ".pel", "type" + own + ".pel", "bud" + shared + ".pel",
             "gear" + own + ".pel", "prof" + own + ".pel"}};
}

// Ann (1), Bob (2) and Cid (3), who shares Ann's locations and buddies.
const QList<DiverRecord> Divers{diver("Ann", 1), diver("Bob", 2), diver("Cid", 3, 1)};

// Cid's dives, by buddy: 0, 1, 2, 1.
QByteArray cidDives()
{
    return le16(4) + diveBytes("a", 0, 0, 0) + diveBytes("b", 0, 0, 1) + diveBytes("c", 0, 0, 2)
           + diveBytes("d", 2, 0, 1);
}

QList<int> buddies(const QList<DiveRecord> &dives)
{
    QList<int> positions;
    for (int i = 1; i < dives.size(); ++i)
        positions.append(dives[i].CData[BuddySlot]);
    return positions;
}

DiverLog annLog()
{
    DiverLog log;
    CreateDefaultLog(log);
    log.Buddies = {{"None", ""}, {"Bea", ""}, {"Dan", ""}};
    log.Locations = {{"Pool", "", ""}, {"Reef", "", ""}, {"Cave", "", ""}};
    return log;
}

} // namespace

class TestSharedLists : public QObject {
    Q_OBJECT

private slots:
    void partners_data()
    {
        QTest::addColumn<int>("current"); // index into Divers
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("partners");
        QTest::newRow("Ann's buddies") << 0 << int(BuddySlot) << QStringList{"log3.pel"};
        QTest::newRow("Ann's locations") << 0 << int(LocationSlot) << QStringList{"log3.pel"};
        QTest::newRow("Ann's gear is her own") << 0 << int(GearSlot) << QStringList{};
        QTest::newRow("Cid's buddies are Ann's") << 2 << int(BuddySlot) << QStringList{"log1.pel"};
        QTest::newRow("Bob shares nothing") << 1 << int(BuddySlot) << QStringList{};
    }

    void partners()
    {
        QFETCH(int, current);
        QFETCH(int, slot);
        QFETCH(QStringList, partners);
        QCOMPARE(PartnerDiveFiles(Divers, Divers[current].Files, slot), partners);
    }

    // Deleting Ann's buddy 1 renumbers Cid's dives too, and one save writes both.
    void partnerRenumberedAndSavedWithTheList()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(writeFile(dir.filePath("log3.pel"), cidDives()));
        DiverLog log = annLog();
        QVERIFY(!RenumberPartners(folder, Divers, Divers[0].Files, BuddySlot, 1, log));
        QCOMPARE(buddies(log.PartnerDives.value("log3.pel")), (QList<int>{0, 0, 1, 0}));
        QCOMPARE(readFile(dir.filePath("log3.pel")), cidDives()); // nothing written before the save

        // A second Delete works on the pending copy: Ann deletes "Dan", now at position 1.
        QVERIFY(!RenumberPartners(folder, Divers, Divers[0].Files, BuddySlot, 1, log));
        QCOMPARE(buddies(log.PartnerDives.value("log3.pel")), (QList<int>{0, 0, 0, 0}));

        log.Buddies = {{"None", ""}};
        QVERIFY(!SaveLog(folder, Divers[0].Files, log));
        QVERIFY(log.PartnerDives.isEmpty());
        QCOMPARE(readFile(dir.filePath("log3.pel")),
                 le16(4) + diveBytes("a") + diveBytes("b") + diveBytes("c") + diveBytes("d", 2));
        QCOMPARE(readFile(dir.filePath("bud1.pel")), le16(0) + str("None") + str("") + str(""));
    }

    // A sync brings Cid's dives from another computer after Ann's Delete read them: the save
    // asks, and Keep Both keeps Cid's new file whole before his renumbered dives replace it.
    void partnerChangedOnDiskSinceTheDelete()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(writeFile(dir.filePath("log3.pel"), cidDives()));
        DiverLog log = annLog();
        QVERIFY(!RenumberPartners(folder, Divers, Divers[0].Files, BuddySlot, 1, log));
        log.Buddies.removeAt(1);
        const QByteArray synced = cidDives() + diveBytes("from the other computer");
        QVERIFY(writeFile(dir.filePath("log3.pel"), synced));

        QStringList asked, kept;
        SaveGuard guard;
        guard.keptCopies = &kept;
        guard.keepBoth = [&asked](const QStringList &files) {
            asked = files;
            return true;
        };
        QVERIFY(!SaveLog(folder, Divers[0].Files, log, {}, {}, guard));
        QVERIFY(asked.contains("log3.pel"));
        const QStringList copies = QDir(dir.path()).entryList({"log3.pel.conflict-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(dir.filePath(copies[0])), synced);
    }

    void partnerNotYetLoadedHasNothingToRenumber()
    {
        QTemporaryDir dir;
        DiverLog log = annLog();
        QVERIFY(!RenumberPartners(DataFolder(dir.path()), Divers, Divers[0].Files, BuddySlot, 1, log));
        QVERIFY(log.PartnerDives.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("partnerFile"); // null: make a folder of that name
        QTest::addColumn<QString>("reason");
        QTest::newRow("damaged: cut short") << cidDives().chopped(10) << "damaged";
        QTest::newRow("damaged: negative count") << le16(-4) + cidDives().mid(2) << "damaged";
        QTest::newRow("cannot be read") << QByteArray() << "folder";
    }

    // A partner who cannot follow stops the Delete before anything changes.
    void refusals()
    {
        QFETCH(QByteArray, partnerFile);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        if (partnerFile.isNull())
            QVERIFY(QDir(dir.path()).mkdir("log3.pel"));
        else
            QVERIFY(writeFile(dir.filePath("log3.pel"), partnerFile));
        DiverLog log = annLog();
        const DiverLog before = log;
        const auto error = RenumberPartners(DataFolder(dir.path()), Divers, Divers[0].Files, BuddySlot, 1, log);
        QVERIFY(error);
        QCOMPARE(error->file, QStringLiteral("log3.pel"));
        QVERIFY2(error->reason.contains(reason), qPrintable(error->reason));
        QCOMPARE(log, before);
    }

    // The partner's file and the list go in one save: a failure keeps both old.
    void failedSaveKeepsListAndPartnerTogether()
    {
        QTemporaryDir dir;
        DiverLog log = annLog();
        QVERIFY(!SaveLog(DataFolder(dir.path()), Divers[0].Files, log));
        QVERIFY(writeFile(dir.filePath("log3.pel"), cidDives()));
        const QByteArray buddyFile = readFile(dir.filePath("bud1.pel"));
        QVERIFY(!RenumberPartners(DataFolder(dir.path()), Divers, Divers[0].Files, BuddySlot, 1, log));
        log.Buddies.removeAt(1);

        FaultyDisk disk;
        disk.fault = FaultyDisk::Fault::FailStep;
        disk.at = 9; // the partner's file is the second written, after the buddy list: its close
        const auto error = SaveLog(DataFolder(dir.path(), &disk), Divers[0].Files, log);
        QVERIFY2(error, qPrintable(disk.trace.join(", ")));
        QCOMPARE(error->file, QStringLiteral("log3.pel"));
        QCOMPARE(readFile(dir.filePath("bud1.pel")), buddyFile);
        QCOMPARE(readFile(dir.filePath("log3.pel")), cidDives());
        QCOMPARE(log.PartnerDives.size(), 1); // still to be written by the next try
    }
};

QTEST_GUILESS_MAIN(TestSharedLists)
#include "tst_sharedlists.moc"
