// What the diver typed reaches the dive it was typed for, whichever way the window then moves on:
// the dive scroll bar, the results' Go, the menus and keys. Each case moves as a user does, with
// real clicks and real window activation, because none of these moves the focus out of the box.

#include "logwindowfixture.h"

#include "ui/lists/listfixture.h"

#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Three dives of 2003, each with its index as bottom time and a depth of 10.
QList<DiveRecord> threeDives()
{
    QList<DiveRecord> dives;
    for (int i = 1; i <= 3; ++i) {
        DiveRecord d = Dive(i, 10);
        d.AData = {5, qint16(i), 2003, 9, 30, 10, 15};
        dives.append(d);
    }
    return dives;
}

QWidget *BoxOf(const LogPage &ui, const QString &name)
{
    if (name == u"year")
        return ui.txtAData[Year];
    if (name == u"entry hour")
        return ui.txtAData[EntryHour];
    return ui.cboCData[BuddySlot];
}

// What the dive holds for the box the test typed into.
qint16 StoredIn(const DiveRecord &d, const QString &name)
{
    if (name == u"year")
        return d.AData[Year];
    if (name == u"entry hour")
        return d.AData[EntryHour];
    return d.CData[BuddySlot];
}

// The search window's answer that matches every dive: all in range, Go!.
void SearchEveryDive(QWidget *search)
{
    QTest::mouseClick(search->findChild<QCheckBox *>("chkAllInRange"), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(search->findChild<QPushButton *>("cmdGo"), Qt::LeftButton);
}

// Charting (F3) in the log window, answered by the test's search; with the results beside
// it, the diver types 1999 into the shown dive's year, then makes the results window active.
void TypeWithResultsActive(LogWindowFixture &f, QPointer<FrmResults> &results)
{
    f.show();
    QTest::keyClick(f.form.get(), Qt::Key_F3);
    results = f.form->search().Results();
    QVERIFY(results);
    QTRY_VERIFY(results->isVisible());

    f.show();
    f.clickAndType(f.ui().txtAData[Year], "1999");
    results->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(results.data()));
}

} // namespace

