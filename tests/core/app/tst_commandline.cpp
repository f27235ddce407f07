/*
 * Checks how a list of arguments becomes a CommandLine value: the action, folder, file, diver,
 * exit status and text to print. No program is started; ParseCommandLine() is called directly and
 * its result judged. The functions ending in _data fill a table, and the test of the same name
 * runs once per row, fetching its columns by name. The display tests pass the parsed result on to
 * HasDisplay() with an environment made up for the row. The tests share no state, so they can run
 * alone or in any order.
 */
#include "core/app/commandline.h"
#include "core/app/version.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

using namespace pelorin;

using Action = CommandLine::Action;
// Test tables keep their cells by metatype, so the enum has to be known there for
// addColumn<Action> and QFETCH. The macro must stand outside any namespace and ahead of the first
// use.
Q_DECLARE_METATYPE(CommandLine::Action)

class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void helpListsTheOptions();
    void fileActions_data();
    void fileActions();
    void versionIsTheAboutWindows();
    void display_data();
    void display();
};

// For OpenWindow rows the last two columns are fillers: parse() looks at status and output only
// when the run ends at the terminal.
void TstCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outputHas");

    QTest::newRow("nothing opens the window") << QStringList{"pelorin"} << Action::OpenWindow << "" << 0 << "";
    // An empty list lacks even the program name; it has to open the window like a bare start.
    QTest::newRow("no program name") << QStringList{} << Action::OpenWindow << "" << 0 << "";
    QTest::newRow("data folder") << QStringList{"pelorin", "--data-dir", "/tmp/logs"} << Action::OpenWindow
                                 << "/tmp/logs" << 0 << "";
    // The space belongs to the value, since splitting into arguments has already happened: the
    // folder is "/tmp/a b".
    QTest::newRow("data folder with =") << QStringList{"pelorin", "--data-dir=/tmp/a b"} << Action::OpenWindow
                                        << "/tmp/a b" << 0 << "";
    QTest::newRow("data folder missing its value")
        << QStringList{"pelorin", "--data-dir"} << Action::UsageError << "" << 1 << "Missing value after '--data-dir'";
    // Here a value is given but empty, so the message differs from the one for a missing value in
    // the row above.
    QTest::newRow("empty data folder") << QStringList{"pelorin", "--data-dir="} << Action::UsageError << "" << 1
                                       << "--data-dir needs a folder";
    QTest::newRow("help") << QStringList{"pelorin", "--help"} << Action::PrintHelp << "" << 0 << "--data-dir";
    QTest::newRow("-h") << QStringList{"pelorin", "-h"} << Action::PrintHelp << "" << 0 << "--version";
    QTest::newRow("version") << QStringList{"pelorin", "--version"} << Action::PrintVersion << "" << 0 << "Pelorin 1.";
    QTest::newRow("-v") << QStringList{"pelorin", "-v"} << Action::PrintVersion << "" << 0 << "Pelorin 1.";
    // --version stands first on purpose: the row would fail if the first option given decided the
    // action.
    QTest::newRow("help wins over version")
        << QStringList{"pelorin", "--version", "--help"} << Action::PrintHelp << "" << 0 << "Usage:";
    QTest::newRow("unknown option") << QStringList{"pelorin", "--frobnicate"} << Action::UsageError << "" << 1
                                    << "pelorin: Unknown option 'frobnicate'.";
    // The program is called by its full path, yet the hint has to say plain 'pelorin'; "Try
    // '/usr/bin/pelorin --help'" would not match.
    QTest::newRow("unknown option names the help")
        << QStringList{"/usr/bin/pelorin", "-x"} << Action::UsageError << "" << 1 << "Try 'pelorin --help'";
    // One bad option spoils the whole line: the valid --version before it must not win.
    QTest::newRow("unknown option beside a good one")
        << QStringList{"pelorin", "--version", "--nope"} << Action::UsageError << "" << 1 << "'nope'";
    QTest::newRow("a file name is refused")
        << QStringList{"pelorin", "log1.pel"} << Action::UsageError << "" << 1 << "unexpected argument 'log1.pel'";
    // "offscreen" must be taken as the value of -platform. Left over, it would be refused as an
    // unexpected argument, as "log1.pel" is in the row above.
    QTest::newRow("toolkit platform option")
        << QStringList{"pelorin", "-platform", "offscreen"} << Action::OpenWindow << "" << 0 << "";
    // -style and -session take a value, -reverse takes none. If -reverse took one it would swallow
    // "-session", and "abc" would be left as an unexpected argument.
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
        // Text for the terminal ends in a line feed, so the shell's prompt starts on a line of its
        // own.
        QVERIFY(c.output.endsWith(u'\n'));
    }
}

