/*
 * Types, clicks and turns the wheel in the boxes of the log window, then checks both what the box
 * shows and what the dive record holds. Each test makes its own LogWindowFixture and fills it with
 * twoDives, so dive 2 is on show with known lists. Most tests enter a box with clickInto, type,
 * and leave with Tab, since leaving is the moment a value is read, corrected or refused and a list
 * name is matched or added. While a drop-down is up it takes the keys, which is why the list tests
 * send them through Keyboard() or to the popup itself.
 */
#include "logwindowfixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStatusBar>
#include <QWheelEvent>

using namespace pelorin;
using namespace pelorin::test;

// What the boxes show once left, and the names the list boxes offer, typed as a diver types.
class TestLogBoxes : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // Two dives shown on dive 2; dive 1 has a tank size of 80. Locations Pool and Palancar Caves,
    // buddies Maria and Bob.
    static void twoDives(LogWindowFixture &f)
    {
        DiveRecord first = Dive(45, 60);
        first.BData[TankSize] = 80;
        f.useDives({first, DiveRecord{}});
        // The lists are replaced after useDives, which loads the default set. The combos therefore
        // have to be filled and the dive shown a second time. Pool gets index 0, so the blank dive
        // 2, whose indexes are 0, shows Pool and Maria.
        f.state.Locations = {LocationRecord{QStringLiteral("Pool"), {}, {}},
                             LocationRecord{QStringLiteral("Palancar Caves"), {}, {}}};
        f.state.Buddies = {ListRecord{QStringLiteral("Maria"), {}}, ListRecord{QStringLiteral("Bob"), {}}};
        f.form->FillCombos();
        f.form->ShowDive();
        f.show();
    }

    static void clickInto(QWidget *box)
    {
        // An editable combo box is clicked on its inner line edit, but that edit hands its focus
        // to the combo, so the focus check compares with the combo itself.
        auto *combo = qobject_cast<QComboBox *>(box);
        QWidget *target = combo ? combo->lineEdit() : box;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        QCOMPARE(QApplication::focusWidget(), box);
        QCoreApplication::processEvents(); // the deferred select-all
    }

    // The wheel turned by `notches` with the pointer over the middle of `box`, through the
    // application as a real wheel arrives (QTest has no wheel in Qt 6.4).
    static void turnWheel(QWidget *box, int notches)
    {
        const QPoint at = box->rect().center();
        // One notch is 120 in Qt's angle units, so -1 sends -120, a turn towards the user, which
        // moves a combo box to its next entry.
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(box, &wheel);
    }

