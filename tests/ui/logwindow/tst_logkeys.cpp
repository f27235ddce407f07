/*
 * Presses keys in the log window and checks what they do to the stored dives, the dive shown and
 * the focus. The tests build their own LogWindowFixture, load it through fiveDives or
 * FirstDiveOfTheDay, bring the focus to a control, send a key, and then read f.state beside the
 * widgets, so that a record and a display that disagree show up. secondDiveOfTheDay takes the
 * longest path: it plays a KeyScript through TimesToComment twice and compares the two records and
 * key counts. Dives count from 1 in f.state.Dives, while entries of the name lists count from 0.
 */
#include "logwindowfixture.h"

#include "ui/logwindow/loghistory.h"

#include <QMenu>
#include <QPointer>

using namespace pelorin;
using namespace pelorin::test;

// Presses keys where the keyboard is (a drop-down that is up takes it, as on a desktop), counting
// them as a diver would: each character typed, each Tab, each arrow is one key.
struct KeyScript {
    int count = 0;
    // The receiver is looked up again for each press, because a Tab moves the focus and a typed
    // letter can bring up a drop-down in between. Modifiers are not counted, so Ctrl+D costs one
    // key.
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(Keyboard(), k, m);
            ++count;
        }
    }
    void tab(int times = 1) { key(Qt::Key_Tab, Qt::NoModifier, times); }
    void type(const QString &text)
    {
        TypeKeys(text);
        // Counts characters, so the capital T of "Turtle" is one key although it needs Shift.
        count += int(text.size());
    }
    // The Tab leaves the box and lands in the next one, so a run of field() calls walks the
    // window's tab order. field("3000") adds 4 + 1 = 5 keys.
    void field(const QString &text)
    {
        type(text);
        tab();
    }
};

// Dive 1 of the day, shown: 9 May 2001 at Palancar Caves, a drift dive with Maria in the standard gear,
// tank 80, weight 12, salt water from a boat with current.
void FirstDiveOfTheDay(LogWindowFixture &f)
{
    DiveRecord first;
    first.AData = {5, 9, 2001, 9, 0, 9, 50};
    // On the second dive 600 becomes 700, 50 becomes 45 and 70 becomes 60. Tank 80 and weight 12
    // stay the same, so a copied dive needs no typing for them.
    first.BData = {3000, 600, 80, 50, 70, 12, 0, 0, 0, 0};
    // Indexes into the lists set below: 1 picks Palancar Caves and Drift, 0 picks Maria and
    // Standard. Reordering those lists changes what this dive says.
    first.CData = {1, 1, 0, 0};
    first.EData[Saltwater] = first.EData[Boat] = first.EData[Current] = 1;
    f.useDives({first});
    f.state.Locations = {LocationRecord{QStringLiteral("Pool"), {}, {}},
                         LocationRecord{QStringLiteral("Palancar Caves"), {}, {}}};
    f.state.DiveTypes = {ListRecord{QStringLiteral("Pleasure"), {}}, ListRecord{QStringLiteral("Drift"), {}}};
    f.state.Buddies = {ListRecord{QStringLiteral("Maria"), {}}, ListRecord{QStringLiteral("Bob"), {}}};
    f.state.GearList = {ListRecord{QStringLiteral("Standard"), {}}};
    // The lists were replaced directly in the state, so the boxes are filled first and the dive is
    // then shown with the names its indexes now pick.
    f.form->FillCombos();
    f.form->ShowDive();
    f.show();
    // Gives both ways of entering the second dive the same starting point, so that their key
    // counts can be compared.
    f.ui().txtDNum->setFocus(Qt::MouseFocusReason);
}

