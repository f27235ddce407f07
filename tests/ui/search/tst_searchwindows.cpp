/*
 * Drives the search window and its results window through SearchWindows with mouse and keys, and
 * checks which dives are found and which windows stay open. A search holds its caller until the
 * search window is left, so a test first schedules the work to do in that window, then calls
 * OpenSearch or clicks Change, and checks the outcome after that returns. Matches are read from
 * the AppState given to SearchWindows, and windows that should go away are watched through
 * QPointer, which turns null once its object is destroyed.
 */
#include "ui/search/searchwindows.h"

#include "searchfixture.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "ui/search/frmchart.h"
#include "ui/search/frmresults.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace pelorin;
using namespace pelorin::test;

class TestSearchWindows : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    UiServices m_services{m_messages, m_files};

    // Works the search window once it is up, then leaves it by `button`; a window that never
    // appears fails the test instead of hanging it.
    static void whenSearchOpens(std::function<void(FrmChart &)> work, const char *button)
    {
        // The timer fires inside the event loop of the modal search window, so this has to be
        // called before that window is opened. The lambda keeps a copy of `work` but only the
        // pointer of `button`, which has to be a string literal or otherwise outlive the call.
        QTimer::singleShot(0, qApp, [work, button] {
            auto *chart = qobject_cast<FrmChart *>(QApplication::activeModalWidget());
            if (!chart) {
                QTimer::singleShot(10, qApp, [work, button] { whenSearchOpens(work, button); });
                return;
            }
            work(*chart);
            // Reached even when a QVERIFY in the work fails, as that returns from the work's
            // lambda alone, so the modal window is still left.
            QTest::mouseClick(chart->findChild<QPushButton *>(button), Qt::LeftButton);
        });
    }

    // Toggles the box, so a second click takes the tick off again. The click lands near the left
    // edge because the centre of a wide check box can lie beyond its caption, where a click does
    // nothing.
    static void checkBox(FrmChart &chart, const char *name)
    {
        QTest::mouseClick(chart.findChild<QCheckBox *>(name), Qt::LeftButton, {}, QPoint(4, 4));
    }

    // Runs a search that matches every dive; gives its results window.
    static QPointer<FrmResults> searchAll(SearchWindows &search)
    {
        whenSearchOpens([](FrmChart &chart) { checkBox(chart, "chkAllInRange"); }, "cmdGo");
        search.OpenSearch();
        return search.Results();
    }

