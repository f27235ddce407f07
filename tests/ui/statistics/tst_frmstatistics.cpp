/*
 * Opens the statistics window on a small fixed log, works its tabs, radio buttons and save and
 * copy buttons, and compares what it shows with expected figures. Each test of the window builds
 * its own AppState and FrmStatistics from the same five dives, so a change to that log moves many
 * expected values at once. Figures can arrive after the call that asks for them, hence the QTRY
 * checks before results are read. Save dialogs take their file names from the queue in m_files,
 * and messages gather in m_messages.
 */
#include "ui/statistics/frmstatistics.h"

#include "core/logbook/appstate.h"
#include "core/statistics/statisticsfixture.h"
#include "statisticswindow.h"
#include "support/scripted.h"
#include "ui/app/uiservices.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// Reads the first bar set of the first series. Call it only for a chart whose first series is a
// bar series with at least one set; the cast gives null for other kinds.
QList<double> barValues(QChartView *view)
{
    auto *bars = qobject_cast<QAbstractBarSeries *>(view->chart()->series().first());
    QList<double> values;
    for (int i = 0; i < bars->barSets().first()->count(); ++i)
        values << bars->barSets().first()->at(i);
    return values;
}

// Takes the labels from the first axis that has them, either a QBarCategoryAxis or a
// QCategoryAxis. Without one the list is empty, which then fails the comparison with the expected
// names.
QStringList categories(QChartView *view)
{
    for (QAbstractAxis *axis : view->chart()->axes())
        if (auto *c = qobject_cast<QBarCategoryAxis *>(axis))
            return c->categories();
        else if (auto *labels = qobject_cast<QCategoryAxis *>(axis))
            return labels->categoriesLabels();
    return {};
}

// Counts the pixels that are neither white nor nearly so: a chart drew something.
int inkedPixels(const QImage &image)
{
    int n = 0;
    // Looks at every second pixel of every second row, a quarter of the picture: 640 x 480 gives
    // 320 x 240 = 76,800 samples. The limits in the tests count these samples, so they depend on
    // the step.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            n += qGray(image.pixel(x, y)) < 200;
    return n;
}

} // namespace

class TestFrmStatistics : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    UiServices m_services{m_messages, m_files};