// From the entry-hour box of the second dive on: the values that differ from the first dive.
void TimesToComment(KeyScript &keys, bool listsAndDateCopied)
{
    // The focus is not checked between the boxes, so the script depends on the tab order: a box
    // added, removed or moved sends the later values to the wrong places, which shows as a wrong
    // record at the end.
    keys.field("13");
    keys.field("30");
    keys.field("14");
    keys.field("20");
    keys.field("3000");
    keys.field("700");
    if (listsAndDateCopied) {
        keys.tab(5); // tank size, location, type, buddy, gear stand as copied
    } else {
        keys.field("80");
        // Two letters are enough, because "pa" occurs in Palancar Caves and not in Pool. With the
        // Tab that makes 3 keys, where the full name would take 15.
        keys.field("pa"); // Palancar Caves offered
        keys.field("d");  // Drift
        keys.field("m");  // Maria
        keys.tab();       // Standard is the first gear already
    }
    keys.field("45");
    keys.field("60");
    if (listsAndDateCopied)
        keys.tab(); // weight
    else
        keys.field("12");
    keys.tab(4); // the three temperatures and visibility
    // Both ways spend one Tab per condition, and the last one lands on the rating. Space is
    // pressed for New Entry alone: on a duplicated dive the three ticks are copied, and another
    // Space would take them off.
    for (int c = 0; c < EDataCount; ++c) {
        if (!listsAndDateCopied && (c == Saltwater || c == Boat || c == Current))
            keys.key(Qt::Key_Space);
        keys.tab();
    }
    // Both ways start at poor, since Duplicate does not carry the rating over. The first Up gives
    // average, the second good.
    keys.key(Qt::Key_Up, Qt::NoModifier, 2); // from poor to good
    keys.tab();
    keys.type("Turtle at the wall");
}

// The log window's keys, pressed where the diver's focus is.
class TestLogKeys : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // Five dives, the n-th with month n, shown on dive 3; two locations.
    static void fiveDives(LogWindowFixture &f)
    {
        QList<DiveRecord> dives;
        for (int i = 1; i <= 5; ++i) {
            DiveRecord d = Dive(10 * i, i);
            // Makes the month box tell which dive is on show: it has to read 4 on dive 4.
            d.AData[Month] = qint16(i);
            dives.append(d);
        }
        f.useDives(dives);
        // Goes behind the location the fixture already has, so Reef gets index 1 while the dives
        // keep pointing at index 0.
        f.state.Locations.append(LocationRecord{QStringLiteral("Reef"), {}, {}});
        f.form->FillCombos();
        f.show();
        // The middle dive leaves room both ways, so one step back (2), one step on (4), the first
        // dive (1) and the last (5) are four different results.
        f.ui().vsbDNum->setValue(3);
    }

    // Puts the focus into the named control as a diver does: a click, or Tab for the check box
    // (a click would tick it).
    static QWidget *focusInto(LogWindowFixture &f, const QString &box)
    {
        QWidget *w = nullptr;
        if (box == u"date")
            w = f.ui().txtAData[Month];
        else if (box == u"list")
            w = f.ui().cboCData[LocationSlot];
        else if (box == u"comments")
            w = f.ui().txtDData;
        else
            w = f.ui().chkEData[Freshwater];
        if (box == u"check") {
            // Tab from the visibility box lands on the first condition.
            f.ui().txtBData[Visibility]->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(f.ui().txtBData[Visibility], Qt::Key_Tab);
        } else {
            // An editable combo box is the focus proxy of its line edit: the click goes to the
            // line edit, but the focus ends on the combo box. So w is returned rather than the
            // clicked target, and callers can compare it with QApplication::focusWidget().
            auto *combo = qobject_cast<QComboBox *>(w);
            QWidget *target = combo ? combo->lineEdit() : w;
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        }
        // Lets events still queued after the click or the focus change run before the test presses
        // its key.
        QCoreApplication::processEvents();
        return w;
    }

