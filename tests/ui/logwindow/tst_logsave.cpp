#include "logwindowfixture.h"

#include "core/storage/filebytes.h"
#include "core/storage/logfiles.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Message boxes that run a step of the test while a box is up, then answer.
class ActingMessageBoxes final : public MessageBoxes {
public:
    QList<ShownMessage> shown;
    std::function<MessageAnswer()> act;
    MessageAnswer show(QWidget *, const QString &text, const QString &title, MessageStyle style) override
    {
        shown.append({text, title, style});
        return act ? act() : MessageAnswer::Ok;
    }
};

QList<QByteArray> logBytes(const QString &dir)
{
    QList<QByteArray> bytes;
    for (const char *name : {"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"})
        bytes.append(readFile(QDir(dir).filePath(QLatin1String(name))));
    return bytes;
}

// Options, Metric, Close, and Convert to the question, clicked as the diver does.
void convertToMetric(LogWindowFixture &f)
{
    f.messages.answers.enqueue(MessageAnswer::Convert);
    ModalAnswerer answerer([](QWidget *w) {
        auto *metric = w->findChild<QRadioButton *>("optMetric");
        auto *close = w->findChild<QPushButton *>("cmdClose");
        if (!metric || !close)
            return;
        QTest::mouseClick(metric, Qt::LeftButton);
        QTest::mouseClick(close, Qt::LeftButton);
    });
    f.form->Options();
}

} // namespace

