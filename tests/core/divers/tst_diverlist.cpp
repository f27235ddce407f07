/*
 * Checks how the divers list is shown, how the default diver is set and kept in range, and which
 * files and settings go when a diver is deleted. Each test that needs an AppState fills it by
 * hand, and those that touch files or settings also build a DiversFixture, whose write record
 * starts empty and whose temporary folder goes with it. Diver numbers count from 1, so diver n is
 * state.Divers[n - 1]. The main deletion test asks CheckDelete and FilesToDelete first, then
 * compares what DeleteDiver did with their answers.
 */
#include "core/divers/diverlist.h"

#include "core/divers/diversfixture.h"
#include "core/logbook/appstate.h"

#include <QFile>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, and
// once if there is none. A new test must be a private slot, or it is not run.
class TstDiverList : public QObject {
    Q_OBJECT
private slots:
    void listTexts_data();
    void listTexts();
    void initFromCurrent();
    void defaultOutsideTheList_data();
    void defaultOutsideTheList();
    void setDefaultWritesEightKeysInOrder();
    void setDefaultWithoutSelection();
    void fileExists_data();
    void fileExists();
    void checkDelete_data();
    void checkDelete();
    void deleteDiver_data();
    void deleteDiver();
    void deleteNeverLeavesTheFolder();
    void deleteForgetsTheUnits();
};

void TstDiverList::listTexts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("defaultDiver");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("one diver") << 1 << 1 << QStringList{"Ann - Default"};
    QTest::newRow("default first") << 3 << 1 << QStringList{"Ann - Default", "Bob", "Cid"};
    QTest::newRow("default last") << 3 << 3 << QStringList{"Ann", "Bob", "Cid - Default"};
    // The mark depends on the number alone: with two divers, 5 matches nobody, and the text does
    // not fall back to the first.
    QTest::newRow("default outside: no mark") << 2 << 5 << QStringList{"Ann", "Bob"};
    QTest::newRow("no divers") << 0 << 1 << QStringList{};
}

void TstDiverList::listTexts()
{
    QFETCH(int, count);
    QFETCH(int, defaultDiver);
    QFETCH(QStringList, texts);
    QCOMPARE(DiverListTexts(numberedDivers(count), defaultDiver), texts);
}

// The current diver's name and files become the only record and replace Ann and Bob. DefaultDiver
// stays 2 although one diver is left; bringing it back into range is left to
// NormaliseDefaultDiver.
void TstDiverList::initFromCurrent()
{
    AppState state;
    state.Divers = {numberedDiver("Ann", 1), numberedDiver("Bob", 2)};
    state.DefaultDiver = 2;
    state.DiverName = "Cid";
    state.Files = numberedDiver("", 7).Files;
    InitDiversFromCurrent(state);
    QCOMPARE(state.Divers, QList<DiverRecord>{numberedDiver("Cid", 7)});
    QCOMPARE(state.DiverCount(), 1);
    QCOMPARE(int(state.DefaultDiver), 2);
}

// Valid numbers run from 1 to the count: 3 of 3 is kept, while 3 of 2 falls back to 1, as does
// anything below 1.
void TstDiverList::defaultOutsideTheList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("used");

    QTest::newRow("inside") << 3 << 3 << 3;
    QTest::newRow("above the list") << 2 << 3 << 1;
    QTest::newRow("zero") << 2 << 0 << 1;
    QTest::newRow("negative") << 2 << -4 << 1;
    // The test casts to qint16, and 32767 is the highest value that passes the cast unchanged.
    QTest::newRow("largest") << 2 << 32767 << 1;
}

void TstDiverList::defaultOutsideTheList()
{
    QFETCH(int, count);
    QFETCH(int, stored);
    QFETCH(int, used);
    AppState state;
    state.Divers = numberedDivers(count);
    state.DefaultDiver = qint16(stored);
    NormaliseDefaultDiver(state);
    QCOMPARE(int(state.DefaultDiver), used);
}