private slots:
    // Qt Test calls this once, before the first test builds its fixture. The directory is a member
    // because QTemporaryDir deletes its folder when destroyed, and it has to outlast the tests.
    void initTestCase() { RedirectSettings(m_settingsDir); }

    // Four boxes by six keys give 24 rows, with names such as "date: Page Up". The start is dive
    // 3, so an expected 3 means that the key left the log where it was.
    void pageKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("shown");

        for (const char *box : {"date", "list", "comments", "check"}) {
            // The comment box has text of its own to move through, so it keeps the plain page
            // keys, Ctrl+Home and Ctrl+End. Ctrl+Page Up and Ctrl+Page Down turn the log even from
            // there.
            const bool comments = QByteArray(box) == "comments";
            const auto row = [&](const char *name, int key, int modifiers, int shown) {
                QTest::newRow(QByteArray(box).append(": ").append(name).constData())
                    << QString::fromLatin1(box) << key << modifiers << shown;
            };
            row("Page Up", Qt::Key_PageUp, 0, comments ? 3 : 2);
            row("Page Down", Qt::Key_PageDown, 0, comments ? 3 : 4);
            row("Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, 2);
            row("Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, 4);
            row("Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, comments ? 3 : 1);
            row("Ctrl+End", Qt::Key_End, Qt::ControlModifier, comments ? 3 : 5);
        }
    }

    void pageKeys()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, shown);

        LogWindowFixture f;
        fiveDives(f);
        QWidget *w = focusInto(f, box);
        QCOMPARE(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // State, scroll bar and month box are checked one by one, since any of them could lag
        // behind the others. One expected number serves for the three because fiveDives makes the
        // month equal to the dive number.
        QCOMPARE(f.state.CurrentDive, qint16(shown));
        QCOMPARE(f.ui().vsbDNum->value(), shown);
        QCOMPARE(f.ui().txtAData[Month]->text(), QString::number(shown));
        QCOMPARE(QApplication::focusWidget(), w); // as the scroll bar moves: the focus stays
        // A list box no longer changes its entry on these keys.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(f.state.Dives[i].CData[LocationSlot], qint16(0));
    }

    void windowKeysFromEveryControl_data()
    {
        // There is no column for the expected result: it depends on the box for what is stored and
        // on the key for what happens next, so the test works out both itself.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");

        for (const char *box : {"date", "list", "comments", "check"})
            for (const auto &[name, key] :
                 {std::pair{"Ctrl+G", Qt::Key_G}, std::pair{"Ctrl+N", Qt::Key_N}, std::pair{"Ctrl+D", Qt::Key_D},
                  std::pair{"Ctrl+F", Qt::Key_F}, std::pair{"Ctrl+P", Qt::Key_P}, std::pair{"Ctrl+Q", Qt::Key_Q}})
                QTest::newRow(QByteArray(box).append(": ").append(name).constData())
                    << QString::fromLatin1(box) << int(key);
    }

    // The window's Ctrl keys act from wherever the diver is typing, and what was typed there is
    // stored first, into the dive it was typed for.
    void windowKeysFromEveryControl()
    {
        QFETCH(QString, box);
        QFETCH(int, key);

        LogWindowFixture f;
        fiveDives(f);
        QWidget *w = focusInto(f, box);
        QCOMPARE(QApplication::focusWidget(), w);
        // A check box takes no text, so Space ticks it instead. "Zq" is not a location yet, so
        // storing it has to add it to the list and point the dive at the new entry.
        if (box == u"check")
            QTest::keyClick(w, Qt::Key_Space);
        else
            QTest::keyClicks(w, box == u"date" ? "11" : box == u"list" ? "Zq" : "Kelp");
        // Has to exist before the key is pressed: Ctrl+F and Ctrl+P open a window, and a modal one
        // would hold up keyClick until something closes it.
        ModalAnswerer answerer([](QWidget *window) { window->close(); });
        QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);

        // Looked up after the key press, since Ctrl+N and Ctrl+D add a dive and a reference taken
        // earlier might not survive that.
        const DiveRecord &typed = f.state.Dives[3];
        if (box == u"date")
            QCOMPARE(typed.AData[Month], qint16(11));
        else if (box == u"list")
            QCOMPARE(f.state.Locations.value(typed.CData[LocationSlot]).Name, QStringLiteral("Zq"));
        else if (box == u"comments")
            QCOMPARE(typed.Comments, QStringLiteral("Kelp"));
        else
            QCOMPARE(typed.EData[Freshwater], qint16(1));

        switch (key) {
        case Qt::Key_G:
            QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);
            QCOMPARE(f.ui().txtDNum->selectedText(), QStringLiteral("3"));
            break;
        case Qt::Key_N:
        case Qt::Key_D:
            QCOMPARE(f.state.TotalDives(), 6);
            QCOMPARE(f.state.CurrentDive, qint16(6));
            // The copy must carry the month just typed: 11 in the "date" row, 3 in the other rows.
            // A new entry starts with month 0.
            QCOMPARE(f.state.Dives[6].AData[Month], qint16(key == Qt::Key_D ? typed.AData[Month] : 0));
            // A copy already has its date, so the diver goes on at the entry hour. A new entry
            // starts at the dive number.
            QCOMPARE(QApplication::focusWidget(), key == Qt::Key_D ? f.ui().txtAData[EntryHour] : f.ui().txtDNum);
            break;
        case Qt::Key_F:
            QCOMPARE(answerer.seen, QStringList{QStringLiteral("pelorin::FrmChart")});
            break;
        case Qt::Key_P:
            QCOMPARE(answerer.seen, QStringList{QStringLiteral("pelorin::FrmPrint")});
            break;
        case Qt::Key_Q:
            QVERIFY(!f.form->isVisible());
            break;
        }
        // The other four keys must not bring up a window, so Ctrl+Q has to close the form without
        // asking anything.
        if (key != Qt::Key_F && key != Qt::Key_P)
            QCOMPARE(answerer.seen, QStringList());
    }

    // The results are those of the "list" rows in pageKeys, now with the drop-down in the way.
    // Ctrl+G expects 3 because it moves the focus and turns no page.
    void logKeysWhileTheNamesDropDownIsUp_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("shown");
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 2;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 4;
        QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 2;
        QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 4;
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << 5;
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << int(Qt::ControlModifier) << 3;
    }

    // Typing a name brings up the drop-down of the names holding it, and while it is up it takes
    // the keyboard: the log's keys must still turn the pages, not move in the drop-down.
    void logKeysWhileTheNamesDropDownIsUp()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, shown);

        LogWindowFixture f;
        fiveDives(f);
        // Reef was appended last, so its index is the size less one. It is taken before typing, so
        // that the size check further down can tell whether a location was added.
        const int reef = int(f.state.Locations.size()) - 1;
        QComboBox *location = f.ui().cboCData[LocationSlot];
        focusInto(f, QStringLiteral("list"));
        TypeKeys(QStringLiteral("ree"));
        QWidget *dropDown = QApplication::activePopupWidget();
        QVERIFY(dropDown);
        // The diver typed "ree" and the f comes from the offered name, while the small r stays as
        // typed.
        QCOMPARE(location->currentText(), QStringLiteral("reef"));
        // Real keys go to the drop-down while it is up.
        QTest::keyClick(dropDown, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f.state.CurrentDive, qint16(shown));
        QCOMPARE(f.ui().vsbDNum->value(), shown);
        QCOMPARE(f.state.Dives[3].CData[LocationSlot], qint16(reef)); // the offer, as the list spells it
        // Had "reef" been stored as a name of its own, there would be a second entry and the size
        // would be reef + 2.
        QCOMPARE(f.state.Locations.size(), reef + 1);
        // The cast gives both arms of the conditional one pointer type. Ctrl+G leaves for the
        // number box; after the other keys the focus is back in the location box.
        QCOMPARE(QApplication::focusWidget(), key == Qt::Key_G ? static_cast<QWidget *>(f.ui().txtDNum) : location);
    }

    // An open list that takes the key itself stays open and the log stays on 3. A key meant for
    // the log closes the list first, and so does Ctrl+G, although the dive does not change.
    void logKeysWhileAListIsOpen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("staysOpen");
        // The open list pages itself, as the comment box pages its text.
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 3 << true;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 3 << true;
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << 3 << true;
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << 3 << true;
        QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 2 << false;
        QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 4 << false;
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << int(Qt::ControlModifier) << 3 << false;
    }

    // A list opened with Alt+Down: a page key once turned the log under the open list.
    void logKeysWhileAListIsOpen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, shown);
        QFETCH(bool, staysOpen);

        LogWindowFixture f;
        fiveDives(f);
        QComboBox *location = f.ui().cboCData[LocationSlot];
        focusInto(f, QStringLiteral("list"));
        QTest::keyClick(location, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(Keyboard(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.state.CurrentDive, qint16(shown));
        QCOMPARE(bool(QApplication::activePopupWidget()), staysOpen);
        // Page Down or Ctrl+End may have moved the highlight in the list. Escape must drop that
        // move, so the location index is still 0 below.
        if (staysOpen)
            QTest::keyClick(Keyboard(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(f.state.Dives[3].CData[LocationSlot], qint16(0)); // nothing picked
        QCOMPARE(QApplication::focusWidget(), key == Qt::Key_G ? static_cast<QWidget *>(f.ui().txtDNum) : location);
    }

    void pageKeyStoresTheBoxBeingTypedFirst()
    {
        LogWindowFixture f;
        fiveDives(f);
        f.clickAndType(f.ui().txtAData[Month], "11");
        // The focus stays in the month box while the dive under it changes, so the 11 has to reach
        // dive 3 before the box is filled from dive 4. Otherwise it would be lost or land in the
        // wrong dive.
        QTest::keyClick(f.ui().txtAData[Month], Qt::Key_PageDown);
        QCOMPARE(f.state.Dives[3].AData[Month], qint16(11));
        QCOMPARE(f.state.CurrentDive, qint16(4));
        QCOMPARE(f.ui().txtAData[Month]->text(), QStringLiteral("4"));
        // On the last dive Page Down stays there.
        QTest::keyClick(f.ui().txtAData[Month], Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(f.ui().txtAData[Month], Qt::Key_PageDown);
        QCOMPARE(f.state.CurrentDive, qint16(5));
    }

    void ctrlGGoesToTheDiveNumber()
    {
        LogWindowFixture f;
        fiveDives(f);
        f.clickAndType(f.ui().txtAData[Month], "7");
        QTest::keyClick(f.ui().txtAData[Month], Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);
        // The whole number is selected, so the 5 typed next replaces the 3 instead of being added
        // to it, and Return then goes to dive 5.
        QCOMPARE(f.ui().txtDNum->selectedText(), QStringLiteral("3"));
        QCOMPARE(f.state.Dives[3].AData[Month], qint16(7)); // the box was left, so stored
        QTest::keyClicks(f.ui().txtDNum, "5");
        QTest::keyClick(f.ui().txtDNum, Qt::Key_Return);
        QCOMPARE(f.state.CurrentDive, qint16(5));
    }

    void windowShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        // The windows are told apart by class name, namespace included, in the form ModalAnswerer
        // keeps in its seen list.
        QTest::newRow("Ctrl+F: search") << int(Qt::Key_F) << "pelorin::FrmChart";
        QTest::newRow("Ctrl+P: print") << int(Qt::Key_P) << "pelorin::FrmPrint";
    }

    void windowShortcuts()
    {
        QFETCH(int, key);
        QFETCH(QString, window);
        LogWindowFixture f;
        fiveDives(f);
        f.clickAndType(f.ui().txtBData[Weight], "8");
        ModalAnswerer answerer([](QWidget *w) { w->close(); });
        QTest::keyClick(f.ui().txtBData[Weight], Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(answerer.seen, QStringList{window});
    }

    void ctrlNAppendsAndCtrlQEnds()
    {
        LogWindowFixture f;
        fiveDives(f);
        f.clickAndType(f.ui().txtAData[Day], "4");
        QTest::keyClick(f.ui().txtAData[Day], Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.state.TotalDives(), 6);
        QCOMPARE(f.state.CurrentDive, qint16(6));
        QCOMPARE(f.state.Dives[3].AData[Day], qint16(4));
        // Ctrl+N has moved on to the new dive, so the key goes to whichever widget has the focus
        // now, not to the day box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!f.form->isVisible());
    }

    void ctrlDDuplicatesTheShownDive()
    {
        LogWindowFixture f;
        fiveDives(f);
        // Month, day and year come first, then entry 9:05 and exit 10:02. The copy has to keep the
        // date and drop the times.
        f.state.Dives[3].AData = {5, 9, 2001, 9, 5, 10, 2};
        f.state.Dives[3].BData[TankSize] = 80;
        f.state.Dives[3].EData[Boat] = 1;
        f.state.Dives[3].Rating = RatingGood;
        f.state.Dives[3].Comments = QStringLiteral("Morning");
        f.form->ShowDive();
        // The location is typed and not yet stored when Ctrl+D comes: it goes with the copy.
        f.clickAndType(f.ui().cboCData[LocationSlot], "Reef");
        QTest::keyClick(f.ui().cboCData[LocationSlot], Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.state.TotalDives(), 6);
        QCOMPARE(f.state.CurrentDive, qint16(6));
        const DiveRecord &d = f.state.Dives[6];
        // The date, the location, the tank size and the conditions carry over. What belongs to a
        // single dive starts afresh: the bottom time goes from 30 to 0, the rating from good to
        // poor, and the comments are empty.
        QCOMPARE(d.AData[Year], qint16(2001));
        QCOMPARE(d.AData[EntryHour], qint16(0));
        QCOMPARE(d.CData[LocationSlot], qint16(1));
        QCOMPARE(d.BData[TankSize], qint16(80));
        QCOMPARE(d.BData[BottomTime], qint16(0));
        QCOMPARE(d.EData[Boat], qint16(1));
        QCOMPARE(d.Rating, qint16(RatingPoor));
        QCOMPARE(f.ui().txtAData[Day]->text(), QStringLiteral("9"));
        QCOMPARE(f.ui().cboCData[LocationSlot]->currentText(), QStringLiteral("Reef"));
        QCOMPARE(f.ui().txtDData->toPlainText(), QString());
        QCOMPARE(QApplication::focusWidget(), f.ui().txtAData[EntryHour]);
        // The menu entry sits right after New.
        QList<QAction *> entries;
        // Finds the menu by the New entry it holds, so the check does not depend on where that
        // menu sits in the window.
        for (QMenu *m : f.form->findChildren<QMenu *>())
            if (m->actions().contains(f.ui().mnuNew))
                entries = m->actions();
        QCOMPARE(entries.indexOf(f.ui().mnuDuplicate), entries.indexOf(f.ui().mnuNew) + 1);
        QCOMPARE(f.ui().mnuDuplicate->text(), QStringLiteral("Dupl&icate"));
    }

    void ratingFaces()
    {
        LogWindowFixture f;
        fiveDives(f);
        f.state.Dives[3].Rating = RatingAverage;
        f.form->ShowDive();
        QWidget *surge = f.ui().chkEData[Surge];
        f.ui().txtBData[Visibility]->setFocus(Qt::MouseFocusReason);
        // The first EDataCount Tabs visit the conditions and one more enters the faces. The faces
        // are a single Tab stop, entered at the checked one.
        for (int i = 0; i < EDataCount + 1; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ui().optRate[RatingAverage]); // the checked face
        // Sends the key to the face that has the focus, then checks that the stored rating, the
        // checked face and the focus have moved together.
        const auto press = [&](Qt::Key key, int rating) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(f.state.Dives[3].Rating, qint16(rating));
            QVERIFY(f.ui().optRate[rating]->isChecked());
            QCOMPARE(QApplication::focusWidget(), f.ui().optRate[rating]);
        };
        // Up and Left step towards good, Down and Right towards poor, with no wrapping: Left on
        // good and Down on poor stay where they are.
        press(Qt::Key_Up, RatingGood);
        press(Qt::Key_Left, RatingGood);
        press(Qt::Key_Down, RatingAverage);
        press(Qt::Key_Right, RatingPoor);
        press(Qt::Key_Down, RatingPoor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDData);
        // Qt reports Shift+Tab as Key_Backtab. The way back enters the group at poor, the face the
        // arrows left checked, and one more press reaches the last condition.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.ui().optRate[RatingPoor]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), surge);
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.ui().optRate[i]->accessibleName().startsWith(u"Rating: "));
    }

    // The second dive of a day by keyboard alone, with New Entry and with Duplicate: the same dive,
    // and the number of keys each takes (docs/DEVELOPING.md gives both).
    void secondDiveOfTheDay()
    {
        // Index 0 is New Entry and 1 is Duplicate. Both arrays stand outside the loop because the
        // fixture, and the log in it, ends with each pass.
        DiveRecord typed[2];
        int counts[2] = {};
        for (int duplicate = 0; duplicate < 2; ++duplicate) {
            LogWindowFixture f;
            FirstDiveOfTheDay(f);
            KeyScript keys;
            if (duplicate) {
                keys.key(Qt::Key_D, Qt::ControlModifier);
                QCOMPARE(QApplication::focusWidget(), f.ui().txtAData[EntryHour]);
            } else {
                // This way takes 8 keys to reach the entry hour: F2, a Tab from the number box to
                // the month, then Backspace and Tab for month, day and year. Ctrl+D gets there
                // with one.
                keys.key(Qt::Key_F2);
                keys.tab();
                // Backspace empties the selected 0; leaving the box empty copies the dive before.
                for (int i = Month; i <= Year; ++i) {
                    keys.key(Qt::Key_Backspace);
                    keys.tab();
                }
            }
            QCOMPARE(QApplication::focusWidget(), f.ui().txtAData[EntryHour]);
            TimesToComment(keys, duplicate);
            QCOMPARE(f.state.TotalDives(), 2);
            // No key has left the comment box since the text was typed, so the record must already
            // hold it at this point.
            typed[duplicate] = f.state.Dives[2];
            counts[duplicate] = keys.count;
        }
        const DiveRecord &d = typed[1];
        // The extra parentheses keep the commas inside the braces from being read as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(d.AData, (std::array<qint16, ADataCount>{5, 9, 2001, 13, 30, 14, 20}));
        QCOMPARE(d.BData, (std::array<qint16, BDataCount>{3000, 700, 80, 45, 60, 12, 0, 0, 0, 0}));
        QCOMPARE(d.CData, (std::array<qint16, CDataCount>{1, 1, 0, 0}));
        QCOMPARE(d.EData[Boat], qint16(1));
        QCOMPARE(d.Rating, qint16(RatingGood));
        QCOMPARE(d.Comments, QStringLiteral("Turtle at the wall"));
        QCOMPARE(typed[0], typed[1]);
        qInfo("keys for a second dive of the day: %d with New Entry, %d with Duplicate", counts[0], counts[1]);
        // Duplicate saves 18 keys: 7 on the way to the entry hour, 6 on tank size and lists (5
        // instead of 11), 2 on the weight and 3 on the ticks. A change to the tab order or to what
        // is copied shifts these counts.
        QVERIFY(counts[1] < counts[0]);
    }

    void duplicateIsOneUndoStep()
    {
        LogWindowFixture f;
        fiveDives(f);
        // Nothing is typed here, so no edit of a box gets mixed up with the step that Duplicate
        // puts on the undo stack.
        f.ui().txtAData[Day]->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f.ui().txtAData[Day], Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.state.TotalDives(), 6);
        QCOMPARE(f.form->history().stack().undoText(), QStringLiteral("Duplicate"));
        // Ctrl+Z where Duplicate left the focus, a box not typed into: the log's undo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        // A single Ctrl+Z has to remove the copy and also bring back the dive shown before, so
        // adding, filling and moving count as one step.
        QCOMPARE(f.state.TotalDives(), 5);
        QCOMPARE(f.state.CurrentDive, qint16(3));
    }
};

QTEST_MAIN(TestLogKeys)
#include "tst_logkeys.moc"