class TestLogPendingEdit : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // The typed boxes: what is typed and what the dive then holds (a new buddy is appended).
    static void addBoxRows()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("year") << "year"
                              << "1999" << 1999 << "1999";
        QTest::newRow("entry hour") << "entry hour"
                                    << "7" << 7 << "7";
        QTest::newRow("new buddy") << "buddy"
                                   << "Kim" << 1 << "Kim";
    }

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void scrollArrows_data() { addBoxRows(); }

    // Dive 3 of 3: type into a box, click the bar's up arrow, then its down arrow.
    void scrollArrows()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);

        LogWindowFixture f;
        f.useDives(threeDives());
        f.show();
        f.clickAndType(BoxOf(f.ui(), box), typed);

        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(f.state.CurrentDive, qint16(2));
        QCOMPARE(StoredIn(f.state.Dives[3], box), qint16(stored));
        QCOMPARE(StoredIn(f.state.Dives[2], box), StoredIn(threeDives()[1], box));

        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(f.state.CurrentDive, qint16(3));
        auto *combo = qobject_cast<QComboBox *>(BoxOf(f.ui(), box));
        const QString text = combo ? combo->currentText() : static_cast<QLineEdit *>(BoxOf(f.ui(), box))->text();
        QCOMPARE(text, shown);
        QVERIFY(f.messages.shown.isEmpty());
    }

    // A pick from a list box, by its popup or by the arrow keys, then the bar: the pick is the
    // dive's, although nothing was typed.
    void listPickThenScrollArrow_data()
    {
        QTest::addColumn<bool>("byPopup");
        QTest::newRow("click in the popup") << true;
        QTest::newRow("arrow key") << false;
    }
    void listPickThenScrollArrow()
    {
        QFETCH(bool, byPopup);

        LogWindowFixture f;
        f.useDives(threeDives());
        f.state.Buddies = {ListRecord{"None", {}}, ListRecord{"Alice", {}}, ListRecord{"Bob", {}}};
        f.form->FillCombos();
        f.form->ShowDive();
        f.show();
        QComboBox *combo = f.ui().cboCData[BuddySlot];
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, QPoint(4, combo->height() / 2));
        QCOMPARE(QApplication::focusWidget(), combo);
        if (byPopup) {
            Choose(combo, 2);
        } else {
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Down);
        }
        QCOMPARE(combo->currentText(), QString("Bob"));

        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(f.state.CurrentDive, qint16(2));
        QCOMPARE(f.state.Dives[3].CData[BuddySlot], qint16(2));
        QCOMPARE(f.state.Dives[2].CData[BuddySlot], qint16(0));
        QCOMPARE(combo->currentText(), QString("None"));
        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(combo->currentText(), QString("Bob"));
        QCOMPARE(f.state.Buddies.size(), 3);
    }

    void wheelOverTheBar()
    {
        LogWindowFixture f;
        f.useDives(threeDives());
        f.show();
        f.clickAndType(f.ui().txtAData[Year], "1999");

        QScrollBar *bar = f.ui().vsbDNum;
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent up(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &up);
        QVERIFY(f.state.CurrentDive < 3);
        QCOMPARE(f.state.Dives[3].AData[Year], qint16(1999));
    }

    // The question comes once, at the press; the press is then dropped, so the arrow cannot
    // repeat behind the question, and the next click moves.
    void theProfileQuestionComesAtThePress()
    {
        LogWindowFixture f;
        QList<DiveRecord> dives = threeDives();
        dives[2] = Dive(45, 60);
        f.useDives(dives);
        f.giveProfile(3);
        f.show();
        f.clickAndType(f.ui().txtBData[BottomTime], "50");
        QCOMPARE(f.state.Dives[3].BData[BottomTime], qint16(50));

        f.messages.answers.enqueue(MessageAnswer::No);
        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QString("WARNING!"));
        QCOMPARE(f.state.CurrentDive, qint16(3));
        QCOMPARE(f.state.Dives[3].BData[BottomTime], qint16(45));
        QCOMPARE(f.state.Dives[3].ProfileIndex, qint16(1));
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QString("45"));

        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(f.state.CurrentDive, qint16(2));
        // Still in the bottom-time box, now of dive 2: moving on asks nothing more.
        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(f.state.CurrentDive, qint16(1));
        QCOMPARE(f.messages.shown.size(), 1);
    }

    // No restores the value saved on entering the box, even when the focus moves into the next
    // box while the question is up (its focus-in resets the saved values).
    void profileQuestionNoRestoresTheSavedValue_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("saved");
        QTest::newRow("bottom time, Tab") << int(BottomTime) << int(MaxDepth) << 45;
        QTest::newRow("depth, Tab") << int(MaxDepth) << int(Weight) << 60;
    }
    void profileQuestionNoRestoresTheSavedValue()
    {
        QFETCH(int, box);
        QFETCH(int, next);
        QFETCH(int, saved);

        LogWindowFixture f;
        f.useDives({Dive(30, 20), Dive(45, 60)});
        f.giveProfile(2);
        f.show();
        f.clickAndType(f.ui().txtBData[box], "50");

        QLineEdit *nextBox = f.ui().txtBData[next];
        f.messages.whileShown = [nextBox](const ShownMessage &) {
            // What the question's event loop may deliver before it returns: the Tab's focus-in.
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(nextBox, &in);
        };
        f.messages.answers.enqueue(MessageAnswer::No);
        QTest::keyClick(f.ui().txtBData[box], Qt::Key_Tab);

        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(QApplication::focusWidget(), nextBox);
        QCOMPARE(f.ui().txtBData[box]->text(), QString::number(saved));
        QCOMPARE(f.state.Dives[2].BData[box], qint16(saved));
        QCOMPARE(f.state.Dives[2].ProfileIndex, qint16(1));
        QCOMPARE(f.ui().lblTime->text(), QString("1:15"));
        QCOMPARE(f.ui().lblAvgDepth->text(), QString("40"));
    }

    // The same with the real question box, answered by a click on its No: its own event loop and
    // the focus coming back to the log window leave the saved value as it was.
    void profileQuestionAsARealBox()
    {
        LogWindowFixture f;
        QtMessageBoxes real;
        UiServices services{real, f.files};
        f.form = std::make_unique<FormLog>(f.state, f.settings, f.folder, services);
        f.form->setSplashWait(0);
        f.useDives({Dive(30, 20), Dive(45, 60)});
        f.giveProfile(2);
        f.show();
        f.clickAndType(f.ui().txtBData[BottomTime], "50");

        int asked = 0;
        ModalAnswerer answerer([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible() && asked++ == 0)
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::keyClick(f.ui().txtBData[BottomTime], Qt::Key_Tab);
        QCOMPARE(asked, 1);
        QCOMPARE(f.ui().txtBData[BottomTime]->text(), QString("45"));
        QCOMPARE(f.state.Dives[2].BData[BottomTime], qint16(45));
        QCOMPARE(f.state.Dives[2].ProfileIndex, qint16(1));
        QCOMPARE(f.form->focusWidget(), f.ui().txtBData[MaxDepth]);
        QCOMPARE(f.state.Dives[2].BData[MaxDepth], qint16(60));
    }

    // A click into a box of the log window while another window is active (the profile editor has
    // just closed): the box's focus-in comes only with the window's activation, after the click.
    // It is still an entry: the number is selected, and No restores it.
    void clickIntoTheInactiveWindow()
    {
        LogWindowFixture f;
        f.useDives({Dive(30, 20), Dive(45, 60)});
        f.giveProfile(2);
        f.show();
        QTest::mouseClick(f.ui().txtBData[Weight], Qt::LeftButton);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        QLineEdit *box = f.ui().txtBData[BottomTime];
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QCOMPARE(QApplication::focusWidget(), box);
        QTRY_COMPARE(box->selectedText(), QString("45"));
        QTest::keyClicks(box, "50");

        f.messages.answers.enqueue(MessageAnswer::No);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(box->text(), QString("45"));
        QCOMPARE(f.state.Dives[2].BData[BottomTime], qint16(45));
        QCOMPARE(f.state.Dives[2].ProfileIndex, qint16(1));
    }

    // The same click leaves the box typed into before the other window came up: its year is kept.
    void clickIntoTheInactiveWindowLeavesTheTypedBox()
    {
        LogWindowFixture f;
        f.useDives(threeDives());
        f.show();
        f.clickAndType(f.ui().txtAData[Year], "1999");
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        QTest::mouseClick(f.ui().txtAData[Month], Qt::LeftButton, {}, QPoint(4, 5));
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QCOMPARE(f.state.Dives[3].AData[Year], qint16(1999));
        ClickArrow(f.ui().vsbDNum, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(f.state.CurrentDive, qint16(2));
        QCOMPARE(f.state.Dives[3].AData[Year], qint16(1999));
    }

    // With the results beside it, the diver types into the log window, then makes the results
    // window active and presses Go: the typed year goes into dive 3, dive 2 is shown, and the
    // keyboard is back in the log window's dive-number box.
    void goFromTheActiveResultsWindow()
    {
        LogWindowFixture f;
        f.useDives(threeDives());
        ModalAnswerer answerer(SearchEveryDive);
        QPointer<FrmResults> results;
        TypeWithResultsActive(f, results);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmChart"});
        auto *list = results->findChild<QListWidget *>("lstFlaggedDives");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(results->findChild<QPushButton *>("cmdGoTo"), Qt::LeftButton);

        QCOMPARE(f.state.CurrentDive, qint16(2));
        QCOMPARE(f.state.Dives[3].AData[Year], qint16(1999));
        QCOMPARE(f.state.Dives[2].AData[Year], qint16(2003));
        QCOMPARE(f.ui().txtAData[Year]->text(), QString("2003"));
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QCOMPARE(QApplication::focusWidget(), f.ui().txtDNum);
        QCOMPARE(f.ui().txtDNum->selectedText(), QString("2"));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The results window's Change opens the search again: the year typed meanwhile in the log
    // window is in the dive the search window searches.
    void changeFromTheActiveResultsWindow()
    {
        LogWindowFixture f;
        f.useDives(threeDives());
        QList<qint16> yearsSearched;
        ModalAnswerer answerer([&](QWidget *w) {
            yearsSearched.append(f.state.Dives[3].AData[Year]);
            SearchEveryDive(w);
        });
        QPointer<FrmResults> results;
        TypeWithResultsActive(f, results);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(results->findChild<QPushButton *>("cmdChange"), Qt::LeftButton);

        QCOMPARE(answerer.seen, (QStringList{"pelorin::FrmChart", "pelorin::FrmChart"}));
        QCOMPARE(yearsSearched, (QList<qint16>{2003, 1999}));
        QCOMPARE(f.state.CurrentDive, qint16(3));
        QVERIFY(f.messages.shown.isEmpty());
    }

    // A caller that sets CurrentDive before Reset: the typed year still goes into the dive the
    // boxes showed, not into the one about to be shown.
    void resetStoresIntoTheShownDive()
    {
        LogWindowFixture f;
        f.useDives(threeDives());
        f.show();
        f.clickAndType(f.ui().txtAData[Year], "1999");
        f.state.CurrentDive = 1;
        f.form->Reset();
        QCOMPARE(f.state.Dives[3].AData[Year], qint16(1999));
        QCOMPARE(f.state.Dives[1].AData[Year], qint16(2003));
        QCOMPARE(f.state.CurrentDive, qint16(1));
        QCOMPARE(f.ui().txtAData[Day]->text(), QString("1"));
    }

    // Commands that move no focus (menu entries, keys) store the box first.
    void commandsStoreTheTypedBoxFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("F2 New Entry") << "new";
        QTest::newRow("Entry > Delete, answered No") << "delete";
        QTest::newRow("Entry > Clear") << "clear";
        QTest::newRow("F4 Print") << "print";
        QTest::newRow("Data > Buddies") << "buddies";
        QTest::newRow("File > Options") << "options";
    }
    void commandsStoreTheTypedBoxFirst()
    {
        QFETCH(QString, command);

        LogWindowFixture f;
        f.useDives(threeDives());
        f.show();
        f.clickAndType(f.ui().txtAData[Year], "1999");
        qint16 yearInside = 0;
        ModalAnswerer answerer([&](QWidget *w) {
            yearInside = f.state.Dives[3].AData[Year];
            w->close();
        });
        if (command == u"new")
            QTest::keyClick(f.ui().txtAData[Year], Qt::Key_F2);
        else if (command == u"delete")
            f.ui().mnuDelete->trigger();
        else if (command == u"clear")
            f.ui().mnuClear->trigger();
        else if (command == u"print")
            QTest::keyClick(f.ui().txtAData[Year], Qt::Key_F4);
        else if (command == u"buddies")
            f.ui().mnuBud->trigger();
        else
            f.ui().mnuOptions->trigger();
        QCOMPARE(f.state.Dives[3].AData[Year], qint16(1999));
        if (!answerer.seen.isEmpty())
            QCOMPARE(yearInside, qint16(1999));
    }

    // A click into the dive-number box selects its number, so that typing replaces it.
    void clickingTheDiveNumberSelectsIt()
    {
        LogWindowFixture f;
        f.useDives(QList<DiveRecord>(10, DiveRecord{}));
        f.show();
        f.ui().vsbDNum->setValue(5);
        QTest::mouseClick(f.ui().txtAData[Month], Qt::LeftButton);
        QTest::mouseClick(f.ui().txtDNum, Qt::LeftButton, {}, QPoint(f.ui().txtDNum->width() - 4, 5));
        QTRY_COMPARE(f.ui().txtDNum->selectedText(), QString("5"));
        QTest::keyClicks(f.ui().txtDNum, "2");
        QTest::keyClick(f.ui().txtDNum, Qt::Key_Return);
        QCOMPARE(f.state.CurrentDive, qint16(2));
    }

    // Change Diver names the texts the files cannot hold before it saves, as Exit does.
    void changeDiverNamesUnstorableTextsFirst()
    {
        LogWindowFixture f;
        f.useDives(threeDives());
        f.settings.WriteOptions(0, 1);
        f.state.Dives[2].Comments = QString::fromUtf8("Snow \u2603");
        ModalAnswerer answerer(
            [](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>("cmdOkay"), Qt::LeftButton); });
        QSignalSpy saved(f.form.get(), &FormLog::LogSaved);
        int savesBeforeWarning = -1;
        f.messages.whileShown = [&](const ShownMessage &) { savesBeforeWarning = int(saved.size()); };
        f.form->ChangeDiver();
        QCOMPARE(answerer.seen, QStringList{"pelorin::FrmMulti"});
        QCOMPARE(f.messages.shown.size(), 1);
        QCOMPARE(f.messages.shown[0].title, QString("Saving the log"));
        QVERIFY2(f.messages.shown[0].text.contains("dive 2: comments"), qPrintable(f.messages.shown[0].text));
        QCOMPARE(savesBeforeWarning, 0);
        QCOMPARE(saved.size(), 1);
    }

    // Exit writes the six files once: the closing it runs is the only save.
    void exitSavesOnce()
    {
        LogWindowFixture f;
        f.useDives(threeDives());
        f.show();
        QSignalSpy saved(f.form.get(), &FormLog::LogSaved);
        QTest::mouseClick(f.ui().cmdClose, Qt::LeftButton);
        QVERIFY(!f.form->isVisible());
        QCOMPARE(saved.size(), 1);
    }
};

QTEST_MAIN(TestLogPendingEdit)
#include "tst_logpendingedit.moc"
