#include "ui/statistics/frmstatistics.h"

#include "core/logbook/appstate.h"
#include "core/print/exportfile.h"
#include "core/search/searchresults.h"
#include "core/statistics/summary.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/uiservices.h"
#include "ui/app/windowmemory.h"
#include "ui/statistics/chartexport.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QXYSeries>

namespace pelorin {

namespace {

constexpr int ListedDives = 10; // a hover text names this many dives, then counts the rest

QPushButton *makeButton(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(QString(caption).remove(u'&').remove(QLatin1String("...")));
    button->setAutoDefault(false);
    return button;
}

QSpinBox *makeSize(QWidget *parent, const char *objectName, const QString &spoken, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setAccessibleName(spoken);
    box->setRange(16, 8000);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

} // namespace

FrmStatistics::FrmStatistics(AppState &state, UiServices &services, StatisticsHooks hooks, QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state), m_services(services), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmStatistics"));
    RememberPlace(this, QStringLiteral("Statistics"));
    setWindowTitle(QStringLiteral("Statistics"));

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &FrmStatistics::Refresh);

    m_optAllDives = new QRadioButton(QStringLiteral("All dives"), this);
    m_optAllDives->setObjectName(QStringLiteral("optAllDives"));
    m_optAllDives->setAccessibleName(QStringLiteral("Show: all dives"));
    m_optAllDives->setChecked(true);
    m_optResults = new QRadioButton(QStringLiteral("Search results"), this);
    m_optResults->setObjectName(QStringLiteral("optResults"));
    m_optResults->setAccessibleName(QStringLiteral("Show: search results"));
    m_optResults->setEnabled(false);
    connect(m_optAllDives, &QRadioButton::toggled, this, [this] { Refresh(); });

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabStatistics"));
    m_tabs->setUsesScrollButtons(true);
    m_tabs->addTab(MakeSummaryTab(), QStringLiteral("Summary"));
    m_charts.reserve(ChartKindCount);
    for (int k = 0; k < ChartKindCount; ++k) {
        m_charts.push_back({ChartKind(k), nullptr, nullptr, {}, true});
        m_tabs->addTab(MakeChartTab(m_charts.back()), ChartTabText(ChartKind(k)));
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        EnsureDrawn(index);
        m_cmdSave->setEnabled(CurrentChart() != nullptr);
    });

    m_cmdSave = makeButton(this, "cmdSave", QStringLiteral("&Save Chart..."));
    m_cmdSave->setEnabled(false);
    m_chkShownSize = new QCheckBox(QStringLiteral("At the size shown"), this);
    m_chkShownSize->setObjectName(QStringLiteral("chkShownSize"));
    m_chkShownSize->setAccessibleName(QStringLiteral("Save at the size shown"));
    m_chkShownSize->setChecked(true);
    m_txtWidth = makeSize(this, "txtWidth", QStringLiteral("Picture width"), 1200);
    m_txtHeight = makeSize(this, "txtHeight", QStringLiteral("Picture height"), 800);
    m_txtWidth->setEnabled(false);
    m_txtHeight->setEnabled(false);
    connect(m_chkShownSize, &QCheckBox::toggled, this, [this](bool shown) {
        m_txtWidth->setEnabled(!shown);
        m_txtHeight->setEnabled(!shown);
    });
    m_cmdClose = makeButton(this, "cmdClose", QStringLiteral("Close"));
    connect(m_cmdSave, &QPushButton::clicked, this, &FrmStatistics::SaveChart);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Show:"), this));
    choice->addWidget(m_optAllDives);
    choice->addWidget(m_optResults);
    choice->addStretch();
    auto *size = new QLabel(QStringLiteral("or"), this);
    auto *by = new QLabel(QStringLiteral("x"), this);
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_cmdSave);
    commands->addWidget(m_chkShownSize);
    commands->addWidget(size);
    commands->addWidget(m_txtWidth);
    commands->addWidget(by);
    commands->addWidget(m_txtHeight);
    commands->addStretch();
    commands->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(commands);
    resize(1120, 680);
}

FrmStatistics::~FrmStatistics() = default;

QWidget *FrmStatistics::MakeSummaryTab()
{
    auto *page = new QWidget(this);
    m_tblSummary = new QTableWidget(0, 4, page);
    m_tblSummary->setObjectName(QStringLiteral("tblSummary"));
    m_tblSummary->setAccessibleName(QStringLiteral("Summary"));
    m_tblSummary->setHorizontalHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Value"), QStringLiteral("Dive"),
                                             QStringLiteral("Left out")});
    m_tblSummary->verticalHeader()->hide();
    m_tblSummary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblSummary->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tblSummary->horizontalHeader()->setStretchLastSection(true);
    m_cmdCopy = makeButton(page, "cmdCopy", QStringLiteral("&Copy Summary"));
    connect(m_cmdCopy, &QPushButton::clicked, this, &FrmStatistics::CopySummary);
    // Ctrl+C copies the whole summary, whatever cell is selected: it is one small table.
    auto *copy = new QShortcut(QKeySequence::Copy, m_tblSummary);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &FrmStatistics::CopySummary);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_tblSummary, 1);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_cmdCopy);
    layout->addLayout(row);
    return page;
}

