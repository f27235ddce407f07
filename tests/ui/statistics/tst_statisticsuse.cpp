// The statistics window worked by keys, pointer and screen reader, on small and on awkward logs.

#include "ui/statistics/frmstatistics.h"

#include "core/logbook/appstate.h"
#include "core/statistics/statisticsfixture.h"
#include "core/storage/logfiles.h"
#include "statisticswindow.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"
#include "ui/app/windowcolours.h"
#include "ui/statistics/chartcolours.h"

#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>

#include <malloc.h>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Presses Tab until the focus is on `target`, as a user does; false after too many.
bool tabTo(QWidget *target)
{
    // The focus is looked at before each press, so a target that already has it takes none, and
    // the line after the loop covers the twelfth press. The limit turns an unreachable target into
    // a false result instead of an endless loop. Some widget must have the focus at the start,
    // since the key goes to whichever one does.
    for (int i = 0; i < 12; ++i) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// Gives the first axis of that type on that side, or null, which the callers test for.
// QCategoryAxis derives from QValueAxis, so asking for a QValueAxis would also match a category
// axis; asking for a QCategoryAxis is the narrower search.
template <typename Axis> Axis *axisOf(QChartView *view, Qt::Orientation orientation)
{
    for (QAbstractAxis *axis : view->chart()->axes(orientation))
        if (auto *a = qobject_cast<Axis *>(axis))
            return a;
    return nullptr;
}

} // namespace

// Each test builds its own log and its own window, so a change to one log cannot reach the next
// test. The scripted dialogs are shared by all of them, so an answer that is queued has to be used
// up by the test that queued it.
class TestStatisticsUse : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    // Built from the two members above, so it has to stay declared after them: members are
    // initialised in the order of their declaration.
    UiServices m_services{m_messages, m_files};

