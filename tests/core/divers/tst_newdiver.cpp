/*
 * Checks which names a new diver may take and which files his record gets. CheckNewName judges the
 * name against the list, NewDiverFileNumber finds one number for all his new files, and
 * AddNewDiver appends the record. The search for the number starts at the count of divers plus one
 * and goes up past numbers whose files are named in a record, belong to the current diver or, if a
 * folder is given, exist on disk. The four shares stand for locations, types, buddies and gear;
 * the dive and profile files are new each time.
 */
#include "core/divers/newdiver.h"

#include "core/divers/diversfixture.h"
#include "core/logbook/appstate.h"

#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

class TstNewDiver : public QObject {
    Q_OBJECT
private slots:
    void checkName_data();
    void checkName();
    void fullList();
    void newRecord_data();
    void newRecord();
    void numberKeepsClear_data();
    void numberKeepsClear();
    void numberKeepsClearOfOtherLetterCase();
};

void TstNewDiver::checkName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");

    QTest::newRow("empty") << "" << int(NameCheck::Empty);
    QTest::newRow("a new name") << "Cid" << int(NameCheck::Accepted);
    QTest::newRow("used") << "Bob" << int(NameCheck::Duplicate);
    // Diver names are compared letter for letter, so "ann" and "Ann" are two divers, while file
    // names are compared without regard to case.
    QTest::newRow("other letter case") << "ann" << int(NameCheck::Accepted);
    QTest::newRow("trailing blank is another name") << "Ann " << int(NameCheck::Accepted);
    QTest::newRow("only blanks") << " " << int(NameCheck::Accepted);
    QTest::newRow("Windows-1252 letters") << "Zoë Ågren" << int(NameCheck::Accepted);
    // Windows-1252 has ë and Å but no Ł, so this name would not survive being stored.
    QTest::newRow("a letter the files cannot hold") << "Łucja" << int(NameCheck::Unstorable);
}

void TstNewDiver::checkName()
{
    QFETCH(QString, name);
    QFETCH(int, check);
    QCOMPARE(int(CheckNewName(numberedDivers(2), name)), check);
}

void TstNewDiver::fullList()
{
    QList<DiverRecord> divers(MaxDivers, numberedDiver("Ann", 1));
    divers.last().DiverName = "Bob";
    // A name in use is reported even when the list is full, so the duplicate check takes
    // precedence.
    QCOMPARE(int(CheckNewName(divers, "Bob")), int(NameCheck::Duplicate));
    QCOMPARE(int(CheckNewName(divers, "Cid")), int(NameCheck::ListFull));
    // One free place is enough: Cid was refused only because the list was full.
    divers.removeLast();
    QCOMPARE(int(CheckNewName(divers, "Cid")), int(NameCheck::Accepted));
}

void TstNewDiver::newRecord_data()
{
    // In all four columns 0 asks for a new file and k for the file that diver k's record names.
    QTest::addColumn<int>("loc");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bud");
    QTest::addColumn<int>("gear");
    QTest::addColumn<QStringList>("files"); // dive, location, type, buddy, gear, profile file

    QTest::newRow("new everywhere") << 0 << 0 << 0 << 0 << QStringList{"log3.pel", "loc3.pel",  "type3.pel",
                                                                       "bud3.pel", "gear3.pel", "prof3.pel"};
    // Bob's list files carry other numbers: his own names are taken, whatever they are.
    QTest::newRow("Bob's lists") << 2 << 2 << 2 << 2 << QStringList{"log3.pel", "loc7.pel",  "type1.pel",
                                                                    "bud2.pel", "gearB.pel", "prof3.pel"};
    QTest::newRow("new locations, Ann's gear")
        << 0 << 0 << 0 << 1 << QStringList{"log3.pel", "loc3.pel", "type3.pel", "bud3.pel", "gear1.pel", "prof3.pel"};
    // Type 2 means Bob's type file, and his record names type1.pel, so that is what the new diver
    // gets.
    QTest::newRow("each list another's") << 1 << 2 << 0 << 1 << QStringList{"log3.pel", "loc1.pel",  "type1.pel",
                                                                            "bud3.pel", "gear1.pel", "prof3.pel"};
}

void TstNewDiver::newRecord()
{
    QFETCH(int, loc);
    QFETCH(int, type);
    QFETCH(int, bud);
    QFETCH(int, gear);
    QFETCH(QStringList, files);

    AppState state;
    state.Divers = numberedDivers(2);
    state.Divers[1].Files.LocationFile = "loc7.pel";
    state.Divers[1].Files.TypeFile = "type1.pel"; // Bob already shares Ann's types
    state.Divers[1].Files.GearFile = "gearB.pel";
    state.DiverName = "Ann";
    state.Files = state.Divers[0].Files;
    const QList<DiverRecord> before = state.Divers;

    // With a null folder only the records decide: two divers give 3, which no file name uses.
    const DiverRecord &added = AddNewDiver(state, "Cid", {loc, type, bud, gear}, nullptr);
    QCOMPARE(added.DiverName, QStringLiteral("Cid"));
    QCOMPARE(allFileNames(added), files);
    QCOMPARE(state.DiverCount(), 3);
    QCOMPARE(state.Divers.mid(0, 2), before);
    QCOMPARE(state.Divers[2], added);
    QCOMPARE(state.DiverName, QStringLiteral("Ann")); // the current diver stays
}