QWidget *FrmStatistics::MakeChartTab(ChartTab &tab)
{
    auto *page = new QWidget(this);
    tab.view = new QChartView(page);
    tab.view->setObjectName(ChartObjectName(tab.kind));
    tab.view->setAccessibleName(ChartTabText(tab.kind));
    tab.view->setRenderHint(QPainter::Antialiasing);
    tab.view->setMouseTracking(true);
    // Hidden until its chart is drawn: laying out the view's own empty chart costs time and, in
    // this Qt, memory that deleting the chart does not give back.
    tab.view->hide();
    tab.lblLeftOut = new QLabel(page);
    tab.lblLeftOut->setObjectName(QStringLiteral("lblLeftOut"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tab.view, 1);
    layout->addWidget(tab.lblLeftOut);
    return page;
}

bool FrmStatistics::event(QEvent *event)
{
    // Coming back to the window after typing in the log shows what was typed.
    if (event->type() == QEvent::WindowActivate)
        RequestRefresh();
    return QWidget::event(event);
}

void FrmStatistics::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placed)
        CentreOnScreen(this);
    m_placed = true;
    RequestRefresh();
}

void FrmStatistics::RequestRefresh()
{
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
}

QList<int> FrmStatistics::ChosenDives() const
{
    if (m_optResults->isChecked())
        return MatchedDives(m_state.SearchMatches, m_state.TotalDives());
    return AllDives(m_state);
}

void FrmStatistics::Refresh()
{
    m_refreshTimer.stop();
    const bool results = m_hooks.hasResults && m_hooks.hasResults();
    m_optResults->setEnabled(results);
    if (!results && m_optResults->isChecked()) {
        const QSignalBlocker quiet(m_optAllDives);
        m_optAllDives->setChecked(true);
    }
    // Another diver (Change Diver) may keep his log in other units.
    const UnitLabels units = UnitLabelsFor(m_state.Units);
    ++m_refreshes;
    Statistics stats = ComputeStatistics(m_state, ChosenDives(), units.depthBin);
    // Most refreshes follow a step through the log that changed nothing.
    if (m_computed && stats == m_stats && m_shownOffset == m_state.NumberOffset && units.depth == m_units.depth)
        return;
    m_stats = std::move(stats);
    m_computed = true;
    m_shownOffset = m_state.NumberOffset;
    m_units = units;
    ShowSummary();
    for (ChartTab &tab : m_charts)
        tab.stale = true;
    EnsureDrawn(m_tabs->currentIndex());
}

