/*
 * Checks how the path of the help page is put together from a folder and a file name, and which of
 * several candidate pages is picked. The table-driven slots compare HelpFilePath and HelpFileNames
 * with literal results. The other two slots create real files in temporary folders, because
 * FirstExistingFile and FindHelpFile answer by what is on the disk. languagePageBeforeEnglish
 * joins both halves by feeding the names from HelpFileNames into FindHelpFile.
 */
#include "core/app/helpfile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

class TstHelpFile : public QObject {
    Q_OBJECT
private slots:
    void helpFilePath_data();
    void helpFilePath();
    void firstExistingFile();
    void helpFileNames_data();
    void helpFileNames();
    void languagePageBeforeEnglish();
};

void TstHelpFile::helpFilePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain folder") << "/opt/pelorin/bin"
                                  << "/opt/pelorin/bin/Pelorin.html";
    QTest::newRow("root folder") << "/"
                                 << "/Pelorin.html";
    // A separator is added only where the folder lacks one: "/usr/local/bin/" gains just the file
    // name, while "/opt/pelorin/bin" gains "/Pelorin.html".
    QTest::newRow("trailing separator") << "/usr/local/bin/"
                                        << "/usr/local/bin/Pelorin.html";
    // Blanks at the end are looked past when deciding on the separator, yet they stay in the
    // result, so no second slash appears after "/opt/x/ ".
    QTest::newRow("blank after separator") << "/opt/x/ "
                                           << "/opt/x/ Pelorin.html";
    QTest::newRow("blanks around root") << "  /  "
                                        << "  /  Pelorin.html";
    QTest::newRow("folder with inner blank") << "/home/ann/dive log"
                                             << "/home/ann/dive log/Pelorin.html";
    // Only the space counts as a blank. A tab after the slash is part of a folder name, so a
    // separator follows it.
    QTest::newRow("tab is not a blank") << "/opt/\t"
                                        << "/opt/\t/Pelorin.html";
    QTest::newRow("relative folder") << "build/src"
                                     << "build/src/Pelorin.html";
    QTest::newRow("empty folder") << ""
                                  << "/Pelorin.html";
    QTest::newRow("non-ASCII folder") << QString::fromUtf8("/home/zoë/Tauchen")
                                      << QString::fromUtf8("/home/zoë/Tauchen/Pelorin.html");
}

void TstHelpFile::helpFilePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(HelpFilePath(folder, QString::fromLatin1(HelpFileName)), expected);
}

void TstHelpFile::firstExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("missing.html");
    const QString present = dir.filePath("present.html");
    // A directory with a page's name: a test for mere existence would accept it.
    const QString folder = dir.filePath("folder.html");
    QFile f(present);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QDir().mkpath(folder));

    // The missing file, the empty name and the directory must all be passed over before the real
    // file is reached.
    QCOMPARE(FirstExistingFile({missing, QString(), folder, present, missing}), present);
    QCOMPARE(FirstExistingFile({missing, folder}), QString());
    QCOMPARE(FirstExistingFile({}), QString());
}

void TstHelpFile::helpFileNames_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");
    const QString english = QString::fromLatin1(HelpFileName);
    QTest::newRow("German") << int(QLocale::German) << QStringList{"Pelorin_de.html", english};
    // The names come from the language alone, without a look at the disk; a page that does not
    // exist is passed over later, by the search.
    QTest::newRow("French, no page of its own") << int(QLocale::French) << QStringList{"Pelorin_fr.html", english};
    QTest::newRow("English") << int(QLocale::English) << QStringList{english};
    QTest::newRow("C locale") << int(QLocale::C) << QStringList{english};
    QTest::newRow("any language") << int(QLocale::AnyLanguage) << QStringList{english};
}

void TstHelpFile::helpFileNames()
{
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    QCOMPARE(HelpFileNames(QLocale::Language(language)), expected);
}

void TstHelpFile::languagePageBeforeEnglish()
{
    // Three folders standing for beside the program, the installed folder and the built-in pages.
    QTemporaryDir beside;
    QTemporaryDir installed;
    QTemporaryDir builtIn;
    const auto put = [](const QTemporaryDir &dir, const char *name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    // The order is the order of preference. The empty entry must be passed over without ending the
    // search.
    const QStringList folders = {beside.path(), QString(), installed.path(), builtIn.path()};
    const QStringList german = HelpFileNames(QLocale::German);

    QCOMPARE(FindHelpFile(folders, german), QString());
    put(builtIn, "Pelorin.html");
    put(beside, "Pelorin.html");
    // No German page anywhere: the English page, from the first folder that holds it.
    QCOMPARE(FindHelpFile(folders, german), beside.filePath("Pelorin.html"));
    put(builtIn, "Pelorin_de.html");
    // The German page, even from the last folder, beats the English page beside the program.
    QCOMPARE(FindHelpFile(folders, german), builtIn.filePath("Pelorin_de.html"));
    // Two folders now hold the German page, so the folder order decides: installed comes before
    // builtIn.
    put(installed, "Pelorin_de.html");
    QCOMPARE(FindHelpFile(folders, german), installed.filePath("Pelorin_de.html"));
    QCOMPARE(FindHelpFile(folders, HelpFileNames(QLocale::English)), beside.filePath("Pelorin.html"));
    // No Italian page exists, so the search falls to the English name; the German pages are not
    // considered.
    QCOMPARE(FindHelpFile(folders, HelpFileNames(QLocale::Italian)), beside.filePath("Pelorin.html"));
}

QTEST_GUILESS_MAIN(TstHelpFile)
#include "tst_helpfile.moc"
