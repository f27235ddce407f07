/*
 * Drives the two list editors through their own buttons and then reads the log state to see what a
 * rename or delete did. Each test starts from a new ListLog() state, opens a window through
 * editor(), clicks, closes it and compares records. The Rename window is modal, so the click does
 * not return until that window is gone; WhenRenameIsUp must therefore be called before the click,
 * and its timer works the window from inside it. Refusals and questions go to scripted message
 * boxes, which record them in m_messages.
 */
#include "ui/lists/frmdata.h"
#include "ui/lists/frmlocation.h"

#include "core/document/logdocument.h"
#include "core/storage/logfiles.h"
#include "listfixture.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Runs `act` on the "Rename" window once it is up (polling, as the window is modal); the polling
// ends with `editor`.
void WhenRenameIsUp(QObject *editor, std::function<void(QDialog *)> act)
{
    // The editor owns the timer, so polling for a window that never opens ends when the editor is
    // destroyed.
    auto *timer = new QTimer(editor);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!w || w->windowTitle() != u"Rename")
            return;
        // Stopped before `act` runs: typing and clicking can process events, and another tick
        // would run `act` again on the same window. The timer is inside its own signal here, so it
        // is deleted later, not at once.
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

// Types `name` over the selected old name and presses Enter (OK is the default button).
void TypeAndEnter(QDialog *w, const QString &name)
{
    auto *box = w->findChild<QLineEdit *>("txtName");
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Rename in both list editors, with the dives and the sharing divers that name the entry.
class TestListRename : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Declared after m_messages and m_files, because members are built in that order and this one
    // is built from both.
    UiServices m_services{m_messages, m_files};

    std::unique_ptr<LogDocument> m_document; // the log of the editor opened last

    // Opens the editor for `slot`: FrmLocation for locations, FrmData for any other list. The
    // window works on *m_document, so it must be gone before the next call replaces that document.
    // `state` and `folder` belong to the caller and must outlive the window too.
    std::unique_ptr<QDialog> editor(AppState &state, int slot, const DataFolder *folder = nullptr)
    {
        state.ListKind = qint16(slot);
        m_document = std::make_unique<LogDocument>(state);
        std::unique_ptr<QDialog> w;
        if (slot == LocationSlot)
            w = std::make_unique<FrmLocation>(*m_document, m_services, nullptr, folder);
        else
            w = std::make_unique<FrmData>(*m_document, m_services, nullptr, folder);
        ShowActive(*w);
        return w;
    }

private slots:
    // Qt Test runs this before each test and each data row, so the message counts below start from
    // zero.
    void init()
    {
        m_messages.shown.clear();
        m_messages.answers.clear();
    }

    void renameKeepsTheDivesNoteAndPicture_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("buddies") << int(BuddySlot);
        QTest::newRow("locations") << int(LocationSlot);
    }

    // Dive 2 names Ann (buddy 1) and Reef (location 1).
    void renameKeepsTheDivesNoteAndPicture()
    {
        QFETCH(int, slot);
        AppState state = ListLog();
        // The new name must leave this path as it is, though the record is otherwise edited.
        state.Locations[1].PictureFile = QStringLiteral("/nowhere/reef.bmp");
        const AppState before = state;
        std::unique_ptr<QDialog> w = editor(state, slot);
        auto *rename = w->findChild<QPushButton *>("cmdRename");
        QVERIFY(rename);
        QCOMPARE(rename->text(), QStringLiteral("&Rename"));

        QString selectedOnOpening;
        QString label;
        // The window's texts are only copied out here and compared after the click: a failing
        // QCOMPARE inside the lambda would return from the lambda, not from the test.
        WhenRenameIsUp(w.get(), [&](QDialog *d) {
            selectedOnOpening = d->findChild<QLineEdit *>("txtName")->selectedText();
            label = d->findChild<QLabel *>()->text();
            TypeAndEnter(d, QStringLiteral("Shark Reef"));
        });
        QTest::mouseClick(rename, Qt::LeftButton);
        const QString old = slot == LocationSlot ? QStringLiteral("Reef") : QStringLiteral("Ann");
        QCOMPARE(selectedOnOpening, old);
        QCOMPARE(label, QStringLiteral("New name:"));
        auto *names = w->findChild<QComboBox *>("cboData");
        QCOMPARE(names->itemText(1), QStringLiteral("Shark Reef"));
        QCOMPARE(names->currentText(), QStringLiteral("Shark Reef"));
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(w->isVisible());

        w->close();
        // Dives refer to list entries by index, so a rename must leave these numbers alone; dive 2
        // still holds 1 and so now reads "Shark Reef".
        for (int i = 1; i < state.Dives.size(); ++i)
            QCOMPARE(state.Dives[i].CData, before.Dives[i].CData);
        if (slot == LocationSlot) {
            QCOMPARE(state.Locations[1], (LocationRecord{"Shark Reef", "coral", "/nowhere/reef.bmp"}));
        } else {
            QCOMPARE(state.Buddies[1], (ListRecord{"Shark Reef", "likes wrecks"}));
        }
    }

    // Enter on a name that another entry has must give one message and keep the window open.
    // `stayedOpen` is taken before Escape, and Escape is needed because the click on Rename
    // returns only once the window has closed.
    void aNameInTheListIsRefused()
    {
        AppState state = ListLog();
        std::unique_ptr<QDialog> w = editor(state, BuddySlot);
        bool stayedOpen = false;
        WhenRenameIsUp(w.get(), [&](QDialog *d) {
            TypeAndEnter(d, QStringLiteral("Bob"));
            stayedOpen = d->isVisible();
            QTest::keyClick(d->findChild<QLineEdit *>("txtName"), Qt::Key_Escape); // closes only this window
        });
        QTest::mouseClick(w->findChild<QPushButton *>("cmdRename"), Qt::LeftButton);
        QVERIFY(stayedOpen);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("Bob is already in this list."));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Rename"));
        QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
        QVERIFY(w->isVisible());
        w->close();
        QCOMPARE(state.Buddies, ListLog().Buddies);
    }

    // The duplicate check compares case: "bob" is accepted for entry 1 although the list already
    // holds "Bob".
    void otherCaseIsANewName()
    {
        AppState state = ListLog();
        std::unique_ptr<QDialog> w = editor(state, BuddySlot);
        WhenRenameIsUp(w.get(), [](QDialog *d) { TypeAndEnter(d, QStringLiteral("bob")); });
        QTest::mouseClick(w->findChild<QPushButton *>("cmdRename"), Qt::LeftButton);
        QVERIFY(m_messages.shown.isEmpty());
        w->close();
        QCOMPARE(state.Buddies[1].Name, QStringLiteral("bob"));
    }

    void withNothingChosenRenameDoesNothing()
    {
        AppState state = ListLog();
        std::unique_ptr<QDialog> w = editor(state, TypeSlot);
        TypeName(w->findChild<QComboBox *>("cboData"), QStringLiteral("Drift")); // typed, not chosen
        bool opened = false;
        // Rejecting lets the test fail at the check below instead of hanging, should the window
        // open after all.
        WhenRenameIsUp(w.get(), [&](QDialog *d) {
            opened = true;
            d->reject();
        });
        QTest::mouseClick(w->findChild<QPushButton *>("cmdRename"), Qt::LeftButton);
        // At 5 ms a tick this leaves time for about six polls, so a window that opens a little
        // late is noticed too.
        QTest::qWait(30);
        QVERIFY(!opened);
        w->close();
        QCOMPARE(state.DiveTypes, ListLog().DiveTypes);
    }

    // Cid shares the buddy list: after the save his log names the new name at the same place.
    void aSharingDiverSeesTheNewName()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        AppState state = ListLog();
        state.Files = {"log1.pel", "loc1.pel", "type1.pel", "bud1.pel", "gear1.pel", "prof1.pel"};
        // Only the fourth name, bud1.pel, is the same as in the first diver's set.
        const DiverFiles cid{"log3.pel", "loc3.pel", "type3.pel", "bud1.pel", "gear3.pel", "prof3.pel"};
        state.Divers = {{"Ann", state.Files}, {"Cid", cid}};
        {
            // The scope destroys the editor before the state is saved and read back.
            std::unique_ptr<QDialog> w = editor(state, BuddySlot, &folder);
            WhenRenameIsUp(w.get(), [](QDialog *d) { TypeAndEnter(d, QStringLiteral("Anne")); });
            QTest::mouseClick(w->findChild<QPushButton *>("cmdRename"), Qt::LeftButton);
            w->close();
        }
        QCOMPARE(state.Buddies[1].Name, QStringLiteral("Anne"));
        // SaveLog's result must test false for the save to count as done.
        QVERIFY(!SaveLog(folder, state.Files, state));
        AppState cids;
        LoadLog(folder, cid, cids);
        // Three entries, as before: the name was replaced in place, not added.
        QCOMPARE(cids.Buddies.size(), 3);
        QCOMPARE(cids.Buddies[1].Name, QStringLiteral("Anne"));
    }

    // No answer is queued, so the scripted box gives its own default, which must leave the entry
    // in place.
    void deleteAnsweredNoChangesNothing()
    {
        AppState state = ListLog();
        std::unique_ptr<QDialog> w = editor(state, LocationSlot); // dive 2's Reef, also dive 4's
        QTest::mouseClick(w->findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].style, MessageStyle::YesNoStop);
        QCOMPARE(w->findChild<QComboBox *>("cboData")->count(), 3);
        w->close();
        QCOMPARE(state.Locations, ListLog().Locations);
        QCOMPARE(state.Dives[4].CData[LocationSlot], qint16(1));
    }

    void deletingAnEntryNoDiveNamesAsksNothing()
    {
        AppState state = ListLog();
        // Added before the editor opens, so that its box lists it: three locations become four,
        // Lake gets index 3, and the delete brings the count back to 3.
        state.Locations.append({"Lake", "", ""});
        std::unique_ptr<QDialog> w = editor(state, LocationSlot);
        Choose(w->findChild<QComboBox *>("cboData"), 3);
        QTest::mouseClick(w->findChild<QPushButton *>("cmdDelete"), Qt::LeftButton);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(w->findChild<QComboBox *>("cboData")->count(), 3);
    }
};

// The .moc include has to follow the class, since its Q_OBJECT sits in a .cpp file.
QTEST_MAIN(TestListRename)
#include "tst_listrename.moc"