class TestLogSave : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void fullDiskAtExit_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("quit without saving") << false;
        QTest::newRow("retry once there is room") << true;
    }

    // A disk that is full only at the last flush: Exit says which file and why, and the old
    // files stay whole; a retry with room saves.
    void fullDiskAtExit()
    {
        QFETCH(bool, retry);
        LogWindowFixture f;
        ActingMessageBoxes messages;
        UiServices services{messages, f.files};
        FormLog form(f.state, f.settings, f.folder, services);
        form.setSplashWait(0);
        form.Load();
        QVERIFY(form.SaveLog());
        const QList<QByteArray> old = logBytes(f.dataDir.path());

        f.state.Dives[1].Comments = QStringLiteral("typed before the disk filled");
        f.disk.fault = FaultyDisk::Fault::FinalFlushLost;
        messages.act = [&] {
            if (!retry)
                return MessageAnswer::Quit;
            f.disk.fault = FaultyDisk::Fault::None;
            return MessageAnswer::Retry;
        };
        form.Exit();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].style, MessageStyle::RetryOrQuit);
        QVERIFY2(messages.shown[0].text.contains("log1.pel") && messages.shown[0].text.contains(f.disk.reason),
                 qPrintable(messages.shown[0].text));
        QVERIFY(!messages.shown[0].text.contains("Unknown error"));
        const QList<QByteArray> now = logBytes(f.dataDir.path());
        if (retry) {
            QVERIFY(now[0].contains("typed before the disk filled"));
        } else {
            QCOMPARE(now, old);
        }
        QCOMPARE(QDir(f.dataDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 6);
    }

    void changedOnDiskAtExit_data()
    {
        QTest::addColumn<int>("how"); // 0 Exit, Keep Both; 1 Exit, Cancel; 2 a signal to end; 3 one at the question
        QTest::newRow("Exit, Keep Both") << 0;
        QTest::newRow("Exit, Cancel keeps the window open") << 1;
    }

    // Another computer's sync rewrote the dive file while the log was open: nothing of either
    // version is lost, and the diver is told where the other one is.
    void changedOnDiskAtExit()
    {
        QFETCH(int, how);
        LogWindowFixture f;
        f.form->Load();
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        const QByteArray theirs = le16(1) + diveBytes("from the other computer");
        QVERIFY(writeFile(QDir(f.dataDir.path()).filePath("log1.pel"), theirs));
        f.state.Dives[1].Comments = QStringLiteral("typed here");
        if (how == 1)
            f.messages.answers.enqueue(MessageAnswer::Cancel);
        if (how == 3) {
            // The hang-up closes the open question, which a closed box answers with Cancel.
            f.messages.answers.enqueue(MessageAnswer::Cancel);
            f.messages.whileShown = [&](const ShownMessage &m) {
                if (m.style == MessageStyle::KeepBothOrCancel)
                    f.form->Terminate();
            };
        }
        if (how == 2)
            f.form->Terminate();
        else
            f.form->Exit();

        const QStringList copies = QDir(f.dataDir.path()).entryList({"log1.pel.conflict-*"}, QDir::Files);
        const bool asked = !f.messages.shown.isEmpty() && f.messages.shown[0].style == MessageStyle::KeepBothOrCancel;
        QCOMPARE(asked, how != 2);
        if (how == 3) {
            QVERIFY(!f.form->isVisible());
            QCOMPARE(copies.size(), 1);
            QCOMPARE(readFile(QDir(f.dataDir.path()).filePath(copies[0])), theirs);
            QVERIFY(readFile(QDir(f.dataDir.path()).filePath("log1.pel")).contains("typed here"));
            return;
        }
        if (how == 1) {
            QVERIFY(f.form->isVisible());
            QCOMPARE(readFile(QDir(f.dataDir.path()).filePath("log1.pel")), theirs);
            QVERIFY(copies.isEmpty());
            return;
        }
        QVERIFY(!f.form->isVisible());
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(QDir(f.dataDir.path()).filePath(copies[0])), theirs);
        QVERIFY(readFile(QDir(f.dataDir.path()).filePath("log1.pel")).contains("typed here"));
        if (how == 0) {
            QCOMPARE(f.messages.shown.size(), 2);
            QVERIFY2(f.messages.shown[1].text.contains(copies[0]), qPrintable(f.messages.shown[1].text));
            return;
        }
        // The next start names the copy that was made without asking.
        QVERIFY(f.messages.shown.isEmpty());
        AppState state;
        FormLog next(state, f.settings, f.folder, f.services);
        next.setSplashWait(0);
        next.Load();
        QVERIFY(!f.messages.shown.isEmpty());
        QVERIFY2(f.messages.shown.last().text.contains(copies[0]), qPrintable(f.messages.shown.last().text));
    }

    void changedAfterADiveFileWithoutDives_data()
    {
        QTest::addColumn<QByteArray>("diveFile");
        QTest::newRow("an empty dive file") << QByteArray();
        QTest::newRow("a dive file that counts no dives") << le16(0);
    }

    // A dive file without dives loads as the default set's one dive, and that log still knows
    // what it read: the buddy list another program rewrote meanwhile is asked about and kept.
    void changedAfterADiveFileWithoutDives()
    {
        QFETCH(QByteArray, diveFile);
        LogWindowFixture f;
        const QDir dir(f.dataDir.path());
        const QByteArray ours = le16(0) + str("Ann") + str("") + str("");
        QVERIFY(writeFile(dir.filePath("log1.pel"), diveFile));
        QVERIFY(writeFile(dir.filePath("bud1.pel"), ours));
        f.form->Load();
        QCOMPARE(f.messages.shown.size(), 1); // the damage is told
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        const QByteArray theirs = le16(0) + str("Bea") + str("") + str("");
        QVERIFY(writeFile(dir.filePath("bud1.pel"), theirs));
        f.state.Dives[1].Comments = QStringLiteral("typed here");
        f.form->Exit();

        QCOMPARE(f.messages.shown.size(), 3);
        QCOMPARE(f.messages.shown[1].style, MessageStyle::KeepBothOrCancel);
        QVERIFY2(f.messages.shown[1].text.contains("bud1.pel"), qPrintable(f.messages.shown[1].text));
        const QStringList copies = dir.entryList({"bud1.pel.conflict-*"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(dir.filePath(copies[0])), theirs);
        QVERIFY(readFile(dir.filePath("log1.pel")).contains("typed here"));
    }

    // Options, Metric, Close, Convert: the converted numbers and the units key are on disk before
    // Exit, so a kill then cannot show 3000 psi as 3000 bar at the next start.
    void convertIsSavedAtOnce()
    {
        LogWindowFixture f;
        DiveRecord dive;
        dive.BData[PressureIn] = 3000;
        dive.BData[MaxDepth] = 30;
        f.useDives({dive});
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        convertToMetric(f);
        QCOMPARE(f.messages.shown.value(0).style, MessageStyle::ConvertOrRelabel);

        QSettings onDisk(f.qsettings.fileName(), QSettings::IniFormat);
        QCOMPARE(onDisk.value("Units/log1.pel").toString(), QString("1"));
        DiverLog saved;
        QVERIFY(!LoadLog(DataFolder(f.dataDir.path()), f.state.Files, saved).error);
        QCOMPARE(saved.Dives[1].BData[PressureIn], qint16(207));
        QCOMPARE(saved.Dives[1].BData[MaxDepth], qint16(9));

        // Undo puts the numbers and the key back together, on disk as well.
        f.form->UndoStep();
        QCOMPARE(f.state.Units, UnitSystem::Imperial);
        QSettings afterUndo(f.qsettings.fileName(), QSettings::IniFormat);
        QCOMPARE(afterUndo.value("Units/log1.pel", "0").toString(), QString("0"));
        QVERIFY(!LoadLog(DataFolder(f.dataDir.path()), f.state.Files, saved).error);
        QCOMPARE(saved.Dives[1].BData[PressureIn], qint16(3000));
    }

    // An undone conversion whose save was cancelled (a file had changed on disk) is saved by the
    // next Change Diver together with its units key: the numbers and the key still agree.
    void changeDiverSavesTheUnitsKeyWithTheNumbers()
    {
        LogWindowFixture f;
        DiveRecord dive;
        dive.BData[PressureIn] = 3000;
        f.useDives({dive});
        f.show();
        convertToMetric(f);
        QCOMPARE(f.state.Units, UnitSystem::Metric);

        QVERIFY(writeFile(QDir(f.dataDir.path()).filePath("gear1.pel"), le16(0) + str("Drysuit") + str("") + str("")));
        f.messages.answers.enqueue(MessageAnswer::Cancel);
        f.form->UndoStep();
        QCOMPARE(f.state.Units, UnitSystem::Imperial);

        f.form->ChangeDiver(); // Keep Both
        QSettings onDisk(f.qsettings.fileName(), QSettings::IniFormat);
        QCOMPARE(onDisk.value("Units/log1.pel", "0").toString(), QString("0"));
        DiverLog saved;
        QVERIFY(!LoadLog(DataFolder(f.dataDir.path()), f.state.Files, saved).error);
        QCOMPARE(saved.Dives[1].BData[PressureIn], qint16(3000));
    }

    // Last: the ending leaves the application's event loops for good (Qt keeps its quit flag until
    // the next QCoreApplication::exec), so no modal window of a later test could run.
    void changedOnDiskAtAHangUp_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("a hang-up keeps both without asking") << 2;
        QTest::newRow("a hang-up while the question is open keeps both") << 3;
    }
    void changedOnDiskAtAHangUp() { changedOnDiskAtExit(); }
};

QTEST_MAIN(TestLogSave)
#include "tst_logsave.moc"
