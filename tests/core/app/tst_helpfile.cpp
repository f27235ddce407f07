#include "core/app/helpfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;

class TstHelpFile : public QObject {
    Q_OBJECT
private slots:
    void helpFilePath_data();
    void helpFilePath();
    void firstExistingFile();
};

void TstHelpFile::helpFilePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain folder") << "/opt/pelorin/bin"
                                  << "/opt/pelorin/bin/Pelorin.html";
    QTest::newRow("root folder") << "/"
                                 << "/Pelorin.html";
    QTest::newRow("trailing separator") << "/usr/local/bin/"
                                        << "/usr/local/bin/Pelorin.html";
    QTest::newRow("blank after separator") << "/opt/x/ "
                                           << "/opt/x/ Pelorin.html";
    QTest::newRow("blanks around root") << "  /  "
                                        << "  /  Pelorin.html";
    QTest::newRow("folder with inner blank") << "/home/ann/dive log"
                                             << "/home/ann/dive log/Pelorin.html";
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
    const QString folder = dir.filePath("folder.html");
    QFile f(present);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(QDir().mkpath(folder));

    QCOMPARE(FirstExistingFile({missing, QString(), folder, present, missing}), present);
    QCOMPARE(FirstExistingFile({missing, folder}), QString());
    QCOMPARE(FirstExistingFile({}), QString());
}

QTEST_GUILESS_MAIN(TstHelpFile)
#include "tst_helpfile.moc"
