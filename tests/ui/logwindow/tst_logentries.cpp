/*
 * Covers adding, clearing and deleting dives, the running totals, and the conditions for opening a
 * dive profile. The tests start from dives with known bottom times, run a command by button, menu
 * or key, then compare the dive list, the dive number bar, the labels and the message boxes, which
 * must agree with one another. Bottom times double as identity marks, so a dive can still be
 * recognised after its position has shifted. The totals cover dive 1 up to the one shown, not the
 * whole log.
 */
#include "logwindowfixture.h"

#include "core/logbook/entries.h"
#include "ui/logwindow/profilethumbnail.h"

#include <QAction>
#include <QPushButton>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Dives whose bottom time is their index, so each one is recognisable.
QList<DiveRecord> numbered(int count)
{
    QList<DiveRecord> dives;
    // Counts from 1 so that the mark equals the dive's position in the log, where the first dive
    // is number 1.
    for (int i = 1; i <= count; ++i)
        dives.append(Dive(i, 10));
    return dives;
}

} // namespace

class TestLogEntries : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void newEntry()
    {
        LogWindowFixture f;
        f.useDives(numbered(3));
        f.show();
        // Starts from the middle of the log to show that a new dive goes to the end, as number 4,
        // and not behind the current one.
        f.ui().vsbDNum->setValue(2);
        // Puts the focus elsewhere first, so that finding it in the dive number box at the end
        // proves that the command moved it.
        f.ui().txtAData[Day]->setFocus();
        QTest::keyClick(f.form.get(), Qt::Key_F2);
        QCOMPARE(f.state.TotalDives(), 4);
        QCOMPARE(f.state.CurrentDive, qint16(4));
        QCOMPARE(f.state.Dives[4], DiveRecord{});
        QCOMPARE(f.ui().vsbDNum->maximum(), 4);
        QCOMPARE(f.ui().vsbDNum->value(), 4);
        QCOMPARE(f.ui().txtDNum->text(), QString("4"));
        QCOMPARE(f.ui().lblTotal->text(), QString("4"));
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QString("0"));
        // Dives 1 to 4 add up to 1 + 2 + 3 + 0 = 6 minutes.
        QCOMPARE(f.ui().lblTime->text(), QString("0:06"));
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);
    }

    void newEntryRefusesPast32767Dives()
    {
        LogWindowFixture f;
        // Fills the log to its limit. Dive numbers are kept as qint16, which ends at 32767, so one
        // more dive could not be numbered.
        f.useDives(QList<DiveRecord>(MaxTableEntries, DiveRecord{}));
        QTest::mouseClick(f.ui().cmdNew, Qt::LeftButton);
        QCOMPARE(f.state.TotalDives(), MaxTableEntries);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].style, MessageStyle::Exclamation);
    }

    void clear()
    {
        // Clear treats boxes and record differently. The measurements, conditions and rating are
        // reset in the record too, while date, list choices, comments and profile index stay
        // stored although their boxes are emptied or reset. The dive therefore gets a distinct
        // value in each group.
        LogWindowFixture f;
        DiveRecord d = Dive(45, 60);
        d.AData = {5, 9, 2001, 9, 5, 10, 0};
        d.BData[Visibility] = 30;
        d.CData[LocationSlot] = 1;
        d.Comments = "kept";
        d.EData = {1, 1, 1, 1, 1, 1, 1, 1};
        d.Rating = RatingGood;
        d.ProfileIndex = 1;
        f.useDives({d});
        f.state.Locations.append(LocationRecord{"Reef", {}, {}});
        f.state.Profiles.append(ProfileRecord{});
        // The location and the profile were added after the dive was first shown, so the boxes are
        // filled and the dive is shown again.
        f.form->FillCombos();
        f.form->ShowDive();
        f.show();

        QTest::mouseClick(f.ui().cmdClear, Qt::LeftButton);
        QVERIFY(f.messages.shown.isEmpty()); // no profile question
        // Just the three date boxes are emptied; the entry hour keeps its 9.
        for (int i = Month; i <= Year; ++i)
            QCOMPARE(f.ui().txtAData[i]->text(), QString());
        QCOMPARE(f.ui().txtAData[EntryHour]->text(), QString("9"));
        QCOMPARE(f.ui().txtBData[Weight]->text(), QString("0"));
        QCOMPARE(f.ui().txtBData[Visibility]->text(), QString());
        // The box falls back to the first entry, yet the record still names entry 1, as the CData
        // comparison below shows.
        QCOMPARE(f.ui().cboCData[LocationSlot]->currentIndex(), 0);
        QCOMPARE(f.ui().txtDData->toPlainText(), QString());

        const DiveRecord &after = f.state.Dives[1];
        // The extra parentheses keep the comma of the template arguments from splitting the
        // macro's arguments.
        QCOMPARE(after.BData, (std::array<qint16, BDataCount>{}));
        QCOMPARE(after.EData, (std::array<qint16, EDataCount>{}));
        // Clear sets average, unlike a brand-new dive, which shows as poor.
        QCOMPARE(after.Rating, qint16(RatingAverage));
        QCOMPARE(after.AData, d.AData);
        QCOMPARE(after.CData, d.CData);
        QCOMPARE(after.Comments, QString("kept"));
        QCOMPARE(after.ProfileIndex, qint16(1));
        QCOMPARE(f.ui().lblTime->text(), QString("0:00"));

        // The thumbnail is blank now, and the profile command explains why it cannot open.
        f.form->ShowDive();
        QVERIFY(f.ui().picProfile->lines().isEmpty());
        // The profile index is still 1, but bottom time and depth are now 0, and those are what
        // the command looks at.
        f.form->DiveProfile();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text,
                 QString("You must enter a bottom time and a maximum depth to view the dive profile"));
        QCOMPARE(f.messages.shown[0].title, QString("Sorry!"));
    }

    void deleteEntry_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("bottomTime");

        // Bottom times 1 to 5 become 1, 2, 4, 5, so position 3 now holds the 4.
        QTest::newRow("3 of 5 shows the former 4 as 3") << 3 << 3 << 4;
        QTest::newRow("last of 5 shows 4") << 5 << 4 << 4;
        QTest::newRow("first of 5 shows the former 2") << 1 << 1 << 2;
    }

    void deleteEntry()
    {
        QFETCH(int, current);
        QFETCH(int, shown);
        QFETCH(int, bottomTime);

        LogWindowFixture f;
        f.useDives(numbered(5));
        f.ui().vsbDNum->setValue(current);
        // Without a queued answer the scripted box says No and the dive would stay.
        f.messages.answers.enqueue(MessageAnswer::Yes);
        f.ui().mnuDelete->trigger();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QString("Are you sure you want to delete this entry?"));
        QCOMPARE(f.messages.shown[0].title, QString("Delete Confirmation"));
        QCOMPARE(f.messages.shown[0].style, MessageStyle::YesNoStop);
        QCOMPARE(f.state.TotalDives(), 4);
        QCOMPARE(f.state.CurrentDive, qint16(shown));
        QCOMPARE(f.ui().vsbDNum->value(), shown);
        QCOMPARE(f.ui().vsbDNum->maximum(), 4);
        QCOMPARE(f.ui().lblTotal->text(), QString("4"));
        QCOMPARE(f.ui().txtDNum->text(), QString::number(shown));
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QString::number(bottomTime));
        // The figures no longer count the deleted dive.
        int sum = 0;
        // Sums the dives up to the one shown: 1 + 2 + 4 = 7 in the first row, 1 + 2 + 3 + 4 = 10
        // in the second, 2 in the third.
        for (int i = 1; i <= shown; ++i)
            sum += f.state.Dives[i].BData[BottomTime];
        // Pads the minutes to two digits, so 7 gives "0:07". The fixed hour of 0 holds because no
        // row reaches 60 minutes.
        QCOMPARE(f.ui().lblTime->text(), QString("0:%1").arg(sum, 2, 10, QChar('0')));

        // New Entry right after gives an empty dive 5.
        f.ui().mnuNew->trigger();
        // The log is back to five dives, and the fifth must be blank rather than a leftover of the
        // dive that used to be there.
        QCOMPARE(f.state.CurrentDive, qint16(5));
        QCOMPARE(f.state.Dives[5], DiveRecord{});
    }

    void deleteAnsweredNoKeepsTheDive()
    {
        LogWindowFixture f;
        f.useDives(numbered(5));
        f.ui().mnuDelete->trigger(); // the scripted box answers No
        QCOMPARE(f.state.TotalDives(), 5);
    }

    void theOnlyDiveIsNeverDeleted()
    {
        LogWindowFixture f;
        f.form->Load();
        f.ui().mnuDelete->trigger();
        // A single box means that the refusal comes instead of the confirmation question, not
        // after it.
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].text, QString("There must always be at least one entry in a Log"));
        QCOMPARE(f.messages.shown[0].title, QString("Error"));
        QCOMPARE(f.messages.shown[0].style, MessageStyle::Exclamation);
        QCOMPARE(f.state.TotalDives(), 1);
    }

    void totals_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("avgTime");
        QTest::addColumn<QString>("avgDepth");

        // Bottom times 45, 50, 38; depths 30, 20, 10.
        QTest::newRow("dive 3") << 3 << "2:13"
                                << "44"
                                << "20";
        // 45 + 50 = 95 minutes is 1:35. The average of 47.5 shows as 47, so the fraction is
        // dropped, just as 133 / 3 = 44.33 gives 44 for dive 3.
        QTest::newRow("dive 2") << 2 << "1:35"
                                << "47"
                                << "25";
        QTest::newRow("dive 1") << 1 << "0:45"
                                << "45"
                                << "30";
    }

    void totals()
    {
        QFETCH(int, index);
        QFETCH(QString, time);
        QFETCH(QString, avgTime);
        QFETCH(QString, avgDepth);

        LogWindowFixture f;
        f.useDives({Dive(45, 30), Dive(50, 20), Dive(38, 10)});
        f.ui().vsbDNum->setValue(index);
        QCOMPARE(f.ui().lblTime->text(), time);
        QCOMPARE(f.ui().lblAvgTime->text(), avgTime);
        QCOMPARE(f.ui().lblAvgDepth->text(), avgDepth);
    }

    void sixtyFiveMinutes()
    {
        LogWindowFixture f;
        f.useDives({Dive(65)});
        QCOMPARE(f.ui().lblTime->text(), QString("1:05"));
    }

    void diveProfileNeedsTimeAndDepth_data()
    {
        QTest::addColumn<int>("bottomTime");
        QTest::addColumn<int>("maxDepth");
        QTest::newRow("time 0") << 0 << 60;
        QTest::newRow("depth 0") << 45 << 0;
        // A value below 0 is refused like 0, so a mere test for zero would not do.
        QTest::newRow("negative time") << -5 << 60;
    }

    void diveProfileNeedsTimeAndDepth()
    {
        QFETCH(int, bottomTime);
        QFETCH(int, maxDepth);
        LogWindowFixture f;
        f.useDives({Dive(bottomTime, maxDepth)});
        // No ModalAnswerer is set up, since the refusal has to come before a window opens; an
        // editor opened here would have nobody to close it.
        f.form->DiveProfile();
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QString("Sorry!"));
        QCOMPARE(f.messages.shown[0].style, MessageStyle::Exclamation);
    }
};

QTEST_MAIN(TestLogEntries)
#include "tst_logentries.moc"