private slots:
    void initTestCase() { QVERIFY2(!QFontDatabase::families().isEmpty(), "no fonts: chart texts would not show"); }

    void opensOnTheSummary()
    {
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(w.findChild<QRadioButton *>("optAllDives")->text(), QStringLiteral("All dives"));
        auto *results = w.findChild<QRadioButton *>("optResults");
        QCOMPARE(results->text(), QStringLiteral("Search results"));
        QVERIFY(!results->isEnabled()); // no results window
        auto *table = w.findChild<QTableWidget *>("tblSummary");
        QTRY_COMPARE(table->rowCount(), 18);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("5"));
        QCOMPARE(table->item(5, 0)->text(), QStringLiteral("Greatest depth"));
        // Column 2 names the dive the value came from: index 5 plus the NumberOffset of 100 from
        // SmallState gives 105.
        QCOMPARE(table->item(5, 2)->text(), QStringLiteral("Dive 105: 1/10/1999, Pool"));
        QVERIFY(!w.findChild<QPushButton *>("cmdSave")->isEnabled()); // no chart on view
    }

    // A row fills either bars and names or points, and leaves the others empty, because the test
    // picks its comparison by whether bars is empty. The kind travels as an int and is cast back
    // to ChartKind.
    void seriesHoldTheComputedValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<double>>("bars");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QString>("leftOut");

        const QString undated = "1 dive left out: no date";
        // Four of the five dives have a date, 3 + 0 + 1, and the fifth is the one left out. 1998
        // has no dive but keeps a bar of 0.
        QTest::newRow("per year") << int(ChartKind::PerYear) << QList<double>{3, 0, 1}
                                  << QStringList{"1997", "1998", "1999"} << QList<QPointF>{} << undated;
        // Months are pooled over the years: January's dive is from 1999, those of March and June
        // from 1997.
        QTest::newRow("per month") << int(ChartKind::PerMonth) << QList<double>{1, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0}
                                   << QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}
                                   << QList<QPointF>{} << undated;
        // Two dives drop out for different reasons: the undated one, whose 30 ft still counts in
        // the depth bins, and the second dive of 1 June 1997, which has no depth.
        QTest::newRow("depth over time") << int(ChartKind::DepthOverTime) << QList<double>{} << QStringList{}
                                         << QList<QPointF>{{ChartDay(1997, 3, 15), 60},
                                                           {ChartDay(1997, 6, 1), 41},
                                                           {ChartDay(1999, 1, 10), 100}}
                                         << "2 dives left out: no date or no depth";
        QTest::newRow("bottom time over time")
            << int(ChartKind::BottomTimeOverTime) << QList<double>{} << QStringList{}
            << QList<QPointF>{{ChartDay(1997, 3, 15), 45}, {ChartDay(1997, 6, 1), 50}, {ChartDay(1999, 1, 10), 65}}
            << "2 dives left out: no date or no bottom time";
        // Depths 60, 41, 30, 100 in bins of 10 ft.
        QTest::newRow("depth bins") << int(ChartKind::DepthBins) << QList<double>{1, 1, 0, 1, 0, 0, 0, 1}
                                    << QStringList{"30-39", "40-49", "50-59", "60-69",
                                                   "70-79", "80-89", "90-99", "100-109"}
                                    << QList<QPointF>{} << "1 dive left out: no depth";
        // 45, 50 and 65 are the dated dives above; the fourth is the undated one's 38, as the
        // total of 3:18 is 198 minutes and 198 - 160 = 38.
        QTest::newRow("bottom time bins")
            << int(ChartKind::BottomTimeBins) << QList<double>{1, 1, 1, 1}
            << QStringList{"30-39", "40-49", "50-59", "60-69"} << QList<QPointF>{} << "1 dive left out: no bottom time";
        // In hours: 45, 95 and 160 minutes; dive 4 has no bottom time.
        QTest::newRow("time to date") << int(ChartKind::TimeToDate) << QList<double>{} << QStringList{}
                                      << QList<QPointF>{{ChartDay(1997, 3, 15), 0.75},
                                                        {ChartDay(1997, 6, 1), 95 / 60.0},
                                                        {ChartDay(1999, 1, 10), 160 / 60.0}}
                                      << "2 dives left out: no date or no bottom time";
        // x is the month, 1 to 12, so the January 1999 dive comes before those of 1997.
        QTest::newRow("temperature") << int(ChartKind::BottomTempByMonth) << QList<double>{} << QStringList{}
                                     << QList<QPointF>{{1, 48}, {3, 70}, {6, 48}}
                                     << "2 dives left out: no date or no bottom temperature";
        // The most dived site on top, so listed last.
        QTest::newRow("sites") << int(ChartKind::TopSites) << QList<double>{1, 2, 2}
                               << QStringList{"Wreck", "Pool", "Reef"} << QList<QPointF>{} << "";
        QTest::newRow("buddies") << int(ChartKind::TopBuddies) << QList<double>{2, 3} << QStringList{"Ann", "Bob"}
                                 << QList<QPointF>{} << "";
        QTest::newRow("types") << int(ChartKind::TopTypes) << QList<double>{2, 3} << QStringList{"Night", "Pleasure"}
                               << QList<QPointF>{} << "";
        QTest::newRow("air") << int(ChartKind::AirByDepth) << QList<double>{} << QStringList{}
                             << QList<QPointF>{{60, 2500}, {100, 2000}}
                             << "3 dives left out: no pressure in or out, or no depth";
    }

    void seriesHoldTheComputedValues()
    {
        QFETCH(int, kind);
        QFETCH(QList<double>, bars);
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind(kind));
        QVERIFY(!view->chart()->title().isEmpty());
        for (QAbstractAxis *axis : view->chart()->axes())
            QVERIFY2(!axis->titleText().isEmpty(), "every axis is titled");
        if (!bars.isEmpty()) {
            QCOMPARE(barValues(view), bars);
            QTEST(categories(view), "names");
        } else {
            QTEST(SeriesPoints(view), "points");
        }
        auto *leftOut = view->parentWidget()->findChild<QLabel *>("lblLeftOut");
        QTEST(leftOut->text(), "leftOut");
        QVERIFY(w.findChild<QPushButton *>("cmdSave")->isEnabled());
    }

    void hoveringAPointNamesItsDives()
    {
        AppState state = SmallState();
        // A second dive on 1 June 1997 at 41 ft coincides with dive 2.
        state.Dives[4].BData[MaxDepth] = 41;
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::DepthOverTime);
        // Four dives now have both a date and a depth, yet there are three points: dives with the
        // same day and depth share one.
        QCOMPARE(SeriesPoints(view).size(), 3);
        const QPoint at = ViewportPosition(view, {ChartDay(1997, 6, 1), 41});
        // Stops 20 pixels lower first, so that the second move really arrives on the point; a move
        // to where the pointer already is may bring no hover.
        QTest::mouseMove(view->viewport(), at + QPoint(0, 20));
        QTest::mouseMove(view->viewport(), at);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("2 dives here\n"
                                                  "Dive 102: 6/1/1997, Pool: 41 ft\n"
                                                  "Dive 104: 6/1/1997, Wreck: 41 ft"));
    }

    void chosenResultsOnly()
    {
        AppState state = SmallState();
        bool resultsOpen = true;
        StatisticsHooks hooks;
        // Captures resultsOpen by reference, so the test can close the results later by changing
        // it; the variable is declared before the window and so outlives it.
        hooks.hasResults = [&] { return resultsOpen; };
        state.SearchMatches = {0, 2, 5};
        FrmStatistics w(state, m_services, hooks);
        ShowActive(w);
        auto *results = w.findChild<QRadioButton *>("optResults");
        QTRY_VERIFY(results->isEnabled());
        QCOMPARE(w.statistics().dives, 5);
        ClickNearLeft(results);
        QTRY_COMPARE(w.statistics().dives, 2);
        // Dives 2 and 5: 50 + 65 = 115 minutes, or 1:55.
        QCOMPARE(w.statistics().totals.timeToDate, QStringLiteral("1:55"));

        // The results window closed: back to every dive.
        resultsOpen = false;
        state.SearchMatches = {0};
        // The hook's answer has changed, but the window has not been told; the refresh makes it
        // notice, disable the choice and fall back to all dives.
        w.RequestRefresh();
        QTRY_COMPARE(w.statistics().dives, 5);
        QVERIFY(!results->isEnabled());
        QVERIFY(w.findChild<QRadioButton *>("optAllDives")->isChecked());
    }

    void anEditIsComputedOnceTypingPausesAndOnlyForShownDives()
    {
        AppState state = SmallState();
        StatisticsHooks hooks;
        hooks.hasResults = [] { return true; };
        state.SearchMatches = {0, 2, 5};
        FrmStatistics w(state, m_services, hooks);
        ShowActive(w);
        QTRY_COMPARE(w.statistics().dives, 5);
        // Lets a refresh still due from opening the window run, so that it is not counted below.
        QTest::qWait(20);
        int before = w.refreshes();
        // Three keystrokes into dive 1's depth: one computation after the pause.
        for (const qint16 depth : {1, 13, 130}) {
            state.Dives[1].BData[MaxDepth] = depth;
            w.DivesChanged({1});
            // Too short for the window to start computing between keystrokes, so the count has not
            // moved after 3 x 50 = 150 ms.
            QTest::qWait(50);
        }
        QCOMPARE(w.refreshes(), before);
        // 130 ft overtakes the 100 ft of dive 5, so the greatest depth shows that the last
        // keystroke was computed.
        QTRY_COMPARE(w.statistics().greatestDepth.value, 130);
        QCOMPARE(w.refreshes(), before + 1);

        // Showing the results (dives 2 and 5): dive 1 changes none of their figures.
        ClickNearLeft(w.findChild<QRadioButton *>("optResults"));
        QTRY_COMPARE(w.statistics().dives, 2);
        before = w.refreshes();
        state.Dives[1].BData[MaxDepth] = 140;
        w.DivesChanged({1});
        // That nothing happens cannot be polled for, so this waits a fixed time. It has to stay
        // longer than the window's typing pause, or the check would pass before an unwanted
        // refresh could run.
        QTest::qWait(500);
        QCOMPARE(w.refreshes(), before);
        state.Dives[2].BData[MaxDepth] = 120;
        w.DivesChanged({2});
        QTRY_COMPARE(w.statistics().greatestDepth.value, 120);
    }

    void chartsSaveAsPicturesThatLoadBack()
    {
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QChartView *view = ShowChartTab(w, ChartKind::DepthOverTime);
        QTemporaryDir dir;
        auto *save = w.findChild<QPushButton *>("cmdSave");

        // At the size shown.
        m_files.answers.enqueue(dir.filePath("shown.png"));
        // The scripted dialog answers with the name queued above, so each name has to be enqueued
        // before its click.
        ClickNearLeft(save);
        QImage shown(dir.filePath("shown.png"));
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), view->size());
        QVERIFY(inkedPixels(shown) > 500);

        // At a chosen size, as PNG and as SVG.
        ClickNearLeft(w.findChild<QCheckBox *>("chkShownSize"));
        auto *width = w.findChild<QSpinBox *>("txtWidth");
        auto *height = w.findChild<QSpinBox *>("txtHeight");
        QVERIFY(width->isEnabled() && height->isEnabled());
        width->setValue(640);
        height->setValue(480);
        m_files.answers.enqueue(dir.filePath("chosen.png"));
        ClickNearLeft(save);
        const QImage chosen(dir.filePath("chosen.png"));
        QCOMPARE(chosen.size(), QSize(640, 480));
        QVERIFY(inkedPixels(chosen) > 300);
        // The upper-case extension checks that the format is chosen without regard to case.
        m_files.answers.enqueue(dir.filePath("chosen.SVG"));
        ClickNearLeft(save);
        QSvgRenderer svg(dir.filePath("chosen.SVG"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 640, 480));
        QImage drawn(640, 480, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels and an SVG may leave its background clear, so
        // without the white fill inkedPixels could count what the chart never drew.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        QVERIFY(inkedPixels(drawn) > 300);
        QVERIFY(m_messages.shown.isEmpty());

        // The chart on view was not disturbed by the pictures.
        QCOMPARE(view->chart()->size(), QSizeF(view->size()));

        // A folder that is not there: the user hears why.
        m_files.answers.enqueue(dir.filePath("missing/chart.png"));
        ClickNearLeft(save);
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(m_messages.shown[0].text.startsWith("The chart could not be saved as "));
        // Emptied so that the last check sees only what the cancelled save does. Every queued name
        // has been used by then, and the scripted dialog stands for a cancel.
        m_messages.shown.clear();
        // Cancelled: nothing happens.
        ClickNearLeft(save);
        QVERIFY(m_messages.shown.isEmpty());
    }

    void summaryCopiesAsTabSeparatedText()
    {
        AppState state = SmallState();
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        QTRY_COMPARE(w.statistics().dives, 5);
        QGuiApplication::clipboard()->clear();
        ClickNearLeft(w.findChild<QPushButton *>("cmdCopy"));
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.value(0), QStringLiteral("Figure\tValue\tDive\tLeft out"));
        // The undated dive counts here too: 45 + 50 + 65 + 38 = 198 minutes, or 3:18. The two
        // closing tabs stand for the empty Dive and Left out cells, so the row keeps its four
        // columns.
        QVERIFY(lines.contains(QStringLiteral("Total bottom time\t3:18\t\t")));
        QVERIFY(lines.contains(
            QStringLiteral("Greatest depth\t100 ft\tDive 105: 1/10/1999, Pool\t1 dive left out: no depth")));
    }
};

QTEST_MAIN(TestFrmStatistics)
#include "tst_frmstatistics.moc"
