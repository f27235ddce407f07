#include "ui/logwindow/logstatistics.h"

#include "core/statistics/statisticsfixture.h"
#include "statisticswindow.h"
#include "ui/logwindow/logwindowfixture.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// The log window on the small log, showing its last dive.
void useSmallLog(LogWindowFixture &f)
{
    f.form->Load();
    static_cast<DiverLog &>(f.state) = SmallLog();
    f.form->TakeLoadedLog();
    f.form->FillCombos();
    f.form->ShowDive();
}

FrmStatistics *openWithF5(LogWindowFixture &f)
{
    f.show();
    QTest::keyClick(f.form.get(), Qt::Key_F5);
    FrmStatistics *w = nullptr;
    [&] { QTRY_VERIFY((w = f.form->findChild<FrmStatistics *>()) && w->isVisible()); }();
    if (w) {
        w->activateWindow();
        [&] { QTRY_VERIFY(w->isActiveWindow()); }();
        [&] { QTRY_VERIFY(w->statistics().dives > 0); }();
    }
    return w;
}

// Opened with F5, then the log window active again and the window's first refresh over.
FrmStatistics *openThenBackToTheLog(LogWindowFixture &f)
{
    FrmStatistics *w = openWithF5(f);
    if (!w)
        return nullptr;
    f.form->activateWindow();
    if (!QTest::qWaitForWindowActive(f.form.get()))
        return nullptr;
    QTest::qWait(50);
    return w;
}

QStringList listed(FrmResults *results)
{
    auto *list = results->findChild<QListWidget *>("lstFlaggedDives");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

} // namespace

class TestLogStatistics : public QObject {
    Q_OBJECT

    QTemporaryDir m_settingsDir;

private slots:
    void initTestCase() { RedirectSettings(m_settingsDir); }