private slots:
    void goShowsTheResultsBesideTheLogWindow()
    {
        AppState state = SearchLog();
        QWidget log;
        log.setGeometry(800, 100, 400, 300);
        ShowActive(log);
        int shown = 0;
        SearchWindows search(state, m_services, &log, [&](int) { ++shown; }, {});

        whenSearchOpens([](FrmChart &chart) { checkBox(chart, "chkData(3)"); }, "cmdGo"); // good dives
        search.OpenSearch();
        // The list opens with an entry 0 that is no match: {0, 2, 5} stands for dives 2 and 5, and
        // lblMatch below says 2, not 3.
        QCOMPARE(state.SearchMatches, (QList<qint16>{0, 2, 5}));
        FrmResults *results = search.Results();
        QVERIFY(results);
        QTRY_VERIFY(results->isVisible());
        QVERIFY(!results->isModal());
        QCOMPARE(results->parentWidget(), &log);
        QCOMPARE(results->findChild<QLabel *>("lblMatch")->text(), QStringLiteral("2"));
        // QRect::right() is left + width - 1: a frame 300 wide at x 500 has right() 799, and one
        // more is 800, where a window touching it without overlap begins.
        QCOMPARE(results->frameGeometry().right() + 1, log.frameGeometry().left());

        // The log window stays usable: it can be activated while the results stand open.
        log.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&log));
        QVERIFY(results->isVisible());
    }

    void searchingAgainClosesTheOldResults()
    {
        AppState state = SearchLog();
        QWidget log;
        ShowActive(log);
        SearchWindows search(state, m_services, &log, {}, {});
        QPointer<FrmResults> first = searchAll(search);
        QVERIFY(first);

        // Runs while the second search window is up, so the old results have to be hidden or gone
        // by then, not just after the search. Leaving by cmdClose makes no new results.
        whenSearchOpens([&](FrmChart &) { QVERIFY(!first || !first->isVisible()); }, "cmdClose");
        search.OpenSearch();
        QVERIFY(!search.Results());
        QTRY_VERIFY(!first); // destroyed once closed
        QCOMPARE(state.SearchMatches, (QList<qint16>{0}));
    }

    // Change starts from the criteria the results came from, for that run only; the log window's
    // Charting (OpenSearch without criteria) starts empty again.
    void changeStartsFromTheLastCriteria()
    {
        AppState state = SearchLog();
        QWidget log;
        ShowActive(log);
        SearchWindows search(state, m_services, &log, {}, {});
        QPointer<FrmResults> first = searchAll(search);
        QVERIFY(first);

        bool keptLast = false;
        whenSearchOpens(
            [&](FrmChart &chart) {
                keptLast = chart.findChild<QCheckBox *>("chkAllInRange")->isChecked()
                           && !chart.findChild<QCheckBox *>("chkMatchAll")->isChecked();
                checkBox(chart, "chkAllInRange"); // off again
                checkBox(chart, "chkData(5)");    // poor dives
            },
            "cmdGo");
        // The click returns only when the search window opened by Change has been left, so
        // keptLast and the new matches are settled by the next lines.
        QTest::mouseClick(first->findChild<QPushButton *>("cmdChange"), Qt::LeftButton);
        QVERIFY(keptLast);
        QCOMPARE(state.SearchMatches, (QList<qint16>{0, 3, 6}));
        QVERIFY(search.Results() && search.Results() != first);
        QTRY_VERIFY(!first);
        QTRY_VERIFY(search.Results()->isVisible());

        bool wasFresh = false;
        whenSearchOpens(
            [&](FrmChart &chart) {
                const SearchCriteria c = chart.Criteria();
                wasFresh = !c.Poor && !c.AllInRange && !c.MatchAll && c.SelectMode == SelectAllDives;
            },
            "cmdClose");
        search.OpenSearch();
        QVERIFY(wasFresh);
    }

    void matchAllCriteria()
    {
        AppState state = SearchLog();
        QWidget log;
        ShowActive(log);
        SearchWindows search(state, m_services, &log, {}, {});
        QString caption;
        whenSearchOpens(
            [&](FrmChart &chart) {
                caption = chart.findChild<QCheckBox *>("chkMatchAll")->text();
                checkBox(chart, "chkData(3)"); // good dives
                checkBox(chart, "chkData(5)"); // or poor ones
                checkBox(chart, "chkMatchAll");
            },
            "cmdGo");
        search.OpenSearch();
        QCOMPARE(caption, QStringLiteral("Match &all criteria"));
        // In the tests above good alone gives 2 and 5, poor alone 3 and 6. No dive is in both, so
        // demanding both ratings would find none; either one is enough even with chkMatchAll
        // ticked.
        QCOMPARE(state.SearchMatches, (QList<qint16>{0, 2, 3, 5, 6})); // one of the checked ratings

        // Change comes back with the choice, as with the rest of the criteria.
        QPointer<FrmResults> results = search.Results();
        QVERIFY(results);
        bool kept = false;
        whenSearchOpens(
            [&](FrmChart &chart) {
                kept = chart.findChild<QCheckBox *>("chkMatchAll")->isChecked() && chart.Criteria().Good
                       && chart.Criteria().Poor && chart.Criteria().MatchAll;
            },
            "cmdClose");
        QTest::mouseClick(results->findChild<QPushButton *>("cmdChange"), Qt::LeftButton);
        QVERIFY(kept);
    }

    void ctrlWClosesTheSearchAndTheResults()
    {
        AppState state = SearchLog();
        QWidget log;
        ShowActive(log);
        SearchWindows search(state, m_services, &log, {}, {});
        QPointer<FrmResults> results = searchAll(search);
        QVERIFY(results);
        QTRY_VERIFY(results->isVisible());
        results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(results.data()));
        QTRY_COMPARE(QApplication::activeWindow(), results.data());
        // Sent to a child button, so the shortcut has to work from inside the window, which was
        // made active first because Qt matches window shortcuts against the active window.
        QTest::keyClick(results->findChild<QPushButton *>("cmdGoTo"), Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!results);
        // Closing the results also drops their matches, leaving the lone 0.
        QCOMPARE(state.SearchMatches, (QList<qint16>{0}));

        bool closed = false;
        // Not whenSearchOpens, which would click a button after the work and so hide whether
        // Ctrl+W closed the window.
        QTimer::singleShot(0, qApp, [&] {
            auto *chart = qobject_cast<FrmChart *>(QApplication::activeModalWidget());
            QVERIFY(chart);
            chart->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(chart));
            // From a one-line box, which has Ctrl+W of its own on no desktop.
            checkBox(*chart, "chkComm");
            auto *comments = chart->findChild<QLineEdit *>("txtComm");
            comments->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(comments, Qt::Key_W, Qt::ControlModifier);
            closed = !chart->isVisible();
            if (!closed)
                chart->reject(); // no hanging test
        });
        search.OpenSearch();
        QVERIFY(closed);
        QVERIFY(!search.Results());
    }

    void closeResultsFromTheLogWindow()
    {
        AppState state = SearchLog();
        QWidget log;
        ShowActive(log);
        SearchWindows search(state, m_services, &log, {}, {});
        search.CloseResults(); // none open: nothing happens
        QPointer<FrmResults> results = searchAll(search);
        QVERIFY(results);
        search.CloseResults();
        QVERIFY(!search.Results());
        QTRY_VERIFY(!results);
    }
};

QTEST_MAIN(TestSearchWindows)
#include "tst_searchwindows.moc"
