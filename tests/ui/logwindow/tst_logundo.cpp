/*
 * Exercises undo and redo in the log window for typing, deleting, clearing, list editing, unit
 * conversion, profile drawing and a change of diver. A test usually copies the state, makes the
 * change through the window with mouse and keys, undoes it through the Entry menu or a shortcut
 * and compares the result with the copy. Where the keyboard focus is matters: a box that holds
 * typing takes Ctrl+Z itself, otherwise the log's history does. Tests that open a modal window or
 * a message box prepare the answers first.
 */
#include "logwindowfixture.h"

#include "core/document/logdocument.h"
#include "core/units/units.h"
#include "ui/logwindow/loghistory.h"
#include "ui/logwindow/profilethumbnail.h"
#include "ui/statistics/frmstatistics.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Dives 1..n, each with its own depth, bottom time and comment.
QList<DiveRecord> numbered(int n)
{
    QList<DiveRecord> dives;
    // Counting starts at 1 so that the values match the dive numbers: dive 3 has bottom time 33,
    // depth 30 and the comment "dive 3". Showing or restoring the wrong dive is therefore visible
    // in the figures.
    for (int i = 1; i <= n; ++i) {
        DiveRecord d;
        d.AData = {qint16(i), 1, 2001, 9, 0, 10, 0};
        d.BData[BottomTime] = qint16(30 + i);
        d.BData[MaxDepth] = qint16(10 * i);
        d.Comments = QStringLiteral("dive %1").arg(i);
        dives.append(d);
    }
    return dives;
}

// Opens the Entry menu with a click on the menu bar and clicks `action` in it.
void clickEntryMenu(LogWindowFixture &f, QAction *action)
{
    // Works with real clicks, because opening the menu takes the diver out of the box and stores
    // what was typed there. A plain trigger() would pass over that step. It returns once the menu
    // is closed again.
    QMenuBar *bar = f.form->menuBar();
    QMenu *menu = f.ui().mnuEntry;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Buddies Ann, Bob and Cid, dive n naming the n-th; the window shown, at dive 3 (Cid).
void showThreeBuddies(LogWindowFixture &f)
{
    QList<DiveRecord> dives = numbered(3);
    // A dive stores its buddy as an index from 0. This list has no filler record yet, so dives[2]
    // becomes dive 3 in the state and names entry 2, Cid.
    for (int i = 0; i < 3; ++i)
        dives[i].CData[BuddySlot] = qint16(i);
    f.useDives(dives);
    // The buddies are put straight into the state, so the boxes have to be filled again by
    // FillCombos before the window is shown.
    f.state.Buddies = {ListRecord{"Ann", {}}, ListRecord{"Bob", {}}, ListRecord{"Cid", {}}};
    f.form->FillCombos();
    f.show();
}

// Both actions belong to the history, and their text and enabled state tell which step comes next.
QAction *undoEntry(LogWindowFixture &f) { return f.form->history().undoAction(); }
QAction *redoEntry(LogWindowFixture &f) { return f.form->history().redoAction(); }

// Presses `keys` where the keyboard focus is (the active window, when no control has it).
void press(const QKeySequence &keys)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    // Just the first key combination of the sequence is pressed, which is enough for the
    // single-stroke shortcuts used here.
    const QKeyCombination k = keys[0];
    QTest::keyClick(target, k.key(), k.keyboardModifiers());
}

} // namespace

