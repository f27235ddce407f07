#pragma once

// Helpers for working the statistics window as a user does: its tabs, its points and its bars.

#include "ui/statistics/frmstatistics.h"

#include "core/logbook/appstate.h"
#include "core/statistics/statisticsfixture.h"

#include <QAbstractBarSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QXYSeries>

namespace pelorin::test {

// The small log in the program's state, numbered from 101, its last dive shown.
inline AppState SmallState()
{
    AppState state;
    static_cast<DiverLog &>(state) = SmallLog();
    state.NumberOffset = 100;
    state.CurrentDive = 5;
    return state;
}

// The Julian day, as the charts over time count their x.
inline double ChartDay(int y, int m, int d) { return double(QDate(y, m, d).toJulianDay()); }

inline void ShowActive(QWidget &w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

inline void ClickNearLeft(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// Shows the chart's tab by a click on it (the tab bar scrolls to it first when it is out of view).
inline QChartView *ShowChartTab(FrmStatistics &w, ChartKind kind)
{
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("tabStatistics"));
    const int index = int(kind) + 1;
    QTabBar *bar = tabs->tabBar();
    if (!bar->rect().contains(bar->tabRect(index)))
        tabs->setCurrentIndex(index);
    else
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    [&] { QTRY_COMPARE(tabs->currentIndex(), index); }();
    QChartView *view = w.chartView(kind);
    [&] { QTRY_VERIFY(view->chart() && view->isVisible()); }();
    return view;
}

// Where a value of the chart's first series lies in its view's viewport.
inline QPoint ViewportPosition(QChartView *view, const QPointF &value)
{
    QChart *chart = view->chart();
    const QPointF scene = chart->mapToScene(chart->mapToPosition(value, chart->series().first()));
    return view->mapFromScene(scene);
}

// The texts the chart drew cut short to "...": all of them, or only those below the plot (the x
// axis's labels and title).
inline QStringList CutTexts(QChartView *view, bool belowThePlotOnly = false)
{
    QChart *chart = view->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    QStringList cut;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || !text->toPlainText().endsWith(QLatin1String("...")))
            continue;
        if (!belowThePlotOnly || text->sceneBoundingRect().center().y() > plot.bottom())
            cut << text->toPlainText();
    }
    return cut;
}

// The y values of an XY chart's points, in series order.
inline QList<QPointF> SeriesPoints(QChartView *view)
{
    auto *series = qobject_cast<QXYSeries *>(view->chart()->series().first());
    return series ? series->points() : QList<QPointF>{};
}

} // namespace pelorin::test
