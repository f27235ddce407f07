// Ending the program from outside (SIGTERM, SIGINT) while a window of the start-up is open.
// In a file of its own: once the program has been told to end, no event loop of this process
// runs again.

#include "logwindowfixture.h"

#include "core/storage/logfiles.h"

#include <QFileInfo>

using namespace pelorin;
using namespace pelorin::test;

class TestLogTermination : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    // Change Diver has saved this diver's log and points the state at the default diver's files
    // while the diver window is up: ending then must not write this log into those files.
    void endingDuringTheDiverWindowKeepsEachLogInItsOwnFiles()
    {
        LogWindowFixture f;
        f.useDives({Dive(10), Dive(20)});
        const DiverFiles bea{"log2.pel", "loc2.pel", "type2.pel", "bud2.pel", "gear2.pel", "prof2.pel"};
        f.settings.WriteDefaultDiver(DiverRecord{"Bea", bea}, 2);
        f.settings.WriteOptions(0, 1);

        ModalAnswerer answerer([&](QWidget *) { f.form->Terminate(); });
        f.form->ChangeDiver();

        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmMulti"});
        QCOMPARE(QFileInfo(f.dataDir.filePath("log1.pel")).size(), 2 + 2 * 64);
        QVERIFY(!QFileInfo::exists(f.dataDir.filePath("log2.pel")));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The end comes while the profile question is up: the typed value and the profile are saved
    // as they stand, and the arrow that asked for the question moves nothing.
    void endingDuringTheProfileQuestionStopsTheMove()
    {
        LogWindowFixture f;
        f.useDives({Dive(10, 10), Dive(45, 60)});
        f.giveProfile(2);
        f.show();
        f.clickAndType(f.ui().txtBData[BottomTime], "50");
        f.messages.whileShown = [&](const ShownMessage &) { f.form->Terminate(); };
        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.state.CurrentDive, qint16(2));
        QVERIFY(!f.form->isVisible());
        DiverLog saved;
        LoadLog(f.folder, f.state.Files, saved);
        QCOMPARE(saved.Dives.size(), 3);
        QCOMPARE(saved.Dives[2].BData[BottomTime], qint16(50));
        QVERIFY(saved.Dives[2].ProfileIndex > 0);
    }
};

QTEST_MAIN(TestLogTermination)
#include "tst_logtermination.moc"
