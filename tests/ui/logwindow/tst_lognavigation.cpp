/*
 * Checks how the log window moves between dives through the number box, the scroll bar and Reset,
 * and how the figures beside them follow. tenDives gives dive n a bottom time of 10 times n, so
 * expected totals can be worked out by hand. The offset in f.settings is added to the index for
 * the number shown, while the state and the scroll bar keep the plain index.
 */
#include "logwindowfixture.h"

using namespace pelorin;
using namespace pelorin::test;

class TestLogNavigation : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // Ten dives whose bottom time is ten times their index, shown on dive `current`.
    static void tenDives(LogWindowFixture &f, int offset, int current)
    {
        // Written before the dives are loaded, so that they are numbered with the offset from the
        // start.
        f.settings.WriteOptions(qint16(offset), 0);
        QList<DiveRecord> dives;
        for (int i = 1; i <= 10; ++i)
            dives.append(Dive(10 * i, i));
        f.useDives(dives);
        f.show();
        f.ui().vsbDNum->setValue(current);
    }

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void typedDiveNumber_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");

        // 505 - 499 = 6. In the next two rows 499 gives 0 and 510 gives 11, both outside 1 to 10,
        // so the box goes back to dive 3.
        QTest::newRow("offset 499: 505 shows index 6") << 499 << "505" << 6;
        QTest::newRow("offset 499: 499 restores") << 499 << "499" << 3;
        QTest::newRow("offset 499: 510 restores") << 499 << "510" << 3;
        // Halves go to the even neighbour: 7.5 becomes 8, but 6.5 becomes 6 and not 7.
        QTest::newRow("7.5 shows 8") << 0 << "7.5" << 8;
        QTest::newRow("6.5 shows 6") << 0 << "6.5" << 6;
        QTest::newRow("letters restore") << 0 << "abc" << 3;
        QTest::newRow("above 32000 restores") << 0 << "32001" << 3;
    }

    void typedDiveNumber()
    {
        QFETCH(int, offset);
        QFETCH(QString, typed);
        QFETCH(int, index);

        LogWindowFixture f;
        tenDives(f, offset, 3);
        f.retype(f.ui().txtDNum, typed);
        QCOMPARE(f.state.CurrentDive, qint16(3)); // typing alone does not move
        QTest::keyClick(f.ui().txtDNum, Qt::Key_Return);
        QCOMPARE(f.state.CurrentDive, qint16(index));
        QCOMPARE(f.ui().vsbDNum->value(), index);
        // A refused entry is overwritten as well: with offset 499 the box reads 3 + 499 = 502
        // again.
        QCOMPARE(f.ui().txtDNum->text(), QString::number(index + offset));
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QString::number(10 * index));
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);
    }

    void leavingTheNumberBoxCommits()
    {
        LogWindowFixture f;
        tenDives(f, 0, 3);
        f.retype(f.ui().txtDNum, "9");
        f.ui().txtAData[Month]->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f.state.CurrentDive, qint16(9));
    }

    void scrollingRefreshesTheFigures()
    {
        LogWindowFixture f;
        tenDives(f, 0, 3);
        // The figures cover the dives up to the one shown: 10 + 20 + 30 = 60 minutes, 20 on
        // average.
        QCOMPARE(f.ui().lblTime->text(), QString("1:00"));
        QCOMPARE(f.ui().lblAvgTime->text(), QString("20"));
        QCOMPARE(f.ui().lblAvgDepth->text(), QString("2"));
        // A page is three dives, from 3 to 6, and 10 to 60 add up to 210 minutes, or 3:30. One
        // step back leaves 150 minutes over 5 dives, an average of 30.
        f.ui().vsbDNum->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(f.state.CurrentDive, qint16(6));
        QCOMPARE(f.ui().txtDNum->text(), QString("6"));
        QCOMPARE(f.ui().lblTime->text(), QString("3:30"));
        f.ui().vsbDNum->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(f.state.CurrentDive, qint16(5));
        QCOMPARE(f.ui().lblAvgTime->text(), QString("30"));
        QCOMPARE(f.ui().lblAvgDepth->text(), QString("3"));
    }

    void editsCountInTheFiguresOfLaterDives()
    {
        LogWindowFixture f;
        tenDives(f, 0, 2);
        // The figures follow while the box still has the focus: 10 + 80 = 90 minutes. On dive 10
        // the sum is 550 - 20 + 80 = 610, or 10:10.
        f.retype(f.ui().txtBData[BottomTime], "80");
        QCOMPARE(f.ui().lblTime->text(), QString("1:30"));
        f.ui().vsbDNum->setValue(10);
        QCOMPARE(f.ui().lblTime->text(), QString("10:10"));
    }

    void resetShowsTheCurrentDiveWithTheFocusInTheNumberBox()
    {
        LogWindowFixture f;
        tenDives(f, 100, 3);
        f.ui().txtAData[Day]->setFocus();
        // Changed directly in the state, so the form learns of it through Reset.
        f.state.CurrentDive = 7;
        f.form->Reset();
        QCOMPARE(f.ui().vsbDNum->value(), 7);
        QCOMPARE(f.ui().txtDNum->text(), QString("107"));
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QString("70"));
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);
    }

    void diveNumbersPast32767()
    {
        LogWindowFixture f;
        f.settings.WriteOptions(30000, 0);
        // The last dive is the one shown, and 30000 + 5000 does not fit in a qint16, so the number
        // must be added up in a wider type.
        f.useDives(QList<DiveRecord>(5000, DiveRecord{}));
        QCOMPARE(f.ui().txtDNum->text(), QString("35000"));
    }

    void unchangedListsAreNotRefilled()
    {
        LogWindowFixture f;
        tenDives(f, 0, 3);
        QComboBox *box = f.ui().cboCData[GearSlot];
        // Exists in the box and not in the list, so a refill would wipe it out. It has to survive
        // a move, until the list itself changes.
        box->setItemText(0, "marker");
        f.ui().vsbDNum->setValue(4);
        QCOMPARE(box->itemText(0), QString("marker"));
        f.state.GearList[0].Name = "Twin set";
        f.ui().vsbDNum->setValue(5);
        QCOMPARE(box->itemText(0), QString("Twin set"));
    }
};

QTEST_MAIN(TestLogNavigation)
#include "tst_lognavigation.moc"
