/*
 * Works the dialog that lists the divers by mouse and key, over a divers file in a fixture folder.
 * Each test sets the start-up state and usually a divers file, builds a FrmMulti on them, acts on
 * it, and then compares the diver now in m_state, the bytes of the divers file and the settings
 * writes the fixture recorded. State and file must be in place before the dialog is constructed,
 * because the constructor already fills the list and reports damage. Answers to message boxes have
 * to be queued before the click that raises the box.
 */
#include "ui/divers/frmmulti.h"

#include "core/divers/diversfixture.h"
#include "core/logbook/appstate.h"
#include "core/storage/diversfile.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "windowchecks.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// The divers file as bytes, spelt out without the writer under test.
QByteArray diversBytes(const QList<DiverRecord> &divers)
{
    // The layout is a two-byte count, low byte first, then for each diver the name and the file
    // names, each led by its own two-byte length. One diver "Ann" therefore starts 01 00 03 00 and
    // the three letters.
    QByteArray bytes = le16(int(divers.size()));
    for (const DiverRecord &diver : divers) {
        bytes += str(diver.DiverName.toLatin1());
        for (const QString &name : allFileNames(diver))
            bytes += str(name.toLatin1());
    }
    return bytes;
}

} // namespace

class TstFrmMulti : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Built from the two members above, which must stay declared before it, since members are
    // initialised in order of declaration.
    UiServices m_services{m_messages, m_files};
    // Held by pointer so that init() can give each test a new folder and new settings.
    std::unique_ptr<DiversFixture> m_fx;
    AppState m_state;

    QString diversPath() const { return m_fx->folder.filePath(DiversFileName); }

    // The state as start-up leaves it before the window opens: the default diver's names.
    void startAs(const DiverRecord &current, int defaultDiver)
    {
        m_state.DiverName = current.DiverName;
        m_state.Files = current.Files;
        // Counts from 1, while list rows count from 0: default diver 3 stands in row 2. It is
        // given apart from the record because the current diver need not be the default one.
        m_state.DefaultDiver = qint16(defaultDiver);
    }
    // Three divers in the divers file; the default diver is the current one.
    void threeDivers(int defaultDiver = 3)
    {
        QVERIFY(writeFile(diversPath(), diversBytes(numberedDivers(3))));
        // Turns the number into an index: the preset 3 picks element 2, Cid.
        startAs(numberedDivers(3)[defaultDiver - 1], defaultDiver);
    }
    static QStringList texts(QListWidget *list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text());
        return all;
    }
    static void show(QDialog &w) { ShowActive(w); }
    // Finds the button by object name and returns only when its handler has finished. A dialog
    // that the handler runs must therefore be answered from a timer set beforehand.
    static void click(QDialog &w, const char *name)
    {
        QTest::mouseClick(w.findChild<QPushButton *>(name), Qt::LeftButton);
    }
    static QListWidget *list(QDialog &w) { return w.findChild<QListWidget *>("lstDivers"); }

