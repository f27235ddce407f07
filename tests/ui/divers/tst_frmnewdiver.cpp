/*
 * Drives the new-diver dialog with key presses and clicks, then checks the window, the diver list
 * in the shared AppState and the recorded message boxes. init rebuilds the state with Ann and Bob
 * before each test, and each test then builds its own dialog on it. Okay either appends a third
 * diver and closes the window, or refuses the name and leaves both window and list as they were.
 * Leaving by another way than Okay or Enter must change nothing. The current diver stays Ann
 * throughout, even after a diver is added.
 */
#include "ui/divers/frmnewdiver.h"

#include "core/divers/diversfixture.h"
#include "core/logbook/appstate.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "windowchecks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace pelorin;
using namespace pelorin::test;

class TstFrmNewDiver : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Must stay declared after the two scripted objects: members are initialised in declaration
    // order, and this one is built from both.
    UiServices m_services{m_messages, m_files};
    AppState m_state;

    static void show(QDialog &w) { ShowActive(w); }

private slots:
    // Qt Test calls this before every test function and again for every data row, so a diver added
    // by one row is gone in the next.
    void init()
    {
        // The recorder lives as long as the test object; a message left from an earlier row would
        // upset the size checks.
        m_messages.shown.clear();
        m_state = AppState();
        m_state.Divers = numberedDivers(2); // Ann and Bob
        m_state.DiverName = "Ann";
        m_state.Files = m_state.Divers[0].Files;
    }

    void windowContents()
    {
        FrmNewDiver w(m_state, m_services);
        show(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("New Diver"));
        QCOMPARE(w.objectName(), QStringLiteral("frmNewDiver"));
        QVERIFY(w.isModal());
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);

        // Labels left of their boxes, top to bottom; every list offers "New", then the divers.
        const QStringList boxes{"txtName", "cboLoc", "cboType", "cboBud", "cboGear"};
        const QStringList labels{"Name:", "Location File:", "Type File:", "Buddy File:", "Gear File:"};
        // Holds the bottom edge of the previous box. It starts at -1 so that a first box at 0
        // would still pass, and after the loop it is the bottom of the gear box, which the buttons
        // must lie below.
        int top = -1;
        for (int i = 0; i < boxes.size(); ++i) {
            auto *box = w.findChild<QWidget *>(boxes[i]);
            QVERIFY2(box, qPrintable(boxes[i]));
            QLabel *label = nullptr;
            // The label is looked up through its buddy link, so a label with the right text that
            // isn't tied to its box fails here.
            for (QLabel *l : w.findChildren<QLabel *>()) {
                if (l->buddy() == box)
                    label = l;
            }
            QVERIFY(label);
            QCOMPARE(label->text(), labels[i]);
            // geometry() is relative to the parent widget, so these comparisons count on labels,
            // boxes and buttons sharing one parent.
            QVERIFY(label->geometry().right() < box->geometry().left());
            QVERIFY(box->geometry().top() > top);
            top = box->geometry().bottom();
            QVERIFY(!box->accessibleName().isEmpty());
            if (auto *combo = qobject_cast<QComboBox *>(box)) {
                QVERIFY(!combo->isEditable());
                // "New" plus the two divers from init; a different number of divers there changes
                // this count.
                QCOMPARE(combo->count(), 3);
                QCOMPARE(combo->itemText(0), QStringLiteral("New"));
                QCOMPARE(combo->itemText(1), QStringLiteral("Ann"));
                QCOMPARE(combo->itemText(2), QStringLiteral("Bob"));
                QCOMPARE(combo->currentIndex(), 0);
            }
        }

        auto *okay = w.findChild<QPushButton *>("comOkay");
        auto *cancel = w.findChild<QPushButton *>("comCxl");
        QCOMPARE(okay->text(), QStringLiteral("Okay"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QVERIFY(okay->isDefault());
        // Side by side at the bottom right.
        QCOMPARE(okay->geometry().top(), cancel->geometry().top());
        QVERIFY(okay->geometry().right() < cancel->geometry().left());
        QVERIFY(okay->geometry().top() > top);
        QVERIFY(cancel->geometry().right() >= w.findChild<QWidget *>("cboGear")->geometry().right() - 1);

        // focusWidget() is null while no window of the application is active, so the window has to
        // be shown first.
        QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>("txtName"));
        QCOMPARE(TabOrder(w.findChild<QWidget *>("txtName"), 7),
                 (QStringList{"txtName", "cboLoc", "cboType", "cboBud", "cboGear", "comOkay", "comCxl"}));
        QVERIFY(IsCentred(w));
    }

    void okay_data()
    {
        QTest::addColumn<QString>("name");
        // Position 0 is "New", 1 is Ann and 2 is Bob.
        QTest::addColumn<QList<int>>("lists");  // positions chosen in cboLoc, cboType, cboBud, cboGear
        QTest::addColumn<QStringList>("files"); // the new diver's six files; empty: refused
        QTest::addColumn<QString>("message");

        const QStringList third{"log3.pel", "loc3.pel", "type3.pel", "bud3.pel", "gear3.pel", "prof3.pel"};
        // With two divers present the new one is the third, so files made for "New" carry the
        // number 3.
        QTest::newRow("new everywhere") << "Cid" << QList<int>{0, 0, 0, 0} << third << "";
        // Position 2 takes over Bob's four list files, hence loc2 to gear2. The log and the
        // profile have no list in the window and stay new, as log3 and prof3.
        QTest::newRow("Bob's lists") << "Cid" << QList<int>{2, 2, 2, 2}
                                     << QStringList{"log3.pel", "loc2.pel",  "type2.pel",
                                                    "bud2.pel", "gear2.pel", "prof3.pel"}
                                     << "";
        QTest::newRow("new locations, Ann's gear")
            << "Cid" << QList<int>{0, 0, 0, 1}
            << QStringList{"log3.pel", "loc3.pel", "type3.pel", "bud3.pel", "gear1.pel", "prof3.pel"} << "";
        // Names are compared with regard to case: "bob" is accepted beside Bob, while "Bob" is
        // refused two rows further down.
        QTest::newRow("other letter case") << "bob" << QList<int>{0, 0, 0, 0} << third << "";
        QTest::newRow("name as typed") << " Cid  " << QList<int>{0, 0, 0, 0} << third << "";
        QTest::newRow("name used") << "Bob" << QList<int>{0, 0, 0, 0} << QStringList{}
                                   << "This name has already been used.  Enter a new name or change this one.";
        // Refused without a message: the window just stays open. The lists stand at Ann, so a
        // choice made there doesn't make up for the missing name.
        QTest::newRow("empty name") << "" << QList<int>{1, 1, 1, 1} << QStringList{} << "";
    }

    void okay()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, lists);
        QFETCH(QStringList, files);
        QFETCH(QString, message);

        // A copy taken before the dialog runs; QList shares data only until one side changes, so a
        // later append doesn't reach it.
        const QList<DiverRecord> before = m_state.Divers;
        FrmNewDiver w(m_state, m_services);
        show(w);
        auto *txtName = w.findChild<QLineEdit *>("txtName");
        QTest::keyClicks(txtName, name);
        const char *const combos[] = {"cboLoc", "cboType", "cboBud", "cboGear"};
        for (int i = 0; i < 4; ++i) {
            auto *combo = w.findChild<QComboBox *>(combos[i]);
            combo->setFocus();
            // Each Down moves one row from "New", so two presses end on Bob. The index is checked
            // right after, so a lost key press fails here and not in the file names.
            for (int k = 0; k < lists[i]; ++k)
                QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), lists[i]);
        }
        QTest::mouseClick(w.findChild<QPushButton *>("comOkay"), Qt::LeftButton);

        // An empty file list marks a row whose name is refused.
        if (files.isEmpty()) {
            QVERIFY(w.isVisible());
            QCOMPARE(txtName->text(), name);
            QCOMPARE(m_state.Divers, before);
            // The count is compared before shown[0] is read, and a failed comparison leaves the
            // function, so the index is never out of range.
            QCOMPARE(m_messages.shown.size(), message.isEmpty() ? 0 : 1);
            if (!message.isEmpty()) {
                QCOMPARE(m_messages.shown[0].text, message);
                QCOMPARE(m_messages.shown[0].title, QStringLiteral("Sorry!"));
                QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
            }
            return;
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(m_state.DiverCount(), 3);
        // The two existing divers must be unchanged and in their old order, with the new one
        // appended at index 2.
        QCOMPARE(m_state.Divers.mid(0, 2), before);
        QCOMPARE(m_state.Divers[2].DiverName, name);
        QCOMPARE(allFileNames(m_state.Divers[2]), files);
        QCOMPARE(m_state.DiverName, QStringLiteral("Ann"));
    }

    // Unlike the empty name, a name that can't be stored is refused with a message, and the list
    // stays at two.
    void unstorableNameRefused()
    {
        FrmNewDiver w(m_state, m_services);
        show(w);
        w.findChild<QLineEdit *>("txtName")->setText(QStringLiteral("Łucja"));
        // Return in the line edit presses the dialog's default button, which is Okay.
        QTest::keyClick(w.findChild<QLineEdit *>("txtName"), Qt::Key_Return);
        QVERIFY(w.isVisible());
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Sorry!"));
        QCOMPARE(m_state.DiverCount(), 2);
    }

    void waysOut_data()
    {
        // The column has to exist before the helper adds its rows.
        QTest::addColumn<QString>("way");
        AddWayOutRows("Cancel");
    }

    void waysOut()
    {
        QFETCH(QString, way);
        const AppState before = m_state;
        FrmNewDiver w(m_state, m_services);
        show(w);
        // A valid name is needed for the Enter way: an empty one would be refused and the window
        // would stay open.
        QTest::keyClicks(w.findChild<QLineEdit *>("txtName"), "Cid");
        // Index 1 is Ann, which is why the Enter way expects bud1.pel.
        w.findChild<QComboBox *>("cboBud")->setCurrentIndex(1);
        Leave(w, way, w.findChild<QPushButton *>("comCxl"), w.findChild<QLineEdit *>("txtName"));
        QVERIFY(!w.isVisible());
        if (way == "enter") { // Enter is Okay
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(m_state.DiverCount(), 3);
            QCOMPARE(m_state.Divers[2].Files.BuddyFile, QStringLiteral("bud1.pel"));
            return;
        }
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(m_state.Divers, before.Divers);
        QCOMPARE(m_state.DiverName, before.DiverName);
        QVERIFY(m_messages.shown.isEmpty());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below it for the test
// to link.
QTEST_MAIN(TstFrmNewDiver)
#include "tst_frmnewdiver.moc"
