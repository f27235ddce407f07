/*
 * Checks how the log window presents itself and its dives: captions, control names, size, tab
 * order, and the way a stored record turns into text, check marks, scroll bar positions and
 * thumbnail lines. Data goes from the record to the controls, and one test proves that nothing
 * flows back by merely showing a dive. Some tests look at the window as constructed, others call
 * Load first, and the two states differ, for instance in the visibility bar and the comment text.
 * Dives handed over with useDives leave the last one shown, so a test that wants another moves
 * vsbDNum.
 */
#include "logwindowfixture.h"

#include "ui/logwindow/profilethumbnail.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace pelorin;
using namespace pelorin::test;

class TestLogDisplay : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    // The pressure caption follows the loaded diver's units; a log without the setting is imperial.
    void pressureCaptionFollowsUnits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        // A null string stands for a log in which the setting was never written, unlike the stored
        // text "0" of the next row.
        QTest::newRow("no setting") << QString() << "PSI In";
        QTest::newRow("imperial") << "0"
                                  << "PSI In";
        QTest::newRow("metric") << "1"
                                << "Bar In";
    }
    void pressureCaptionFollowsUnits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        LogWindowFixture f;
        // Has to be written before Load, which is where the window picks up the units.
        if (!stored.isNull())
            f.settings.write(QStringLiteral("Units"), QStringLiteral("log1.pel"), stored);
        f.form->Load();
        QCOMPARE(f.form->findChild<QLabel *>("lblData(4)")->text(), caption);
        // The box's spoken name must change along with the visible caption, or a screen reader
        // would announce the wrong unit.
        QCOMPARE(f.ui().txtBData[PressureIn]->accessibleName(), caption);
        QCOMPARE(int(f.state.Units), stored == u"1" ? 1 : 0);
    }

    void controlsCarryTheirNames()
    {
        LogWindowFixture f;
        // Members of a control array carry their index in the name, as in "txtAData(6)", the last
        // of seven. Other tests find controls by these names, and a missing one is reported by
        // name.
        for (const char *name : {"txtDNum",  "vsbDNum",     "txtAData(0)", "txtAData(6)", "txtBData(9)", "cboCData(3)",
                                 "hsbViz",   "chkEData(7)", "optRate(2)",  "imgRate(0)",  "txtDData",    "picProfile",
                                 "lblTime",  "lblAvgTime",  "lblAvgDepth", "lblTotal",    "lblData(5)",  "cmdNew",
                                 "cmdClear", "cmdPrint",    "cmdChart",    "cmdClose",    "cmdLoc",      "cmdProfile"})
            QVERIFY2(f.form->findChild<QWidget *>(name), name);
        for (const char *name :
             {"mnuOptions", "mnuChDiver", "mnuExit", "mnuNew", "mnuClear", "mnuDelete", "mnuChart", "mnuPrint",
              "mnuLoc", "mnuType", "mnuBud", "mnuGear", "mnuProfile", "mnuCont", "mnuAbout", "mnuEmail", "mnuWebPage"})
            QVERIFY2(f.form->findChild<QAction *>(name), name);
        // The leading spaces are part of the caption and are compared too.
        QCOMPARE(f.form->findChild<QLabel *>("lblData(5)")->text(), QString("    Out"));
        QCOMPARE(f.ui().chkEData[Surge]->accessibleName(), QString("Condition: Surge"));
        QCOMPARE(f.ui().txtBData[AirTemp]->accessibleName(), QString("Temperature: air"));
        QCOMPARE(f.ui().txtAData[Month]->accessibleName(), QString("Date: month"));
        QCOMPARE(f.ui().mnuNew->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(f.ui().mnuChart->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(f.ui().mnuPrint->shortcut(), QKeySequence(Qt::Key_F4));
    }

    // Each control that takes input has a name of its own for a screen reader; push buttons speak
    // their captions.
    void everyInputSpeaksItsName()
    {
        LogWindowFixture f;
        QStringList unnamed;
        // Maps each spoken name to the control that has it, so a second use can report both.
        QMap<QString, QString> owners;
        for (QWidget *w : f.form->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty()) // a combo box's own line edit and Qt's inner parts
                continue;
            // qobject_cast gives null for other classes, so this is true for the listed input
            // types and their subclasses. Push buttons are left out.
            const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                               || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)
                               || qobject_cast<QScrollBar *>(w) || qobject_cast<QPlainTextEdit *>(w);
            if (!input)
                continue;
            // A name made of blanks counts as missing. Unnamed controls are gathered and reported
            // together, while a repeated name ends the test at once.
            const QString name = w->accessibleName();
            if (name.trimmed().isEmpty())
                unnamed.append(w->objectName());
            else
                QVERIFY2(!owners.contains(name), qPrintable(name + " twice: " + owners.value(name)));
            owners.insert(name, w->objectName());
        }
        // Checked before the count, so that a failure lists the controls concerned and not just a
        // wrong number.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // The dive number box and its bar make 2, then come the four arrays, with the visibility
        // bar as the 1 between them, 3 rating buttons and the comment box. With 7 date and time
        // boxes, 4 lists and 8 conditions that is 26 plus BDataCount. A new input control must be
        // added here.
        QCOMPARE(owners.size(), 2 + ADataCount + BDataCount + CDataCount + 1 + EDataCount + 3 + 1);
    }

    // Where the screen has room, the window is its page's size, neither larger nor smaller, and
    // nothing scrolls.
    void windowIsItsPageWhereThereIsRoom()
    {
        LogWindowFixture f;
        f.form->Load();
        f.show();
        auto *scroller = f.form->findChild<QScrollArea *>(QStringLiteral("logScroller"));
        QVERIFY(scroller);
        QCOMPARE(f.form->size(), f.form->sizeHint());
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
        // The page fills the viewport exactly, which leaves nothing to scroll.
        QCOMPARE(scroller->widget()->size(), scroller->viewport()->size());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    }

    void initialState()
    {
        // Load is not called here, so these are the values the window is built with. After
        // loading, the visibility bar stands at 0 instead of 30 and the comment text is gone.
        LogWindowFixture f;
        // The bar starts at 1 because dives are counted from 1.
        QCOMPARE(f.ui().vsbDNum->minimum(), 1);
        QCOMPARE(f.ui().vsbDNum->maximum(), 1);
        QCOMPARE(f.ui().vsbDNum->pageStep(), 3);
        QCOMPARE(f.ui().hsbViz->maximum(), 200);
        QCOMPARE(f.ui().hsbViz->pageStep(), 5);
        QCOMPARE(f.ui().hsbViz->value(), 30);
        QCOMPARE(f.ui().txtDData->toPlainText(), QString("[Comments]\n"));
        QVERIFY(!f.ui().mnuChDiver->isEnabled());
        QVERIFY(f.ui().mnuOptions->isEnabled());
        // Alignment is a set of flags, so the one bit is masked out rather than the whole value
        // compared.
        QVERIFY(f.ui().txtAData[Month]->alignment() & Qt::AlignRight);
        QVERIFY(!(f.ui().txtAData[EntryMinute]->alignment() & Qt::AlignRight));
    }

    // At the default 9-point font the window keeps the width it always had, whole pixels per digit.
    void widthAtTheDefaultFont()
    {
        // The width below holds for this font size alone, so a different test environment fails
        // here with a clear cause.
        QCOMPARE(QApplication::font().pointSize(), 9);
        LogWindowFixture f;
        f.form->show();
        // The width is read once the window is on screen, when its layout has settled.
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.form->width(), 763);
    }

    void showsTheLastDiveAfterLoading()
    {
        LogWindowFixture f;
        f.form->Load();
        QCOMPARE(f.form->windowTitle(), QString("Pelorin  V1.5     [Tester]"));
        QCOMPARE(f.ui().cboCData[LocationSlot]->count(), 1);
        QCOMPARE(f.ui().cboCData[LocationSlot]->currentText(), QString("Pool"));
        QCOMPARE(f.ui().cboCData[GearSlot]->currentText(), QString("Standard"));
        // A new dive: 0, 0, 00; 0 and 00; empty visibility with the bar at 0; rating poor.
        QCOMPARE(f.ui().txtAData[Month]->text(), QString("0"));
        QCOMPARE(f.ui().txtAData[Year]->text(), QString("00"));
        QCOMPARE(f.ui().txtAData[EntryHour]->text(), QString("0"));
        QCOMPARE(f.ui().txtAData[ExitMinute]->text(), QString("00"));
        QCOMPARE(f.ui().txtBData[Weight]->text(), QString("0"));
        QCOMPARE(f.ui().txtBData[Visibility]->text(), QString());
        QCOMPARE(f.ui().hsbViz->value(), 0);
        QVERIFY(f.ui().optRate[RatingPoor]->isChecked());
        QCOMPARE(f.ui().txtDData->toPlainText(), QString());
        QCOMPARE(f.ui().lblTotal->text(), QString("1"));
        QCOMPARE(f.ui().txtDNum->text(), QString("1"));
        // The record still equals a default one: filling the boxes with "00" and the like stored
        // nothing.
        QCOMPARE(f.state.Dives[1], DiveRecord{});
    }

    void showsADive()
    {
        LogWindowFixture f;
        DiveRecord d;
        // The order is month, day, year, entry hour and minute, exit hour and minute.
        d.AData = {5, 9, 2001, 9, 5, 10, 0};
        d.BData[Visibility] = 40;
        // Records separate lines with CR LF, while the text box gives back a plain LF.
        d.Comments = "Calm\r\nwarm";
        d.EData[Boat] = 1;
        d.Rating = RatingGood;
        f.useDives({d, DiveRecord{}});
        // The blank second dive is the one shown so far, so this is a real change that makes the
        // window load dive 1.
        f.ui().vsbDNum->setValue(1);
        // The minutes are padded to two digits, 5 to "05" and 0 to "00", while month 5 and hour 9
        // stay as they are.
        const QStringList shown{"5", "9", "2001", "9", "05", "10", "00"};
        for (int i = 0; i < ADataCount; ++i)
            QCOMPARE(f.ui().txtAData[i]->text(), shown[i]);
        QCOMPARE(f.ui().txtBData[Visibility]->text(), QString("40"));
        QCOMPARE(f.ui().hsbViz->value(), 40);
        QCOMPARE(f.ui().txtDData->toPlainText(), QString("Calm\nwarm"));
        QVERIFY(f.ui().chkEData[Boat]->isChecked());
        QVERIFY(!f.ui().chkEData[Shore]->isChecked());
        QVERIFY(f.ui().optRate[RatingGood]->isChecked());
    }

    // Showing a dive stores nothing back, even where the display cannot hold what the record holds.
    void showingNeverChangesADive()
    {
        LogWindowFixture f;
        DiveRecord odd;
        // Beyond the bar's maximum of 200. The values that follow are awkward too: a tank size
        // above the 32000 accepted from typing, a check value that is neither 0 nor 1, and a
        // rating that matches none of the three buttons.
        odd.BData[Visibility] = 250;
        odd.BData[TankSize] = 32500;
        odd.AData[Year] = 5;
        odd.EData[Surf] = 2;
        odd.Rating = 7;
        odd.Comments = "one\r\ntwo";
        DiveRecord plain = Dive(45, 60);
        plain.Comments = "x";
        f.useDives({odd, plain});
        f.ui().vsbDNum->setValue(1);
        // Visibility that the bar cannot show appears as an empty box with the bar at 0, though
        // the record keeps 250.
        QCOMPARE(f.ui().txtBData[Visibility]->text(), QString());
        QCOMPARE(f.ui().hsbViz->value(), 0);
        QCOMPARE(f.ui().txtAData[Year]->text(), QString("05"));
        // Leaves dive 1 and comes back, so that a store on leaving or on loading would show up in
        // the comparison below.
        f.ui().vsbDNum->setValue(2);
        f.ui().vsbDNum->setValue(1);
        QCOMPARE(f.state.Dives[1], odd);
        QCOMPARE(f.state.Dives[2], plain);
    }

    void thumbnailFollowsTheProfile()
    {
        LogWindowFixture f;
        ProfileRecord p;
        // Point 0 stays at time 0 and depth 0, the origin. With (5, 60) and (40, 0) that makes
        // three points and so two lines.
        p.Times[1] = 5;
        p.Depths[1] = 60;
        p.Times[2] = 40;
        p.Depths[2] = 0;
        DiveRecord withProfile = Dive(40, 60);
        withProfile.ProfileIndex = 1;
        f.useDives({Dive(40, 60), withProfile});
        // Lands at index 1, the one the second dive refers to, since the list already holds an
        // entry at 0. It arrives after the dive was shown, hence the ShowDive below.
        f.state.Profiles.append(p);
        f.form->ShowDive();
        QCOMPARE(f.ui().picProfile->lines().size(), 2);
        QCOMPARE(f.ui().picProfile->lines().first().p1(), QPoint(0, 0));
        // Dive 1 has the same time and depth but no profile, so the old lines must be cleared.
        f.ui().vsbDNum->setValue(1);
        QVERIFY(f.ui().picProfile->lines().isEmpty());
    }

    void f1OpensHelpFromAnyControl()
    {
        LogWindowFixture f;
        f.form->Load();
        f.show();
        // Counts how often the help command fires. A text box and an editable list box handle keys
        // themselves, and either one swallowing F1 would leave the count below 2.
        QSignalSpy help(f.ui().mnuCont, &QAction::triggered);
        f.ui().txtDData->setFocus();
        QTest::keyClick(f.ui().txtDData, Qt::Key_F1);
        f.ui().cboCData[BuddySlot]->setFocus();
        QTest::keyClick(f.ui().cboCData[BuddySlot], Qt::Key_F1);
        QCOMPARE(help.count(), 2);
    }

    void tabOrder()
    {
        LogWindowFixture f;
        f.form->Load();
        f.show();
        f.ui().txtDNum->setFocus(Qt::TabFocusReason);
        QList<QWidget *> expected;
        for (QLineEdit *e : f.ui().txtAData)
            expected.append(e);
        // The measurement boxes are not visited in index order as one block: pressures and tank
        // size come before the lists, the rest after them.
        expected << f.ui().txtBData[PressureIn] << f.ui().txtBData[PressureOut] << f.ui().txtBData[TankSize];
        for (QComboBox *c : f.ui().cboCData)
            expected.append(c);
        // After the visibility box comes the first check box, so the visibility bar is no stop of
        // its own.
        for (int i = BottomTime; i <= Visibility; ++i)
            expected.append(f.ui().txtBData[i]);
        for (QCheckBox *c : f.ui().chkEData)
            expected.append(c);
        for (QWidget *w : expected) {
            // The key goes to whatever has the focus now, so the first wrong stop ends the test
            // where the order breaks.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w);
        }
        // Through the rating group to the comment box, which Tab leaves instead of typing a tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QRadioButton *>(QApplication::focusWidget()));
        // Tab may visit one button of the group or several, depending on how it treats them. At
        // most three more presses are allowed, so a focus that is stuck ends the loop.
        for (int i = 0; i < 3 && qobject_cast<QRadioButton *>(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDData);
        QTest::keyClick(f.ui().txtDData, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != f.ui().txtDData);
        QVERIFY(!f.ui().txtDData->toPlainText().contains('\t'));
    }
};

QTEST_MAIN(TestLogDisplay)
#include "tst_logdisplay.moc"
