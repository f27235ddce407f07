/*
 * Tests the FrmResults window, which lists the dives a search matched and passes the user's choice
 * on through three hooks. The nested Results struct bundles a log state, the window and a record
 * of the hook calls, so that a test presses buttons and then compares the calls and the state with
 * what it expects. SearchMatches goes in with a leading 0; closing the window empties it, except
 * when the window gives way to the search. Placement is tested apart, against a plain QWidget in
 * the role of the log window.
 */
#include "ui/search/frmresults.h"

#include "searchfixture.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using namespace pelorin;
using namespace pelorin::test;

class TestFrmResults : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    UiServices m_services{m_messages, m_files};

    // What the hooks saw when they were called.
    struct Calls {
        QList<qint16> shownDives;           // the dive of each goToDive
        QList<QList<qint16>> printed;       // PrintSelection at each openPrint
        QList<bool> printReady;             // PrintSelectionReady at each openPrint
        QList<bool> resultsVisibleAtSearch; // the results window's visibility at each openSearch
    };

    // The order of the members matters: the window works on state, its hooks write to calls, and
    // list is looked up in the window. Destruction runs the other way, so state and calls outlive
    // w. The hooks capture this, so an object must stay where it was built.
    struct Results {
        AppState state;
        Calls calls;
        FrmResults w;
        QListWidget *list;
        Results(QList<qint16> matches, UiServices &services, qint16 offset = 0)
            : state([&] {
                  AppState s = SearchLog();
                  s.SearchMatches = std::move(matches);
                  s.NumberOffset = offset;
                  return s;
              }()),
              w(state, services, hooks(), nullptr), list(w.findChild<QListWidget *>("lstFlaggedDives"))
        {
            ShowActive(w);
        }
        // Called while w is still being initialised; that works because the lambdas just capture
        // this and look at w later, when the window calls them.
        ResultsHooks hooks()
        {
            return {[this](int dive) { calls.shownDives << qint16(dive); },
                    [this] {
                        // The selection is copied at the moment of the call, so it shows what a
                        // print window would find on opening rather than a later state.
                        calls.printed << state.PrintSelection;
                        calls.printReady << state.PrintSelectionReady;
                    },
                    [this] { calls.resultsVisibleAtSearch << w.isVisible(); }};
        }
        QString figure(const char *name) const { return w.findChild<QLabel *>(name)->text(); }
        QStringList items() const
        {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
            return texts;
        }
        void press(const char *button) { QTest::mouseClick(w.findChild<QPushButton *>(button), Qt::LeftButton); }
    };

