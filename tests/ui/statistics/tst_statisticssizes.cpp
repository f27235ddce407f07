// The statistics window at its smallest size, at the font and screen the run sets: at the default
// font, at twice the scale, and in large print (PELORIN_TEST_POINT_SIZE=14 on a 144 dpi laptop
// screen of 1366 x 768, in German). It opens wholly on the screen, each control with the room it asks for, and the year and
// bin labels read.

#include "ui/statistics/frmstatistics.h"

#include "core/app/translation.h"
#include "core/logbook/appstate.h"
#include "core/statistics/statisticsfixture.h"
#include "statisticswindow.h"
#include "support/scripted.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCategoryAxis>
#include <QFontMetrics>
#include <QScreen>
#include <QTabBar>

using namespace pelorin;
using namespace pelorin::test;

namespace {

// 700 dives over `years` years (20 a year, the rest in the last), deep and long enough for crowded
// bins, each with its pressures.
AppState longLog(UnitSystem units, int years = 35)
{
    AppState state;
    UseLists(state);
    state.Units = units;
    for (int i = 0; i < 700; ++i)
        state.Dives.append(MakeDive({1 + i % 12, 1 + i % 28, 1990 + std::min(i / 20, years - 1), 10 + i % 230,
                                     3 + i % 110, 50, 3000, 500, 0, 0, 0, 0}));
    return state;
}

// The controls of `window` (the parts a control places itself apart) that got less room than
// they ask for.
QStringList cramped(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window))
            continue;
        bool part = false;
        for (QWidget *p = w->parentWidget(); p && p != window && !part; p = p->parentWidget())
            part = qobject_cast<QAbstractScrollArea *>(p) || qobject_cast<QTabBar *>(p)
                   || qobject_cast<QAbstractSpinBox *>(p);
        const QSize wanted = w->minimumSizeHint();
        if (!part && wanted.isValid() && (w->width() < wanted.width() || w->height() < wanted.height()))
            faults << QStringLiteral("%1 \"%2\" is %3x%4, needs %5x%6")
                          .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(wanted.width())
                          .arg(wanted.height());
    }
    return faults;
}

// Whether the screen is smaller than the window's smallest size (800 x 500 at a 9-point font,
// growing with the font), which then gives way to it.
bool givesWay(const QWidget &w)
{
    const QSize room = w.screen()->availableGeometry().size();
    return room.width() < int(800 * FontScale()) || room.height() < int(500 * FontScale());
}

} // namespace

class TestStatisticsSizes : public QObject {
    Q_OBJECT

    ScriptedMessageBoxes m_messages;
    ScriptedFileDialogs m_files;
    UiServices m_services{m_messages, m_files};
    Translation m_translation;

private slots:
    void initTestCase()
    {
        if (const int points = qEnvironmentVariableIntValue("PELORIN_TEST_POINT_SIZE"); points > 0) {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        m_translation.install(*qApp);
        qInfo("font %.1f points, %.2f device pixels a pixel, %s", QApplication::font().pointSizeF(),
              QGuiApplication::primaryScreen()->devicePixelRatio(), qPrintable(QLocale().name()));
    }

    void everyTabFitsTheScreen()
    {
        AppState state = longLog(UnitSystem::Imperial);
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        const QRect area = w.screen()->availableGeometry();
        QTRY_VERIFY2(area.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                                      .arg(w.frameGeometry().width())
                                                                      .arg(w.frameGeometry().height())
                                                                      .arg(area.width())
                                                                      .arg(area.height())));
        // Even pulled to its smallest the window stays on the screen, every control with its room.
        QVERIFY(w.minimumWidth() <= area.width());
        QVERIFY(w.minimumHeight() <= area.height());
        if (!givesWay(w))
            QCOMPARE(w.minimumSize(), QSize(int(800 * FontScale()), int(500 * FontScale())));
        w.resize(w.minimumSize());
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("tabStatistics"));
        for (int t = 0; t < tabs->count(); ++t) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(t).center());
            if (tabs->currentIndex() != t)
                tabs->setCurrentIndex(t); // scrolled out of the bar's view
            QApplication::processEvents();
            const QStringList faults = cramped(&w);
            QVERIFY2(faults.isEmpty(), qPrintable(tabs->tabText(t) + QStringLiteral(": ") + faults.join(u'\n')));
        }
    }

    // The depth, bottom time and air axes keep their titles, units included, however short the plot.
    void valueAxisTitlesRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("depth over time") << int(ChartKind::DepthOverTime);
        QTest::newRow("bottom time over time") << int(ChartKind::BottomTimeOverTime);
        QTest::newRow("air by depth") << int(ChartKind::AirByDepth);
    }

    void valueAxisTitlesRead()
    {
        QFETCH(int, kind);
        AppState state = longLog(UnitSystem::Imperial);
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        w.resize(w.minimumSize());
        QChartView *view = ShowChartTab(w, ChartKind(kind));
        QTRY_VERIFY(view->chart()->plotArea().height() > 50);
        QTRY_VERIFY2(CutTexts(view).isEmpty(), qPrintable(CutTexts(view).join(QStringLiteral(", "))));
    }

    void labelsReadAtTheSmallestSize_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("years");
        QTest::newRow("35 years per year") << int(ChartKind::PerYear) << false << 35;
        QTest::newRow("35 years of depths") << int(ChartKind::DepthOverTime) << false << 35;
        QTest::newRow("35 years of air use") << int(ChartKind::AirOverTime) << false << 35;
        QTest::newRow("14 years per year") << int(ChartKind::PerYear) << false << 14;
        QTest::newRow("14 years of depths") << int(ChartKind::DepthOverTime) << false << 14;
        QTest::newRow("metric depth bins") << int(ChartKind::DepthBins) << true << 35;
        QTest::newRow("bottom time bins") << int(ChartKind::BottomTimeBins) << false << 35;
    }

    void labelsReadAtTheSmallestSize()
    {
        QFETCH(int, kind);
        QFETCH(bool, metric);
        QFETCH(int, years);
        AppState state = longLog(metric ? UnitSystem::Metric : UnitSystem::Imperial, years);
        FrmStatistics w(state, m_services, {});
        ShowActive(w);
        w.resize(w.minimumSize());
        QChartView *view = ShowChartTab(w, ChartKind(kind));
        QTRY_VERIFY(view->chart()->plotArea().width() > 100);
        QCategoryAxis *labels = nullptr;
        for (QAbstractAxis *axis : view->chart()->axes(Qt::Horizontal))
            if (auto *a = qobject_cast<QCategoryAxis *>(axis))
                labels = a;
        QVERIFY(labels);
        const QStringList texts = labels->categoriesLabels();
        QVERIFY(texts.size() >= 2);
        const QFontMetrics metrics(labels->labelsFont());
        int room = 0;
        for (const QString &t : texts)
            room += metrics.horizontalAdvance(t);
        // Side by side with room to spare.
        QVERIFY2(
            room < view->chart()->plotArea().width(),
            qPrintable(QStringLiteral("%1 px of labels on %2 px").arg(room).arg(view->chart()->plotArea().width())));
        // And as the chart drew them, none cut short. On a screen smaller than the window's smallest
        // size a long axis title beside the plot may be: the window is as tall as the screen allows.
        const QStringList cut = CutTexts(view, givesWay(w));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestStatisticsSizes)
#include "tst_statisticssizes.moc"
