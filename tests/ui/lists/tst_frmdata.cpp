/*
 * Drives the FrmData list editor with mouse and key events on a small log, then checks what the
 * window shows and what ends up in the AppState. Most tests open an Editor, which builds state,
 * document and window in that order and shows the window active. Message boxes are scripted: a
 * test queues the answer first, clicks, then reads the recorded questions. A Delete renumbers the
 * dives at once, while the edited list reaches the state on closing, so dives are checked with the
 * window open and lists after it has closed. The test object and its scripts are shared by all
 * tests, so init() empties them.
 */
#include "core/document/logdocument.h"
#include "ui/lists/frmdata.h"

#include "core/storage/filebytes.h"
#include "core/storage/logfiles.h"
#include "listfixture.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

class TestFrmData : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Built from the two scripted objects above, so it has to stay declared after them: members
    // are initialised in order of declaration.
    UiServices m_services{m_messages, m_files};

    // Plain pointers into the window's own children; they are valid as long as the window lives.
    struct Controls {
        QComboBox *cboData;
        QPushButton *cmdAdd;
        QPushButton *cmdDelete;
        QPushButton *cmdClose;
        QPlainTextEdit *txtInfo;
    };
    // Looks the controls up by object name, so renaming one in the form makes its pointer null
    // here. The order in the braces has to match the order of the fields in Controls.
    static Controls controlsOf(QDialog &w)
    {
        return {w.findChild<QComboBox *>("cboData"), w.findChild<QPushButton *>("cmdAdd"),
                w.findChild<QPushButton *>("cmdDelete"), w.findChild<QPushButton *>("cmdClose"),
                w.findChild<QPlainTextEdit *>("txtInfo")};
    }

    // The small log with the editor open on list `kind`, shown and active.
    struct Editor {
        // The order of these three members matters: the window is built on a document made from
        // `state`, and the controls are looked up in the finished window. On destruction the
        // window goes before the state.
        AppState state;
        FrmData w;
        Controls c;
        // The comma expression puts the kind into the log before moving it into `state`, so the
        // window finds the right list when it is constructed. The log is taken by value; a test
        // that passes its own can still compare against it unchanged.
        Editor(int kind, UiServices &services, AppState log = ListLog())
            : state((log.ListKind = qint16(kind), std::move(log))), w(*new LogDocument(state, qApp), services),
              c(controlsOf(w))
        {
            ShowActive(w);
        }
    };