// A usage error row fills only the error column, a working row only file and diver, because
// fileActions() returns before the last two for an error.
void TstCommandLine::fileActions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("diver");
    QTest::addColumn<QString>("error");

    QTest::newRow("export uddf") << QStringList{"pelorin", "--export-uddf", "out.uddf"} << Action::ExportUddf
                                 << "out.uddf"
                                 << ""
                                 << "";
    // Mixes both ways to give a value, "=" and a separate argument, and has a name with a space in
    // it.
    QTest::newRow("import with a diver") << QStringList{"pelorin", "--import-uddf=in.uddf", "--diver", "Ann Lee"}
                                         << Action::ImportUddf << "in.uddf"
                                         << "Ann Lee"
                                         << "";
    QTest::newRow("text") << QStringList{"pelorin", "--export-text", "a.txt", "--data-dir", "/d"} << Action::ExportText
                          << "a.txt"
                          << ""
                          << "";
    QTest::newRow("html") << QStringList{"pelorin", "--export-html", "a.htm"} << Action::ExportHtml << "a.htm"
                          << ""
                          << "";
    QTest::newRow("csv") << QStringList{"pelorin", "--export-csv", "a.csv"} << Action::ExportCsv << "a.csv"
                         << ""
                         << "";
    // No column shows --accept-damage; the row proves that an import takes it without a usage
    // error.
    QTest::newRow("csv import") << QStringList{"pelorin", "--import-csv", "in.csv", "--accept-damage"}
                                << Action::ImportCsv << "in.csv"
                                << ""
                                << "";
    QTest::newRow("damage accepted only for an import")
        << QStringList{"pelorin", "--export-csv", "a.csv", "--accept-damage"} << Action::UsageError << ""
        << ""
        << "--accept-damage goes with an import";
    QTest::newRow("two at once") << QStringList{"pelorin", "--export-csv", "a.csv", "--export-uddf", "b.uddf"}
                                 << Action::UsageError << ""
                                 << ""
                                 << "one export or import at a time";
    // The empty value after "=" is reported under the name of the option used, here --export-csv.
    QTest::newRow("no file") << QStringList{"pelorin", "--export-csv="} << Action::UsageError << ""
                             << ""
                             << "--export-csv needs a file";
    QTest::newRow("diver without an action") << QStringList{"pelorin", "--diver", "Ann"} << Action::UsageError << ""
                                             << ""
                                             << "--diver goes with an export or an import";
    QTest::newRow("empty diver") << QStringList{"pelorin", "--export-csv", "a.csv", "--diver="} << Action::UsageError
                                 << ""
                                 << ""
                                 << "--diver needs a name";
}

void TstCommandLine::fileActions()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, file);
    QFETCH(QString, diver);
    QFETCH(QString, error);

    const CommandLine c = ParseCommandLine(arguments);
    QCOMPARE(c.action, action);
    QVERIFY(!c.needsWindow());
    // Of the file actions only the HTML export needs graphics, though it needs no window either. A
    // usage error needs neither.
    QCOMPARE(c.needsGraphics(), action == Action::ExportHtml);
    if (action == Action::UsageError) {
        QVERIFY2(c.output.contains(error), qPrintable(c.output));
        QCOMPARE(c.exitStatus(), int(ExitFailure));
        return;
    }
    QVERIFY(c.isFileAction());
    QCOMPARE(c.file, file);
    QCOMPARE(c.diver, diver);
}

void TstCommandLine::helpListsTheOptions()
{
    const QString help = ParseCommandLine({"pelorin", "--help"}).output;
    // Options with a value are looked up together with their placeholder, so a help text with
    // --data-dir but no <DIR> fails. The option itself is the failure message.
    for (const char *option : {"--help", "--version", "--data-dir <DIR>", "--export-uddf <FILE>",
                               "--import-uddf <FILE>", "--export-text <FILE>", "--export-html <FILE>",
                               "--export-csv <FILE>", "--import-csv <FILE>", "--accept-damage", "--diver <NAME>"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    // The toolkit's own options are taken but not offered.
    QVERIFY(!help.contains(QLatin1String("platform")));
}

// Ties the first line of --version to VersionLine(), so that the two cannot drift apart.
void TstCommandLine::versionIsTheAboutWindows()
{
    // Comes first because mid(8) below relies on it: "Version " is 8 characters long, so "Version
    // 1.2" leaves "1.2" and the expected line is "Pelorin 1.2".
    QVERIFY(VersionLine().startsWith(QLatin1String("Version ")));
    // The lines are read with value(), which gives an empty string past the end, so output that is
    // too short fails a comparison instead of reading out of range.
    const QStringList lines = ParseCommandLine({"pelorin", "--version"}).output.split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Pelorin ") + VersionLine().mid(8));
    QVERIFY2(QRegularExpression(QStringLiteral("^Copyright \\(C\\) 20\\d\\d the Pelorin developers$"))
                 .match(lines.value(1))
                 .hasMatch(),
             qPrintable(lines.value(1)));
    QCOMPARE(lines.value(2),
             QStringLiteral("License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>."));
    QCOMPARE(lines.value(3), QStringLiteral("This is free software: you are free to change and redistribute it."));
    QCOMPARE(lines.value(4), QStringLiteral("There is NO WARRANTY, to the extent permitted by law."));
    QCOMPARE(lines.size(), 6); // the last line ends in a line feed
}

void TstCommandLine::display_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE
    QTest::addColumn<bool>("has");
    QTest::newRow("nothing") << QStringList{} << QStringList{} << false;
    QTest::newRow("X11") << QStringList{} << QStringList{"DISPLAY=:0"} << true;
    QTest::newRow("Wayland") << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << true;
    // A variable that is set but empty counts as no display.
    QTest::newRow("empty DISPLAY") << QStringList{} << QStringList{"DISPLAY="} << false;
    // Asking for xcb does not bring a display with it: DISPLAY is still missing.
    QTest::newRow("xcb asked, no display") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << false;
    QTest::newRow("offscreen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{} << true;
    // The two sources disagree here. The command line wins; if the environment did, offscreen
    // would give true.
    QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
                                   << false;
}

void TstCommandLine::display()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, has);
    // Starts empty instead of copying the process environment, so the desktop the test runs on
    // cannot change the result.
    QProcessEnvironment env;
    // Splits at the first "=" only, the rest is the value. "DISPLAY=" thus gives a variable with
    // an empty value, which the empty DISPLAY row needs.
    for (const QString &pair : environment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    // The rows leave out the program name, so it is put in front here.
    QCOMPARE(HasDisplay(ParseCommandLine(QStringList{"pelorin"} + arguments), env), has);
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
