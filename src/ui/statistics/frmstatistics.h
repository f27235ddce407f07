#pragma once

#include "core/statistics/statistics.h"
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

// "Statistics": figures and charts of the log, beside the log window and without blocking it. It
// follows the log through RequestRefresh, which any number of changes may call: the figures are
// computed once when the events have settled, and only the chart on view is drawn anew.
class FrmStatistics : public QWidget {
    Q_OBJECT
public:
    FrmStatistics(AppState &state, UiServices &services, StatisticsHooks hooks, QWidget *parent = nullptr);
    ~FrmStatistics() override;

    void RequestRefresh();
    // Computes and shows at once (the coalesced refresh ends here).
    void Refresh();

    const Statistics &statistics() const { return m_stats; }
    // How often the figures were computed since the window opened.
    int refreshes() const { return m_refreshes; }
    // The chart view of `kind` (drawn only once its tab has been shown).
    QChartView *chartView(ChartKind kind) const;
    const BuiltChart &builtChart(ChartKind kind) const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct ChartTab {
        ChartKind kind;
        QChartView *view = nullptr;
        QLabel *lblLeftOut = nullptr;
        BuiltChart built;
        bool stale = true;
    };

    QWidget *MakeSummaryTab();
    QWidget *MakeChartTab(ChartTab &tab);
    void ShowSummary();
    void EnsureDrawn(int tabIndex);
    void Draw(ChartTab &tab);
    void OnPointHovered(ChartTab &tab, const QPointF &point, bool entered);
    void OnPointClicked(ChartTab &tab, const QPointF &point);
    void OnBarHovered(ChartTab &tab, bool entered, int index);
    void OnBarClicked(ChartTab &tab, int index);
    // The shown point of the tab's series nearest to `point` (a point of the series), or -1.
    int ShownPointAt(const ChartTab &tab, const QPointF &point) const;
    QString PointText(const ChartTab &tab, const ShownPoint &shown) const;
    void HandToResults(const QList<int> &dives);
    void SaveChart();
    void CopySummary();
    ChartTab *CurrentChart();
    QList<int> ChosenDives() const;

    AppState &m_state;
    UiServices &m_services;
    StatisticsHooks m_hooks;
    QTimer m_refreshTimer;
    bool m_placed = false;
    Statistics m_stats;
    bool m_computed = false;
    int m_refreshes = 0;
    int m_shownOffset = 0;
    UnitLabels m_units;

    QRadioButton *m_optAllDives = nullptr;
    QRadioButton *m_optResults = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTableWidget *m_tblSummary = nullptr;
    QPushButton *m_cmdCopy = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QCheckBox *m_chkShownSize = nullptr;
    QSpinBox *m_txtWidth = nullptr;
    QSpinBox *m_txtHeight = nullptr;
    QPushButton *m_cmdClose = nullptr;
    std::vector<ChartTab> m_charts;
};

} // namespace pelorin