void TstNewDiver::numberKeepsClear_data()
{
    QTest::addColumn<QList<int>>("numbers");  // the numbers in the remaining divers' file names
    QTest::addColumn<QStringList>("onDisk");  // other files in the data folder
    QTest::addColumn<int>("sharedLocations"); // 0: new; k: diver k's location file
    QTest::addColumn<int>("number");

    QTest::newRow("divers 1 and 2") << QList<int>{1, 2} << QStringList{} << 0 << 3;
    // Two divers remain, so the search starts at 3, which is taken, and ends at 4.
    QTest::newRow("after deleting diver 2 of 3") << QList<int>{1, 3} << QStringList{} << 0 << 4;
    QTest::newRow("after deleting diver 1 of 4") << QList<int>{2, 3, 4} << QStringList{} << 0 << 5;
    QTest::newRow("after deleting the last") << QList<int>{1, 2} << QStringList{} << 0 << 3;
    // The search starts at 3, which is free. It never looks at 2, and the 4 further up does not
    // matter.
    QTest::newRow("a hole is not refilled out of order") << QList<int>{1, 4} << QStringList{} << 0 << 3;
    QTest::newRow("an old dive file on disk") << QList<int>{1, 2} << QStringList{"log3.pel"} << 0 << 4;
    QTest::newRow("an old profile folder on disk") << QList<int>{1, 2} << QStringList{"prof3.pel/"} << 0 << 4;
    QTest::newRow("an old location file on disk") << QList<int>{1, 2} << QStringList{"loc3.pel"} << 0 << 4;
    // No new location file is needed, so loc3.pel on disk blocks nothing.
    QTest::newRow("unless the locations are shared") << QList<int>{1, 2} << QStringList{"loc3.pel"} << 1 << 3;
}

void TstNewDiver::numberKeepsClear()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, onDisk);
    QFETCH(int, sharedLocations);
    QFETCH(int, number);

    DiversFixture fx;
    AppState state;
    for (int n : numbers)
        state.Divers.append(numberedDiver(QStringLiteral("Diver %1").arg(n), n));
    // The first diver is the current one, so each row needs at least one number.
    state.Files = state.Divers[0].Files;
    for (const QString &name : onDisk) {
        if (name.endsWith('/'))
            QDir(fx.folder.path()).mkdir(name.chopped(1));
        else
            fx.createFiles({name});
    }

    const ListShares shares{sharedLocations, 0, 0, 0};
    // Asked before AddNewDiver, because the added record would itself take the number.
    QCOMPARE(NewDiverFileNumber(state, shares, &fx.folder), number);
    const DiverRecord added = AddNewDiver(state, "New", shares, &fx.folder);
    // None of his new files is named by another diver or lies in the folder already.
    QStringList newFiles = allFileNames(added);
    // The shared location file is named by its owner on purpose, so it is exempt from the checks
    // below.
    if (sharedLocations > 0)
        newFiles.removeOne(added.Files.LocationFile);
    for (const QString &name : newFiles) {
        // QFileInfo::exists is true for folders too, which covers the profile folder row.
        QVERIFY2(!QFileInfo::exists(fx.folder.filePath(name)), qPrintable(name));
        // Stops before the last record, which is the new diver himself.
        for (int i = 0; i < state.DiverCount() - 1; ++i)
            QVERIFY2(!allFileNames(state.Divers[i]).contains(name, Qt::CaseInsensitive), qPrintable(name));
    }
}

void TstNewDiver::numberKeepsClearOfOtherLetterCase()
{
    // A folder shared with a case-blind file system would see LOG3.PEL and log3.pel as one file.
    AppState state;
    state.Divers = numberedDivers(2);
    // One clash is enough to reject a number for all six files: PROF3.PEL rules out 3, although
    // log3.pel and the rest are free.
    state.Divers[1].Files.ProfileFile = "PROF3.PEL";
    state.Files = state.Divers[0].Files;
    QCOMPARE(NewDiverFileNumber(state, {}, nullptr), 4);
    // The current diver's files count too, even when his record is not in the list.
    state.Divers = numberedDivers(2);
    // Ann and Bob leave 3 free, so only Zed's files can push the number to 4.
    state.Files = numberedDiver("Zed", 3).Files;
    QCOMPARE(NewDiverFileNumber(state, {}, nullptr), 4);
}

QTEST_GUILESS_MAIN(TstNewDiver)
#include "tst_newdiver.moc"