// The tests share nothing but the redirected settings folder; each starts with a fresh window and,
// with it, an empty history.
class TestLogUndo : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    // Comes before the tests, as changes of units are written to the settings.
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void theEntryMenuBeginsWithUndoAndRedo()
    {
        LogWindowFixture f;
        f.useDives(numbered(3));
        // The first four places are checked by index, so another entry put above New breaks this
        // test on purpose.
        const QList<QAction *> entries = f.ui().mnuEntry->actions();
        QCOMPARE(entries[0], undoEntry(f));
        QCOMPARE(entries[1], redoEntry(f));
        QVERIFY(entries[2]->isSeparator());
        QCOMPARE(entries[3], f.ui().mnuNew);
        // With an empty history the entries show the bare word; a recorded step adds its name, as
        // in "&Undo Clear".
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo"));
        QCOMPARE(redoEntry(f)->text(), QStringLiteral("&Redo"));
        QVERIFY(!undoEntry(f)->isEnabled());
        QVERIFY(!redoEntry(f)->isEnabled());
        QCOMPARE(undoEntry(f)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
        // The order of the two redo shortcuts counts in this comparison, as they are compared as
        // lists.
        QCOMPARE(redoEntry(f)->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                                 QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    }

    // Delete leaves the focus in the box it was in; the box holds no typing, so Ctrl+Z is the log's.
    void ctrlZWhereDeleteLeftTheFocusBringsTheDiveBack_data()
    {
        QTest::addColumn<QKeySequence>("redoKeys");
        // One row for each redo shortcut, so that both are pressed in the same situation and not
        // merely listed.
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    }
    void ctrlZWhereDeleteLeftTheFocusBringsTheDiveBack()
    {
        QFETCH(QKeySequence, redoKeys);
        LogWindowFixture f;
        f.useDives(numbered(4));
        f.show();
        // Dive 2 lies inside the log, so the delete has to move dives 3 and 4 down and the undo
        // has to put dive 2 back between its neighbours.
        f.ui().vsbDNum->setValue(2);
        const QList<DiveRecord> before = f.state.Dives;
        QTest::mouseClick(static_cast<QWidget *>(f.ui().txtBData[Weight]), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.ui().txtBData[Weight]);

        // The answer to the question whether to delete, which is asked during the menu click
        // below.
        f.messages.answers.enqueue(MessageAnswer::Yes);
        clickEntryMenu(f, f.ui().mnuDelete);
        QCOMPARE(f.state.TotalDives(), 3);
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Delete Entry"));
        QCOMPARE(QApplication::focusWidget(), f.ui().txtBData[Weight]);

        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(f.state.Dives, before);
        // The undo also returns to the dive it restored: dive 2 with its depth of 20.
        QCOMPARE(f.ui().vsbDNum->value(), 2);
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("20"));
        QCOMPARE(f.ui().lblTotal->text(), QStringLiteral("4"));
        QCOMPARE(redoEntry(f)->text(), QStringLiteral("&Redo Delete Entry"));

        press(redoKeys);
        QCOMPARE(f.state.TotalDives(), 3);
        // Once dive 2 is deleted again, the former dive 3 with depth 30 is number 2.
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("30")); // the dive that took its place
        QVERIFY(!redoEntry(f)->isEnabled());
    }

    // While the box holds typing, Ctrl+Z is the box's own; the log's Undo from the menu stores
    // the box first and takes that store back.
    void typingInABoxIsOneStepAndItsOwnUndoFirst()
    {
        LogWindowFixture f;
        f.useDives(numbered(3));
        f.show();
        f.ui().vsbDNum->setValue(3);
        LogWindowFixture::clickAndType(f.ui().txtBData[MaxDepth], "123");
        // A depth reaches the state while it is being typed, unlike a date, which waits until its
        // box is left.
        QCOMPARE(f.state.Dives[3].BData[MaxDepth], 123);
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Dive 3: Maximum Depth"));
        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // The box took it back, and the stored value followed: the visit ends where it began.
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("30"));
        QCOMPARE(f.state.Dives[3].BData[MaxDepth], 30);
        // The value went from 30 to 123 and back to 30 within one visit to the box, so the step is
        // dropped and the history is empty again.
        QCOMPARE(f.form->history().stack().count(), 0);

        LogWindowFixture::retype(f.ui().txtBData[MaxDepth], "77");
        // Here the undo comes from the menu and not from the box: 77 is in the state as one step,
        // and taking it back gives 30 with nothing left to undo.
        clickEntryMenu(f, undoEntry(f));
        QCOMPARE(f.state.Dives[3].BData[MaxDepth], 30);
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("30"));
        QVERIFY(!undoEntry(f)->isEnabled());
    }

    void aTypedDateIsStoredThenUndoneFromTheMenu()
    {
        LogWindowFixture f;
        f.useDives(numbered(3));
        f.show();
        LogWindowFixture::clickAndType(f.ui().txtAData[Year], "1999");
        QCOMPARE(f.state.Dives[3].AData[Year], 2001); // a date is stored when its box is left
        QMenu *menu = f.ui().mnuEntry;
        // The menu is opened by hand and not through clickEntryMenu, so that the entry can be read
        // while the menu is open. By then the date must be stored and its step recorded, or the
        // diver would see a disabled Undo.
        QTest::mouseClick(f.form->menuBar(), Qt::LeftButton, {},
                          f.form->menuBar()->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(undoEntry(f)->isEnabled());
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Dive 3: Date"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undoEntry(f)).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(f.state.Dives[3].AData[Year], 2001);
        QCOMPARE(f.ui().txtAData[Year]->text(), QStringLiteral("2001"));
        QCOMPARE(redoEntry(f)->text(), QStringLiteral("&Redo Dive 3: Date"));
        // The redo has to update the state and the box, so both are compared with 1999.
        clickEntryMenu(f, redoEntry(f));
        QCOMPARE(f.state.Dives[3].AData[Year], 1999);
        QCOMPARE(f.ui().txtAData[Year]->text(), QStringLiteral("1999"));
    }

    void clearIsOneStep()
    {
        LogWindowFixture f;
        f.useDives(numbered(2));
        f.show();
        // A copy, as the record in the state is about to be emptied.
        const DiveRecord before = f.state.Dives[2];
        QTest::mouseClick(static_cast<QWidget *>(f.ui().cmdClear), Qt::LeftButton);
        QCOMPARE(f.state.Dives[2].BData[MaxDepth], 0);
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Clear"));
        // Clear empties many fields, but a count of 1 shows that they go into the history as a
        // single step.
        QCOMPARE(f.form->history().stack().count(), 1);
        clickEntryMenu(f, undoEntry(f));
        QCOMPARE(f.state.Dives[2], before);
        QCOMPARE(f.ui().txtDData->toPlainText(), QStringLiteral("dive 2"));
    }

    void newEntryUndoneShowsTheDiveShownBefore()
    {
        LogWindowFixture f;
        f.useDives(numbered(3));
        f.show();
        // Starts from dive 1 and not from the last one, so that returning to the dive shown before
        // can be told from simply showing the end of the log.
        f.ui().vsbDNum->setValue(1);
        // F2 adds an entry at the end and shows it, so the window moves from dive 1 to dive 4.
        QTest::keyClick(f.form.get(), Qt::Key_F2);
        QCOMPARE(f.state.TotalDives(), 4);
        press(QKeySequence(Qt::CTRL | Qt::Key_Z)); // the focus is in the dive-number box
        QCOMPARE(f.state.TotalDives(), 3);
        QCOMPARE(f.ui().vsbDNum->value(), 1);
        // The scroll bar has to shrink with the log, or it would still reach the removed dive 4.
        QCOMPARE(f.ui().vsbDNum->maximum(), 3);
    }

    void theOpenStatisticsFollowAnUndo()
    {
        LogWindowFixture f;
        f.useDives(numbered(3));
        f.show();
        // F5 opens the statistics, which are found below as a child of the log window.
        QTest::keyClick(f.form.get(), Qt::Key_F5);
        auto *w = f.form->findChild<FrmStatistics *>();
        QVERIFY(w);
        // The figures arrive through the event loop and not during the key press, hence the
        // waiting comparison.
        QTRY_COMPARE(w->statistics().dives, 3);
        // The statistics window has taken the activation, and the menu clicks below need the log
        // window to be the active one.
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.messages.answers.enqueue(MessageAnswer::Yes);
        clickEntryMenu(f, f.ui().mnuDelete);
        QTRY_COMPARE(w->statistics().dives, 2);
        clickEntryMenu(f, undoEntry(f));
        QCOMPARE(f.state.TotalDives(), 3);
        QTRY_COMPARE(w->statistics().dives, 3);
    }

    // A typed depth taken back with Ctrl+Z and made again with Ctrl+Shift+Z: the open statistics
    // show each at once, not when typing would have paused.
    void theOpenStatisticsFollowAnUndoneField()
    {
        LogWindowFixture f;
        f.useDives(numbered(3)); // depths 10, 20, 30
        f.show();
        QTest::keyClick(f.form.get(), Qt::Key_F5);
        auto *w = f.form->findChild<FrmStatistics *>();
        QVERIFY(w);
        // 10 + 20 + 30 = 60. With 95 typed over the 30 the sum is 10 + 20 + 95 = 125.
        QTRY_COMPARE(w->statistics().maxDepthSum, 60);
        f.form->activateWindow();
        QTRY_VERIFY(f.form->isActiveWindow());
        LogWindowFixture::clickAndType(f.ui().txtBData[MaxDepth], QStringLiteral("95"));
        // Leaving the box ends the typing. From here Ctrl+Z belongs to the log's history; in the
        // box it would be the box's own undo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The typed value reaches the statistics after a pause, so this comparison waits.
        QTRY_COMPARE(w->statistics().maxDepthSum, 125);

        // At the next turn of the event loop, not after the pause a typed edit waits for.
        const auto nextTurn = [] {
            // The second call takes up work that the first one may have set off. Nothing here
            // waits for time to pass, so an update that depends on the typing pause would arrive
            // too late for the plain comparisons below.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        };
        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(f.state.Dives[3].BData[MaxDepth], qint16(30));
        nextTurn();
        QCOMPARE(w->statistics().maxDepthSum, 60);
        press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        nextTurn();
        QCOMPARE(w->statistics().maxDepthSum, 125);
    }

    // A list editor's Delete renumbers the dives at once; the step reaches the menu when the
    // editor closes, and its undo gives every dive its entry back.
    void aListDeleteIsUndoneWithTheDivesThatNamedIt()
    {
        LogWindowFixture f;
        showThreeBuddies(f);
        const DiverLog before = f.state;
        ModalAnswerer answerer([&](QWidget *w) {
            // The editor opens at the shown dive's buddy, Cid at index 2, and one key press up
            // selects Bob at index 1.
            auto *names = w->findChild<QComboBox *>("cboData");
            QTest::keyClick(names, Qt::Key_Up); // from the dive's Cid to Bob
            QCOMPARE(names->currentText(), QStringLiteral("Bob"));
            QTest::mouseClick(w->findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        });
        // Queued before the click on cmdBuddy, because the editor, its delete and the question all
        // run inside that click.
        f.messages.answers.enqueue(MessageAnswer::Yes); // "1 dive names Bob. ..."
        QTest::mouseClick(f.ui().cmdBuddy, Qt::LeftButton);
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmData"});
        QCOMPARE(f.state.Buddies.size(), 2);
        // With Bob gone, Cid moves from index 2 to 1, and dive 3, which names him, must follow.
        // Left at 2 it would point past the end of the list.
        QCOMPARE(f.state.Dives[3].CData[BuddySlot], 1);
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Delete of Bob"));
        clickEntryMenu(f, undoEntry(f));
        // Compares the log part of the state as a whole, so dives, lists and indexes all have to
        // be back. The cast leaves out what AppState adds, which the undo is not meant to restore.
        QCOMPARE(static_cast<const DiverLog &>(f.state), before);
        QCOMPARE(f.ui().cboCData[BuddySlot]->currentText(), QStringLiteral("Cid"));
        QCOMPARE(f.ui().cboCData[BuddySlot]->count(), 3);
    }

    void aNoteTypedBeforeAnAddIsUndoneOnItsOwn_data()
    {
        QTest::addColumn<bool>("add"); // else a Delete
        QTest::newRow("a note, then Add") << true;
        QTest::newRow("a note, then Delete") << false;
    }

    // The diver types a note, then adds or deletes an entry: the first Undo takes back the Add
    // or Delete and leaves the note, the second takes the note.
    void aNoteTypedBeforeAnAddIsUndoneOnItsOwn()
    {
        QFETCH(bool, add);
        LogWindowFixture f;
        showThreeBuddies(f);
        const DiverLog before = f.state;
        ModalAnswerer answerer([&](QWidget *w) {
            auto *names = w->findChild<QComboBox *>("cboData");
            auto *notes = w->findChild<QPlainTextEdit *>("txtInfo");
            QCOMPARE(names->currentText(), QStringLiteral("Cid")); // the shown dive's buddy
            // A text edit takes mouse clicks through its viewport, so that is where the click has
            // to go to set the focus.
            QTest::mouseClick(notes->viewport(), Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), notes);
            QTest::keyClicks(QApplication::focusWidget(), "strong legs");
            // Going back to the name box ends the visit to the notes, which makes the note a step
            // of its own before the Add or Delete.
            QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
            QTRY_COMPARE(QApplication::focusWidget(), names);
            if (add) {
                // Uses the platform's own key for Select All, so that "Dan" replaces the name in
                // the box and is not appended to it.
                const QKeyCombination all = QKeySequence::keyBindings(QKeySequence::SelectAll).value(0)[0];
                QTest::keyClick(names, all.key(), all.keyboardModifiers());
                QTest::keyClicks(names, "Dan");
                QTest::mouseClick(w->findChild<QPushButton *>("cmdAdd"), Qt::LeftButton);
            } else {
                QTest::keyClick(names, Qt::Key_Up); // from Cid to Bob
                QCOMPARE(names->currentText(), QStringLiteral("Bob"));
                QTest::mouseClick(w->findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
            }
            QTest::mouseClick(w->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        });
        // Delete asks because dive 2 names Bob; Add asks nothing, and an answer queued for it
        // would be left over.
        if (!add)
            f.messages.answers.enqueue(MessageAnswer::Yes); // "1 dive names Bob. ..."
        QTest::mouseClick(f.ui().cmdBuddy, Qt::LeftButton);
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmData"});
        QCOMPARE(f.state.Buddies.size(), add ? 4 : 2);
        // Adding Dan leaves Cid at index 2, while deleting Bob moves him down to 1. The note has
        // to travel with him.
        const int cid = add ? 2 : 1;
        QCOMPARE(f.state.Buddies[cid].Notes, QStringLiteral("strong legs"));

        QCOMPARE(undoEntry(f)->text(),
                 add ? QStringLiteral("&Undo Add of Dan") : QStringLiteral("&Undo Delete of Bob"));
        clickEntryMenu(f, undoEntry(f));
        // Both cases meet here again: 4 - 1 and 2 + 1 are 3 buddies, with the note still in place
        // because it belongs to the older step.
        QCOMPARE(f.state.Buddies.size(), 3);
        QCOMPARE(f.state.Buddies[2].Notes, QStringLiteral("strong legs"));
        QCOMPARE(f.state.Dives, before.Dives);
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Notes of Dive Buddies"));
        clickEntryMenu(f, undoEntry(f));
        // After the second undo the whole log equals the copy taken before the editor was opened,
        // and the history is used up.
        QCOMPARE(static_cast<const DiverLog &>(f.state), before);
        QVERIFY(!undoEntry(f)->isEnabled());
    }

    void anUndoneConversionPutsTheUnitsSettingBack()
    {
        LogWindowFixture f;
        f.useDives(numbered(2));
        f.show();
        QCOMPARE(f.state.Units, UnitSystem::Imperial);
        f.messages.answers.enqueue(MessageAnswer::Convert);
        ModalAnswerer answerer([&](QWidget *w) {
            QTest::mouseClick(w->findChild<QRadioButton *>("optMetric"), Qt::LeftButton, {}, QPoint(6, 6));
            QTest::mouseClick(w->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        });
        f.form->Options();
        QCOMPARE(f.state.Units, UnitSystem::Metric);
        // The setting on disk is checked as well as the state, because the two have to agree: the
        // log file stores bare numbers, and the setting tells how to read them at the next start.
        QCOMPARE(UnitsOf(f.settings, f.state.Files.LogFile), UnitSystem::Metric);
        // 20 feet are 6.096 metres, kept as the whole number 6.
        QCOMPARE(f.state.Dives[2].BData[MaxDepth], 6); // 20 feet
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Units Conversion"));
        clickEntryMenu(f, undoEntry(f));
        QCOMPARE(f.state.Units, UnitSystem::Imperial);
        QCOMPARE(UnitsOf(f.settings, f.state.Files.LogFile), UnitSystem::Imperial);
        QCOMPARE(f.state.Dives[2].BData[MaxDepth], 20);
        // The captions have to change back together with the numbers, or 20 feet would stand
        // beside a metric label.
        QCOMPARE(f.ui().lblData[4]->text(), QStringLiteral("PSI In"));
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("20"));
    }

    // One step per profile window that changed something; its undo takes the drawing away again.
    void aProfileWindowIsOneStepWhenItChangedTheDrawing()
    {
        LogWindowFixture f;
        f.useDives({Dive(40, 60)});
        f.show();
        // Shared by both visits to the profile window: the first draws and then closes, the second
        // just closes.
        const auto closeOnly = [](QWidget *w) {
            QTest::mouseClick(w->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        };
        {
            // Each answerer lives in its own block, so the first one is gone before the second is
            // made, and each list of seen windows covers a single visit.
            ModalAnswerer answerer([&](QWidget *w) {
                auto *area = w->findChild<QWidget *>("picProfile");
                // A click in the middle of the drawing area adds a point to the profile, which is
                // the change that the step records.
                QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, area->height() / 2));
                closeOnly(w);
            });
            QTest::mouseClick(f.ui().cmdProfile, Qt::LeftButton);
            QCOMPARE(answerer.seen, QStringList{"pelorin::FrmProfile"});
        }
        // A positive index ties the dive to a stored profile; 0, as after the undo below, means
        // that it has none.
        QVERIFY(f.state.Dives[1].ProfileIndex > 0);
        QCOMPARE(f.ui().picProfile->lines().size(), 1);
        {
            ModalAnswerer answerer(closeOnly);
            QTest::mouseClick(f.ui().cmdProfile, Qt::LeftButton);
            QCOMPARE(answerer.seen, QStringList{"pelorin::FrmProfile"});
        }
        // Two visits but one step: a window closed without a change must not add an entry that
        // would undo nothing.
        QCOMPARE(f.form->history().stack().count(), 1);
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo Dive 1: Profile"));
        clickEntryMenu(f, undoEntry(f));
        QCOMPARE(f.state.Dives[1].ProfileIndex, 0);
        // The small drawing in the log window has to be emptied too, not just the index of the
        // dive.
        QVERIFY(f.ui().picProfile->lines().isEmpty());
    }

    void anotherDiversLogStartsWithoutHistory()
    {
        LogWindowFixture f;
        f.useDives(numbered(3));
        f.show();
        // Adds an entry, so there is a step that could wrongly survive the change of diver.
        QTest::keyClick(f.form.get(), Qt::Key_F2);
        QVERIFY(undoEntry(f)->isEnabled());
        f.form->ChangeDiver();
        // The recorded steps refer to dives of the log that was open before, and applying one to a
        // newly loaded log would alter the wrong data. The history is therefore emptied and the
        // entry goes back to its bare text.
        QVERIFY(!undoEntry(f)->isEnabled());
        QCOMPARE(undoEntry(f)->text(), QStringLiteral("&Undo"));
    }
};

// Supplies main with a QApplication, needed for the windows, focus and shortcuts used above; the
// moc output follows because the class is defined in this source file.
QTEST_MAIN(TestLogUndo)
#include "tst_logundo.moc"