void TstDiverList::setDefaultWritesEightKeysInOrder()
{
    DiversFixture fx;
    AppState state;
    state.Divers = numberedDivers(3);
    state.Divers[1].Files.LocationFile = "loc1.pel"; // Bob shares Ann's locations
    state.DiverName = "Ann";
    state.Files = state.Divers[0].Files;

    QVERIFY(SetDefault(state, 2, fx.store));
    QCOMPARE(int(state.DefaultDiver), 2);
    // Bob's position would suggest loc2.pel; loc1.pel shows that the names come from his record.
    // Comparing whole lists also catches a swapped or extra write. The parentheses keep the macro
    // from splitting the list at its commas.
    QCOMPARE(fx.writes, (QStringList{"Multi/DefLog=log2.pel", "Multi/DefLoc=loc1.pel", "Multi/DefType=type2.pel",
                                     "Multi/DefBud=bud2.pel", "Multi/DefGear=gear2.pel", "Multi/DefName=Bob",
                                     "Multi/DefNumber=2", "Multi/DefProf=prof2.pel"}));
    // The current diver stays who he was.
    QCOMPARE(state.DiverName, QStringLiteral("Ann"));
    QCOMPARE(state.Files, state.Divers[0].Files);
    // Reads the settings back through the same store, so writing and reading must agree on the
    // name and all six files.
    QCOMPARE(fx.store.DefaultDiver().diver, state.Divers[1]);
}

void TstDiverList::setDefaultWithoutSelection()
{
    DiversFixture fx;
    AppState state;
    state.Divers = numberedDivers(2);
    state.DefaultDiver = 2;
    // With two divers only 1 and 2 are valid. The default starts at 2, so a refusal that reset it
    // to 1 would show.
    for (int selected : {0, -1, 3}) {
        QVERIFY(!SetDefault(state, selected, fx.store));
        QCOMPARE(int(state.DefaultDiver), 2);
    }
    QVERIFY(fx.writes.isEmpty());
}

void TstDiverList::fileExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("normal file") << "log1.pel" << true;
    QTest::newRow("missing") << "log9.pel" << false;
    // The name must match letter for letter, even on a file system that would open log1.pel under
    // this name.
    QTest::newRow("other letter case") << "LOG1.PEL" << false;
    QTest::newRow("folder") << "folder.pel" << false;
    QTest::newRow("hidden file") << ".log2.pel" << false;
    QTest::newRow("link to a file") << "link.pel" << false;
    QTest::newRow("outside the folder") << "../outside.pel" << false;
    QTest::newRow("empty name") << "" << false;
}

void TstDiverList::fileExists()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    DiversFixture fx;
    fx.createFiles({"log1.pel", ".log2.pel"});
    // This file really exists beside the data folder, so the false expected for "../outside.pel"
    // is due to the path and not to a missing file.
    writeFile(fx.dir.filePath("outside.pel"), "x");
    QDir(fx.folder.path()).mkdir("folder.pel");
    QFile::link(fx.folder.filePath("log1.pel"), fx.folder.filePath("link.pel"));
    QCOMPARE(FileExists(fx.folder, name), found);
}

void TstDiverList::checkDelete_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("check");

    // Three divers, the default is diver 2.
    QTest::newRow("nothing selected") << 0 << 2 << int(DeleteCheck::Nothing);
    QTest::newRow("outside the list") << 4 << 2 << int(DeleteCheck::Nothing);
    // Diver 2 is both default and current here, and the default is what gets reported, so that
    // reason takes precedence.
    QTest::newRow("the default diver") << 2 << 2 << int(DeleteCheck::DefaultDiver);
    QTest::newRow("the default, while another is current") << 2 << 1 << int(DeleteCheck::DefaultDiver);
    QTest::newRow("the current diver") << 3 << 3 << int(DeleteCheck::CurrentDiver);
    QTest::newRow("another diver") << 1 << 2 << int(DeleteCheck::Ask);
}

void TstDiverList::checkDelete()
{
    QFETCH(int, selected);
    QFETCH(int, current);
    QFETCH(int, check);
    AppState state;
    state.Divers = numberedDivers(3);
    state.DefaultDiver = 2;
    state.DiverName = state.Divers[current - 1].DiverName;
    state.Files = state.Divers[current - 1].Files;
    QCOMPARE(int(CheckDelete(state, selected)), check);
}