void FrmStatistics::ShowSummary()
{
    const QList<SummaryRow> rows = SummaryRows(m_stats, m_state, m_state.NumberOffset, m_units);
    m_tblSummary->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const std::array<QString, 4> cells{rows[r].figure, rows[r].value, rows[r].dive, rows[r].leftOut};
        for (int c = 0; c < 4; ++c)
            m_tblSummary->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void FrmStatistics::EnsureDrawn(int tabIndex)
{
    // Tab 0 is the summary; chart k is tab k + 1.
    if (tabIndex < 1 || tabIndex > int(m_charts.size()))
        return;
    ChartTab &tab = m_charts[tabIndex - 1];
    if (tab.stale && m_computed)
        Draw(tab);
}

void FrmStatistics::Draw(ChartTab &tab)
{
    tab.stale = false;
    // The view hands back its chart (at first the empty one it made itself) without deleting it.
    QChart *old = tab.view->chart();
    tab.built = BuildChart(tab.kind, m_stats, m_state, m_units);
    tab.view->setChart(tab.built.chart);
    tab.view->show();
    delete old;
    tab.lblLeftOut->setText(tab.built.leftOut);
    tab.lblLeftOut->setVisible(!tab.built.leftOut.isEmpty());

    if (QXYSeries *series = tab.built.points) {
        connect(series, &QXYSeries::hovered, this,
                [this, &tab](const QPointF &p, bool entered) { OnPointHovered(tab, p, entered); });
        connect(series, &QXYSeries::clicked, this, [this, &tab](const QPointF &p) { OnPointClicked(tab, p); });
    }
    if (QAbstractBarSeries *bars = tab.built.bars) {
        connect(bars, &QAbstractBarSeries::hovered, this,
                [this, &tab](bool entered, int index, QBarSet *) { OnBarHovered(tab, entered, index); });
        connect(bars, &QAbstractBarSeries::clicked, this,
                [this, &tab](int index, QBarSet *) { OnBarClicked(tab, index); });
    }
}

int FrmStatistics::ShownPointAt(const ChartTab &tab, const QPointF &point) const
{
    // The series hands over a point's value; the nearest on the screen is the one meant.
    QChart *chart = tab.built.chart;
    const QPointF at = chart->mapToPosition(point, tab.built.points);
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < tab.built.shown.size(); ++i) {
        const ShownPoint &s = tab.built.shown[i];
        const QPointF d = chart->mapToPosition(QPointF(s.x, s.y), tab.built.points) - at;
        const double distance = QPointF::dotProduct(d, d);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QString FrmStatistics::PointText(const ChartTab &tab, const ShownPoint &shown) const
{
    QStringList lines;
    if (shown.dives.size() > 1)
        lines << QStringLiteral("%1 dives here").arg(shown.dives.size());
    for (int i = 0; i < shown.dives.size() && i < ListedDives; ++i) {
        const int dive = shown.dives[i];
        if (dive > m_state.TotalDives())
            continue; // deleted; the refresh is on its way
        QString line = DiveCaption(m_state, m_state.NumberOffset, dive);
        if (tab.built.valueText)
            line += QStringLiteral(": ") + tab.built.valueText(dive);
        lines << line;
    }
    if (shown.dives.size() > ListedDives)
        lines << QStringLiteral("... and %1 more").arg(shown.dives.size() - ListedDives);
    return lines.join(u'\n');
}

void FrmStatistics::OnPointHovered(ChartTab &tab, const QPointF &point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    const int i = ShownPointAt(tab, point);
    if (i >= 0)
        QToolTip::showText(QCursor::pos(), PointText(tab, tab.built.shown[i]), tab.view);
}

void FrmStatistics::OnPointClicked(ChartTab &tab, const QPointF &point)
{
    const int i = ShownPointAt(tab, point);
    if (i < 0)
        return;
    const int dive = tab.built.shown[i].dives.first();
    if (dive >= 1 && dive <= m_state.TotalDives() && m_hooks.goToDive)
        m_hooks.goToDive(dive);
}

void FrmStatistics::OnBarHovered(ChartTab &tab, bool entered, int index)
{
    if (!entered || index < 0 || index >= tab.built.barDives.size()) {
        QToolTip::hideText();
        return;
    }
    const qsizetype n = tab.built.barDives[index].size();
    QString text = tab.built.barNames[index] + QStringLiteral(": ")
                   + (n == 1 ? QStringLiteral("1 dive") : QStringLiteral("%1 dives").arg(n));
    if (n > 0)
        text += QStringLiteral("\nClick to list them in the results window");
    QToolTip::showText(QCursor::pos(), text, tab.view);
}

void FrmStatistics::OnBarClicked(ChartTab &tab, int index)
{
    if (index >= 0 && index < tab.built.barDives.size())
        HandToResults(tab.built.barDives[index]);
}

void FrmStatistics::HandToResults(const QList<int> &dives)
{
    QList<qint16> matches{0};
    for (const int dive : dives)
        if (dive >= 1 && dive <= m_state.TotalDives())
            matches.append(qint16(dive));
    if (matches.size() == 1)
        return;
    m_state.SearchMatches = matches;
    if (m_hooks.showResults)
        m_hooks.showResults();
    RequestRefresh(); // "Search results" may now be chosen
}

FrmStatistics::ChartTab *FrmStatistics::CurrentChart()
{
    const int index = m_tabs->currentIndex();
    if (index < 1 || index > int(m_charts.size()))
        return nullptr;
    return &m_charts[index - 1];
}

void FrmStatistics::SaveChart()
{
    ChartTab *tab = CurrentChart();
    if (!tab)
        return;
    const QString path = m_services.files.saveFile(
        this, QStringLiteral("Save Chart"), {QStringLiteral("PNG Image (*.png)"), QStringLiteral("SVG Image (*.svg)")},
        QStringLiteral("png"));
    if (path.isEmpty())
        return;
    const QSize size = m_chkShownSize->isChecked() ? tab->view->size() : QSize(m_txtWidth->value(), m_txtHeight->value());
    // A chart of its own, so that the one on view keeps its size and its pointer wiring.
    BuiltChart picture = BuildChart(tab->kind, m_stats, m_state, m_units);
    const QByteArray bytes = ChartPicture(*picture.chart, size, PictureFormatFor(path));
    delete picture.chart;
    const std::optional<QString> error =
        bytes.isEmpty() ? std::optional<QString>(QStringLiteral("the chart could not be drawn"))
                        : WriteExportFile(path, bytes);
    if (error)
        m_services.messages.show(this, QStringLiteral("The chart could not be saved as %1: %2.").arg(path, *error),
                                 QStringLiteral("Error"), MessageStyle::Exclamation);
}

void FrmStatistics::CopySummary()
{
    QGuiApplication::clipboard()->setText(SummaryText(SummaryRows(m_stats, m_state, m_state.NumberOffset, m_units)));
}

QChartView *FrmStatistics::chartView(ChartKind kind) const { return m_charts[size_t(kind)].view; }

const BuiltChart &FrmStatistics::builtChart(ChartKind kind) const { return m_charts[size_t(kind)].built; }

} // namespace pelorin
