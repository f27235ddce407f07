// Runs the built program the way a terminal does, with no display at all.
#include "core/app/version.h"

#include "support/terminalrun.h"

#include <QTemporaryDir>
#include <QTest>

// Each row starts the real executable with its arguments and checks the exit status and both
// output streams. The rows share one home folder, so the final checks would also notice something
// left by an earlier row.
class TstProgramStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutDisplay_data();
    void withoutDisplay();

private:
    QTemporaryDir m_home;
};

// If the folder could not be made, the failure here keeps the rows from running.
void TstProgramStart::initTestCase() { QVERIFY(m_home.isValid()); }

void TstProgramStart::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // mid(8) cuts off the eight characters of "Pelorin " and the literal puts them back, so the
    // output must start with that word whatever VersionLine begins with.
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("Pelorin ") + pelorin::VersionLine().mid(8) + u'\n'
                                    + pelorin::CopyrightLine() + QStringLiteral("\nLicense GPLv3+")
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--data-dir"
                          << "";
    // A refused command line ends with status 1 and explains itself on standard error, leaving
    // standard output empty.
    QTest::newRow("unknown option") << QStringList{"--no-such-option"} << 1 << ""
                                    << "Unknown option 'no-such-option'";
    // The window itself: without a display it says so instead of aborting.
    QTest::newRow("window") << QStringList{} << 1 << ""
                            << "pelorin: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset); the "
                               "command-line actions in pelorin --help need none\n";
    QTest::newRow("stray argument") << QStringList{"somefile.pel"} << 1 << ""
                                    << "unexpected argument";
}

void TstProgramStart::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const pelorin::test::TerminalRun r = pelorin::test::RunInTerminal(QStringLiteral(PELORIN_PROGRAM), m_home.path(),
                                                                      arguments);
    const QString &stdOut = r.out;
    const QString &stdErr = r.err;
    QCOMPARE(r.status, status);
    if (status == 0) {
        QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        // An expected text that ends in a newline stands for the whole output. Any other is a
        // fragment to be found in it, as "--data-dir" is in the help.
        if (out.endsWith(u'\n'))
            QCOMPARE(stdOut, out);
        else
            QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    } else {
        QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    }
    // Nothing was created on the way: no data folder, no settings.
    QVERIFY(!QDir(m_home.filePath("data")).exists());
    QVERIFY(!QDir(m_home.filePath("config")).exists());
}

QTEST_GUILESS_MAIN(TstProgramStart)
#include "tst_programstart.moc"
