#pragma once

#include "core/statistics/statistics.h"
#include "core/statistics/tables.h"
#include "ui/statistics/statisticscharts.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QChartView;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScatterSeries;
class QSpinBox;
class QTabWidget;
class QTableWidget;
QT_END_NAMESPACE

namespace pelorin {

struct AppState;
struct UiServices;

// What the statistics window asks of the windows around it. Any hook may be empty.
struct StatisticsHooks {
    // Shows the dive at this index in the log window, storing what is being typed there first.
    std::function<void(int index)> goToDive;
    // Shows the results window for AppState::SearchMatches, as after a search.
    std::function<void()> showResults;
    // Whether the results window is open with a result.
    std::function<bool()> hasResults;
};

// "Statistics": figures, tables and charts of the log, beside the log window and without blocking
// it. It follows the log through RequestRefresh, which any number of changes may call: the figures
// are computed once when the events have settled and only while the window is shown, and only the
// chart on view is drawn anew.
class FrmStatistics : public QWidget {
    Q_OBJECT
public:
    FrmStatistics(AppState &state, UiServices &services, StatisticsHooks hooks, QWidget *parent = nullptr);
    ~FrmStatistics() override;

    void RequestRefresh();
    // These dives of the log changed (a stored field). Only a change to a dive the window shows is
    // computed, and only once the typing pauses: a box stores on every keystroke.
    void DivesChanged(const QList<int> &dives);
    // Computes and shows at once (the coalesced refresh ends here).
    void Refresh();

    const Statistics &statistics() const { return m_stats; }
    // How often the figures were computed since the window opened.
    int refreshes() const { return m_refreshes; }
    // The chart view of `kind` (drawn only once its tab has been shown).
    QChartView *chartView(ChartKind kind) const;
    const BuiltChart &builtChart(ChartKind kind) const;
    // The tab index of the chart of `kind`, and of the two tables.
    static int chartTab(ChartKind kind) { return int(kind) + 1; }
    static int yearTableTab() { return ChartKindCount + 1; }
    static int siteTableTab() { return ChartKindCount + 2; }
    // The bar or point the keys are on in the chart of `kind`, -1 when none.
    int highlighted(ChartKind kind) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ChartTab {
        ChartKind kind;
        QChartView *view = nullptr;
        QLabel *lblEmpty = nullptr;
        QLabel *lblLeftOut = nullptr;
        BuiltChart built;
        QScatterSeries *highlight = nullptr;
        int current = -1; // in key order
        bool stale = true;
    };
    struct TableTab {
        QTableWidget *table = nullptr;
        std::function<FiguresTable()> make;
        FiguresTable shown;
        bool stale = true;
    };

    QWidget *MakeSummaryTab();
    QWidget *MakeChartTab(ChartTab &tab);
    QWidget *MakeTableTab(TableTab &tab, const char *objectName, const QString &spoken);
    void ShowSummary();
    void EnsureDrawn(int tabIndex);
    void Draw(ChartTab &tab);
    void Fill(TableTab &tab);
    ChartLook Look(ChartUse use) const;

    // The pointer over a chart, in the view's viewport.
    void OnPointerMoved(ChartTab &tab, const QPoint &at);
    void OnPointerClicked(ChartTab &tab, const QPoint &at);
    // The shown points whose markers hold the place, the nearest first.
    QList<int> PointsAt(const ChartTab &tab, const QPoint &at) const;
    void OnBarHovered(ChartTab &tab, bool entered, int index);
    void OnBarClicked(ChartTab &tab, int index);
    bool OnChartKey(ChartTab &tab, int key);
    int ItemCount(const ChartTab &tab) const;
    void Highlight(ChartTab &tab, int index);
    // The bar index in the series of the index in key order.
    int BarOf(const ChartTab &tab, int index) const;
    QString PointText(const ChartTab &tab, const QList<int> &points) const;
    QString BarText(const ChartTab &tab, int bar) const;
    void ShowTip(ChartTab &tab, const QString &text);

    void HandToResults(const QList<int> &dives);
    void SaveChart();
    void CopySummary();
    void CopyChartData(const ChartTab &tab);
    ChartTab *CurrentChart();
    ChartTab *ChartOfView(QObject *object);
    QList<int> ChosenDives() const;

    AppState &m_state;
    UiServices &m_services;
    StatisticsHooks m_hooks;
    QTimer m_refreshTimer;
    QTimer m_editTimer;
    bool m_placed = false;
    bool m_pending = false; // a refresh was asked for while the window was not on screen
    Statistics m_stats;
    bool m_computed = false;
    int m_refreshes = 0;
    int m_shownOffset = 0;
    UnitLabels m_units;

    QRadioButton *m_optAllDives = nullptr;
    QRadioButton *m_optResults = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_lblNoDives = nullptr;
    QTableWidget *m_tblSummary = nullptr;
    QPushButton *m_cmdCopy = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QCheckBox *m_chkShownSize = nullptr;
    QSpinBox *m_txtWidth = nullptr;
    QSpinBox *m_txtHeight = nullptr;
    QPushButton *m_cmdClose = nullptr;
    std::vector<ChartTab> m_charts;
    std::array<TableTab, 2> m_tables;
};

} // namespace pelorin