// The test makes the default diver the current one too, so n must differ from defaultDiver or
// CheckDelete would not answer Ask. The deleted column is compared in order: dive, location, type,
// buddy, gear, profile file.
void TstDiverList::deleteDiver_data()
{
    QTest::addColumn<int>("defaultDiver");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("missing"); // files of the divers that are not on disk
    QTest::addColumn<QStringList>("shares");  // "diver:file", a file of another diver named by that diver too
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("newDefault");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("deleted");

    const QStringList bobsFiles{"log2.pel", "loc2.pel", "type2.pel", "bud2.pel", "gear2.pel", "prof2.pel"};
    // Deleting Ann moves Cid from place 3 to 2, and the default number follows him. His name and
    // files are the same as before, so DefNumber is the only key written.
    QTest::newRow("the first of three, default 3")
        << 3 << 1 << QStringList{} << QStringList{} << QStringList{"Bob", "Cid - Default"} << 2
        << QStringList{"Multi/DefNumber=2"}
        << QStringList{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
    QTest::newRow("the last") << 1 << 3 << QStringList{} << QStringList{} << QStringList{"Ann - Default", "Bob"} << 1
                              << QStringList{}
                              << QStringList{"log3.pel", "loc3.pel", "type3.pel", "bud3.pel", "gear3.pel", "prof3.pel"};
    QTest::newRow("the middle") << 1 << 2 << QStringList{} << QStringList{} << QStringList{"Ann - Default", "Cid"} << 1
                                << QStringList{} << bobsFiles;
    // Without log2.pel his five other files stay on disk too, but his record still leaves the
    // list.
    QTest::newRow("his dive file missing: no file deleted")
        << 1 << 2 << QStringList{"log2.pel"} << QStringList{} << QStringList{"Ann - Default", "Cid"} << 1
        << QStringList{} << QStringList{};
    // When the dive file is there, other missing files are simply left out: they count neither as
    // deleted nor as failed.
    QTest::newRow("some list files missing")
        << 1 << 2 << QStringList{"type2.pel", "prof2.pel"} << QStringList{} << QStringList{"Ann - Default", "Cid"} << 1
        << QStringList{} << QStringList{"log2.pel", "loc2.pel", "bud2.pel", "gear2.pel"};
    QTest::newRow("a list file that Cid shares is kept")
        << 1 << 2 << QStringList{} << QStringList{"3:loc2.pel", "3:gear2.pel"} << QStringList{"Ann - Default", "Cid"}
        << 1 << QStringList{} << QStringList{"log2.pel", "type2.pel", "bud2.pel", "prof2.pel"};
    QTest::newRow("a file he shares with the current diver is kept")
        << 1 << 2 << QStringList{} << QStringList{"1:bud2.pel"} << QStringList{"Ann - Default", "Cid"} << 1
        << QStringList{} << QStringList{"log2.pel", "loc2.pel", "type2.pel", "gear2.pel", "prof2.pel"};
    // TYPE2.PEL in Cid's record protects type2.pel on disk, so sharing is judged without regard to
    // letter case.
    QTest::newRow("sharing in other letter case is kept")
        << 1 << 2 << QStringList{} << QStringList{"3:TYPE2.PEL"} << QStringList{"Ann - Default", "Cid"} << 1
        << QStringList{} << QStringList{"log2.pel", "loc2.pel", "bud2.pel", "gear2.pel", "prof2.pel"};
}

void TstDiverList::deleteDiver()
{
    QFETCH(int, defaultDiver);
    QFETCH(int, n);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, shares);
    QFETCH(QStringList, remaining);
    QFETCH(int, newDefault);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, deleted);

    DiversFixture fx;
    AppState state;
    state.Divers = numberedDivers(3);
    // The files are made before the shares are set up. A sharer's own file, such as loc3.pel, then
    // lies on disk with no diver naming it, and it must survive the deletion as well.
    for (const DiverRecord &diver : state.Divers) {
        for (const QString &name : allFileNames(diver)) {
            if (!missing.contains(name))
                fx.createFiles({name});
        }
    }
    // A shared file takes the place of the sharer's own file of the same list.
    for (const QString &share : shares) {
        const int sharer = share.section(':', 0, 0).toInt();
        const QString file = share.section(':', 1);
        DiverFiles &f = state.Divers[sharer - 1].Files;
        // The first two letters pick the slot. "3:loc2.pel" gives sharer 3, and "lo" matches his
        // loc3.pel, so Cid's LocationFile becomes loc2.pel. Dive files start with "lo" too, so
        // LogFile must stay out of these slots.
        for (QString *slot : {&f.LocationFile, &f.TypeFile, &f.BuddyFile, &f.GearFile}) {
            if (slot->left(2).compare(file.left(2), Qt::CaseInsensitive) == 0)
                *slot = file;
        }
    }
    state.DefaultDiver = qint16(defaultDiver);
    state.DiverName = state.Divers[defaultDiver - 1].DiverName;
    // Copied after the shares are in place, so where Ann shares bud2.pel the current files name it
    // as well.
    state.Files = state.Divers[defaultDiver - 1].Files;
    const QStringList before = fx.filesOnDisk();
    const QList<DiverRecord> others = [&] {
        QList<DiverRecord> list = state.Divers;
        list.removeAt(n - 1);
        return list;
    }();

    QCOMPARE(int(CheckDelete(state, n)), int(DeleteCheck::Ask));
    // Must come before DeleteDiver, while diver n is still in the list and his files are still on
    // disk.
    QCOMPARE(FilesToDelete(state, n, fx.folder), deleted);
    const DeleteResult result = DeleteDiver(state, n, fx.folder, fx.store);

    QCOMPARE(result.deleted, deleted);
    QVERIFY(result.failed.isEmpty());
    QCOMPARE(state.Divers, others); // the rest keep their order
    QCOMPARE(DiverListTexts(state.Divers, state.DefaultDiver), remaining);
    QCOMPARE(int(state.DefaultDiver), newDefault);
    QCOMPARE(fx.writes, writes);
    // The flag and the settings write go together: both appear when the default's number shifts,
    // and neither when it stays.
    QCOMPARE(result.defaultMoved, !writes.isEmpty());
    QStringList expectedOnDisk = before;
    for (const QString &name : deleted)
        expectedOnDisk.removeAll(name);
    // filesOnDisk sorts by name and removing entries keeps that order, so the two lists can be
    // compared directly.
    QCOMPARE(fx.filesOnDisk(), expectedOnDisk);
    // No file that a remaining diver names was deleted.
    for (const DiverRecord &diver : state.Divers) {
        for (const QString &name : allFileNames(diver))
            QVERIFY2(!deleted.contains(name, Qt::CaseInsensitive), qPrintable(name));
    }
}