private slots:
    void tabLeavesTheTablesAndEscOrCtrlWClose_data()
    {
        // Key and modifiers travel as plain ints and are cast back to their Qt types where the key
        // is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    void tabLeavesTheTablesAndEscOrCtrlWClose()
    {
        AppState state = SmallState();
        // The window reads this same state object again on each refresh, so the state is declared
        // first and, being destroyed last, outlives the window.
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        auto *table = w.findChild<QTableWidget *>("tblSummary");
        // Waiting for the rows comes first because the next line dereferences item(1, 1), which is
        // null while the table is still empty.
        QTRY_COMPARE(table->rowCount(), 18);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 1)).center());
        QTRY_COMPARE(QApplication::focusWidget(), table);
        // A Qt table by default uses Tab to step from cell to cell, which would hold a keyboard
        // user inside it. Here one press from a middle cell has to leave the table.
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != table);
        QCOMPARE(QApplication::focusWidget(), w.findChild<QPushButton *>("cmdCopy"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), table);
        // The same holds backwards: Shift+Tab leaves the table too instead of stepping to the cell
        // before.
        QTest::keyClick(table, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != table);

        QFETCH(int, key);
        QFETCH(int, modifiers);
        // The focus is outside the table by now, and the key goes to whichever control has it, so
        // closing must work from there as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!w.isVisible());
    }

    void oneTabFromTheTabBarReachesThePage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page"); // the object name of the control the Tab reaches
        QTest::newRow("summary") << 0 << "tblSummary";
        QTest::newRow("chart") << FrmStatistics::chartTab(ChartKind::PerYear) << "chtPerYear";
        QTest::newRow("table") << FrmStatistics::yearTableTab() << "tblPerYear";
    }

    void oneTabFromTheTabBarReachesThePage()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QTabBar *bar = w.findChild<QTabWidget *>("tabStatistics")->tabBar();
        // The tabs do not all fit: the bar shows its scroll arrows.
        const QList<QToolButton *> arrows = bar->findChildren<QToolButton *>();
        // This is a precondition of the test. The scroll arrows are child buttons of the tab bar,
        // and the case of interest is that Tab goes past them to the page while they are showing.
        QVERIFY(std::any_of(arrows.begin(), arrows.end(), [](QToolButton *b) { return b->isVisible(); }));
        // The click gives the focus a known starting place, from which tabTo walks forward to the
        // bar.
        ClickNearLeft(w.findChild<QRadioButton *>("optAllDives"));
        QVERIFY(tabTo(bar));
        // The bar starts on tab 0 and each Right moves one tab on, so the number of presses equals
        // the index wanted.
        for (int i = 0; i < tab; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
        QTRY_COMPARE(bar->currentIndex(), tab);
        QTest::keyClick(bar, Qt::Key_Tab);
        // Checked on its own because the next line would dereference a null pointer if nothing had
        // the focus.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), page);
    }

    void arrowKeysStepThroughTheBars()
    {
        AppState state = SmallState();
        QList<int> handed;
        StatisticsHooks hooks;
        // Runs when the window hands over a bar's dives. The matches start at index 1, as entry 0
        // is only a filler: {0, 1, 2, 4} stands for dives 1, 2 and 4. The hook has to be set
        // before the window is built from these hooks.
        hooks.showResults = [&] {
            for (qsizetype i = 1; i < state.SearchMatches.size(); ++i)
                handed << state.SearchMatches[i];
        };
        FrmStatistics w(state, m_services, hooks);
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::PerYear);
        ClickNearLeft(w.findChild<QRadioButton *>("optAllDives"));
        QVERIFY(tabTo(view));
        // -1 means that no bar is highlighted. Reaching the chart by Tab does not pick one; the
        // first Right goes from -1 to bar 0.
        QCOMPARE(w.highlighted(ChartKind::PerYear), -1);
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(w.highlighted(ChartKind::PerYear), 0);
        QCOMPARE(view->accessibleDescription(), QStringLiteral("1997: 3 dives"));
        auto *set = qobject_cast<QAbstractBarSeries *>(view->chart()->series().first())->barSets().first();
        // The highlight is kept in two places, the window's own index and the selection of the bar
        // on the chart, and both have to move together.
        QVERIFY(set->isBarSelected(0));
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->accessibleDescription(), QStringLiteral("1999: 1 dive"));
        // The years run without gaps, so 1998 keeps a place although it has no dives: 1997 is bar
        // 0, 1998 bar 1 and 1999 bar 2. The old bar must also lose its selection.
        QVERIFY(set->isBarSelected(2) && !set->isBarSelected(0));
        QTest::keyClick(view, Qt::Key_Right); // stays on the last
        QCOMPARE(w.highlighted(ChartKind::PerYear), 2);
        // Steps back to bar 1 first, so that Home is tried from the middle and not only from the
        // last bar.
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(w.highlighted(ChartKind::PerYear), 0);
        QTest::keyClick(view, Qt::Key_Return);
        // Return hands over the dives behind the highlighted bar, here the three of 1997. Dive 5
        // belongs to the 1999 bar.
        QCOMPARE(handed, (QList<int>{1, 2, 4}));
        // Left and Right stayed with the chart: the tab is the same.
        QCOMPARE(w.findChild<QTabWidget *>("tabStatistics")->currentIndex(),
                 FrmStatistics::chartTab(ChartKind::PerYear));

        // A top-ten chart steps from the most dived site down.
        view = ShowChartTab(w, ChartKind::TopSites);
        view->setFocus(Qt::MouseFocusReason);
        // This chart's bars are listed from the bottom up, Wreck, Pool, Reef, so Home has to go to
        // the last index and not to 0. Reef ties with Pool at two dives and stands on top.
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(view->accessibleDescription(), QStringLiteral("Reef: 2 dives"));
    }

    void arrowKeysStepThroughThePointsAndEnterShowsTheDive()
    {
        AppState state = SmallState();
        // No dive has the number 0, so it stands for a hook that was not called.
        int shownDive = 0;
        StatisticsHooks hooks;
        hooks.goToDive = [&](int dive) { shownDive = dive; };
        FrmStatistics w(state, m_services, hooks);
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::DepthOverTime);
        ClickNearLeft(w.findChild<QRadioButton *>("optAllDives"));
        QVERIFY(tabTo(view));
        // In date order: 3/15/1997 (dive 1), 6/1/1997 (dive 2), 1/10/1999 (dive 5).
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);
        // The text shows the number with the log's offset of 100 added, 102, while the hook below
        // receives the plain position in the log, 2.
        QCOMPARE(view->accessibleDescription(), QStringLiteral("Dive 102: 6/1/1997, Pool: 41 ft"));
        // The highlight on a point chart is a series of its own, added last, that holds just the
        // one chosen point. Code that adds another series after it would break this lookup.
        auto *ring = qobject_cast<QScatterSeries *>(view->chart()->series().last());
        QCOMPARE(ring->points(), (QList<QPointF>{{ChartDay(1997, 6, 1), 41}}));
        // Key_Enter is the key on the number pad and Key_Return the one on the main keyboard. Both
        // have to show the dive, so each is pressed once.
        QTest::keyClick(view, Qt::Key_Enter);
        QCOMPARE(shownDive, 2);
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(shownDive, 5);
    }

    void hoverTextsStayWhileThePointerRests()
    {
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::DepthOverTime);
        const QPoint at = ViewportPosition(view, {ChartDay(1999, 1, 10), 100});
        // The pointer first goes 20 pixels below the point, so that the next move is a real change
        // of position and arrives as a mouse move over the point.
        QTest::mouseMove(view->viewport(), at + QPoint(0, 20));
        QTest::mouseMove(view->viewport(), at);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Dive 105: 1/10/1999, Pool: 100 ft"));
        // The view's own resting-pointer tip used to hide it after about a second.
        QTest::qWait(2500);
        QVERIFY(QToolTip::isVisible());
        // 40 pixels below the point is out of its reach, so the text has to go.
        QTest::mouseMove(view->viewport(), at + QPoint(0, 40));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void neighboursAPixelApartAreBothNamedAndAClickTakesTheNearest()
    {
        AppState state = SmallState();
        // Dive 4 one day after dive 2 at the same depth: a pixel or so apart over two years.
        state.Dives[4].AData[Day] = 2;
        // Dive 4 has no point on this chart in the plain small log, which draws only dives 1, 2
        // and 5. With this day and depth it becomes the fourth.
        state.Dives[4].BData[MaxDepth] = 41;
        int shownDive = 0;
        StatisticsHooks hooks;
        hooks.goToDive = [&](int dive) { shownDive = dive; };
        FrmStatistics w(state, m_services, hooks);
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::DepthOverTime);
        QCOMPARE(SeriesPoints(view).size(), 4);
        const QPoint second = ViewportPosition(view, {ChartDay(1997, 6, 1), 41});
        const QPoint fourth = ViewportPosition(view, {ChartDay(1997, 6, 2), 41});
        // The test only means something if both points lie within reach of one pointer position.
        // The axis spans 666 days, 3/15/1997 to 1/10/1999, so one day is a pixel or two at most on
        // a plot of ordinary width.
        QVERIFY((fourth - second).manhattanLength() <= 3);
        QTest::mouseMove(view->viewport(), second + QPoint(0, 20));
        QTest::mouseMove(view->viewport(), second);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("2 dives here\n"
                                                  "Dive 102: 6/1/1997, Pool: 41 ft\n"
                                                  "Dive 104: 6/2/1997, Wreck: 41 ft"));
        // A click a pixel right of dive 4 shows dive 4, not the neighbour listed first.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, fourth + QPoint(1, 0));
        // Each click lands one pixel on the outer side of its point, so the nearest point is clear
        // although both are within reach. Taking the first in the list would give dive 2 both
        // times.
        QCOMPARE(shownDive, 4);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second - QPoint(1, 0));
        QCOMPARE(shownDive, 2);
    }

    void smallLogsHaveWholeTicksAndMonthsThatDiffer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("per year") << int(ChartKind::PerYear);
        QTest::newRow("depth over time") << int(ChartKind::DepthOverTime);
        QTest::newRow("bottom time bins") << int(ChartKind::BottomTimeBins);
        QTest::newRow("time to date") << int(ChartKind::TimeToDate);
    }

    void smallLogsHaveWholeTicksAndMonthsThatDiffer()
    {
        QFETCH(int, kind);
        // Two dives a week apart, one and two minutes long.
        AppState state;
        // The cast assigns only the log part of the state and leaves its other settings at their
        // defaults. Each row starts with month, day, year, depth and bottom time.
        static_cast<DiverLog &>(state) = LogOf(
            {{7, 3, 2010, 1, 2, 0, 0, 0, 0, 0, 0, 0}, {7, 10, 2010, 2, 1, 0, 0, 0, 0, 0, 0, 0}});
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind(kind));
        auto *counts = axisOf<QValueAxis>(view, Qt::Vertical);
        QVERIFY(counts);
        // Dynamic ticks sit at multiples of an interval instead of dividing the axis into a fixed
        // number of parts. With values of only 1 or 2, such a division would give ticks like 0.5,
        // which no number of dives can have.
        QCOMPARE(counts->tickType(), QValueAxis::TicksDynamic);
        QVERIFY(counts->tickInterval() >= 1);
        QCOMPARE(std::fmod(counts->tickInterval(), 1.0), 0.0);
        // The lowest value has to be a multiple of the interval too, so that the axis begins on a
        // tick.
        QCOMPARE(std::fmod(counts->min(), counts->tickInterval()), 0.0);
        if (auto *dates = axisOf<QCategoryAxis>(view, Qt::Horizontal)) {
            const QStringList labels = dates->categoriesLabels();
            const bool overTime = ChartKind(kind) == ChartKind::DepthOverTime
                                  || ChartKind(kind) == ChartKind::TimeToDate;
            // Both dives fall in July 2010, yet an axis over time needs two labels to be readable.
            // The other charts may have just one, as the year chart does with 2010.
            QVERIFY(labels.size() >= (overTime ? 2 : 1));
            // A set drops repeats, so equal sizes mean that no label occurs twice, as a month
            // would if ticks lay only days apart.
            QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
            // January 1970 is what a time of zero reads as, the sign of an axis whose range was
            // not set from the dives.
            QVERIFY(!labels.contains("Jan 1970"));
        }
        // A curve of one dive still shows its point.
        if (ChartKind(kind) == ChartKind::TimeToDate) {
            state.Dives.removeLast();
            w.Refresh();
            view = ShowChartTab(w, ChartKind::TimeToDate);
            auto *curve = qobject_cast<QLineSeries *>(view->chart()->series().first());
            QCOMPARE(curve->count(), 1);
            // A line needs two points to have any length, so a curve of one point draws nothing
            // unless its points are shown.
            QVERIFY(curve->pointsVisible());
        }
    }

    void aChartWithNothingToShowSaysSo()
    {
        // Undated dives only.
        AppState state;
        // Month, day and year of zero make the dive undated. It still has a depth of 30 and a time
        // of 40, so it has no place on a chart over time but does count in the histogram.
        static_cast<DiverLog &>(state) = LogOf({{0, 0, 0, 30, 40, 0, 0, 0, 0, 0, 0, 0}});
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        auto *tabs = w.findChild<QTabWidget *>("tabStatistics");
        tabs->setCurrentIndex(FrmStatistics::chartTab(ChartKind::DepthOverTime));
        QWidget *page = tabs->currentWidget();
        // Looked up inside this page, so a label of the same name on another tab cannot be taken
        // by mistake.
        auto *empty = page->findChild<QLabel *>("lblEmpty");
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->text(), QStringLiteral("No dives to show"));
        QVERIFY(!w.chartView(ChartKind::DepthOverTime)->isVisible());
        // The depth histogram has its dive.
        QVERIFY(ShowChartTab(w, ChartKind::DepthBins)->isVisible());
    }

    void aNewLogSaysNoDivesYet()
    {
        AppState state;
        CreateDefaultLog(state);
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        auto *none = w.findChild<QLabel *>("lblNoDives");
        QTRY_VERIFY(none->isVisible());
        QCOMPARE(none->text(), QStringLiteral("No dives yet"));
        QVERIFY(!w.findChild<QTabWidget *>("tabStatistics")->isVisible());
        // The default log already has an entry 1, but a blank one, and the window does not count
        // it as a dive. A depth alone is enough to make it count.
        state.Dives[1].BData[MaxDepth] = 30;
        w.Refresh();
        // Checked without waiting: a direct call to Refresh has switched the label and the tabs by
        // the time it returns.
        QVERIFY(!none->isVisible());
        QVERIFY(w.findChild<QTabWidget *>("tabStatistics")->isVisible());
    }

    void chartColoursReadOnEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
        QTest::newRow("high contrast") << HighContrastPalette();
    }

    void chartColoursReadOnEveryPalette()
    {
        QFETCH(QPalette, palette);
        const ChartColours c = ChartColoursFor(palette);
        const QColor base = c.background;
        // Shapes need a contrast of at least 3 to 1 against the background and text 4.5 to 1, the
        // usual accessibility minimums. The ratio goes into the message, so a failing palette
        // shows how far off it is.
        QVERIFY2(ContrastRatio(c.data, base) >= 3.0, qPrintable(QString::number(ContrastRatio(c.data, base))));
        QVERIFY(ContrastRatio(c.highlight, base) >= 3.0);
        QVERIFY(ContrastRatio(c.text, base) >= 4.5);
        // What the window draws follows.
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        // Set on the window and not on the application, so the chart must take its colours from
        // the window's own palette.
        w.setPalette(palette);
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::PerYear);
        QCOMPARE(view->chart()->backgroundBrush().color(), base);
        auto *bars = qobject_cast<QAbstractBarSeries *>(view->chart()->series().first());
        QCOMPARE(bars->barSets().first()->color(), c.data);
    }

    void aSavedSvgDrawsItsPointsAsShapes()
    {
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        ShowChartTab(w, ChartKind::DepthOverTime);
        QTemporaryDir dir;
        // The answer has to be queued before the click, because the save button asks for the file
        // name while the click is being handled.
        m_files.answers.enqueue(dir.filePath("depth.svg"));
        ClickNearLeft(w.findChild<QPushButton *>("cmdSave"));
        QFile file(dir.filePath("depth.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // An empty or nearly empty file would also contain no image, so the size is checked before
        // the next line can count for anything.
        QVERIFY(svg.size() > 1000);
        QVERIFY2(!svg.contains("<image"), "a point was written as a bitmap");
        // The window keeps its quick stamped markers.
        auto *series = qobject_cast<QXYSeries *>(w.chartView(ChartKind::DepthOverTime)->chart()->series().first());
        // Saving needs the points as shapes, while on screen each is a stamped picture. The marker
        // must therefore be in place again once the file is written.
        QVERIFY(!series->lightMarker().isNull());
    }

    void chartsTellTheirNumbers()
    {
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::PerYear);
        // The spoken text leaves out 1998, which has no dives, whereas the copied data below keeps
        // it as a row with 0.
        QCOMPARE(view->accessibleDescription(), QStringLiteral("Dives per year. 1997: 3 dives, 1999: 1 dive."));
        // Emptied first, so that text left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        // Searched from the view's parent, so that the button belonging to this chart is the one
        // pressed.
        ClickNearLeft(view->parentWidget()->findChild<QPushButton *>("cmdCopyData"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Year\tDives\n1997\t3\n1998\t0\n1999\t1\n"));

        view = ShowChartTab(w, ChartKind::DepthOverTime);
        // Three of the five dives have both a date and a depth. The ranges are their lowest and
        // highest values, which need not come from the first and last dive: 41 ft is the middle
        // one.
        QCOMPARE(view->accessibleDescription(),
                 QStringLiteral("Maximum depth over time. 3 dives, Date from 3/15/1997 to 1/10/1999, "
                                "Maximum depth (ft) from 41 to 100."));
        // Ctrl+C on the chart copies every dive, not only the drawn points.
        view->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     "Dive\tDate\tMaximum depth (ft)\n101\t3/15/1997\t60\n102\t6/1/1997\t41\n105\t1/10/1999\t100\n"));
    }

    void theTablesSortAndCopy()
    {
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        auto *tabs = w.findChild<QTabWidget *>("tabStatistics");
        QTRY_VERIFY(w.statistics().dives == 5);
        tabs->setCurrentIndex(FrmStatistics::siteTableTab());
        auto *table = w.findChild<QTableWidget *>("tblPerSite");
        QTRY_COMPARE(table->rowCount(), 3);
        // A click on "Dives" sorts by number.
        QHeaderView *header = table->horizontalHeader();
        // Section 1 is the Dives column, and 5 pixels in from its left edge is inside it. The
        // first click sorts upwards: Wreck has one dive, Reef and Pool two each, so Wreck is the
        // only possible first row.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QStringList order;
        for (int r = 0; r < table->rowCount(); ++r)
            order << table->item(r, 0)->text();
        QCOMPARE(order.first(), QStringLiteral("Wreck"));
        QGuiApplication::clipboard()->clear();
        table->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // As sorted on screen.
        QCOMPARE(QGuiApplication::clipboard()->text().section(u'\n', 1, 1).section(u'\t', 0, 0), order.first());
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Site\tDives\tDeepest"));

        tabs->setCurrentIndex(FrmStatistics::yearTableTab());
        // Two rows, 1997 and 1999: unlike the copied chart data, this table has no row for the
        // empty year between them.
        QTRY_COMPARE(w.findChild<QTableWidget *>("tblPerYear")->rowCount(), 2);
        ClickNearLeft(tabs->currentWidget()->findChild<QPushButton *>("cmdCopyTable"));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Year\tDives\tTotal bottom time"));
    }

    void closingGivesTheMemoryBack()
    {
        AppState state;
        UseLists(state);
        // Gives 200 dives a year from 1990 to 2009. Days stop at 28, so each date exists in
        // whichever month it falls.
        for (int i = 0; i < 4000; ++i)
            state.Dives.append(MakeDive({1 + i % 12, 1 + i % 28, 1990 + i / 200, 10 + i % 70, 3 + i % 110, 40 + i % 30,
                                         3000, 500 + i % 900, i % 3, i % 2, 0, i % 3}));
        const auto openAndClose = [&] {
            auto *w = new FrmStatistics(state, m_services, {});
            // Close now also deletes the window, which is why it is made with new and must not be
            // touched after close().
            w->setAttribute(Qt::WA_DeleteOnClose);
            ShowActive(*w);
            // Each chart is shown once, so that whatever it builds is part of what has to be given
            // back.
            for (int k = 0; k < ChartKindCount; ++k)
                ShowChartTab(*w, ChartKind(k));
            w->close();
            QTest::qWait(50);
            // Deletion on close is a posted event. Sending it here makes sure the window is gone
            // before the memory is measured.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        openAndClose(); // fonts, styles and caches that stay for the run
        // Counts the bytes handed out by malloc and not yet freed, so memory that the allocator
        // keeps after a free does not look like a leak. mallinfo2 belongs to glibc.
        const size_t before = mallinfo2().uordblks;
        openAndClose();
        const size_t after = mallinfo2().uordblks;
        // Allows 1 MiB of noise. The allowance is added to the first figure instead of subtracting
        // the two, because they are unsigned and the difference would wrap to a huge number
        // whenever less is in use afterwards. The message casts to a signed type for the same
        // reason.
        QVERIFY2(after < before + 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes kept").arg(qint64(after) - qint64(before))));
    }
};

// Supplies main() with a QApplication. The moc include has to follow because the Q_OBJECT class is
// declared in this source file and not in a header.
QTEST_MAIN(TestStatisticsUse)
#include "tst_statisticsuse.moc"
