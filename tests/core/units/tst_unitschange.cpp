// Options, Metric, Convert, and the program is killed: whatever step the save had reached, the
// next start must find the files and the units key agreeing (never 3000 psi shown as 3000 bar).

#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"
#include "core/storage/settingsstore.h"
#include "core/units/units.h"
#include "core/units/unitschange.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace pelorin;

namespace {

// LogFile does double duty: it names the log in the data folder and is also the name by which
// UnitsOf finds the log's units.
const DiverFiles Files{QStringLiteral("log1.pel"), QStringLiteral("loc1.pel"),  QStringLiteral("type1.pel"),
                       QStringLiteral("bud1.pel"), QStringLiteral("gear1.pel"), QStringLiteral("prof1.pel")};

// A dive at 3000 psi, 30 ft and 75 °F, as the fault was seen.
DiverLog imperialLog()
{
    // Each of the three numbers changes when converted (to 207, 9 and 24), so a mix of old and new
    // values shows up.
    DiverLog log;
    CreateDefaultLog(log);
    log.Dives[1].BData[PressureIn] = 3000;
    log.Dives[1].BData[MaxDepth] = 30;
    log.Dives[1].BData[SurfaceTemp] = 75;
    return log;
}

QString settingsPath(const QTemporaryDir &dir) { return dir.filePath(QStringLiteral("Pelorin.ini")); }

// The names of the steps one Convert takes, counted in this process.
QStringList convertSteps()
{
    // A rehearsal in a folder of its own. The old set is saved first, so that Convert replaces
    // existing files here just as it does in the killed child.
    QTemporaryDir dir;
    DiverLog log = imperialLog();
    SaveLog(DataFolder(dir.path()), Files, log);
    QSettings qs(settingsPath(dir), QSettings::IniFormat);
    SettingsStore settings(qs);
    QStringList steps;
    ConvertAndSaveLog(DataFolder(dir.path()), Files, log, settings, UnitSystem::Imperial, UnitSystem::Metric, {},
                      [&](SaveStep step, const QString &path) {
                          steps.append(SaveStepName(step) + u' ' + QFileInfo(path).fileName());
                      });
    return steps;
}

} // namespace

class TestUnitsChange : public QObject {
    Q_OBJECT

private slots:
    void killedDuringConvert_data()
    {
        QTest::addColumn<int>("step"); // the child is killed just before this step; -1: after the save
        const QStringList steps = convertSteps();
        // Guards against a rehearsal that stopped early: with few or no steps listed, the kill
        // cases would pass without testing much.
        QVERIFY(steps.size() > 10);
        // The row carries the position of the step, which the child counts up to again. Both runs
        // must therefore take the same steps in the same order.
        for (int s = 0; s < steps.size(); ++s)
            QTest::addRow("before %s", qPrintable(steps[s])) << s;
        QTest::newRow("after the save") << -1;
    }

    // A forked child converts and stops at the chosen step, then tells the parent through a pipe.
    // The parent kills it and makes the next start on the folder it left.
    void killedDuringConvert()
    {
        QFETCH(int, step);
        QTemporaryDir dir;
        {
            DiverLog log = imperialLog();
            QVERIFY(!SaveLog(DataFolder(dir.path()), Files, log));
        }
        int pipeFds[2];
        QVERIFY(pipe(pipeFds) == 0);
        // Empties the stdio buffers before the fork, since otherwise both processes would hold the
        // same pending output.
        std::fflush(nullptr);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // The child opens its own settings and never leaves this block. If it returned, its
            // copy of the QTemporaryDir would delete the folder that the parent is about to check.
            QSettings qs(settingsPath(dir), QSettings::IniFormat);
            SettingsStore settings(qs);
            DiverLog log;
            LoadLog(DataFolder(dir.path()), Files, log);
            int index = 0;
            ConvertAndSaveLog(DataFolder(dir.path()), Files, log, settings, UnitSystem::Imperial, UnitSystem::Metric,
                              {}, [&](SaveStep, const QString &) {
                                  // The callback runs before the step is taken, so blocking here
                                  // keeps that step and the later ones off the disk. Step 0 stops
                                  // the child before anything is saved, and -1 matches no index.
                                  if (index++ == step) {
                                      (void)!::write(pipeFds[1], "x", 1);
                                      for (;;)
                                          pause();
                                  }
                              });
            (void)!::write(pipeFds[1], "x", 1);
            // Waiting here means no destructor runs, so QSettings gets no chance to write the key
            // on its way out. It must already be on disk when ConvertAndSaveLog returns.
            for (;;)
                pause();
        }
        ::close(pipeFds[1]);
        char byte;
        // Blocks until the child has reached its stop. The parent has closed its own write end, so
        // a child that dies early gives 0 bytes and a failed test, not an endless wait.
        QCOMPARE(::read(pipeFds[0], &byte, 1), ssize_t(1));
        ::close(pipeFds[0]);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that it cannot touch the files during recovery
        // and leaves no zombie.
        waitpid(child, &status, 0);