private slots:
    // Qt Test calls this before each test function and each data row. An answer left over from one
    // run would otherwise reply to a question in the next.
    void init()
    {
        m_messages.shown.clear();
        m_messages.answers.clear();
    }

    void opensTheListThatListKindNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("note"); // of dive 2's entry
        // Dive 2 holds type 1, buddy 1 and gear 0, so the notes expected in the three rows are
        // those of Night, Ann and Standard.
        QTest::newRow("dive types") << int(TypeSlot) << "Dive Types" << QStringList{"Pleasure", "Night"} << "torch";
        QTest::newRow("buddies") << int(BuddySlot) << "Dive Buddies" << QStringList{"None", "Ann", "Bob"}
                                 << "likes wrecks";
        QTest::newRow("gear") << int(GearSlot) << "Gear Records" << QStringList{"Standard"} << "rental";
    }
    void opensTheListThatListKindNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, names);
        QFETCH(QString, note);

        AppState state = ListLog();
        state.ListKind = qint16(kind);
        // The document is a local declared before the window, so the window is destroyed first.
        LogDocument document(state);
        FrmData w(document, m_services);
        const Controls c = controlsOf(w);
        QVERIFY(c.cboData && c.cmdAdd && c.cmdDelete && c.cmdClose && c.txtInfo);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(c.cmdAdd->text(), QStringLiteral("Add"));
        QCOMPARE(c.cmdDelete->text(), QStringLiteral("Delete"));
        QCOMPARE(c.cmdClose->text(), QStringLiteral("Close"));
        QVERIFY(c.cboData->isEditable());
        QVERIFY(!c.cboData->accessibleName().isEmpty());
        QVERIFY(!c.txtInfo->accessibleName().isEmpty());
        QCOMPARE(ItemTexts(c.cboData), names);
        // The list kind is also the index into CData: with BuddySlot, dive 2 holds 1 and the box
        // must show names[1], "Ann".
        QCOMPARE(c.cboData->currentText(), names[state.Current().CData[kind]]);
        QCOMPARE(c.txtInfo->toPlainText(), note);
    }

    void aPositionOutsideTheListShowsTheFirstEntry_data()
    {
        QTest::addColumn<int>("position");
        // The buddy list has three entries, so the valid positions are 0 to 2; the rows take one
        // value on either side.
        QTest::newRow("past the end") << 9;
        QTest::newRow("negative") << -2;
    }
    void aPositionOutsideTheListShowsTheFirstEntry()
    {
        QFETCH(int, position);
        AppState log = ListLog();
        log.Dives[2].CData[BuddySlot] = qint16(position); // only a damaged file holds this
        Editor e(BuddySlot, m_services, log);
        QCOMPARE(e.c.cboData->currentText(), QStringLiteral("None"));
        e.w.accept();
        QCOMPARE(e.state.Buddies, log.Buddies);
        // Showing "None" does not repair the dive: after closing, it still holds 9 or -2 as
        // before.
        QCOMPARE(e.state.Dives, log.Dives);
    }

    // Edits in the note box belong to the entry selected at that moment. Three stretches show it:
    // typing with nothing selected, typing on Bob, and then a return to Ann.
    void aNoteNeedsAChosenEntry()
    {
        Editor e(BuddySlot, m_services);
        // The names bind to Editor's members in their order of declaration and refer to `e`
        // itself, so `state` shows what the window writes back.
        auto &[state, w, c] = e;

        // Typing a new name leaves nothing selected: this note is not kept anywhere.
        TypeName(c.cboData, "Cy");
        // Ctrl+End moves the cursor behind the existing text, so the keys that follow append to
        // the note.
        QTest::keyClick(c.txtInfo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(c.txtInfo, " lost");
        // Typing a name does not clear the note box: Ann's note stays visible and can still be
        // edited.
        QCOMPARE(c.txtInfo->toPlainText(), QStringLiteral("likes wrecks lost"));

        Choose(c.cboData, 2);
        QCOMPARE(c.txtInfo->toPlainText(), QStringLiteral("air hog"));
        QTest::keyClick(c.txtInfo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(c.txtInfo, "!");
        QTest::keyClick(c.txtInfo, Qt::Key_Return);
        QTest::keyClicks(c.txtInfo, "kept");

        Choose(c.cboData, 1);
        // Ann's note comes back without " lost", so those keys did not reach her entry.
        QCOMPARE(c.txtInfo->toPlainText(), QStringLiteral("likes wrecks"));
        QTest::mouseClick(c.cmdClose, Qt::LeftButton);

        QVERIFY(!w.isVisible());
        // The Return typed into Bob's note is stored as "\r\n", the break that the expected text
        // spells out.
        const QList<ListRecord> expected{{"None", ""}, {"Ann", "likes wrecks"}, {"Bob", "air hog!\r\nkept"}};
        QCOMPARE(state.Buddies, expected);
    }

    void addAppendsTheTypedNameOnce()
    {
        Editor e(TypeSlot, m_services);
        auto &[state, w, c] = e;

        // With an entry chosen, Add does nothing.
        QTest::mouseClick(c.cmdAdd, Qt::LeftButton);
        QCOMPARE(c.cboData->count(), 2);

        // A name equal to an existing one is a new entry all the same.
        TypeName(c.cboData, "Night");
        QTest::mouseClick(c.cmdAdd, Qt::LeftButton);
        QCOMPARE(c.cboData->count(), 3);
        // The added entry goes to the end and becomes the selected one, with an empty note. Index
        // 2 rather than 1 shows that it is the new "Night" and not the old one of the same name.
        QCOMPARE(c.cboData->currentIndex(), 2);
        QCOMPARE(c.cboData->currentText(), QStringLiteral("Night"));
        QCOMPARE(c.txtInfo->toPlainText(), QString());

        // The new entry is now selected, so this second click is again an Add with an entry chosen
        // and leaves the count at 3.
        QTest::mouseClick(c.cmdAdd, Qt::LeftButton);
        QCOMPARE(c.cboData->count(), 3);
        // These keys must land on the second "Night"; the first keeps "torch".
        QTest::keyClicks(c.txtInfo, "second night");

        // With the field emptied nothing is selected either, but an empty name is not added, and
        // no message appears.
        TypeName(c.cboData, "");
        QTest::mouseClick(c.cmdAdd, Qt::LeftButton);
        QCOMPARE(c.cboData->count(), 3);
        QVERIFY(m_messages.shown.isEmpty());

        w.accept();
        const QList<ListRecord> expected{
            {"Pleasure", "line 1\r\nline 2\nline 3"}, {"Night", "torch"}, {"Night", "second night"}};
        QCOMPARE(state.DiveTypes, expected);
    }

    // Bob chosen, then "Ann" typed over him: the click that moves the focus to the button must not
    // choose Ann. Delete then has nothing chosen; Add appends the typed name as a new entry.
    void aTypedNameIsNoChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint16>>("buddies"); // of dives 1..4 afterwards
        // The dives must keep their buddies 0, 1, 2, 2 in both rows. Had the click chosen Ann,
        // dive 2 would hold 1 no longer after the Delete, or dive 2's buddy would show the change.
        QTest::newRow("Delete") << "cmdDelete" << QStringList{"None", "Ann", "Bob"} << QList<qint16>{0, 1, 2, 2};
        QTest::newRow("Add") << "cmdAdd" << QStringList{"None", "Ann", "Bob", "Ann"} << QList<qint16>{0, 1, 2, 2};
    }
    void aTypedNameIsNoChoice()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, names);
        QFETCH(QList<qint16>, buddies);

        Editor e(BuddySlot, m_services);
        auto &[state, w, c] = e;
        Choose(c.cboData, 2);
        TypeName(c.cboData, "Ann");
        auto *pressed = w.findChild<QPushButton *>(button);
        QTest::mouseClick(pressed, Qt::LeftButton);
        // The button has to hold the focus now; otherwise the combo box would not have lost it and
        // the case under test would not have arisen.
        QCOMPARE(QApplication::focusWidget(), pressed);

        QCOMPARE(ItemTexts(c.cboData), names);
        QList<qint16> positions;
        for (int dive = 1; dive <= 4; ++dive)
            positions << state.Dives[dive].CData[BuddySlot];
        QCOMPARE(positions, buddies);
        QVERIFY(m_messages.shown.isEmpty());
        // Index 3 is the appended "Ann"; index 1 would mean that the old entry had been picked by
        // its name.
        if (button == u"cmdAdd")
            QCOMPARE(c.cboData->currentIndex(), 3);
    }

    // Deleting position p sends dives that hold p to 0 and lowers higher positions by one. Here p
    // is 1, so the buddies 0, 1, 2, 2 of dives 1 to 4 become 0, 0, 1, 1.
    void deleteRenumbersTheDivesAtOnce()
    {
        Editor e(BuddySlot, m_services);
        auto &[state, w, c] = e;

        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        m_messages.answers.enqueue(MessageAnswer::Yes);
        QTest::mouseClick(c.cmdDelete, Qt::LeftButton); // dive 2's buddy, Ann
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("1 dive names Ann. It will name None instead. Delete Ann?"));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Delete Confirmation"));
        QCOMPARE(c.cboData->count(), 2);
        QCOMPARE(c.cboData->itemText(1), QStringLiteral("Bob"));
        const QList<qint16> buddies{state.Dives[1].CData[BuddySlot], state.Dives[2].CData[BuddySlot],
                                    state.Dives[3].CData[BuddySlot], state.Dives[4].CData[BuddySlot]};
        // Checked before the window closes: the dives already fit the shortened list although
        // state.Buddies still has three entries.
        QCOMPARE(buddies, (QList<qint16>{0, 0, 1, 1}));
        QCOMPARE(state.Dives[2].CData[TypeSlot], 1); // other lists untouched
        QCOMPARE(state.Buddies.size(), 3);           // the list itself only on closing

        // Nothing is selected now: a second Delete does nothing and asks nothing.
        QTest::mouseClick(c.cmdDelete, Qt::LeftButton);
        QCOMPARE(c.cboData->count(), 2);
        QCOMPARE(m_messages.shown.size(), 1);

        // Closing brings the list in line with the dives: Bob moves to position 1, which dives 3
        // and 4 already hold.
        w.close();
        QCOMPARE(state.Buddies, (QList<ListRecord>{{"None", ""}, {"Bob", "air hog"}}));
    }

    void deleteInASharedList_data()
    {
        QTest::addColumn<QByteArray>("cidFile");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QByteArray>("cidAfter");
        // A count of 3 followed by three dives, whose last argument is the buddy position: 0, 1
        // and 2. Deleting buddy 1 turns them into 0, 0 and 1.
        const QByteArray cid = le16(3) + diveBytes("x", 0, 0, 0) + diveBytes("y", 0, 0, 1) + diveBytes("z", 0, 0, 2);
        QTest::newRow("Cid's dives follow")
            << cid << true << le16(3) + diveBytes("x", 0, 0, 0) + diveBytes("y", 0, 0, 0) + diveBytes("z", 0, 0, 1);
        // Cutting five bytes off the end leaves the count at 3 but the last dive incomplete, so
        // the file cannot be read as a whole. The same bytes are expected afterwards.
        QTest::newRow("Cid's damaged file stops the Delete") << cid.chopped(5) << false << cid.chopped(5);
    }

    // Cid shares the current diver's buddy list: deleting a buddy renumbers his dives as well,
    // and the save writes both divers' dive files.
    void deleteInASharedList()
    {
        QFETCH(QByteArray, cidFile);
        QFETCH(bool, deleted);
        QFETCH(QByteArray, cidAfter);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        AppState log = ListLog();
        log.Files = {"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
        // "bud1.pel" is the one file name that both divers have in common, and it is what makes
        // the buddy list shared.
        log.Divers = {{"Ann", log.Files},
                      {"Cid", {"log3.pel", "loc3.pel", "type3.pel", "bud1.pel", "gear3.pel", "prof3.pel"}}};
        log.ListKind = BuddySlot;
        // Of all the files named above, Cid's dive file is the one that exists before the Delete.
        QVERIFY(writeFile(dir.filePath("log3.pel"), cidFile));
        {
            // The inner block ends the window and its document before the log is saved, so the
            // save works on what closing left in `log`.
            LogDocument document(log);
            FrmData w(document, m_services, nullptr, &folder);
            const Controls c = controlsOf(w);
            ShowActive(w);
            Choose(c.cboData, 1);
            m_messages.answers.enqueue(MessageAnswer::Yes);
            QTest::mouseClick(c.cmdDelete, Qt::LeftButton);
            // The question counts Cid's dives as long as his file can be read.
            QCOMPARE(m_messages.shown[0].text,
                     deleted ? QStringLiteral("2 dives name Ann (1 of them in Cid's log). They will name None instead. "
                                              "Delete Ann?")
                             : QStringLiteral("1 dive names Ann. It will name None instead. Delete Ann?"));
            // The damaged file brings a second message after the question, and its text has to
            // name that file.
            QCOMPARE(m_messages.shown.size(), deleted ? 1 : 2);
            if (!deleted)
                QVERIFY2(m_messages.shown[1].text.contains("log3.pel"), qPrintable(m_messages.shown[1].text));
            // Although the answer was Yes, the failed Delete leaves the entry in the list.
            QCOMPARE(c.cboData->count(), deleted ? 2 : 3);
            QTest::mouseClick(c.cmdClose, Qt::LeftButton);
        }
        QVERIFY(!SaveLog(folder, log.Files, log));
        // Dives 1 to 4 as they must be read back from disk: renumbered after a Delete, or
        // unchanged when it was stopped.
        const QList<int> ann = deleted ? QList<int>{0, 0, 1, 1} : QList<int>{0, 1, 2, 2};
        QList<DiveRecord> annDives;
        QVERIFY(DecodeDives(readFile(dir.filePath("log1.pel")), annDives));
        QList<int> annBuddies;
        // Starts at 1 because dives are counted from 1 in the decoded list, as they are in the
        // state.
        for (int i = 1; i < annDives.size(); ++i)
            annBuddies.append(annDives[i].CData[BuddySlot]);
        QCOMPARE(annBuddies, ann);
        // Compared byte by byte, which also shows that the save leaves a damaged file exactly as
        // it was.
        QCOMPARE(readFile(dir.filePath("log3.pel")), cidAfter);
    }

    void theLastEntryCannotBeDeleted()
    {
        Editor e(GearSlot, m_services);
        auto &[state, w, c] = e;

        // The gear list has a single entry. No answer is queued, and the one message recorded is
        // the refusal, so no confirmation came before it.
        QTest::mouseClick(c.cmdDelete, Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("You must have at least one entry in this list"));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Error!"));
        QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
        QCOMPARE(c.cboData->count(), 1);
        QVERIFY(w.isVisible());
    }

    void addRefusesAFullList()
    {
        AppState log = ListLog();
        // Fills the list to the limit with equal records; their content does not matter here, just
        // their number.
        log.GearList = QList<ListRecord>(MaxListEntries, ListRecord{"set", {}});
        Editor e(GearSlot, m_services, log);
        auto &c = e.c;

        TypeName(c.cboData, "one more");
        QTest::mouseClick(c.cmdAdd, Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Error!"));
        QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
        // Dives store list positions as qint16, whose largest value is 32767; the message has to
        // give that number.
        QVERIFY(m_messages.shown[0].text.contains("32767"));
        QCOMPARE(c.cboData->count(), MaxListEntries);
    }

    void everyClosingWritesBack_data()
    {
        QTest::addColumn<bool>("escape"); // else the window manager's close
        QTest::newRow("Esc") << true;
        QTest::newRow("window manager") << false;
    }
    void everyClosingWritesBack()
    {
        QFETCH(bool, escape);
        Editor e(TypeSlot, m_services);
        auto &[state, w, c] = e;

        TypeName(c.cboData, "Drift");
        QTest::mouseClick(c.cmdAdd, Qt::LeftButton);
        // No other entry is chosen after this, so the note has to be picked up by the closing
        // itself.
        QTest::keyClicks(c.txtInfo, "fast");
        // Esc is sent to the note box, where the user was typing, and has to reach the dialog from
        // there.
        if (escape)
            QTest::keyClick(c.txtInfo, Qt::Key_Escape);
        else
            w.close();

        QVERIFY(!w.isVisible());
        QCOMPARE(state.DiveTypes.size(), 3);
        QCOMPARE(state.DiveTypes[2], (ListRecord{"Drift", "fast"}));
    }

    // The text box hands its text back with plain "\n" breaks, so storing the shown text without
    // an edit would alter a note that has "\r\n". Moving away from the entry, back to it and
    // closing must each leave the note alone.
    void showingANoteLeavesItAsStored()
    {
        AppState log = ListLog();
        log.CurrentDive = 1; // "Pleasure", whose note has "\r\n" and bare "\n" breaks
        const QList<ListRecord> before = log.DiveTypes;
        Editor e(TypeSlot, m_services, log);
        auto &[state, w, c] = e;
        Choose(c.cboData, 1);
        Choose(c.cboData, 0);
        QTest::mouseClick(c.cmdClose, Qt::LeftButton);
        QCOMPARE(state.DiveTypes, before);
    }

    void focusOnTheNoteSelectsIt()
    {
        Editor e(BuddySlot, m_services);
        auto &[state, w, c] = e;
        c.cboData->setFocus();
        QTest::keyClick(c.cboData, Qt::Key_Tab); // Add, Delete, Rename, Close, then the note
        // Each Tab goes to the widget that has the focus by then, as it would from a keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.txtInfo);
        // Polled rather than compared once, because the selection may be made after the focus has
        // already arrived.
        QTRY_COMPARE(c.txtInfo->textCursor().selectedText(), QStringLiteral("likes wrecks"));
    }
};

// Widgets need a QApplication, which this macro creates; it is also the qApp that Editor passes to
// its document.
QTEST_MAIN(TestFrmData)
#include "tst_frmdata.moc"