private slots:
    void showsTheFiguresAndTheDiveNumbers_data()
    {
        QTest::addColumn<QList<qint16>>("matches");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no matches") << QList<qint16>{0} << 0 << QStringList{"0", "6", "0"} << QStringList{};
        // The percentage is cut, not rounded: 2 of 6 gives 33, and 1 of 6 gives 16 although it is
        // 16.67. Neither count includes the entry at index 0.
        QTest::newRow("two of six") << QList<qint16>{0, 2, 5} << 0 << QStringList{"2", "6", "33"}
                                    << QStringList{"2", "5"};
        QTest::newRow("all dives") << QList<qint16>{0, 1, 2, 3, 4, 5, 6} << 0 << QStringList{"6", "6", "100"}
                                   << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("offset 100") << QList<qint16>{0, 3} << 100 << QStringList{"1", "6", "16"} << QStringList{"103"};
        QTest::newRow("offset past 16 bits")
            << QList<qint16>{0, 6} << 30000 << QStringList{"1", "6", "16"} << QStringList{"30006"};
    }
    void showsTheFiguresAndTheDiveNumbers()
    {
        QFETCH(QList<qint16>, matches);
        QFETCH(int, offset);
        QFETCH(QStringList, figures);
        QFETCH(QStringList, items);
        Results r(matches, m_services, qint16(offset));
        QCOMPARE(r.w.windowTitle(), QStringLiteral("Results"));
        QCOMPARE((QStringList{r.figure("lblMatch"), r.figure("lblTotal"), r.figure("lblpercent")}), figures);
        QCOMPARE(r.items(), items);
        QCOMPARE(r.list->selectionMode(), QAbstractItemView::SingleSelection);
        const QStringList captions{r.figure("lblData(0)"), r.figure("lblData(1)"), r.figure("lblData(2)")};
        QCOMPARE(captions, (QStringList{"Matched", "Total Dives", "% Matched"}));
        for (const char *name : {"cmdGoTo", "cmdChange", "cmdPrint", "cmdClose"})
            QVERIFY2(r.w.findChild<QPushButton *>(name), name);
        QVERIFY(r.w.findChild<QPushButton *>("cmdGoTo")->isDefault());
    }

    void goShowsTheChosenDiveInTheLog()
    {
        Results r({0, 2, 3, 5}, m_services, 100);
        r.press("cmdGoTo"); // nothing chosen yet
        QVERIFY(r.calls.shownDives.isEmpty());

        ClickRow(r.list, 1);
        r.press("cmdGoTo");
        // Row 1 shows 103, but the hook receives the dive's index in the log, 3, without the
        // offset.
        QCOMPARE(r.calls.shownDives, (QList<qint16>{3}));
        QVERIFY(r.w.isVisible());

        // Enter presses Go; a double click too.
        ClickRow(r.list, 2);
        QTest::keyClick(r.list, Qt::Key_Return);
        QCOMPARE(r.calls.shownDives, (QList<qint16>{3, 5}));
        const QRect first = r.list->visualItemRect(r.list->item(0));
        QTest::mouseClick(r.list->viewport(), Qt::LeftButton, {}, first.center());
        // A single new entry for dive 2 means that neither the plain click before nor the second
        // half of the double click opened it an extra time.
        QTest::mouseDClick(r.list->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(r.calls.shownDives, (QList<qint16>{3, 5, 2}));
        QCOMPARE(r.state.SearchMatches, (QList<qint16>{0, 2, 3, 5}));
    }

    void goSkipsADiveTheLogNoLongerHolds()
    {
        Results r({0, 2, 6}, m_services);
        // Dive 6 goes while its row stays in the list, so row 1 now names an index past the end of
        // Dives; the window has to check it when the button is pressed.
        r.state.Dives.removeLast(); // deleted in the log window meanwhile
        ClickRow(r.list, 1);
        r.press("cmdGoTo");
        QVERIFY(r.calls.shownDives.isEmpty());
        QCOMPARE(r.state.CurrentDive, qint16(6));
    }

    void printHandsTheMatchesToThePrintWindow()
    {
        Results r({0, 1, 4}, m_services);
        r.press("cmdPrint");
        QCOMPARE(r.calls.printed, (QList<QList<qint16>>{{0, 1, 4}}));
        // The selection and its ready flag are both set before openPrint runs, as the hook already
        // saw them.
        QCOMPARE(r.calls.printReady, (QList<bool>{true}));
        QVERIFY(r.w.isVisible());
    }

    void withNoMatchesGoAndPrintDoNothing()
    {
        Results r({0}, m_services);
        r.state.PrintSelection = {0, 3};
        r.press("cmdGoTo");
        r.press("cmdPrint");
        QVERIFY(r.calls.shownDives.isEmpty());
        QVERIFY(r.calls.printed.isEmpty());
        QCOMPARE(r.state.PrintSelection, (QList<qint16>{0, 3}));
        QVERIFY(!r.state.PrintSelectionReady);
    }

    void everyClosingEmptiesTheMatches_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("window manager") << "window manager";
    }
    void everyClosingEmptiesTheMatches()
    {
        QFETCH(QString, how);
        Results r({0, 2, 3}, m_services);
        if (how == "Close")
            r.press("cmdClose");
        else if (how == "Esc")
            QTest::keyClick(&r.w, Qt::Key_Escape);
        else
            r.w.close();
        QVERIFY(!r.w.isVisible());
        QCOMPARE(r.state.SearchMatches, (QList<qint16>{0}));
        QVERIFY(r.calls.resultsVisibleAtSearch.isEmpty());
    }

    void changeClosesAndOpensTheSearch()
    {
        Results r({0, 2, 3}, m_services);
        r.press("cmdChange");
        // false means that the window was hidden before the hook ran. The matches survive here,
        // unlike in the other ways of closing.
        QCOMPARE(r.calls.resultsVisibleAtSearch, (QList<bool>{false}));
        QCOMPARE(r.state.SearchMatches, (QList<qint16>{0, 2, 3})); // the search window empties it
    }

    void standsBesideTheLogWindow_data()
    {
        // logLeft counts from the left edge of the free screen area. A logWidth of 0 asks for a
        // log window 100 pixels narrower than that area, which leaves too little room for the
        // results beside it.
        QTest::addColumn<int>("logLeft");
        QTest::addColumn<int>("logWidth");
        QTest::addColumn<QString>("place");
        QTest::newRow("room on the left") << 500 << 200 << "left";
        QTest::newRow("log window at the screen's left edge") << 0 << 300 << "right";
        QTest::newRow("log window moved partly past it") << -150 << 300 << "right";
        QTest::newRow("no room on either side") << 0 << 0 << "edge";
    }

    // Just left of the log window, top edges aligned; where that would pass the screen's left
    // edge, just right of it, or at the edge when there is no room there either: its results are
    // always seen.
    void standsBesideTheLogWindow()
    {
        QFETCH(int, logLeft);
        QFETCH(int, logWidth);
        QFETCH(QString, place);
        AppState state = SearchLog();
        // Declared before the FrmResults it becomes the parent of, so that w is destroyed first; a
        // parent that went first would try to delete a child living on the stack.
        QWidget log;
        const QRect room = log.screen()->availableGeometry();
        log.setGeometry(room.left() + logLeft, room.top() + 120, logWidth > 0 ? logWidth : room.width() - 100, 300);
        log.show();
        // The log window has to be on screen before FrmResults is placed, as its frame may not be
        // known earlier.
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        FrmResults w(state, m_services, {}, &log);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect frame = w.frameGeometry();
        const QRect logFrame = log.frameGeometry();
        QCOMPARE(frame.top(), logFrame.top());
        // QRect::right() is left + width - 1, so the + 1 in these checks means that the two frames
        // touch without a gap or an overlap.
        if (place == u"left")
            QCOMPARE(frame.right() + 1, logFrame.left());
        else if (place == u"right")
            QCOMPARE(frame.left(), logFrame.right() + 1);
        else
            QCOMPARE(frame.left(), room.left());
        QVERIFY(!w.isModal());
    }
};

QTEST_MAIN(TestFrmResults)
#include "tst_frmresults.moc"