void TstDiverList::deleteNeverLeavesTheFolder()
{
    // A record that names files outside the data folder (only possible in memory: the divers
    // file refuses such records) deletes nothing but his files inside it.
    DiversFixture fx;
    AppState state;
    state.Divers = numberedDivers(2);
    // One path climbs out of the folder and the other is absolute. Both targets exist, so a
    // deletion that followed either path would be noticed.
    state.Divers[1].Files.LocationFile = "../loc2.pel";
    state.Divers[1].Files.TypeFile = fx.dir.filePath("type2.pel");
    writeFile(fx.dir.filePath("loc2.pel"), "x");
    writeFile(fx.dir.filePath("type2.pel"), "x");
    // A fresh record is used, so loc2.pel and type2.pel also lie inside the folder. Bob's changed
    // record does not name those two, so they remain at the end.
    fx.createFiles(allFileNames(numberedDiver("Bob", 2)));
    state.Files = state.Divers[0].Files;

    const DeleteResult result = DeleteDiver(state, 2, fx.folder, fx.store);
    QCOMPARE(result.deleted, (QStringList{"log2.pel", "bud2.pel", "gear2.pel", "prof2.pel"}));
    QVERIFY(QFileInfo::exists(fx.dir.filePath("loc2.pel")));
    QVERIFY(QFileInfo::exists(fx.dir.filePath("type2.pel")));
    QCOMPARE(fx.filesOnDisk(), (QStringList{"loc2.pel", "type2.pel"}));
}

// A deleted diver's units go with his dive file: a later diver given the same name starts imperial.
void TstDiverList::deleteForgetsTheUnits()
{
    DiversFixture fx;
    AppState state;
    state.Divers = numberedDivers(2);
    state.Files = state.Divers[0].Files;
    fx.createFiles(allFileNames(state.Divers[1]));
    // Both start at 1 because Units gives 0 once an entry is gone. Ann's value shows that only the
    // deleted diver's units are dropped.
    fx.store.WriteUnits("log1.pel", 1);
    fx.store.WriteUnits("log2.pel", 1);
    DeleteDiver(state, 2, fx.folder, fx.store);
    QCOMPARE(int(fx.store.Units("log2.pel")), 0);
    // A stored 0 would pass the check above, so the key itself has to be gone.
    QVERIFY(!fx.settings.contains("Units/log2.pel"));
    QCOMPARE(int(fx.store.Units("log1.pel")), 1);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstDiverList)
#include "tst_diverlist.moc"