        // The next start: recovery (with the settings), then the units key, then the load.
        QSettings qs(settingsPath(dir), QSettings::IniFormat);
        SettingsStore settings(qs);
        const RecoveryReport recovered = RecoverInterruptedSave(DataFolder(dir.path()), &settings);
        QVERIFY(!recovered.error);
        const UnitSystem units = UnitsOf(settings, Files.LogFile);
        DiverLog log;
        QVERIFY(!LoadLog(DataFolder(dir.path()), Files, log).error);
        const auto &b = log.Dives[1].BData;
        // A kill before a step may end in either system. What matters is that the numbers match
        // the key: 3000 psi with imperial, or 207 bar with metric.
        if (units == UnitSystem::Metric) {
            QCOMPARE(b[PressureIn], qint16(207));
            QCOMPARE(b[MaxDepth], qint16(9));
            QCOMPARE(b[SurfaceTemp], qint16(24));
        } else {
            QCOMPARE(b[PressureIn], qint16(3000));
            QCOMPARE(b[MaxDepth], qint16(30));
            QCOMPARE(b[SurfaceTemp], qint16(75));
        }
        // Once the save has finished, falling back to the old imperial set would be a lost
        // conversion, so here only metric will do.
        if (step < 0)
            QCOMPARE(units, UnitSystem::Metric);
    }

    // A conversion that cannot be saved leaves the log and the key as they were.
    void failedSaveChangesNothing()
    {
        QTemporaryDir dir;
        DiverLog log = imperialLog();
        QVERIFY(!SaveLog(DataFolder(dir.path()), Files, log));
        // A folder now sits where the journal file has to go, which makes the save fail. It comes
        // after the first SaveLog, which must still succeed.
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(SaveJournalName)));
        QSettings qs(settingsPath(dir), QSettings::IniFormat);
        SettingsStore settings(qs);
        const UnitsChange change = ConvertAndSaveLog(DataFolder(dir.path()), Files, log, settings, UnitSystem::Imperial,
                                                     UnitSystem::Metric);
        QVERIFY(change.error);
        // This is the log in memory: it must not be left converted when the files are not.
        QCOMPARE(log.Dives[1].BData[PressureIn], qint16(3000));
        QCOMPARE(UnitsOf(settings, Files.LogFile), UnitSystem::Imperial);
    }

    void losses_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("startPressure");
        QTest::addColumn<bool>("fromMetric");
        QTest::addColumn<QString>("line"); // empty: nothing is lost
        QTest::newRow("32 °F becomes 0 °C")
            << int(SurfaceTemp) << 32 << 0 << false
            << "dive 1: surface temperature 32 °F becomes 0 °C, which the log reads as not entered";
        // 33 °F is 0.56 °C and rounds to 1, so it stays apart from the 0 that means not entered.
        // One degree less is lost.
        QTest::newRow("33 °F carries over") << int(SurfaceTemp) << 33 << 0 << false << QString();
        // -18 °C is -0.4 °F, which rounds to 0.
        QTest::newRow("-18 °C becomes 0 °F")
            << int(AirTemp) << -18 << 0 << true
            << "dive 1: air temperature -18 °C becomes 0 °F, which the log reads as not entered";
        QTest::newRow("a tank without a start pressure")
            << int(TankSize) << 80 << 0 << false
            << "dive 1: tank size 80 cu ft has no start pressure to convert by, so it becomes 80 l";
        QTest::newRow("a tank with a start pressure") << int(TankSize) << 80 << 3000 << false << QString();
    }

    // Convert's question names what it cannot carry over.
    void losses()
    {
        QFETCH(int, slot);
        QFETCH(int, value);
        QFETCH(int, startPressure);
        QFETCH(bool, fromMetric);
        QFETCH(QString, line);
        DiverLog log;
        CreateDefaultLog(log);
        log.Dives[1].BData[slot] = qint16(value);
        // A start pressure of 0 in the table leaves the slot as CreateDefaultLog made it.
        if (startPressure)
            log.Dives[1].BData[PressureIn] = qint16(startPressure);
        const UnitSystem from = fromMetric ? UnitSystem::Metric : UnitSystem::Imperial;
        const UnitSystem to = fromMetric ? UnitSystem::Imperial : UnitSystem::Metric;
        // Compares the whole list, so an extra line about another slot or dive fails the test as
        // well.
        QCOMPARE(ConversionLosses(log, from, to), line.isEmpty() ? QStringList() : QStringList{line});
    }
};

QTEST_GUILESS_MAIN(TestUnitsChange)
#include "tst_unitschange.moc"