private slots:
    // Must run before the first fixture: its constructor clears the settings store, which would
    // otherwise be the user's own.
    void initTestCase() { RedirectSettings(m_settingsDir); }

    // Reading stops at the first character that cannot belong to the number, and the box is then
    // rewritten from the stored value.
    void measurementBoxShowsWhatIsStored_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");

        // A digit 3 followed by three letters O, so only the 3 counts.
        QTest::newRow("3OOO") << int(PressureIn) << "3OOO"
                              << "3" << 3;
        QTest::newRow("12,5") << int(Weight) << "12,5"
                              << "12" << 12;
        QTest::newRow("27.5 rounds to even 28") << int(AirTemp) << "27.5"
                                                << "28" << 28;
        QTest::newRow("12 and a letter") << int(PressureOut) << "12 b"
                                         << "12" << 12;
        // Dive 1 has the tank size 80 from twoDives; the refused number falls back to it, not to
        // 0.
        QTest::newRow("beyond 32000 shows the previous dive's") << int(TankSize) << "40000"
                                                                << "80" << 80;
        // For visibility a stored 0 is shown as an empty box, and 250 is stored as 0 as well.
        QTest::newRow("visibility 0 is an empty box") << int(Visibility) << "0"
                                                      << "" << 0;
        QTest::newRow("visibility 250 is an empty box") << int(Visibility) << "250"
                                                        << "" << 0;
        QTest::newRow("bottom time 4x") << int(BottomTime) << "4x"
                                        << "4" << 4;
    }

    void measurementBoxShowsWhatIsStored()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);

        LogWindowFixture f;
        twoDives(f);
        QLineEdit *box = f.ui().txtBData[field];
        clickInto(box);
        // clickInto has left the old text selected, so the first key replaces it.
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
        QCOMPARE(box->text(), shown);
        QCOMPARE(f.state.Dives[2].BData[field], qint16(stored));
    }

    void profileQuestionComesBeforeTheRewrite()
    {
        LogWindowFixture f;
        twoDives(f);
        // Set directly in the record, before giveProfile, which ends by showing the dive and so
        // brings 45 into the box.
        f.state.Dives[2].BData[BottomTime] = 45;
        f.state.Dives[2].BData[MaxDepth] = 60;
        f.giveProfile(2);
        QLineEdit *box = f.ui().txtBData[BottomTime];
        clickInto(box);
        QTest::keyClicks(box, "50 min");
        // Queued before Tab, because the question is asked while the box is being left.
        f.messages.answers.enqueue(MessageAnswer::No);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(f.messages.shown.size(), 1);
        // After No the box goes back to 45. Neither "50 min" nor a rewritten "50" stays, and the
        // dive keeps its profile.
        QCOMPARE(box->text(), QStringLiteral("45"));
        QCOMPARE(f.state.Dives[2].BData[BottomTime], qint16(45));
        QVERIFY(f.state.Dives[2].ProfileIndex > 0);
    }

    void refusedTimeIsToldAndTheBoxShowsTheKeptValue()
    {
        LogWindowFixture f;
        twoDives(f);
        f.state.Dives[2].AData[EntryHour] = 9;
        // The record was changed behind the window, so the dive is shown again to put 9 in the
        // box.
        f.form->ShowDive();
        QLineEdit *hour = f.ui().txtAData[EntryHour];
        clickInto(hour);
        QTest::keyClicks(hour, "25");
        QTest::keyClick(hour, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ui().txtAData[EntryMinute]); // the focus went on
        QCOMPARE(hour->text(), QStringLiteral("9"));
        QCOMPARE(f.state.Dives[2].AData[EntryHour], qint16(9));
        QCOMPARE(f.form->statusBar()->currentMessage(), QStringLiteral("Entry hour 25 was not stored: at most 24."));
        // The refusal is told in the status bar only; no message box stops the diver.
        QVERIFY(f.messages.shown.isEmpty());
    }

    // Tab without typing leaves the invalid month 0 as it is. A status message is due only for
    // something the diver entered, not for a box merely passed through.
    void passingThroughARefusedBoxSaysNothing()
    {
        LogWindowFixture f;
        twoDives(f); // dive 2 is new: month 0, which leaving refuses
        QLineEdit *month = f.ui().txtAData[Month];
        clickInto(month);
        QTest::keyClick(month, Qt::Key_Tab);
        QCOMPARE(month->text(), QStringLiteral("0"));
        QCOMPARE(f.form->statusBar()->currentMessage(), QString());
    }

    void everyClickSelectsTheDiveNumber()
    {
        LogWindowFixture f;
        twoDives(f);
        QLineEdit *number = f.ui().txtDNum;
        clickInto(number);
        QCOMPARE(number->selectedText(), QStringLiteral("2"));
        // The second click, with the focus already there, once put a bare cursor in.
        QTest::mouseClick(number, Qt::LeftButton, {}, QPoint(number->width() - 4, number->height() / 2));
        QCoreApplication::processEvents();
        QCOMPARE(number->selectedText(), QStringLiteral("2"));
        // With "2" selected the key replaces it, so Enter goes to dive 1; with a bare cursor the
        // box would hold two digits.
        QTest::keyClicks(number, "1");
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(f.state.CurrentDive, qint16(1));
    }

    void listBoxSelectsItsTextOnEntry_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("click") << true;
        QTest::newRow("Tab") << false;
    }

    void listBoxSelectsItsTextOnEntry()
    {
        QFETCH(bool, byClick);
        LogWindowFixture f;
        twoDives(f);
        QComboBox *location = f.ui().cboCData[LocationSlot];
        if (byClick) {
            clickInto(location);
        } else {
            // Tank size is the box just before the location in the Tab order, which the focus
            // check below relies on.
            f.ui().txtBData[TankSize]->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(f.ui().txtBData[TankSize], Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), location);
            // The selection is made by a deferred event, so it is not there until events have been
            // processed.
            QCoreApplication::processEvents();
        }
        QCOMPARE(location->lineEdit()->selectedText(), QStringLiteral("Pool"));
        // Typing replaces the name: "Pool" and "Palancar Caves" no longer run together.
        TypeKeys(QStringLiteral("Palancar Caves"));
        QTest::keyClick(location, Qt::Key_Tab);
        QCOMPARE(location->currentText(), QStringLiteral("Palancar Caves"));
        // Index 1 with still two locations shows that the existing entry was found and no
        // run-together name was added.
        QCOMPARE(f.state.Dives[2].CData[LocationSlot], qint16(1));
        QCOMPARE(f.state.Locations.size(), 2);
    }

    void typingOffersANameThatLeavingTakes_data()
    {
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter, then Tab") << int(Qt::Key_Return);
    }

    // The offer is completed inside the box: typing "pa" gives "palancar Caves" with the typed
    // letters kept and the rest selected, the cursor staying at 2 so that the next key replaces
    // the offer. Leaving then takes the entry in the list's own spelling.
    void typingOffersANameThatLeavingTakes()
    {
        QFETCH(int, leaveKey);
        LogWindowFixture f;
        twoDives(f);
        QComboBox *location = f.ui().cboCData[LocationSlot];
        clickInto(location);
        TypeKeys(QStringLiteral("pa"));
        QCOMPARE(location->lineEdit()->text(), QStringLiteral("palancar Caves"));
        QCOMPARE(location->lineEdit()->selectedText(), QStringLiteral("lancar Caves"));
        QCOMPARE(location->lineEdit()->cursorPosition(), 2);
        QTest::keyClick(Keyboard(), Qt::Key(leaveKey));
        // Enter accepts the name but keeps the focus in the box, so this row needs a Tab as well;
        // in the other row one Tab does both.
        if (leaveKey == Qt::Key_Return) {
            QCOMPARE(location->currentText(), QStringLiteral("Palancar Caves"));
            QTest::keyClick(Keyboard(), Qt::Key_Tab);
        }
        QVERIFY(QApplication::focusWidget() != location);
        QCOMPARE(location->currentText(), QStringLiteral("Palancar Caves"));
        QCOMPARE(f.state.Dives[2].CData[LocationSlot], qint16(1));
        QCOMPARE(f.state.Locations.size(), 2); // no "palancar Caves" added
    }

    void backspaceDropsTheOfferAndTheNameStandsAsTyped_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
        QTest::newRow("Delete") << int(Qt::Key_Delete);
    }

    // "Mar" is completed to "Maria" with "ia" selected, and either key removes just that
    // selection, not the "r". The name then stands as typed: leaving adds it as a third buddy at
    // index 2 and does not match it to Maria again.
    void backspaceDropsTheOfferAndTheNameStandsAsTyped()
    {
        QFETCH(int, key);
        LogWindowFixture f;
        twoDives(f);
        QComboBox *buddy = f.ui().cboCData[BuddySlot];
        clickInto(buddy);
        TypeKeys(QStringLiteral("Mar"));
        QCOMPARE(buddy->currentText(), QStringLiteral("Maria"));
        QTest::keyClick(Keyboard(), Qt::Key(key));
        QCOMPARE(buddy->currentText(), QStringLiteral("Mar"));
        QTest::keyClick(Keyboard(), Qt::Key_Tab);
        QCOMPARE(f.state.Buddies.size(), 3);
        QCOMPARE(f.state.Buddies[2].Name, QStringLiteral("Mar"));
        QCOMPARE(f.state.Dives[2].CData[BuddySlot], qint16(2));
        QCOMPARE(buddy->currentText(), QStringLiteral("Mar"));
    }

    // Unlike "pa", "pool" is a whole name and leaves nothing to offer, so its own case counts: it
    // differs from "Pool" and becomes a new entry at index 2.
    void otherCaseTypedInFullAddsAnEntry()
    {
        LogWindowFixture f;
        twoDives(f);
        QComboBox *location = f.ui().cboCData[LocationSlot];
        clickInto(location);
        TypeKeys(QStringLiteral("pool"));
        QCOMPARE(location->currentText(), QStringLiteral("pool"));
        QTest::keyClick(Keyboard(), Qt::Key_Tab);
        QCOMPARE(f.state.Locations.size(), 3);
        QCOMPARE(f.state.Dives[2].CData[LocationSlot], qint16(2));
    }

    // The drop-down matches anywhere in a name, the inline offer only at its start. "cav" is found
    // inside "Palancar Caves" and listed, while the box keeps the three letters.
    void dropDownListsTheNamesThatContainTheText()
    {
        LogWindowFixture f;
        twoDives(f);
        QComboBox *location = f.ui().cboCData[LocationSlot];
        auto *completer = location->findChild<QCompleter *>();
        QVERIFY(completer);
        clickInto(location);
        TypeKeys(QStringLiteral("cav"));
        QVERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->completionCount(), 1);
        QCOMPARE(completer->currentCompletion(), QStringLiteral("Palancar Caves"));
        QCOMPARE(location->currentText(), QStringLiteral("cav")); // no inline offer: no name starts so
        QTest::keyClick(completer->popup(), Qt::Key_Escape);
        QVERIFY(!completer->popup()->isVisible());
    }

    // A name the diver moves to in the drop-down shows in the box and is what Tab stores: "cav"
    // once became a new site while the drop-down showed Palancar Caves chosen.
    void aWheelOverAListBoxPassedByChangesNothing()
    {
        LogWindowFixture f;
        twoDives(f);
        QLineEdit *weight = f.ui().txtBData[Weight];
        clickInto(weight);
        QComboBox *location = f.ui().cboCData[LocationSlot];
        const QString shown = location->currentText();
        const qint16 stored = f.state.Current().CData[LocationSlot];
        // The turns do not cancel out: down, up, down would end on Palancar Caves if the box took
        // them, so the text check cannot pass by chance.
        for (int notches : {-1, 1, -1})
            turnWheel(location, notches);
        QCOMPARE(location->currentText(), shown);
        QCOMPARE(QApplication::focusWidget(), weight);
        QTest::keyClick(weight, Qt::Key_Tab);
        QCOMPARE(f.state.Current().CData[LocationSlot], stored);
        // In the box, the wheel still picks, as in any list box.
        clickInto(location);
        // Turned down because Pool is the first entry; a turn up would have nowhere to go.
        turnWheel(location, -1);
        QVERIFY(location->currentText() != shown);
    }

    // Moving through the drop-down writes the name under the cursor into the box, and moving off
    // the names brings the typed "cav" back. What the box shows when Tab is pressed is what gets
    // stored, here the existing index 1.
    void aNameChosenInTheDropDownIsTaken()
    {
        LogWindowFixture f;
        twoDives(f);
        QComboBox *location = f.ui().cboCData[LocationSlot];
        clickInto(location);
        TypeKeys(QStringLiteral("cav"));
        QWidget *dropDown = QApplication::activePopupWidget();
        QVERIFY(dropDown);
        // Real keys go to the drop-down while it is up.
        QTest::keyClick(dropDown, Qt::Key_Down);
        QCOMPARE(location->currentText(), QStringLiteral("Palancar Caves"));
        QTest::keyClick(dropDown, Qt::Key_Up); // off the names: the text as typed
        QCOMPARE(location->currentText(), QStringLiteral("cav"));
        QTest::keyClick(dropDown, Qt::Key_Down);
        QCOMPARE(location->currentText(), QStringLiteral("Palancar Caves"));
        // Sent to the popup, this one key must both take the name and move the focus on from the
        // box.
        QTest::keyClick(dropDown, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != location);
        QCOMPARE(location->currentText(), QStringLiteral("Palancar Caves"));
        QCOMPARE(f.state.Dives[2].CData[LocationSlot], qint16(1));
        QCOMPARE(f.state.Locations.size(), 2);
    }
};

QTEST_MAIN(TestLogBoxes)
#include "tst_logboxes.moc"
