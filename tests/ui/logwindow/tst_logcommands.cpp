/*
 * Runs the log window's commands from start to finish and checks both the stored log and what the
 * window shows afterwards. Where a command opens a modal window, the test first sets up a
 * ModalAnswerer, whose callback works the controls and gets the window closed so that the opening
 * call can return; the class names of the windows met are then read from its seen list. Message
 * boxes are scripted through the fixture, with answers queued before the command and the boxes
 * shown read after it. Tests build their own LogWindowFixture and share just the redirected
 * settings directory.
 */
#include "logwindowfixture.h"

#include "ui/help/helpwindow.h"
#include "ui/logwindow/loghistory.h"
#include "ui/logwindow/profilethumbnail.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Leaves the window that just opened through its own closing button.
void CloseWindow(QWidget *window)
{
    // Looked up by object name, which gives null if the window has no such button. A failed
    // QVERIFY2 leaves this function but not the test that called it, so the message carries the
    // window's class name.
    auto *close = window->findChild<QPushButton *>("cmdClose");
    QVERIFY2(close, window->metaObject()->className());
    close->click();
}

} // namespace

class TestLogCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    // QtTest calls this once before the first test, so the redirection is in place before a
    // fixture is built.
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void everyCommandIsEnabled()
    {
        LogWindowFixture f;
        // The element type is spelled out so that the buttons convert to QWidget pointers whatever
        // their own class is.
        for (QWidget *w :
             std::initializer_list<QWidget *>{f.ui().cmdLoc, f.ui().cmdType, f.ui().cmdBuddy, f.ui().cmdGear,
                                              f.ui().cmdProfile, f.ui().cmdPrint, f.ui().cmdChart})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        for (QAction *a : {f.ui().mnuLoc, f.ui().mnuType, f.ui().mnuBud, f.ui().mnuGear, f.ui().mnuProfile,
                           f.ui().mnuPrint, f.ui().mnuChart, f.ui().mnuOptions})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    }

    void listEditor_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("window");
        // The expected name is the one the meta-object reports, namespace included. Three of the
        // lists share one window class, so the class alone cannot tell which list was opened.
        QTest::newRow("Location") << int(LocationSlot) << "pelorin::FrmLocation";
        QTest::newRow("Type") << int(TypeSlot) << "pelorin::FrmData";
        QTest::newRow("Buddies") << int(BuddySlot) << "pelorin::FrmData";
        QTest::newRow("Gear") << int(GearSlot) << "pelorin::FrmData";
    }

    // After the editor, every list box shows the dive's entry again, whatever was typed into it.
    void listEditor()
    {
        QFETCH(int, slot);
        QFETCH(QString, window);

        LogWindowFixture f;
        DiveRecord d;
        // Index 1 is the second entry of each list: the fixture's lists already hold one entry at
        // 0, and the names appended below land at 1.
        d.CData = {1, 1, 1, 1};
        f.useDives({d});
        f.state.Locations.append(LocationRecord{"Reef", {}, {}});
        f.state.DiveTypes.append(ListRecord{"Night", {}});
        f.state.Buddies.append(ListRecord{"Sam", {}});
        f.state.GearList.append(ListRecord{"Twin", {}});
        f.form->FillCombos();
        f.form->ShowDive();
        // Changes the text without choosing an entry, so the box no longer agrees with the dive.
        // It must be put right even when the editor opened was for another list.
        f.ui().cboCData[BuddySlot]->setEditText("typed, not confirmed");

        // Starts at a value that is no slot, so a callback that never ran cannot pass for a match.
        qint16 kindSeen = -1;
        ModalAnswerer answerer([&](QWidget *w) {
            kindSeen = f.state.ListKind;
            CloseWindow(w);
        });
        f.form->OpenListEditor(slot);
        QCOMPARE(answerer.seen, QStringList{window});
        // Locations have a window class of their own, which the check above has already told
        // apart.
        if (slot != LocationSlot)
            QCOMPARE(kindSeen, qint16(slot));
        // Indexed by slot, so the names stand in the order location, type, buddy, gear.
        const QStringList shown{"Reef", "Night", "Sam", "Twin"};
        for (int i = 0; i < CDataCount; ++i)
            QCOMPARE(f.ui().cboCData[i]->currentText(), shown[i]);
    }

    // Deleting the first buddy in the editor: every dive still names the buddy it had, except
    // those that named the deleted one, which fall back to the new first entry.
    void deletingAListEntryKeepsEveryDiveOnItsEntry()
    {
        LogWindowFixture f;
        QList<DiveRecord> dives(3);
        // Dive 1 names entry 0 (Ann), dive 2 entry 1 (Bob), dive 3 entry 2 (Cid).
        for (int i = 0; i < 3; ++i)
            dives[i].CData[BuddySlot] = qint16(i);
        f.useDives(dives);
        f.state.Buddies = {ListRecord{"Ann", {}}, ListRecord{"Bob", {}}, ListRecord{"Cid", {}}};
        // The list was replaced after the dives were shown: the boxes need the new names before
        // ShowDive can select the dive's entry among them.
        f.form->FillCombos();
        f.form->ShowDive();

        ModalAnswerer answerer([&](QWidget *w) {
            auto *names = w->findChild<QComboBox *>("cboData");
            auto *del = w->findChild<QPushButton *>("cmdDelete");
            QVERIFY(names && del);
            // Chosen as a user does, from the dive's own entry (the third) up to the first.
            QTest::keyClick(names, Qt::Key_Up);
            QTest::keyClick(names, Qt::Key_Up);
            QCOMPARE(names->currentText(), QString("Ann"));
            del->click();
            CloseWindow(w);
        });
        // Queued before the editor opens, because the question comes up inside the callback, while
        // OpenListEditor is still running.
        f.messages.answers.enqueue(MessageAnswer::Yes); // "1 dive names Ann. ..."
        f.form->OpenListEditor(BuddySlot);
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmData"});

        // The list is now Bob, Cid. Dive 1 keeps index 0 and so reads Bob, dive 2 moves from 1 to
        // 0, and dive 3 from 2 to 1. Without that shift dive 2 would read Cid and dive 3 would
        // point past the end.
        const QStringList expected{"Bob", "Bob", "Cid"};
        // Dive 3 is already shown, and setting a bar to the value it has emits nothing, so the
        // first pass checks the box just as the editor left it. The later passes load dives 2 and
        // 1 from their records.
        for (int dive = 3; dive >= 1; --dive) {
            f.ui().vsbDNum->setValue(dive);
            QCOMPARE(f.ui().cboCData[BuddySlot]->currentText(), expected[dive - 1]);
        }
        QCOMPARE(f.ui().cboCData[BuddySlot]->count(), 2);
    }

    // A point drawn in the editor shows in the log window's thumbnail once the editor closes.
    void theThumbnailFollowsTheStoredProfile()
    {
        LogWindowFixture f;
        f.useDives({Dive(40, 60)});
        QVERIFY(f.ui().picProfile->lines().isEmpty());

        ModalAnswerer answerer([](QWidget *w) {
            auto *area = w->findChild<QWidget *>("picProfile");
            QVERIFY(area);
            // The middle of the area is away from the origin, so the new point gets a time above
            // 0.
            QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, area->height() / 2));
            CloseWindow(w);
        });
        f.form->DiveProfile();
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmProfile"});

        const DiveRecord &d = f.state.Dives[1];
        // Index 0 means that the dive has no profile.
        QVERIFY(d.ProfileIndex > 0);
        // Point 0 is the origin, so the first point drawn is number 1.
        QVERIFY(f.state.Profiles[d.ProfileIndex].Times[1] > 0);
        // One line, from the origin to the point; the list ends before the bottom time does.
        QCOMPARE(f.ui().picProfile->lines().size(), 1);
    }

    // Opening and closing the editor without drawing is enough to give the dive a profile index.
    // Time 40 and depth 60 are both above 0, so no message box gets in the way.
    void diveProfileOpensTheEditorWhichPointsTheDiveAtItsProfile()
    {
        LogWindowFixture f;
        f.useDives({Dive(40, 60)});
        ModalAnswerer answerer([](QWidget *w) { CloseWindow(w); });
        f.form->DiveProfile();
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmProfile"});
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(f.state.Dives[1].ProfileIndex > 0);
    }

    void printOpensThePrintWindowForTheLog()
    {
        LogWindowFixture f;
        f.useDives({Dive(10)});
        // Set beforehand so that finding it false inside the window proves that Print cleared it.
        // The local flag starts true as well, so the test also fails if the window never opens.
        f.state.PrintSelectionReady = true;
        bool readyInside = true;
        ModalAnswerer answerer([&](QWidget *w) {
            readyInside = f.state.PrintSelectionReady;
            QTest::mouseClick(w->findChild<QPushButton *>("cmdCxl"), Qt::LeftButton);
        });
        f.form->Print();
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmPrint"});
        QVERIFY(!readyInside);
    }

    // Rename in the buddy editor is one undo step of the log window; its undo brings the old
    // name back into the list box.
    void renameIsAnUndoStep()
    {
        LogWindowFixture f;
        f.useDives({DiveRecord{}});
        f.state.Buddies = {ListRecord{"Ann", {}}, ListRecord{"Bob", {}}};
        f.form->FillCombos();
        f.form->ShowDive();
        f.show();
        ModalAnswerer answerer([&](QWidget *w) {
            // The editor's answerer is still running while Rename is up: another timer answers it.
            QTimer::singleShot(20, w, [] {
                QWidget *rename = QApplication::activeModalWidget();
                QVERIFY(rename && rename->windowTitle() == u"Rename");
                auto *box = rename->findChild<QLineEdit *>("txtName");
                // Typing has to replace the name in the box: added to it, the result would be
                // AnnAnne.
                QTest::keyClicks(box, "Anne");
                QTest::keyClick(box, Qt::Key_Return);
            });
            // This click returns once Rename has closed, so the timer has to be started before it,
            // and the editor can be closed right after.
            QTest::mouseClick(w->findChild<QPushButton *>("cmdRename"), Qt::LeftButton);
            CloseWindow(w);
        });
        f.form->OpenListEditor(BuddySlot);
        QCOMPARE(f.state.Buddies[0].Name, QStringLiteral("Anne"));
        QCOMPARE(f.ui().cboCData[BuddySlot]->currentText(), QStringLiteral("Anne"));
        QCOMPARE(f.form->history().stack().undoText(), QStringLiteral("Rename of Ann to Anne"));
        // The undo has to reach both the record and the list box, which the two checks below look
        // at in turn.
        QVERIFY(f.form->history().Undo());
        QCOMPARE(f.state.Buddies[0].Name, QStringLiteral("Ann"));
        QCOMPARE(f.ui().cboCData[BuddySlot]->currentText(), QStringLiteral("Ann"));
    }

    void optionsClosedShowsTheNewOffset()
    {
        LogWindowFixture f;
        f.useDives(QList<DiveRecord>(3, DiveRecord{}));
        f.ui().vsbDNum->setValue(2);
        // The offset is added for display alone: dive 2 reads 2 + 100 = 102, while CurrentDive
        // stays 2.
        f.state.NumberOffset = 100;
        f.form->OptionsClosed();
        QCOMPARE(f.ui().txtDNum->text(), QString("102"));
        QCOMPARE(f.state.CurrentDive, qint16(2));
        QVERIFY(!f.ui().mnuChDiver->isEnabled());
    }

    // Charting runs the search; the results' Go shows the dive through Reset; Exit closes them.
    void searchResultsGoAndExit()
    {
        LogWindowFixture f;
        f.useDives({Dive(10), Dive(20), Dive(30)});
        f.show();
        ModalAnswerer answerer([](QWidget *w) {
            // Clicked near its left edge, because a check box can be wider than the part that
            // reacts to the mouse and its centre may miss.
            QTest::mouseClick(w->findChild<QCheckBox *>("chkAllInRange"), Qt::LeftButton, {}, QPoint(4, 4));
            QTest::mouseClick(w->findChild<QPushButton *>("cmdGo"), Qt::LeftButton);
        });
        f.form->search().OpenSearch();
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmChart"});
        // A QPointer turns null when its object is destroyed, so the last check can accept results
        // that were either hidden or deleted.
        QPointer<FrmResults> results = f.form->search().Results();
        QVERIFY(results);
        QTRY_VERIFY(results->isVisible());

        auto *list = results->findChild<QListWidget *>("lstFlaggedDives");
        QCOMPARE(list->count(), 3);
        // Row 1 is the second row, dive 2, whose bottom time of 20 identifies it in the log window
        // below.
        list->item(1)->setSelected(true);
        QTest::mouseClick(results->findChild<QPushButton *>("cmdGoTo"), Qt::LeftButton);
        QCOMPARE(f.state.CurrentDive, qint16(2));
        QCOMPARE(f.ui().vsbDNum->value(), 2);
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QString("20"));

        f.form->Exit();
        QTRY_VERIFY(!results || !results->isVisible());
    }

    void exitClosesTheHelpViewer()
    {
        LogWindowFixture f;
        f.form->Load();
        f.show();
        f.ui().mnuCont->trigger();
        QVERIFY(f.form->help().window());
        QTest::mouseClick(f.ui().cmdClose, Qt::LeftButton);
        QVERIFY(!f.form->isVisible());
        // The log window is hidden at once, but the viewer may take some turns of the event loop,
        // so this waits and accepts a window that is gone or hidden.
        QTRY_VERIFY(!f.form->help().window() || !f.form->help().window()->isVisible());
    }

    void closingStoresTheBoxBeingTyped()
    {
        LogWindowFixture f;
        f.useDives({DiveRecord{}, DiveRecord{}});
        f.show();
        // A date box stores its value when it is left. Here the window closes with the cursor
        // still in the box, and the 7 must reach dive 2 all the same.
        f.retype(f.ui().txtAData[Month], "7");
        f.form->close();
        QCOMPARE(f.state.Dives[2].AData[Month], qint16(7));
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(TestLogCommands)
#include "tst_logcommands.moc"