private slots:
    void init()
    {
        // The scripted boxes outlive a single test, unlike the fixture and the state replaced
        // below, so leftover messages and answers are cleared by hand.
        m_messages.shown.clear();
        m_messages.answers.clear();
        m_fx = std::make_unique<DiversFixture>();
        m_state = AppState();
    }

    void windowContents()
    {
        startAs(numberedDiver("Ann", 1), 1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Select Diver"));
        QCOMPARE(w.objectName(), QStringLiteral("frmMulti"));
        QVERIFY(w.isModal());
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        // The hint combines the minimise and maximise flags, so the test passes only when neither
        // is set.
        QVERIFY(!(w.windowFlags() & Qt::WindowMinMaxButtonsHint));

        // The list fills the window; the buttons stand in a row under it, left to right.
        const QStringList names{"cmdDefault", "cmdNew", "cmdDel", "cmdOkay"};
        const QStringList captions{"Set Default", "New Diver", "Delete", "Okay"};
        // Starts at -1 so that a first button at x 0 passes. After that each button must begin
        // beyond the right edge of the one before: if that edge is 89, the next starts at 90 or
        // later.
        int left = -1;
        for (int i = 0; i < names.size(); ++i) {
            auto *button = w.findChild<QPushButton *>(names[i]);
            QVERIFY2(button, qPrintable(names[i]));
            QCOMPARE(button->text(), captions[i]);
            QCOMPARE(button->accessibleName(), captions[i]);
            QVERIFY(button->geometry().left() > left);
            QVERIFY(button->geometry().top() > list(w)->geometry().bottom());
            left = button->geometry().right();
        }
        QVERIFY(w.findChild<QPushButton *>("cmdOkay")->isDefault());
        QCOMPARE(w.findChildren<QPushButton *>().size(), 4); // no Cancel
        QVERIFY(!list(w)->accessibleName().isEmpty());

        // Tab order: the list, Set Default, New Diver, Okay, Delete; the list has the focus.
        QCOMPARE(QApplication::focusWidget(), list(w));
        // Tab order differs from the order on screen: Delete stands before Okay in the row, but
        // Tab reaches Okay first.
        QCOMPARE(TabOrder(list(w), 5), (QStringList{"lstDivers", "cmdDefault", "cmdNew", "cmdOkay", "cmdDel"}));
        QVERIFY(IsCentred(w));
    }

    // With no divers file in the folder, the single entry comes from the state, and Okay creates
    // the file from it.
    void firstOpeningHoldsTheCurrentDiver()
    {
        const DiverRecord ann = numberedDiver("Ann", 1);
        startAs(ann, 1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        QCOMPARE(texts(list(w)), QStringList{"Ann - Default"});
        QCOMPARE(list(w)->currentRow(), 0);
        QVERIFY(list(w)->item(0)->isSelected());

        click(w, "cmdOkay");
        QVERIFY(!w.isVisible());
        QCOMPARE(readFile(diversPath()), diversBytes({ann}));
        // Literal bytes check the start of the file independently of diversBytes. The length 7
        // (two for the count, two for the name's length, three letters) is given because the
        // literal holds zero bytes. The literal is split before "Ann" because A is a hex digit and
        // would be read as part of the \x00 escape.
        QVERIFY(readFile(diversPath())
                    .startsWith(QByteArray("\x01\x00\x03\x00"
                                           "Ann",
                                           7)));
        QCOMPARE(m_state.DiverName, QStringLiteral("Ann"));
        QCOMPARE(m_state.Files, ann.Files);
        QVERIFY(m_fx->writes.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
    }

    void waysOut_data()
    {
        QTest::addColumn<QString>("way");
        // No Cancel: Esc and the window manager's close take the selected diver like Okay.
        AddWayOutRows("Okay");
        // This row has its own branch in waysOut; the rows added above are carried out by Leave.
        QTest::newRow("double-click") << "double-click";
    }

    // Ann is the default and current diver, and Bob gets selected, so each way out has to show
    // that it takes the selection and not the default.
    void waysOut()
    {
        QFETCH(QString, way);
        threeDivers(1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        QListWidget *l = list(w);
        // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and
        // not to the list itself.
        const QRect bob = l->visualItemRect(l->item(1));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, bob.center());
        QCOMPARE(l->currentRow(), 1);

        if (way == "double-click")
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, bob.center());
        else
            Leave(w, way, w.findChild<QPushButton *>("cmdOkay"), l);

        QVERIFY(!w.isVisible());
        QCOMPARE(m_state.DiverName, QStringLiteral("Bob"));
        QCOMPARE(m_state.Files, numberedDiver("Bob", 2).Files);
        // The file is compared again because leaving the window must keep all three records, in
        // their old order, whichever diver was chosen.
        QCOMPARE(readFile(diversPath()), diversBytes(numberedDivers(3)));
        // Choosing a diver is not making him the default.
        QVERIFY(m_fx->writes.isEmpty());
        QVERIFY(m_fx->settings.allKeys().isEmpty());
        QCOMPARE(int(m_state.DefaultDiver), 1);
    }

    void okayWithoutSelectionTakesTheDefault()
    {
        threeDivers(2);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        QListWidget *l = list(w);
        // The default diver's row is selected on opening, so a Ctrl+click on it switches the
        // selection off. The check that follows asks for selected items because a list can keep a
        // current row with nothing selected.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->item(1)).center());
        QVERIFY(l->selectedItems().isEmpty());
        click(w, "cmdDefault"); // nothing selected: nothing changes
        click(w, "cmdDel");
        QVERIFY(m_fx->writes.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(texts(l), (QStringList{"Ann", "Bob - Default", "Cid"}));
        click(w, "cmdOkay");
        QCOMPARE(m_state.DiverName, QStringLiteral("Bob"));
    }

    void longerFileReadsItsCount()
    {
        // The count is changed from 2 to 1 while both records stay, so Bob's record and "junk" lie
        // beyond what the count covers. They are passed over without a message, and Okay writes
        // the file back with Ann alone.
        QVERIFY(writeFile(diversPath(), diversBytes(numberedDivers(2)).replace(0, 2, le16(1)) + "junk"));
        startAs(numberedDiver("Ann", 1), 1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        QCOMPARE(texts(list(w)), QStringList{"Ann - Default"});
        QVERIFY(m_messages.shown.isEmpty());
        click(w, "cmdOkay");
        QCOMPARE(readFile(diversPath()), diversBytes(numberedDivers(1)));
    }

    void defaultOutsideTheList()
    {
        threeDivers(1);
        m_state.DefaultDiver = 7; // a "DefNumber" that outlived its divers file
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        QCOMPARE(texts(list(w)), (QStringList{"Ann - Default", "Bob", "Cid"}));
        QCOMPARE(list(w)->currentRow(), 0);
        // A default number beyond the three divers falls back to 1, and the constructor already
        // corrects it in the state, before any click.
        QCOMPARE(int(m_state.DefaultDiver), 1);
    }

    void setDefault()
    {
        threeDivers(1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        list(w)->setCurrentRow(2);
        click(w, "cmdDefault");
        QCOMPARE(texts(list(w)), (QStringList{"Ann", "Bob", "Cid - Default"}));
        QCOMPARE(list(w)->currentRow(), 2);
        QVERIFY(list(w)->item(2)->isSelected());
        // The comparison covers the order of the writes as well as their values. DefNumber is the
        // row plus one: row 2 gives 3.
        QCOMPARE(m_fx->writes, (QStringList{"Multi/DefLog=log3.pel", "Multi/DefLoc=loc3.pel", "Multi/DefType=type3.pel",
                                            "Multi/DefBud=bud3.pel", "Multi/DefGear=gear3.pel", "Multi/DefName=Cid",
                                            "Multi/DefNumber=3", "Multi/DefProf=prof3.pel"}));
        // The settings are written at once, the divers file only on the way out.
        QCOMPARE(readFile(diversPath()), diversBytes(numberedDivers(3)));
        // Set Default leaves the current diver alone; only leaving the window changes who is
        // current.
        QCOMPARE(m_state.DiverName, QStringLiteral("Ann"));

        // Okay takes the selected entry, which is the new default.
        click(w, "cmdOkay");
        QCOMPARE(m_state.DiverName, QStringLiteral("Cid"));
    }

    void deleteBeforeTheDefault()
    {
        threeDivers(3);
        // Bob's files are not created, so the folder holds just Ann's, Cid's and the divers file.
        // What remains after the delete then shows that Ann's files went and Cid's were spared.
        m_fx->createFiles(allFileNames(numberedDiver("Ann", 1)) + allFileNames(numberedDiver("Cid", 3)));
        m_messages.answers.enqueue(MessageAnswer::Yes);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        list(w)->setCurrentRow(0);
        click(w, "cmdDel");

        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, QStringLiteral("This will permanently delete this divers records.  "
                                                          "Are you sure you want to continue?"));
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("WARNING!"));
        QCOMPARE(m_messages.shown[0].style, MessageStyle::YesNoStop);
        QCOMPARE(texts(list(w)), (QStringList{"Bob", "Cid - Default"}));
        QCOMPARE(list(w)->currentRow(), 1);
        // Cid moves from third to second place when Ann goes, so the stored default number drops
        // from 3 to 2. His name and file names are unchanged and are not written again.
        QCOMPARE(m_fx->writes, QStringList{"Multi/DefNumber=2"});
        QCOMPARE(m_fx->filesOnDisk(), (QStringList{"bud3.pel", "divers.pel", "gear3.pel", "loc3.pel", "log3.pel",
                                                   "prof3.pel", "type3.pel"}));
        click(w, "cmdOkay");
        // mid(1) drops the first record, Ann, and leaves Bob and Cid.
        QCOMPARE(readFile(diversPath()), diversBytes(numberedDivers(3).mid(1)));
        QCOMPARE(m_state.DiverName, QStringLiteral("Cid"));
    }

    void deleteRefusedOrDeclined_data()
    {
        QTest::addColumn<int>("row");
        // Counts from 1, like the default number, whereas "row" counts from 0.
        QTest::addColumn<int>("currentDiver"); // 0: the default diver is current
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("style");

        QTest::newRow("the default diver") << 1 << 0 << "You can not delete the Default Diver."
                                           << "Error" << int(MessageStyle::Exclamation);
        // Row 2 is Cid, made current here while Bob stays the default, so the refusal can come
        // only from his log being open.
        QTest::newRow("the diver whose log is open") << 2 << 3 << "You can not delete the diver whose log is open."
                                                     << "Error" << int(MessageStyle::Exclamation);
        // Row 0 is Ann, neither the default nor the current diver, so the delete gets as far as
        // the question.
        QTest::newRow("answered No") << 0 << 0
                                     << "This will permanently delete this divers records.  Are you sure you want "
                                        "to continue?"
                                     << "WARNING!" << int(MessageStyle::YesNoStop);
    }

    void deleteRefusedOrDeclined()
    {
        QFETCH(int, row);
        QFETCH(int, currentDiver);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, style);

        threeDivers(2);
        // threeDivers has made Bob both current and default. This replaces only the current diver
        // and passes 2 again to keep the default.
        if (currentDiver)
            startAs(numberedDivers(3)[currentDiver - 1], 2);
        for (const DiverRecord &diver : numberedDivers(3))
            m_fx->createFiles(allFileNames(diver));
        // Taken after the divers file and every diver's files exist, so one comparison at the end
        // shows that nothing was deleted or added.
        const QStringList before = m_fx->filesOnDisk();
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        list(w)->setCurrentRow(row);
        click(w, "cmdDel");

        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].text, text);
        QCOMPARE(m_messages.shown[0].title, title);
        QCOMPARE(int(m_messages.shown[0].style), style);
        QCOMPARE(texts(list(w)), (QStringList{"Ann", "Bob - Default", "Cid"}));
        QCOMPARE(m_fx->filesOnDisk(), before);
        QVERIFY(m_fx->writes.isEmpty());
    }

    void newDiverIsStoredButNotChosen()
    {
        startAs(numberedDiver("Ann", 1), 1);
        QVERIFY(writeFile(diversPath(), diversBytes(numberedDivers(2))));
        // Numbers 1 and 2 belong to Ann and Bob, and this single file rules out 3 for the whole
        // set, so the new diver's own files are all numbered 4.
        m_fx->createFiles({"log3.pel"}); // left over from an earlier diver: the new one keeps clear of it
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        // A failed check inside the lambda leaves only the lambda. This flag, set on its last
        // line, lets the test itself notice that.
        bool answered = false;
        // Set before the click because New Diver runs a modal dialog that holds click() until it
        // closes. The timer fires in that dialog's event loop and fills it in from there.
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal && modal->objectName() == "frmNewDiver");
            QTest::keyClicks(modal->findChild<QLineEdit *>("txtName"), "Cid");
            modal->findChild<QComboBox *>("cboGear")->setCurrentIndex(2); // Bob's gear
            QTest::mouseClick(modal->findChild<QPushButton *>("comOkay"), Qt::LeftButton);
            answered = true;
        });
        click(w, "cmdNew");
        QVERIFY(answered);
        QCOMPARE(texts(list(w)), (QStringList{"Ann - Default", "Bob", "Cid"}));
        // The new diver joins the end of the list, but the selection stays on Ann, so Okay below
        // keeps her as the current diver.
        QCOMPARE(list(w)->currentRow(), 0);

        click(w, "cmdOkay");
        // Five files carry the new number 4; the gear file is gear2.pel because Bob's gear was
        // picked in the dialog.
        const DiverRecord cid{"Cid", {"log4.pel", "loc4.pel", "type4.pel", "bud4.pel", "gear2.pel", "prof4.pel"}};
        QCOMPARE(readFile(diversPath()), diversBytes(numberedDivers(2) << cid));
        QCOMPARE(m_state.DiverName, QStringLiteral("Ann"));
        QVERIFY(m_fx->writes.isEmpty());
    }

    void damagedFileIsReportedAndKept()
    {
        QList<DiverRecord> divers = numberedDivers(3);
        // A name that leads out of the divers folder makes this one record unacceptable; the
        // records around it are still read.
        divers[1].Files.GearFile = "../gear2.pel";
        const QByteArray old = diversBytes(divers);
        QVERIFY(writeFile(diversPath(), old));
        startAs(divers[0], 1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
        // The message has to give both the bad file name and the diver it belongs to.
        QVERIFY(m_messages.shown[0].text.contains("../gear2.pel"));
        QVERIFY(m_messages.shown[0].text.contains("Bob"));
        QCOMPARE(texts(list(w)), (QStringList{"Ann - Default", "Cid"}));

        click(w, "cmdOkay");
        // Still one message: Okay saves without a second report. The old bytes go to the .bak
        // file, because the new file no longer holds Bob.
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(readFile(diversPath() + ".bak"), old);
        QCOMPARE(readFile(diversPath()), diversBytes({divers[0], divers[2]}));
    }

    void damagedCountIsToldAndKept_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("olderCopy"); // a divers.pel.bak from before is there
        // -2 is stored as the bytes FE FF. With such a count only the current diver is listed,
        // though three records follow.
        QTest::newRow("count FE FF") << le16(-2) << QStringList{"Ann - Default"} << false;
        // The count promises five records and three are there; those three are still listed.
        QTest::newRow("count past the records") << le16(5) << QStringList{"Ann - Default", "Bob", "Cid"} << false;
        QTest::newRow("an older copy stays") << le16(-2) << QStringList{"Ann - Default"} << true;
    }

    // A damaged divers file is never replaced silently, nor without a whole copy.
    void damagedCountIsToldAndKept()
    {
        QFETCH(QByteArray, count);
        QFETCH(QStringList, listed);
        QFETCH(bool, olderCopy);
        // Only the two count bytes are replaced, so the records behind them stay whole and the
        // copy can be compared byte for byte.
        const QByteArray old = diversBytes(numberedDivers(3)).replace(0, 2, count);
        QVERIFY(writeFile(diversPath(), old));
        if (olderCopy)
            QVERIFY(writeFile(diversPath() + ".bak", "older"));
        startAs(numberedDiver("Ann", 1), 1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(m_messages.shown[0].text.contains("divers.pel"));
        QCOMPARE(texts(list(w)), listed);
        click(w, "cmdOkay");
        // The copy takes the first free name: .bak, or .bak.1 when an older .bak is there, which
        // must keep its content.
        QCOMPARE(readFile(diversPath() + (olderCopy ? ".bak.1" : ".bak")), old);
        if (olderCopy)
            QCOMPARE(readFile(diversPath() + ".bak"), QByteArray("older"));
    }

    // A diver whose file could never be created is refused when chosen, with the reason.
    void uncreatableFileRefusedWhenChosen()
    {
        QList<DiverRecord> divers = numberedDivers(2);
        // 60000 characters still fit the two-byte length, which reaches 65535, so the record reads
        // without damage. The name is far too long for common file systems, so the trouble shows
        // only when the diver is chosen.
        divers[1].Files.LogFile = QString(60000, u'b');
        QVERIFY(writeFile(diversPath(), diversBytes(divers)));
        startAs(divers[0], 1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        show(w);
        QListWidget *l = list(w);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
        click(w, "cmdOkay");
        // A refused diver keeps the window open and the state unchanged, so another one can be
        // picked.
        QVERIFY(w.isVisible());
        QCOMPARE(m_messages.shown.size(), 1);
        // The reason is the system's own error text. The failure output is cut to 300 characters
        // because the message may carry the very long name.
        QVERIFY2(m_messages.shown[0].text.contains("Bob") && m_messages.shown[0].text.contains("File name too long"),
                 qPrintable(m_messages.shown[0].text.left(300)));
        QCOMPARE(m_state.DiverName, QStringLiteral("Ann"));
        // The refused choice leaves no new file behind, neither one of Bob's nor a backup.
        QCOMPARE(QDir(m_fx->folder.path()).entryList(QDir::Files), QStringList{"divers.pel"});

        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        click(w, "cmdOkay");
        QVERIFY(!w.isVisible());
        QCOMPARE(m_state.DiverName, QStringLiteral("Ann"));
    }

    void failedSaveIsShown()
    {
        // A directory under the file's name makes the save fail without any change to permissions.
        QVERIFY(QDir(m_fx->folder.path()).mkdir(DiversFileName)); // a folder where the file belongs
        startAs(numberedDiver("Ann", 1), 1);
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        QCOMPARE(texts(list(w)), QStringList{"Ann - Default"});
        // Drops whatever the constructor reported about the directory, so the single message
        // counted below comes from the save.
        m_messages.shown.clear();
        show(w);
        click(w, "cmdOkay");
        // Unlike a refused diver, a failed save does not hold the window open: the choice stands
        // and the user is told.
        QVERIFY(!w.isVisible());
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(m_messages.shown[0].text.startsWith("The list of divers was not saved."));
        QCOMPARE(m_messages.shown[0].style, MessageStyle::Exclamation);
        QCOMPARE(m_state.DiverName, QStringLiteral("Ann"));
    }

    void fileExists()
    {
        startAs(numberedDiver("Ann", 1), 1);
        m_fx->createFiles({"log1.pel"});
        FrmMulti w(m_state, m_fx->store, m_fx->folder, m_services);
        bool found = false;
        w.FileExists("log1.pel", found);
        QVERIFY(found);
        // found is still true from the first call, so the check below passes only if the method
        // writes false for a missing file.
        w.FileExists("log2.pel", found);
        QVERIFY(!found);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// after it.
QTEST_MAIN(TstFrmMulti)
#include "tst_frmmulti.moc"
