#include "core/app/commandline.h"
#include "core/app/version.h"

#include <QTest>

using namespace pelorin;

using Action = CommandLine::Action;
Q_DECLARE_METATYPE(CommandLine::Action)

class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void helpListsTheOptions();
    void versionIsTheAboutWindows();
};

void TstCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outputHas");

    QTest::newRow("nothing opens the window") << QStringList{"pelorin"} << Action::OpenWindow << "" << 0 << "";
    QTest::newRow("no program name") << QStringList{} << Action::OpenWindow << "" << 0 << "";
    QTest::newRow("data folder") << QStringList{"pelorin", "--data-dir", "/tmp/logs"} << Action::OpenWindow
                                 << "/tmp/logs" << 0 << "";
    QTest::newRow("data folder with =") << QStringList{"pelorin", "--data-dir=/tmp/a b"} << Action::OpenWindow
                                        << "/tmp/a b" << 0 << "";
    QTest::newRow("data folder missing its value") << QStringList{"pelorin", "--data-dir"} << Action::UsageError
                                                   << "" << 1 << "Missing value after '--data-dir'";
    QTest::newRow("empty data folder") << QStringList{"pelorin", "--data-dir="} << Action::UsageError << "" << 1
                                       << "--data-dir needs a folder";
    QTest::newRow("help") << QStringList{"pelorin", "--help"} << Action::PrintHelp << "" << 0 << "--data-dir";
    QTest::newRow("-h") << QStringList{"pelorin", "-h"} << Action::PrintHelp << "" << 0 << "--version";
    QTest::newRow("version") << QStringList{"pelorin", "--version"} << Action::PrintVersion << "" << 0
                             << "Pelorin 1.";
    QTest::newRow("-v") << QStringList{"pelorin", "-v"} << Action::PrintVersion << "" << 0 << "Pelorin 1.";
    QTest::newRow("help wins over version") << QStringList{"pelorin", "--version", "--help"} << Action::PrintHelp
                                            << "" << 0 << "Usage:";
    QTest::newRow("unknown option") << QStringList{"pelorin", "--frobnicate"} << Action::UsageError << "" << 1
                                    << "pelorin: Unknown option 'frobnicate'.";
    QTest::newRow("unknown option names the help") << QStringList{"/usr/bin/pelorin", "-x"} << Action::UsageError
                                                   << "" << 1 << "Try 'pelorin --help'";
    QTest::newRow("unknown option beside a good one")
        << QStringList{"pelorin", "--version", "--nope"} << Action::UsageError << "" << 1 << "'nope'";
    QTest::newRow("a file name is refused") << QStringList{"pelorin", "log1.pel"} << Action::UsageError << "" << 1
                                            << "unexpected argument 'log1.pel'";
    QTest::newRow("toolkit platform option") << QStringList{"pelorin", "-platform", "offscreen"}
                                             << Action::OpenWindow << "" << 0 << "";
    QTest::newRow("toolkit options beside ours")
        << QStringList{"pelorin", "-style", "fusion", "--data-dir", "/d", "-reverse", "-session", "abc"}
        << Action::OpenWindow << "/d" << 0 << "";
}

void TstCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, dataDir);
    QFETCH(int, status);
    QFETCH(QString, outputHas);

    const CommandLine c = ParseCommandLine(arguments);
    QCOMPARE(c.action, action);
    QCOMPARE(c.dataDir, dataDir);
    QCOMPARE(c.needsWindow(), action == Action::OpenWindow);
    if (action != Action::OpenWindow) {
        QCOMPARE(c.exitStatus(), status);
        QVERIFY2(c.output.contains(outputHas), qPrintable(c.output));
        QVERIFY(c.output.endsWith(u'\n'));
    }
}

void TstCommandLine::helpListsTheOptions()
{
    const QString help = ParseCommandLine({"pelorin", "--help"}).output;
    for (const char *option : {"--help", "--version", "--data-dir <DIR>"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // The toolkit's own options are taken but not offered.
    QVERIFY(!help.contains(QLatin1String("platform")));
}

void TstCommandLine::versionIsTheAboutWindows()
{
    QVERIFY(VersionLine().startsWith(QLatin1String("Version ")));
    QCOMPARE(ParseCommandLine({"pelorin", "--version"}).output,
             QStringLiteral("Pelorin ") + VersionLine().mid(8) + u'\n');
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