    void f5OpensOneWindowAfterCharting()
    {
        LogWindowFixture f;
        useSmallLog(f);
        QAction *entry = f.ui().mnuStatistics;
        QCOMPARE(entry->text(), QStringLiteral("S&tatistics"));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F5));
        const QList<QAction *> menu = f.ui().mnuChart->associatedObjects().isEmpty()
                                          ? QList<QAction *>{}
                                          : qobject_cast<QWidget *>(f.ui().mnuChart->associatedObjects().first())
                                                ->actions();
        QCOMPARE(menu.indexOf(entry), menu.indexOf(f.ui().mnuChart) + 1);

        FrmStatistics *w = openWithF5(f);
        QVERIFY(w);
        QVERIFY(!w->isModal());
        QCOMPARE(w->statistics().dives, 5);
        // Again: the same window comes to the front.
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_F5);
        QTRY_VERIFY(w->isActiveWindow());
        QCOMPARE(f.form->findChildren<FrmStatistics *>().size(), 1);
    }

    void aClickOnAPointShowsItsDiveInTheLogWindow()
    {
        LogWindowFixture f;
        useSmallLog(f);
        f.state.NumberOffset = 100;
        FrmStatistics *w = openWithF5(f);
        QVERIFY(w);
        QCOMPARE(f.state.CurrentDive, 5);
        // A year is being typed into dive 5 when the user turns to the chart.
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        LogWindowFixture::retype(f.ui().txtAData[Year], "2001");
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QChartView *view = ShowChartTab(*w, ChartKind::DepthOverTime);
        const double june = double(QDate(1997, 6, 1).toJulianDay());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ViewportPosition(view, {june, 41}));
        QTRY_COMPARE(f.state.CurrentDive, 2);
        QCOMPARE(f.ui().txtDNum->text(), QStringLiteral("102"));
        QCOMPARE(f.ui().txtBData[MaxDepth]->text(), QStringLiteral("41"));
        QCOMPARE(f.ui().vsbDNum->value(), 2);
        // Stored into the dive it was typed for before the other dive was shown.
        QCOMPARE(f.state.Dives[5].AData[Year], 2001);
    }

    void aClickOnAYearHandsItsDivesToTheResults()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openWithF5(f);
        QVERIFY(w);
        QVERIFY(!f.form->search().Results());
        QChartView *view = ShowChartTab(*w, ChartKind::PerYear);
        // The middle of the 1997 bar (3 dives), the first category.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ViewportPosition(view, {0, 1.5}));
        QTRY_VERIFY(f.form->search().Results());
        FrmResults *results = f.form->search().Results();
        QTRY_VERIFY(results->isVisible());
        QCOMPARE(f.state.SearchMatches, (QList<qint16>{0, 1, 2, 4}));
        QCOMPARE(listed(results), (QStringList{"1", "2", "4"}));

        // The results can be looked at in the statistics too.
        auto *choice = w->findChild<QRadioButton *>("optResults");
        QTRY_VERIFY(choice->isEnabled());
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
        QTRY_COMPARE(w->statistics().dives, 3);

        // Back to every dive: a site's bar replaces the results. Reef and Pool tie at two dives;
        // Reef, reached first, is on top.
        auto *all = w->findChild<QRadioButton *>("optAllDives");
        QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
        QTRY_COMPARE(w->statistics().dives, 5);
        view = ShowChartTab(*w, ChartKind::TopSites);
        QCOMPARE(w->builtChart(ChartKind::TopSites).barNames, (QStringList{"Wreck", "Pool", "Reef"}));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ViewportPosition(view, {1, 2}));
        QTRY_COMPARE(f.state.SearchMatches, (QList<qint16>{0, 1, 3}));
        QTRY_VERIFY(f.form->search().Results() && f.form->search().Results() != results);
        QCOMPARE(listed(f.form->search().Results()), (QStringList{"1", "3"}));

        // Looking at the results, then closing them: back to every dive.
        QTRY_VERIFY(choice->isEnabled());
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
        QTRY_COMPARE(w->statistics().dives, 2);
        auto *close = f.form->search().Results()->findChild<QPushButton *>("cmdClose");
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!f.form->search().Results());
        QTRY_COMPARE(w->statistics().dives, 5);
        QVERIFY(!choice->isEnabled());
        QVERIFY(all->isChecked());
    }

    void followsTheLogAfterADelete()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openWithF5(f);
        QVERIFY(w);
        auto *table = w->findChild<QTableWidget *>("tblSummary");
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("5"));
        QCOMPARE(w->statistics().greatestDepth.dive, 5);

        // Delete the last dive from the log window, which stays the active one.
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.messages.answers.enqueue(MessageAnswer::Yes);
        f.ui().mnuDelete->trigger();
        QCOMPARE(f.state.TotalDives(), 4);
        QTRY_COMPARE(w->statistics().dives, 4);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("4"));
        QCOMPARE(w->statistics().greatestDepth.dive, 1);
        QCOMPARE(table->item(2, 1)->text(), QStringLiteral("2:13"));
    }

    void severalCommandsRefreshOnce()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openThenBackToTheLog(f);
        QVERIFY(w);
        const int before = w->refreshes();
        // New Entry, Clear and two steps back, as fast as the keyboard gives them.
        QTest::keyClick(f.form.get(), Qt::Key_F2);
        f.ui().mnuClear->trigger();
        f.ui().vsbDNum->setValue(5);
        f.ui().vsbDNum->setValue(4);
        QCOMPARE(w->refreshes(), before);
        QTRY_COMPARE(w->statistics().dives, 6);
        QTest::qWait(50);
        QCOMPARE(w->refreshes(), before + 1);
    }

    void aStepThroughTheLogRecomputesNothing()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openThenBackToTheLog(f);
        QVERIFY(w);
        const int before = w->refreshes();
        // Page Up and Down on the dive number's scroll bar, as the keyboard steps.
        f.ui().vsbDNum->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.ui().vsbDNum, Qt::Key_Up);
        QTest::keyClick(f.ui().vsbDNum, Qt::Key_Up);
        QTest::keyClick(f.ui().vsbDNum, Qt::Key_Down);
        QCOMPARE(f.state.CurrentDive, 4);
        QTest::qWait(50);
        QCOMPARE(w->refreshes(), before);
        // A new entry changes the count: that is computed.
        f.ui().mnuNew->trigger();
        QTRY_COMPARE(w->statistics().dives, 6);
        QCOMPARE(w->refreshes(), before + 1);
    }

    void aMinimisedWindowCatchesUpWhenShown()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openWithF5(f);
        QVERIFY(w);
        w->hide();
        const int before = w->refreshes();
        f.ui().mnuNew->trigger();
        QTest::qWait(50);
        QCOMPARE(w->refreshes(), before);
        w->show();
        QTRY_COMPARE(w->statistics().dives, 6);
    }

    void aTypedDepthIsComputedOnceTheTypingPausesAndACommentNever()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openThenBackToTheLog(f);
        QVERIFY(w);
        int before = w->refreshes();
        // A comment is no figure.
        f.ui().txtDData->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(f.ui().txtDData, "Calm");
        QTest::qWait(500);
        QCOMPARE(w->refreshes(), before);
        // A deeper dive, typed key by key while the log window stays active: one computation.
        LogWindowFixture::retype(f.ui().txtBData[MaxDepth], "130");
        QCOMPARE(f.state.Dives[5].BData[MaxDepth], 130);
        QTRY_COMPARE(w->statistics().greatestDepth.value, 130);
        QTest::qWait(400);
        QCOMPARE(w->refreshes(), before + 1);
        QVERIFY(f.form->isActiveWindow());
    }

    void typedValuesShowWhenTheWindowIsNextActive()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openThenBackToTheLog(f);
        QVERIFY(w);
        QCOMPARE(w->statistics().greatestDepth.value, 100);
        // Dive 5 is shown; a deeper dive is typed in.
        LogWindowFixture::retype(f.ui().txtBData[MaxDepth], "130");
        QCOMPARE(f.state.Dives[5].BData[MaxDepth], 130);
        QTest::qWait(20);
        QCOMPARE(w->statistics().greatestDepth.value, 100); // never per keystroke
        w->activateWindow();
        QTRY_COMPARE(w->statistics().greatestDepth.value, 130);
    }

    void closesWithTheLogWindow()
    {
        LogWindowFixture f;
        useSmallLog(f);
        FrmStatistics *w = openWithF5(f);
        QVERIFY(w);
        QPointer<FrmStatistics> alive(w);
        f.form->close();
        QTRY_VERIFY(!alive || !alive->isVisible());
    }
};

QTEST_MAIN(TestLogStatistics)
#include "tst_logstatistics.moc"
