/*
 * Types into the log window's boxes and checks when and how the input reaches the dive record.
 * Date, time and list boxes store when they are left, so those tests call leave() after retype();
 * measurements store while typing. Input that cannot be used is handled in different ways: some is
 * replaced by the previous dive's value, some is refused and the box goes back to what the dive
 * holds. Most tests therefore use twoDives, where dive 2 is blank and dive 1 supplies the values
 * to copy. The last tests deal with the question asked before a change discards a dive's profile.
 */
#include "logwindowfixture.h"

#include "core/logbook/entries.h"
#include "ui/logwindow/profilethumbnail.h"

using namespace pelorin;
using namespace pelorin::test;

class TestLogFields : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // A log of two dives shown on dive 2; dive 1 has a date, a tank size and a visibility.
    static void twoDives(LogWindowFixture &f)
    {
        DiveRecord first = Dive(45, 60);
        first.AData = {6, 14, 1999, 8, 30, 9, 15};
        first.BData[TankSize] = 80;
        // The last dive is the one shown, so input goes to the blank dive 2, and a value copied
        // from dive 1 is easy to tell from an untouched 0.
        f.useDives({first, DiveRecord{}});
        f.show();
    }

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void dateAndTimeBoxesStoreOnLeaving_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");

        // A two-digit year is completed, and the full year is what gets stored.
        QTest::newRow("year 97") << int(Year) << "97"
                                 << "1997" << 1997;
        QTest::newRow("empty month copies dive 1") << int(Month) << ""
                                                   << "6" << 6;
        QTest::newRow("five-digit year copies dive 1") << int(Year) << "20011"
                                                       << "1999" << 1999;
        // The padding is for display alone: the box reads "07" and the record holds 7.
        QTest::newRow("minute padded") << int(ExitMinute) << "7"
                                       << "07" << 7;
        // A refused value leaves the box showing what the dive keeps.
        QTest::newRow("month 13 refused") << int(Month) << "13"
                                          << "0" << 0;
        // Refusing is not copying: dive 1 has day 14, yet the box returns to dive 2's own 0. Nor
        // is the text read as far as its first digit, which would have stored 9.
        QTest::newRow("9e9 refused") << int(Day) << "9e9"
                                     << "0" << 0;
    }

    void dateAndTimeBoxesStoreOnLeaving()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);

        LogWindowFixture f;
        twoDives(f);
        QLineEdit *box = f.ui().txtAData[field];
        f.retype(box, typed);
        QCOMPARE(f.state.Dives[2].AData[field], qint16(0)); // nothing before the box is left
        f.leave();
        QCOMPARE(box->text(), shown);
        QCOMPARE(f.state.Dives[2].AData[field], qint16(stored));
    }

    void measurementStoresAtEveryKeystroke()
    {
        LogWindowFixture f;
        twoDives(f);
        // The number at the start counts and the rest is ignored, so 12 is stored. The text stays
        // as typed, because rewriting it would disturb someone who is still typing.
        f.retype(f.ui().txtBData[Weight], "12 b");
        QCOMPARE(f.state.Dives[2].BData[Weight], qint16(12));
        QCOMPARE(f.ui().txtBData[Weight]->text(), QString("12 b"));
        f.retype(f.ui().txtBData[BottomTime], "30");
        QCOMPARE(f.state.Dives[2].BData[BottomTime], qint16(30));
        // The total follows without the box being left: 45 from dive 1 plus 30 makes 75 minutes.
        QCOMPARE(f.ui().lblTime->text(), QString("1:15"));
    }

    void measurementAbove32000TakesThePreviousDive()
    {
        LogWindowFixture f;
        twoDives(f);
        f.retype(f.ui().txtBData[TankSize], "3200");
        QCOMPARE(f.state.Dives[2].BData[TankSize], qint16(3200));
        // The added digit turns 3200 into 32009. That would still fit a qint16, so it is the limit
        // of 32000 that applies, and dive 1's tank size of 80 takes its place in both box and
        // record.
        QTest::keyClick(f.ui().txtBData[TankSize], Qt::Key_9);
        QCOMPARE(f.ui().txtBData[TankSize]->text(), QString("80"));
        QCOMPARE(f.state.Dives[2].BData[TankSize], qint16(80));
    }

    void visibility()
    {
        LogWindowFixture f;
        twoDives(f);
        // Above the bar's maximum of 200. The value is dropped, not cut down to 200, and the
        // record goes to 0 along with the box.
        f.retype(f.ui().txtBData[Visibility], "250");
        QCOMPARE(f.ui().txtBData[Visibility]->text(), QString());
        QCOMPARE(f.ui().hsbViz->value(), 0);
        QCOMPARE(f.state.Dives[2].BData[Visibility], qint16(0));

        // Bar and box drive each other: here the bar sets the text, further down the text moves
        // the bar. Both ways must end up in the record.
        f.ui().hsbViz->setValue(40);
        QCOMPARE(f.ui().txtBData[Visibility]->text(), QString("40"));
        QCOMPARE(f.state.Dives[2].BData[Visibility], qint16(40));

        f.retype(f.ui().txtBData[Visibility], "120");
        QCOMPARE(f.ui().hsbViz->value(), 120);
        QCOMPARE(f.state.Dives[2].BData[Visibility], qint16(120));
    }

    void emptiedCommentsAreKept()
    {
        LogWindowFixture f;
        twoDives(f);
        f.ui().txtDData->setFocus();
        QTest::keyClicks(f.ui().txtDData, "Wreck");
        QTest::keyClick(f.ui().txtDData, Qt::Key_Return);
        QTest::keyClicks(f.ui().txtDData, "deep");
        // The Return key is stored as CR LF, although the text box itself works with a plain LF.
        QCOMPARE(f.state.Dives[2].Comments, QString("Wreck\r\ndeep"));
        f.ui().txtDData->selectAll();
        QTest::keyClick(f.ui().txtDData, Qt::Key_Delete);
        QCOMPARE(f.ui().txtDData->toPlainText(), QString());
        // Emptying the box does not erase the stored comment, so box and record differ until the
        // dive is shown again.
        QCOMPARE(f.state.Dives[2].Comments, QString("Wreck\r\ndeep"));
        // Going to dive 1 and back reloads the box from the record, which brings the comment back.
        f.ui().vsbDNum->setValue(1);
        f.ui().vsbDNum->setValue(2);
        QCOMPARE(f.ui().txtDData->toPlainText(), QString("Wreck\ndeep"));
    }

    void conditionsAndRating()
    {
        LogWindowFixture f;
        twoDives(f);
        QTest::mouseClick(f.ui().chkEData[Saltwater], Qt::LeftButton);
        QCOMPARE(f.state.Dives[2].EData[Saltwater], qint16(1));
        // Changed from code rather than by a click: the store has to follow the box's state,
        // however it was changed.
        f.ui().chkEData[Saltwater]->setChecked(false);
        QCOMPARE(f.state.Dives[2].EData[Saltwater], qint16(0));
        // The picture next to a rating works as a second way to choose it, and must set both the
        // button and the record.
        QTest::mouseClick(f.ui().imgRate[RatingGood], Qt::LeftButton);
        QVERIFY(f.ui().optRate[RatingGood]->isChecked());
        QCOMPARE(f.state.Dives[2].Rating, qint16(RatingGood));
        QTest::mouseClick(f.ui().optRate[RatingAverage], Qt::LeftButton);
        QCOMPARE(f.state.Dives[2].Rating, qint16(RatingAverage));
    }

    void typedListNameIsAppended()
    {
        LogWindowFixture f;
        twoDives(f);
        f.state.Locations.append(LocationRecord{"Reef", {}, {}});
        f.form->FillCombos();
        QComboBox *box = f.ui().cboCData[LocationSlot];
        // One entry from the fixture and Reef, so the next new name gets index 2.
        QCOMPARE(box->count(), 2);

        f.retype(box, "Wreck");
        f.leave();
        QCOMPARE(f.state.Locations.size(), 3);
        QCOMPARE(f.state.Locations[2], (LocationRecord{"Wreck", {}, {}}));
        QCOMPARE(f.state.Dives[2].CData[LocationSlot], qint16(2));
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), 2);

        // A name already in the list selects its entry, here index 1, and adds nothing.
        f.retype(box, "Reef");
        f.leave();
        QCOMPARE(f.state.Locations.size(), 3);
        QCOMPARE(f.state.Dives[2].CData[LocationSlot], qint16(1));

        // Letter case makes another name.
        f.retype(box, "reef");
        f.leave();
        QCOMPARE(f.state.Locations.size(), 4);
        QCOMPARE(f.state.Dives[2].CData[LocationSlot], qint16(3));

        f.retype(f.ui().cboCData[BuddySlot], "Sam");
        f.leave();
        QCOMPARE(f.state.Buddies.last(), (ListRecord{"Sam", {}}));
        QCOMPARE(f.state.Dives[2].CData[BuddySlot], qint16(1));
        // A new buddy must not disturb the other boxes: the location still stands on "reef" at
        // index 3.
        QCOMPARE(f.ui().cboCData[LocationSlot]->currentIndex(), 3);
    }

    void aFullListRefusesATypedName()
    {
        LogWindowFixture f;
        twoDives(f);
        // With the list at its limit no further index can be given out. Every entry has the same
        // name, so "Kim" cannot match one by chance.
        f.state.Buddies = QList<ListRecord>(MaxTableEntries, ListRecord{"Sam", {}});
        f.form->FillCombos();
        f.retype(f.ui().cboCData[BuddySlot], "Kim");
        f.leave();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].style, MessageStyle::Exclamation);
        QCOMPARE(f.state.Buddies.size(), MaxTableEntries);
        // The dive keeps entry 0, and the box drops the refused text and shows that entry again.
        QCOMPARE(f.state.Dives[2].CData[BuddySlot], qint16(0));
        QCOMPARE(f.ui().cboCData[BuddySlot]->currentText(), QString("Sam"));
    }

    void emptiedListBoxChangesNothing()
    {
        LogWindowFixture f;
        twoDives(f);
        f.retype(f.ui().cboCData[TypeSlot], "");
        f.leave();
        // An empty text is not taken as a new name, so no blank entry joins the list.
        QCOMPARE(f.state.DiveTypes.size(), 1);
        QCOMPARE(f.state.Dives[2].CData[TypeSlot], qint16(0));
    }

    void profileQuestion_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("profile");

        // The dive starts with time 45, depth 60 and profile 1. No brings back the old number and
        // keeps the profile; Yes keeps the 50 and sets the index to 0, meaning none.
        QTest::newRow("bottom time, No restores 45") << int(BottomTime) << int(MessageAnswer::No) << "45" << 1;
        QTest::newRow("bottom time, Yes keeps 50") << int(BottomTime) << int(MessageAnswer::Yes) << "50" << 0;
        QTest::newRow("depth, No restores 60") << int(MaxDepth) << int(MessageAnswer::No) << "60" << 1;
        QTest::newRow("depth, Yes keeps 50") << int(MaxDepth) << int(MessageAnswer::Yes) << "50" << 0;
    }

    void profileQuestion()
    {
        QFETCH(int, field);
        QFETCH(int, answer);
        QFETCH(QString, kept);
        QFETCH(int, profile);

        LogWindowFixture f;
        DiveRecord d = Dive(45, 60);
        d.ProfileIndex = 1;
        f.useDives({d});
        ProfileRecord p;
        p.Times[1] = 10;
        p.Depths[1] = 30;
        f.state.Profiles.append(p);
        // The profile was added after the dive was first shown, so the thumbnail has to be drawn
        // again. One point gives one line from the origin, enough to see it vanish later.
        f.form->ShowDive();
        f.show();
        QVERIFY(!f.ui().picProfile->lines().isEmpty());

        f.messages.answers.enqueue(MessageAnswer(answer));
        f.retype(f.ui().txtBData[field], "50");
        f.leave();
        // One question for the whole change, although "50" takes two keystrokes and the box is
        // then left.
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text,
                 QString("This will permanently delete the entered profile.  Are you sure you want to continue?"));
        QCOMPARE(f.messages.shown[0].title, QString("WARNING!"));
        QCOMPARE(f.messages.shown[0].style, MessageStyle::YesNoStop);
        QCOMPARE(f.ui().txtBData[field]->text(), kept);
        // The record must agree with the box after either answer, so a refused 50 may not linger
        // in the dive.
        QCOMPARE(f.state.Dives[1].BData[field], qint16(kept.toInt()));
        QCOMPARE(f.state.Dives[1].ProfileIndex, qint16(profile));
        // The thumbnail is blank exactly when the dive no longer refers to a profile.
        QCOMPARE(f.ui().picProfile->lines().isEmpty(), profile == 0);
        QCOMPARE(f.state.Profiles.size(), 2); // the record itself stays
    }

    void noQuestionWhileTheOtherBoxIsZero()
    {
        LogWindowFixture f;
        // With a depth of 0 the profile could not be opened anyway, so changing 45 to 50 asks
        // nothing and the profile index stays 1.
        DiveRecord d = Dive(45, 0);
        d.ProfileIndex = 1;
        f.useDives({d});
        f.state.Profiles.append(ProfileRecord{});
        f.show();
        f.retype(f.ui().txtBData[BottomTime], "50");
        f.leave();
        QVERIFY(f.messages.shown.isEmpty());
        QCOMPARE(f.state.Dives[1].ProfileIndex, qint16(1));
    }
};

QTEST_MAIN(TestLogFields)
#include "tst_logfields.moc"
