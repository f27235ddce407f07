// Runs the built program the way a terminal does, with no display at all.
#include "core/app/version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TstProgramStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutDisplay_data();
    void withoutDisplay();

private:
    QTemporaryDir m_home;
};

void TstProgramStart::initTestCase() { QVERIFY(m_home.isValid()); }

void TstProgramStart::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("Pelorin ") + pelorin::VersionLine().mid(8) + u'\n' << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--data-dir" << "";
    QTest::newRow("unknown option") << QStringList{"--no-such-option"} << 1 << ""
                                    << "Unknown option 'no-such-option'";
    QTest::newRow("stray argument") << QStringList{"somefile.pel"} << 1 << "" << "unexpected argument";
}

void TstProgramStart::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // Nothing it might write lands in the user's own folders.
    env.insert("HOME", m_home.path());
    env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    env.insert("XDG_DATA_HOME", m_home.filePath("data"));

    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PELORIN_PROGRAM), arguments);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitCode(), status);
    if (status == 0) {
        QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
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
