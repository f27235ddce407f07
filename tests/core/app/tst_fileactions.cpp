// Runs the built program's exports and import the way a terminal does, with no display at all.
#include "core/app/instancelock.h"
#include "core/print/exportfile.h"
#include "core/print/textexport.h"
#include "core/storage/diversfile.h"
#include "core/storage/logfiles.h"

#include "core/print/printfixture.h"
#include "core/storage/filebytes.h"
#include "support/terminalrun.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace pelorin;
using pelorin::test::folderContents;
using pelorin::test::readFile;

namespace {

// The two sets differ in their number and lie side by side in one data folder. init() saves under
// these names, and the tests load the logs back by them.
const DiverFiles ReefFiles{"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
const DiverFiles AnnFiles{"log2.pel", "loc2.pel", "type2.pel", "bud2.pel", "gear2.pel", "prof2.pel"};

} // namespace

// Each test starts the program through RunInTerminal() and judges it from outside: exit status,
// both output streams and the files left behind. The statuses met here are 0 for done, 1 for
// refused or failed, 2 for a folder held by another copy and 3 for an export from a damaged log.
// The temporary home lasts for the whole class, while init() prepares the data folder anew.
class TstFileActions : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Set by init(), so run() is of use only after it. The folder is named after the test
    // function, which means that the rows of one function share it.
    QString m_data;

    // Puts --data-dir first, so a test names only what it is about. inChild is passed on as it is;
    // the file-size test uses it to put a limit on the program alone.
    test::TerminalRun run(const QStringList &arguments, const std::function<void()> &inChild = {})
    {
        return test::RunInTerminal(QStringLiteral(PELORIN_PROGRAM), m_home.path(),
                                   QStringList{"--data-dir", m_data} + arguments, inChild);
    }
    // Takes the data folder as a parameter because its one user compares two folders, of which
    // m_data is the English one.
    test::TerminalRun runInGerman(const QString &data, const QStringList &arguments)
    {
        return test::RunInTerminal(QStringLiteral(PELORIN_PROGRAM), m_home.path(),
                                   QStringList{"--data-dir", data} + arguments, {}, QStringLiteral("de"));
    }

private slots:
    // QTest calls this before each test function and again before each row of a table, so damage
    // done by one row is saved over before the next. It leaves two divers: Reef Diver with three
    // dives and Ann Lee with two.
    void init()
    {
        QVERIFY(m_home.isValid());
        m_data = m_home.filePath(QStringLiteral("data-%1").arg(QTest::currentTestFunction()));
        QDir().mkpath(m_data);
        const DataFolder folder(m_data);
        AppState reef = test::SmallLog();
        // An empty optional means that the save succeeded; anything else would make the tests run
        // on a log that is not there.
        QCOMPARE(SaveLog(folder, ReefFiles, reef), std::nullopt);
        AppState ann = test::SmallLog();
        // With one dive fewer, Ann's log can be told from Reef Diver's in an export.
        ann.Dives.removeLast();
        QCOMPARE(SaveLog(folder, AnnFiles, ann), std::nullopt);
        QCOMPARE(SaveDivers(folder, {{"Reef Diver", ReefFiles}, {"Ann Lee", AnnFiles}}), std::nullopt);

        QDir().mkpath(m_home.filePath("config/Pelorin"));
        // The values are on disk at the latest when this object is destroyed at the end of init(),
        // and so before a test starts the program. clear() drops what an earlier init() left in
        // the shared home.
        QSettings s(m_home.filePath("config/Pelorin/Pelorin.ini"), QSettings::IniFormat);
        s.clear();
        // Names the diver whose log the tests expect from a run without --diver.
        s.setValue("Multi/DefName", "Reef Diver");
        s.setValue("Startup/MultiFlag", "1");
        // The key holds the name of Ann's dive file, so the setting is hers alone.
        // diverChoosesTheLog() finds its effect in the "(bar)" of the CSV header.
        s.setValue("Units/log2.pel", "1");
    }

    // The last column holds the first bytes of the file. Text and HTML are expected with "\r\n" at
    // the line ends.
    void exportsWriteTheirFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("uddf") << "--export-uddf"
                              << "log.uddf" << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        QTest::newRow("csv") << "--export-csv"
                             << "log.csv" << QByteArray("Dive,Date,Time in");
        QTest::newRow("text") << "--export-text"
                              << "log.txt" << QByteArray("Dive Log of Reef Diver\r\n");
        QTest::newRow("html") << "--export-html"
                              << "log.htm" << QByteArray("<html>\r\n");
    }
    // Each export writes its file, exits 0 and changes nothing in the data folder.
    void exportsWriteTheirFile()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(QByteArray, starts);
        const auto before = folderContents(m_data);
        // A folder per row, because the HTML export puts pictures beside its page. It lies outside
        // m_data, so the comparison of the data folder does not see the new files.
        const QString path = m_home.filePath(QStringLiteral("out-%1/%2").arg(QTest::currentDataTag(), name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        const test::TerminalRun r = run({option, path});
        QCOMPARE(r.status, 0);
        // A successful export keeps standard output empty, since its result is the file.
        QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
        // On failure the first 80 bytes are shown, enough to see what was written instead.
        QVERIFY2(readFile(path).startsWith(starts), readFile(path).left(80).constData());
        QCOMPARE(folderContents(m_data), before);
        // hface.jpg stands for the pictures that the page needs next to it.
        if (option == u"--export-html")
            QVERIFY(QFile::exists(QFileInfo(path).absolutePath() + "/hface.jpg"));
    }

    // The text file is the print window's: every dive with its comments.
    void textIsThePrintWindows()
    {
        const QString path = m_home.filePath("print.txt");
        QCOMPARE(run({"--export-text", path}).status, 0);
        // The expected bytes are made in this process from the same small log that init() saved.
        // The diver's name has to be set by hand: it is no part of SmallLog(), yet the first line
        // of the text prints it.
        AppState state = test::SmallLog();
        state.DiverName = QStringLiteral("Reef Diver");
        QCOMPARE(readFile(path), TextExportBytes(state, {1, 2, 3}, true));
    }

    // --diver picks another diver's log, in his own units.
    void diverChoosesTheLog()
    {
        const QString path = m_home.filePath("ann.csv");
        const test::TerminalRun r = run({"--export-csv", path, "--diver", "Ann Lee"});
        QCOMPARE(r.status, 0);
        const QByteArray csv = readFile(path);
        QVERIFY(csv.startsWith("Dive,Date,Time in,Time out,Pressure in (bar)"));
        // The "\r\n" ties the number to the start of a line. Without it "3," could match inside a
        // field, such as the end of a depth or a time.
        QVERIFY(csv.contains("\r\n2,1998-07-05"));
        QVERIFY(!csv.contains("\r\n3,")); // Ann's log has two dives
    }

    // A divers file that is cut short still finds the diver in what could be read, and says so.
    void damagedDiversFileIsNamed()
    {
        const QString divers = QDir(m_data).filePath("divers.pel");
        QByteArray bytes = readFile(divers);
        // The first byte counts the divers: two were saved, and the file now claims three. Ann's
        // entry itself stays whole and can still be found.
        bytes[0] = char(bytes[0] + 1); // one diver more than the file holds
        QFile f(divers);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing writes out what is buffered; the program started below would otherwise read a
        // file that is not complete.
        f.close();
        const QString path = m_home.filePath("ann.csv");
        const test::TerminalRun r = run({"--export-csv", path, "--diver", "Ann Lee"});
        // Still 0, unlike the 3 of damagedLog(): the list of divers is damaged, but Ann's log was
        // read whole.
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains("divers.pel could not be read whole") && r.err.contains("holds only"),
                 qPrintable(r.err));
        QVERIFY(readFile(path).contains("\r\n2,1998-07-05"));
    }

    void unknownDiverExits1()
    {
        const QString path = m_home.filePath("nobody.csv");
        const test::TerminalRun r = run({"--export-csv", path, "--diver", "Nobody"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("there is no diver named \"Nobody\""), qPrintable(r.err));
        // The refusal comes before the file is made, so not even an empty one is left for a script
        // to take for an export.
        QVERIFY(!QFile::exists(path));
    }

    void importAppendsAndSaves()
    {
        const test::TerminalRun r = run({"--import-uddf", QFINDTESTDATA("../interchange/fixtures/two-groups.uddf")});
        QCOMPARE(r.status, 0);
        // The whole report is compared, so the lines, their order and the singular "1 dive" are
        // all fixed here.
        QCOMPARE(r.out, QStringLiteral("3 dives were added.\n"
                                       "Kept in the comments, on lines starting \"[Imported]\":\n"
                                       "  the file's dive number: 1 dive\n"
                                       "  gas mixes: 1 dive\n"
                                       "  second and later tanks: 1 dive\n"));
        // Reads the files back in this process instead of trusting the report: 3 saved dives and 3
        // imported ones make 6.
        DiverLog log;
        LoadLog(DataFolder(m_data), ReefFiles, log);
        QCOMPARE(log.TotalDives(), 6);

        // The same file again: every dive is there already, which is no failure.
        const test::TerminalRun again = run(
            {"--import-uddf", QFINDTESTDATA("../interchange/fixtures/two-groups.uddf")});
        QCOMPARE(again.status, 0);
        QVERIFY2(again.out.startsWith("0 dives were added.\n3 dives were already in the log and were skipped:\n"
                                      "  2023-08-01 09:00\n"),
                 qPrintable(again.out));
        // Loads into the same object a second time. The count stays 6 and not 12 because LoadLog()
        // replaces what the log held.
        LoadLog(DataFolder(m_data), ReefFiles, log);
        QCOMPARE(log.TotalDives(), 6);
    }

    // A UDDF file without dives was read all the same: status 0, and nothing written.
    void importOfAFileWithoutDivesExits0()
    {
        const QString path = m_home.filePath("empty.uddf");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\"><generator><name>Other</name></generator></uddf>");
        f.close();
        // The snapshot does not hold the UDDF file just written, which lies in the home and not in
        // the data folder.
        const auto before = folderContents(m_data);
        const test::TerminalRun r = run({"--import-uddf", path});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("0 dives were added.\n"));
        QCOMPARE(folderContents(m_data), before);
    }

    // Both formats bring the same site name, with two characters the log files cannot hold. The
    // small log has two locations, so the new site is named as location 3, and its dive as dive 4
    // after the three saved ones.
    void importNamesTextsTheFilesCannotHold_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<int>("commentSize"); // of the new dive, as saved
        QTest::newRow("uddf")
            << "--import-uddf"
            << QByteArray("<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\"><divesite><site id=\"s\"><name>\xC5\x8Ckuma "
                          "\xE3\x81\x82</name></site></divesite><profiledata><repetitiongroup><dive>"
                          "<informationbeforedive><link ref=\"s\"/><datetime>2024-06-30T09:05:00</datetime>"
                          "</informationbeforedive></dive></repetitiongroup></profiledata></uddf>")
            << QStringList{"location 3: name"} << 0;
        QTest::newRow("csv") << "--import-csv" << QByteArray("Date,Site\n2024-06-30,\xC5\x8Ckuma \xE3\x81\x82\n")
                             << QStringList{"location 3: name"} << 0;
        // A comment longer than a text of the log files can be is cut, and named as well.
        QTest::newRow("csv, a comment too long")
            << "--import-csv"
            << "Date,Site,Comments\n2024-06-30,\xC5\x8Ckuma \xE3\x81\x82," + QByteArray(70000, 'a') + '\n'
            << QStringList{"dive 4: comments", "location 3: name"} << 65535;
    }
    // The terminal cannot ask: the texts the files cannot hold are named on standard error, the
    // import goes on with "?" in their place, and the report counts them.
    void importNamesTextsTheFilesCannotHold()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, named);
        QFETCH(int, commentSize);
        // One name for both formats, with an ending that fits neither: the option decides how the
        // file is read.
        const QString path = m_home.filePath("kana.file");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const test::TerminalRun r = run({option, path});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.contains("cannot store these texts exactly as read"), qPrintable(r.err));
        // The named texts must be the very end of standard error, one to a line after an empty
        // line. An extra text named wrongly would therefore fail too.
        QVERIFY2(r.err.endsWith("\n\n" + named.join(u'\n') + u'\n'), qPrintable(r.err));
        // The wording changes with the number: the first two rows expect "1 text was saved", the
        // third "2 texts were saved".
        const QString counted = named.size() == 1 ? QStringLiteral("1 text was saved with \"?\"")
                                                  : QStringLiteral("%1 texts were saved with \"?\"").arg(named.size());
        QVERIFY2(r.out.contains(counted), qPrintable(r.out));
        DiverLog log;
        LoadLog(DataFolder(m_data), ReefFiles, log);
        QCOMPARE(log.TotalDives(), 4);
        // One "?" stands for one character and not for one byte: the five bytes that were replaced
        // leave two question marks, and the rest of the name is kept.
        QCOMPARE(log.Locations.last().Name, QStringLiteral("?kuma ?"));
        // Dives are indexed by their number, from 1, so the fourth dive is Dives[4].
        QCOMPARE(int(log.Dives[4].Comments.size()), commentSize);
    }

    // Under a file-size limit (prlimit --fsize) the save fails with the system's reason instead of
    // the program being ended by SIGXFSZ, and the old files stay whole.
    void importUnderAFileSizeLimitReportsIt()
    {
        // The profile file (620 bytes at least) cannot be written under the limit.
        const QByteArray before = readFile(QDir(m_data).filePath(ReefFiles.ProfileFile));
        // Guards the premise of the test. A profile file of 512 bytes or fewer could be saved
        // under the limit, and nothing would fail.
        QVERIFY(before.size() > 512);
        const test::TerminalRun r = run(
            {"--import-uddf", QFINDTESTDATA("../interchange/fixtures/two-groups.uddf")}, [] {
                std::signal(SIGXFSZ, SIG_DFL); // as a shell starts it, whatever this test inherited
                // The soft and the hard limit are equal, so an ordinary process cannot raise its
                // limit again. It is set for the program only; the test's own files are not bound
                // by it.
                const rlimit limit{512, 512};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        QVERIFY2(r.status == 1, qPrintable(QStringLiteral("status %1, stderr: %2").arg(r.status).arg(r.err)));
        // This is the system's text for EFBIG, the error a write past the limit returns once
        // SIGXFSZ no longer ends the process.
        QVERIFY2(r.err.contains(QLatin1String("File too large")), qPrintable(r.err));
        // The save must not have touched the old file: a version cut off at 512 bytes would differ
        // here.
        QCOMPARE(readFile(QDir(m_data).filePath(ReefFiles.ProfileFile)), before);
    }

    void importWhileAnotherCopyHoldsTheFolderExits2()
    {
        // The test process plays the other copy. The lock has to live until the end of the
        // function, because both runs below must find the folder taken.
        InstanceLock lock;
        QVERIFY(lock.tryLock(m_data));
        // Taken after the lock, so anything the lock itself leaves in the folder is in both
        // snapshots.
        const auto before = folderContents(m_data);
        const test::TerminalRun r = run({"--import-uddf", QFINDTESTDATA("../interchange/fixtures/two-groups.uddf")});
        // A status of its own lets a script tell a busy folder, where trying again later helps,
        // from a failed import.
        QCOMPARE(r.status, 2);
        QVERIFY2(!r.err.isEmpty(), "the refusal says why");
        QCOMPARE(folderContents(m_data), before);
        // The exports still run: they take no lock.
        QCOMPARE(run({"--export-uddf", m_home.filePath("locked.uddf")}).status, 0);
    }

    // The CSV export read back into its own log: every dive is there already, which is no failure,
    // and nothing is written.
    void csvImportOfItsOwnExportSkipsEveryDive()
    {
        const QString path = m_home.filePath("reef.csv");
        QCOMPARE(run({"--export-csv", path}).status, 0);
        // Taken after the export and before the import, so a difference could only come from the
        // import.
        const auto before = folderContents(m_data);
        const test::TerminalRun r = run({"--import-csv", path});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("0 dives were added.\n3 dives were already in the log and were skipped:\n"
                                       "  1998-07-04 09:05\n  1998-07-05 14:00\n  1999-12-31 10:30\n"));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QCOMPARE(folderContents(m_data), before);

        // The opposite case: a file whose header has no column of a dive log is refused with
        // status 1, whereas a proper file with no new dives ends with 0.
        QFile notCsv(m_home.filePath("words.csv"));
        QVERIFY(notCsv.open(QIODevice::WriteOnly));
        notCsv.write("just,some,words\n");
        notCsv.close();
        const test::TerminalRun refused = run({"--import-csv", notCsv.fileName()});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains("Nothing was added."), qPrintable(refused.err));
    }

    void theFirstTranslatedLanguageWins_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("says");
        QTest::newRow("German") << "de"
                                << "pelorin: --diver gehört zu einem Export oder Import.";
        // There is no entry for the region, so de_AT has to fall back to German.
        QTest::newRow("Austrian German") << "de_AT"
                                         << "pelorin: --diver gehört zu einem Export oder Import.";
        // English needs no translation, but it must still count as found. If it were passed over
        // for having none, German would win here.
        QTest::newRow("English before German") << "en:de"
                                               << "pelorin: --diver goes with an export or an import.";
        // French has no translation and is skipped; the row after this one shows that English is
        // left when the list runs out.
        QTest::newRow("French, then German") << "fr:de"
                                             << "pelorin: --diver gehört zu einem Export oder Import.";
        QTest::newRow("French alone") << "fr"
                                      << "pelorin: --diver goes with an export or an import.";
    }
    // LANGUAGE lists the desktop's languages in the order the user prefers them.
    void theFirstTranslatedLanguageWins()
    {
        QFETCH(QString, language);
        QFETCH(QString, says);
        // Calls RunInTerminal() directly because run() has no language parameter. A lone --diver
        // is refused while the arguments are checked, so the run gives a translated sentence
        // without needing a log.
        const test::TerminalRun r = test::RunInTerminal(QStringLiteral(PELORIN_PROGRAM), m_home.path(),
                                                        {"--diver", "X"}, {}, language);
        QCOMPARE(r.status, 1);
        // Only the first line is compared; what follows the error message is left open.
        QCOMPARE(r.err.section(u'\n', 0, 0), says);
    }

    // The desktop's language changes what a run says, never a byte of what it stores or exports.
    void germanRunWritesTheSameBytes()
    {
        // The copy is made before the first run, so both folders start from the same bytes and a
        // later difference must come from the language.
        const QString german = m_home.filePath("data-german");
        QDir().mkpath(german);
        for (const QString &name : QDir(m_data).entryList(QDir::Files))
            QVERIFY(QFile::copy(QDir(m_data).filePath(name), QDir(german).filePath(name)));

        const QString csvEn = m_home.filePath("en.csv"), csvDe = m_home.filePath("de.csv");
        QCOMPARE(run({"--export-csv", csvEn}).status, 0);
        QCOMPARE(runInGerman(german, {"--export-csv", csvDe}).status, 0);
        QCOMPARE(readFile(csvDe), readFile(csvEn));

        // Only the moment the file was written may differ.
        const auto withoutStamp = [](QByteArray uddf) {
            // Removes the first date with its opening tag, up to but not including "</datetime>".
            // Only the first goes, the moment of writing at the head of the file; the dates of the
            // dives stay and are compared. A file without the tags comes back unchanged.
            const qsizetype from = uddf.indexOf("<datetime>"), to = uddf.indexOf("</datetime>");
            return from >= 0 && to > from ? uddf.remove(from, to - from) : uddf;
        };
        const QString uddfEn = m_home.filePath("en.uddf"), uddfDe = m_home.filePath("de.uddf");
        QCOMPARE(run({"--export-uddf", uddfEn}).status, 0);
        QCOMPARE(runInGerman(german, {"--export-uddf", uddfDe}).status, 0);
        QCOMPARE(withoutStamp(readFile(uddfDe)), withoutStamp(readFile(uddfEn)));

        // An import saves the log: the same files, while the report is German.
        const QString newDives = m_home.filePath("new.csv");
        QFile csv(newDives);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Date,Time in,Max depth,Comments\n2024-06-01,09:00,18,One\n2024-06-02,10:00,21,Two\n"
                  "2024-06-03,11:00,12,Three\n");
        csv.close();
        // Each run imports into its own folder, so the three dives are new to both. Into one
        // folder, the second run would only skip them.
        const test::TerminalRun en = run({"--import-csv", newDives});
        const test::TerminalRun de = runInGerman(german, {"--import-csv", newDives});
        QCOMPARE(en.status, 0);
        QCOMPARE(de.status, 0);
        QCOMPARE(en.out, QStringLiteral("3 dives were added.\n"));
        // Proves that the second run really spoke German; without this, equal files would say
        // nothing about the language.
        QCOMPARE(de.out, QStringLiteral("3 Tauchgänge wurden übernommen.\n"));
        QCOMPARE(folderContents(german), folderContents(m_data));
    }

    // "OUT" is a placeholder for the export's path, which damagedLog() puts in, since it is built
    // from the name of the row. An import is either refused with 1 or, with the damage accepted,
    // ends with 0; an export always ends with 3.
    void damagedLog_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("changes"); // the data folder
        const QString uddf = QFINDTESTDATA("../interchange/fixtures/two-groups.uddf");
        QTest::newRow("uddf import refused") << QStringList{"--import-uddf", uddf} << 1 << false;
        QTest::newRow("uddf import with the damage accepted")
            << QStringList{"--import-uddf", uddf, "--accept-damage"} << 0 << true;
        QTest::newRow("csv export warns") << QStringList{"--export-csv", "OUT"} << 3 << false;
        QTest::newRow("uddf export warns") << QStringList{"--export-uddf", "OUT"} << 3 << false;
        QTest::newRow("text export warns") << QStringList{"--export-text", "OUT"} << 3 << false;
    }
    // A log whose dive file was cut: every action names the damage on standard error; an import
    // goes on only when told to, an export writes what could be read and ends with status 3.
    void damagedLog()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, changes);
        const QString logPath = m_data + "/log1.pel";
        // Must be read before the file is opened below, because WriteOnly empties it.
        QByteArray dives = readFile(logPath);
        QFile cut(logPath);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(dives.left(dives.size() - 10)); // the last dive cut short
        cut.close();
        const QString out = m_home.filePath(QStringLiteral("damaged-%1.out").arg(QTest::currentDataTag()));
        arguments.replaceInStrings(QStringLiteral("OUT"), out);
        // Taken after the cut, so the damage made by the test itself does not count as a change.
        const auto before = folderContents(m_data);

        const test::TerminalRun r = run(arguments);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains("some of this log's files are damaged"), qPrintable(r.err));
        QVERIFY2(r.err.contains("log1.pel: it is cut short"), qPrintable(r.err));
        // Compares two truth values: only the row with --accept-damage may alter the folder, and
        // there it must.
        QCOMPARE(folderContents(m_data) != before, changes);
        if (status == 3) {
            QVERIFY(!readFile(out).isEmpty());
            QVERIFY2(r.err.contains("the export holds what could be read"), qPrintable(r.err));
        }
        // The refusal has to name the option that lets the import go on.
        if (status == 1)
            QVERIFY2(r.err.contains("--accept-damage"), qPrintable(r.err));
        // Saving replaces the damaged dive file, so a copy of the old one has to be kept beside it
        // as log1.pel.bak.
        if (changes)
            QVERIFY(QFile::exists(logPath + ".bak"));
    }

    void brokenImportExits1AndAddsNothing()
    {
        const QString path = m_home.filePath("broken.uddf");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<uddf xmlns=\"http://www.streit.cc/uddf/3.2/\">\n  <profiledata>\n");
        f.close();
        const auto before = folderContents(m_data);
        const test::TerminalRun r = run({"--import-uddf", path});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("(line 3, column"), qPrintable(r.err));
        QCOMPARE(folderContents(m_data), before);
    }
};

// Starts without a GUI application, so the test itself needs no display, just like the runs it
// checks.
QTEST_GUILESS_MAIN(TstFileActions)
#include "tst_fileactions.moc"
