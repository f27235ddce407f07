/*
 * Shows the dive log's figures in a window of tabs: a summary, one chart per chart kind, and two
 * tables. Requests for new figures gather in RequestRefresh, whose timer leads to Refresh; that
 * computes m_stats, compares it with what is on view and, when something differs, marks the charts
 * and tables stale and draws the tab in front. EnsureDrawn draws another stale tab once it is
 * selected. Mouse and keyboard input on a chart is turned into dive indices, which leave through
 * the hooks or as the state's SearchMatches. The tab order set in the constructor must match the
 * header's tab index functions, and the lambdas made there hold references to the tab records,
 * which must therefore not move.
 */
#include "ui/statistics/frmstatistics.h"

#include "core/logbook/appstate.h"
#include "core/print/exportfile.h"
#include "core/search/searchresults.h"
#include "core/statistics/summary.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"
#include "ui/app/windowmemory.h"
#include "ui/statistics/chartexport.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QXYSeries>

namespace pelorin {

namespace {

constexpr int ListedDives = 10;   // a hover text names this many dives, then counts the rest
constexpr int MarkerRadius = 5;   // the drawn marker's radius and a pixel to spare
constexpr int TipShown = 3600000; // a hover text stays while the pointer rests (an hour)
// The key highlight's marker size in pixels, measured across. At 18 it is wider than the 2 * 5 =
// 10 pixels in which a point answers the pointer, so the ring lies around the point's marker.
constexpr int HighlightSize = 18;
constexpr int EditPause = 300; // ms of no typing before an edit's figures are computed
// The window's smallest size at a 9-point font, growing with the font as the other windows do.
constexpr int SmallestWidth = 800;
constexpr int SmallestHeight = 500;

QPushButton *makeButton(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    // A screen reader gets the caption without its mnemonic sign and dots: "&Save Chart..." is
    // spoken as "Save Chart". The text is removed from a copy, so the visible caption keeps both.
    button->setAccessibleName(QString(caption).remove(u'&').remove(QLatin1String("...")));
    button->setAutoDefault(false);
    return button;
}

QSpinBox *makeSize(QWidget *parent, const char *objectName, const QString &spoken, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setAccessibleName(spoken);
    // The range must come before the value: a spin box starts with 0 to 99 and would cut 1200 down
    // to 99.
    box->setRange(16, 8000);
    box->setValue(value);
    // A free function has no tr() of its own, so the class's translation context is named by hand.
    box->setSuffix(QCoreApplication::translate("pelorin::FrmStatistics", " px"));
    return box;
}

// A table cell that sorts by its number, not its text ("10:05" after "9:40").
class SortedItem : public QTableWidgetItem {
public:
    // The number goes under UserRole, apart from the text shown, and operator< reads it from both
    // items. An item without that key would compare as 0.
    SortedItem(const QString &text, double key) : QTableWidgetItem(text) { setData(Qt::UserRole, key); }
    bool operator<(const QTableWidgetItem &other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

QTableWidget *makeTable(QWidget *parent, const char *objectName, const QString &spoken)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(QLatin1String(objectName));
    table->setAccessibleName(spoken);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab move on to the next control, as in every other box of the window.
    table->setTabKeyNavigation(false);
    // Columns fit their contents, and the last one then takes whatever width is left.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Ctrl+C while the focus is anywhere on the page.
void copyKey(QWidget *page, QObject *receiver, std::function<void()> copy)
{
    auto *shortcut = new QShortcut(QKeySequence::Copy, page);
    // The default window-wide context would also fire with the focus outside the page, for
    // instance on the tab bar or a size box. This one asks for the focus on the page or on
    // something within it.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, receiver, std::move(copy));
}

// A title beside a plot too short for it (large print on a small screen) would be cut, its unit
// first: it is set in the regular weight, then smaller, down to the toolkit's default size.
void fitAxisTitles(QChart *chart)
{
    // The title of a vertical axis runs along the plot's height, so its text width is measured
    // against that height.
    const double room = chart->plotArea().height() - 6; // the chart's own padding around the text
    for (QAbstractAxis *axis : chart->axes(Qt::Vertical)) {
        // The axis carries its first title font as a property, and every call starts from that
        // one. Starting from the current font would let a title shrink but not grow back when the
        // window is made taller.
        const QVariant kept = axis->property("pelorinTitleFont");
        const QFont base = kept.isValid() ? kept.value<QFont>() : axis->titleFont();
        axis->setProperty("pelorinTitleFont", base);
        const QString title = axis->titleText();
        QFont font = base;
        if (QFontMetricsF(font).horizontalAdvance(title) > room)
            font.setBold(false);
        // Goes down in half points and stops at DesignFontPointSize even if the title is still too
        // long. If that size were 9, a 10.2-point title would try 9.7, 9.2 and then 9. A font
        // sized in pixels reports -1 points, so the loop leaves it alone.
        while (QFontMetricsF(font).horizontalAdvance(title) > room && font.pointSizeF() > DesignFontPointSize)
            font.setPointSizeF(std::max(DesignFontPointSize, font.pointSizeF() - 0.5));
        // This runs from plotAreaChanged, and a new font can lay the chart out again, so a font
        // that already fits is not set a second time.
        if (font != axis->titleFont())
            axis->setTitleFont(font);
    }
}

} // namespace

FrmStatistics::FrmStatistics(AppState &state, UiServices &services, StatisticsHooks hooks, QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state), m_services(services), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmStatistics"));
    RememberPlace(this, QStringLiteral("Statistics"));
    setWindowTitle(tr("Statistics"));

    // A single shot with no delay fires once the events already waiting are handled, so a burst of
    // requests in one command ends in one computation.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    // Visibility is tested again here because the window may have been hidden or minimised between
    // the request and the timer. The request is then kept in m_pending.
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] {
        if (isVisible() && !isMinimized())
            Refresh();
        else
            m_pending = true;
    });

    // Typing waits on a timer of its own. When that runs out it goes through RequestRefresh and so
    // joins whatever other requests are waiting.
    m_editTimer.setSingleShot(true);
    m_editTimer.setInterval(EditPause);
    connect(&m_editTimer, &QTimer::timeout, this, &FrmStatistics::RequestRefresh);

    m_optAllDives = new QRadioButton(tr("All dives"), this);
    m_optAllDives->setObjectName(QStringLiteral("optAllDives"));
    m_optAllDives->setAccessibleName(tr("Show: all dives"));
    m_optAllDives->setChecked(true);
    m_optResults = new QRadioButton(tr("Search results"), this);
    m_optResults->setObjectName(QStringLiteral("optResults"));
    m_optResults->setAccessibleName(tr("Show: search results"));
    // Stays disabled until a Refresh learns from the hasResults hook that there is a result to
    // show.
    m_optResults->setEnabled(false);
    // One button is enough to watch: the two exclude each other, so choosing either toggles this
    // one, and watching both would compute twice. It is connected after setChecked above, since
    // Refresh needs widgets that are not made yet.
    connect(m_optAllDives, &QRadioButton::toggled, this, [this] { Refresh(); });

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabStatistics"));
    m_tabs->setUsesScrollButtons(true);
    // The bar's scroll arrows would be a Tab stop of their own between the tabs and the page; the
    // arrow keys on the tabs scroll the bar anyway.
    for (QToolButton *arrow : m_tabs->tabBar()->findChildren<QToolButton *>())
        arrow->setFocusPolicy(Qt::NoFocus);
    m_tabs->addTab(MakeSummaryTab(), tr("Summary"));
    // MakeChartTab stores references to these elements in its lambdas. Without the reserved room a
    // later push_back could move the elements and leave those references dangling.
    m_charts.reserve(ChartKindCount);
    for (int k = 0; k < ChartKindCount; ++k) {
        ChartTab tab{};
        tab.kind = ChartKind(k);
        // The record goes into the vector before its page is made, so that the page's lambdas
        // refer to the stored element and not to the local one.
        m_charts.push_back(std::move(tab));
        m_tabs->addTab(MakeChartTab(m_charts.back()), ChartTabText(ChartKind(k)));
    }
    // The lambdas read m_stats and m_units when Fill calls them, not now, so one function serves
    // every later refresh. m_tables is a fixed array, so references to its elements stay valid.
    m_tables[0].make = [this] { return YearTable(m_stats, m_state, m_units); };
    m_tables[1].make = [this] { return SiteTable(m_stats, m_state, m_units); };
    m_tabs->addTab(MakeTableTab(m_tables[0], "tblPerYear", tr("Per year")), tr("Per Year Table"));
    m_tabs->addTab(MakeTableTab(m_tables[1], "tblPerSite", tr("Per site")), tr("Per Site Table"));
    // Connected after the tabs are added: adding the first tab already emits currentChanged, and
    // m_cmdSave does not exist at that point.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        EnsureDrawn(index);
        m_cmdSave->setEnabled(CurrentChart() != nullptr);
    });

    // Shares the tabs' place in the layout with the same stretch. Refresh shows one of the two and
    // hides the other.
    m_lblNoDives = new QLabel(tr("No dives yet"), this);
    m_lblNoDives->setObjectName(QStringLiteral("lblNoDives"));
    m_lblNoDives->setAlignment(Qt::AlignCenter);
    m_lblNoDives->hide();

    m_cmdSave = makeButton(this, "cmdSave", tr("&Save Chart..."));
    // The window opens on the summary, which has no chart to save. Selecting a chart tab enables
    // the button.
    m_cmdSave->setEnabled(false);
    m_chkShownSize = new QCheckBox(tr("At the size shown"), this);
    m_chkShownSize->setObjectName(QStringLiteral("chkShownSize"));
    m_chkShownSize->setAccessibleName(tr("Save at the size shown"));
    m_chkShownSize->setChecked(true);
    m_txtWidth = makeSize(this, "txtWidth", tr("Picture width"), 1200);
    m_txtHeight = makeSize(this, "txtHeight", tr("Picture height"), 800);
    // The check box was ticked before its signal was connected, so the starting state of the two
    // size boxes is set by hand.
    m_txtWidth->setEnabled(false);
    m_txtHeight->setEnabled(false);
    connect(m_chkShownSize, &QCheckBox::toggled, this, [this](bool shown) {
        m_txtWidth->setEnabled(!shown);
        m_txtHeight->setEnabled(!shown);
    });
    m_cmdClose = makeButton(this, "cmdClose", tr("Close"));
    connect(m_cmdSave, &QPushButton::clicked, this, &FrmStatistics::SaveChart);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does, so both keys are wired here.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(tr("Show:"), this));
    choice->addWidget(m_optAllDives);
    choice->addWidget(m_optResults);
    choice->addStretch();
    auto *size = new QLabel(tr("or", "at the size shown, or at the width and height given"), this);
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
    layout->addWidget(m_lblNoDives, 1);
    layout->addLayout(commands);
    // Look reads this minimum width back to work out the room for a plot, so the two must keep
    // using the same SmallestWidth and FontScale.
    setMinimumSize(int(SmallestWidth * FontScale()), int(SmallestHeight * FontScale()));
    // Opens at 1120 by 680 unless large print needs more: at a font scale of 1.5 the minimum is
    // 1200 by 750, and that is used.
    resize(std::max(1120, minimumWidth()), std::max(680, minimumHeight()));
}

FrmStatistics::~FrmStatistics() = default;

QWidget *FrmStatistics::MakeSummaryTab()
{
    // The window is the page's first parent. Adding the page to the tab widget then hands it over,
    // so nobody has to delete it.
    auto *page = new QWidget(this);
    m_tblSummary = makeTable(page, "tblSummary", tr("Summary"));
    m_tblSummary->setColumnCount(4);
    m_tblSummary->setHorizontalHeaderLabels({tr("Figure"), tr("Value"), tr("Dive"), tr("Left out")});
    m_cmdCopy = makeButton(page, "cmdCopy", tr("&Copy Summary"));
    connect(m_cmdCopy, &QPushButton::clicked, this, &FrmStatistics::CopySummary);
    // Ctrl+C copies the whole summary, whatever cell is selected: it is one small table.
    copyKey(page, this, [this] { CopySummary(); });

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_tblSummary, 1);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_cmdCopy);
    layout->addLayout(row);
    return page;
}

QWidget *FrmStatistics::MakeTableTab(TableTab &tab, const char *objectName, const QString &spoken)
{
    auto *page = new QWidget(this);
    tab.table = makeTable(page, objectName, spoken);
    auto *copy = makeButton(page, "cmdCopyTable", tr("Copy &Table"));
    // In the order the diver sorted the rows into.
    const auto copyTable = [&tab] {
        QList<QStringList> rows;
        // The cells are read back from the widget because tab.shown keeps its rows in computed
        // order, whatever the sorting on screen. item() gives null for a cell never set, so this
        // counts on each row of the table being as long as its header.
        for (int r = 0; r < tab.table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < tab.table->columnCount(); ++c)
                cells << tab.table->item(r, c)->text();
            rows << cells;
        }
        QGuiApplication::clipboard()->setText(TableText(tab.shown.header, rows));
    };
    connect(copy, &QPushButton::clicked, this, copyTable);
    copyKey(page, this, copyTable);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(tab.table, 1);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(copy);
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
    // Tab from the tab bar reaches the chart, whose arrow keys then go from bar to bar.
    tab.view->setFocusPolicy(Qt::StrongFocus);
    // Two filters are needed because the view receives the keys while its viewport receives the
    // mouse. eventFilter tells them apart by the watched object.
    tab.view->installEventFilter(this);
    tab.view->viewport()->installEventFilter(this);
    // Hidden until its chart is drawn: laying out the view's own empty chart costs time and, in
    // this Qt, memory that deleting the chart does not give back.
    tab.view->hide();
    tab.lblEmpty = new QLabel(tr("No dives to show"), page);
    tab.lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    tab.lblEmpty->setAlignment(Qt::AlignCenter);
    tab.lblEmpty->hide();
    tab.lblLeftOut = new QLabel(page);
    tab.lblLeftOut->setObjectName(QStringLiteral("lblLeftOut"));
    auto *copy = makeButton(page, "cmdCopyData", tr("Copy Chart &Data"));
    connect(copy, &QPushButton::clicked, this, [this, &tab] { CopyChartData(tab); });
    copyKey(page, this, [this, &tab] { CopyChartData(tab); });
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tab.view, 1);
    layout->addWidget(tab.lblEmpty, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(tab.lblLeftOut, 1);
    row->addWidget(copy);
    layout->addLayout(row);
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
    // Centred on the first showing alone. A window closed and opened again stays where it was
    // left.
    if (!m_placed)
        CentreOnScreen(this);
    m_placed = true;
    RequestRefresh();
}

void FrmStatistics::changeEvent(QEvent *event)
{
    // Restoring a minimised window changes its state without relying on a show event, so a request
    // held back in the meantime is taken up here.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && m_pending)
        RequestRefresh();
}

void FrmStatistics::RequestRefresh()
{
    // Figures nobody sees are not worth computing: a hidden or minimised window catches up when shown.
    if (!isVisible() || isMinimized()) {
        m_pending = true;
        return;
    }
    // A running timer is not restarted, so a steady stream of requests cannot put the refresh off.
    // The edit timer does the opposite on purpose.
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void FrmStatistics::DivesChanged(const QList<int> &dives)
{
    // With all dives chosen, any change counts and this test is skipped.
    if (m_optResults->isChecked()) {
        // The results' figures cannot move with a dive outside them.
        const QList<int> shown = ChosenDives();
        if (std::none_of(dives.begin(), dives.end(), [&](int d) { return shown.contains(d); }))
            return;
    }
    // Starting a running timer begins its pause again: keystrokes at 0, 200 and 400 ms lead to one
    // request at about 700 ms.
    m_editTimer.start();
}

QList<int> FrmStatistics::ChosenDives() const
{
    if (m_optResults->isChecked())
        return MatchedDives(m_state.SearchMatches, m_state.TotalDives());
    return AllDives(m_state);
}

ChartLook FrmStatistics::Look(ChartUse use) const
{
    // The axes and margins around the plot grow with the font; on a screen smaller than the
    // window's font-grown smallest size, the window and its plot give way together.
    const int margins = int((SmallestWidth - MinimumPlotWidth) * FontScale());
    // Apart from rounding, the first value comes to MinimumPlotWidth times the font scale, since
    // (800 - (800 - MinimumPlotWidth)) is scaled as a whole. If the minimum width has been made
    // smaller than that, half of MinimumPlotWidth is the floor.
    return {ChartColoursFor(palette()), std::max(minimumWidth() - margins, MinimumPlotWidth / 2), use};
}

void FrmStatistics::Refresh()
{
    // This computation answers any request still waiting, so the timer and the pending flag are
    // cleared first. A request made from here on counts as a new one.
    m_refreshTimer.stop();
    m_pending = false;
    // An empty hook counts as no results.
    const bool results = m_hooks.hasResults && m_hooks.hasResults();
    m_optResults->setEnabled(results);
    if (!results && m_optResults->isChecked()) {
        // Without the blocker the toggled signal would call Refresh from inside Refresh. The
        // button group still unchecks the other button, so ChosenDives below sees all dives.
        const QSignalBlocker quiet(m_optAllDives);
        m_optAllDives->setChecked(true);
    }
    // A new log holds one empty dive, which is no dive of the diver's yet.
    const bool noDives = IsUntouchedNewLog(m_state) || m_state.TotalDives() < 1;
    // Hiding the tabs does not end the refresh: the figures are still computed, so the pages are
    // up to date when the first dive appears.
    m_tabs->setVisible(!noDives);
    m_lblNoDives->setVisible(noDives);
    // Another diver (Change Diver) may keep his log in other units.
    const UnitLabels units = UnitLabelsFor(m_state.Units);
    // Counted before the comparison below, so a refresh that finds nothing new counts too.
    ++m_refreshes;
    Statistics stats = ComputeStatistics(m_state, ChosenDives(), units.depthBin, m_state.Units);
    // Most refreshes follow a command that changed nothing.
    if (m_computed && stats == m_stats && m_shownOffset == m_state.NumberOffset && units.depth == m_units.depth)
        return;
    // The figures are replaced once something differs. m_computed lets the first run through even
    // if its result equals an empty Statistics, and the number offset and depth unit are compared
    // beside the figures because they shape the captions and labels.
    m_stats = std::move(stats);
    m_computed = true;
    m_shownOffset = m_state.NumberOffset;
    m_units = units;
    // The summary has no stale flag: it is filled at once, whichever tab is in front.
    ShowSummary();
    for (ChartTab &tab : m_charts)
        tab.stale = true;
    for (TableTab &tab : m_tables)
        tab.stale = true;
    // Must follow the marking above, since a tab that is not stale is left as it is.
    EnsureDrawn(m_tabs->currentIndex());
}

void FrmStatistics::ShowSummary()
{
    const QList<SummaryRow> rows = SummaryRows(m_stats, m_state, m_state.NumberOffset, m_units);
    // Rows beyond the new count are deleted with their items. In the rows that stay, setItem takes
    // ownership of the new item and deletes the one it replaces.
    m_tblSummary->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const std::array<QString, 4> cells{rows[r].figure, rows[r].value, rows[r].dive, rows[r].leftOut};
        for (int c = 0; c < 4; ++c)
            m_tblSummary->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void FrmStatistics::EnsureDrawn(int tabIndex)
{
    // Before the first Refresh there are no figures. The tab keeps its stale mark and is drawn
    // when Refresh calls here.
    if (!m_computed)
        return;
    // Tab 0 is the summary and the charts start at 1, so tab 3 is m_charts[2]. The year table
    // comes right after the last chart and gives index 0 in m_tables, the site table index 1. The
    // summary tab matches neither branch.
    if (tabIndex >= chartTab(ChartKind(0)) && tabIndex < chartTab(ChartKind(0)) + int(m_charts.size())) {
        ChartTab &tab = m_charts[size_t(tabIndex - chartTab(ChartKind(0)))];
        if (tab.stale)
            Draw(tab);
    } else if (tabIndex == yearTableTab() || tabIndex == siteTableTab()) {
        TableTab &tab = m_tables[size_t(tabIndex - yearTableTab())];
        if (tab.stale)
            Fill(tab);
    }
}

void FrmStatistics::Fill(TableTab &tab)
{
    tab.stale = false;
    tab.shown = tab.make();
    QTableWidget *t = tab.table;
    // Filled unsorted, then sorted as the diver last chose.
    t->setSortingEnabled(false);
    // Deletes the old items and the header labels with them, hence the labels are set again on
    // every fill.
    t->clear();
    t->setColumnCount(int(tab.shown.header.size()));
    t->setHorizontalHeaderLabels(tab.shown.header);
    t->setRowCount(int(tab.shown.rows.size()));
    // Sorting has to be off here: setting a cell in the sorted column would move its row at once,
    // and the row's remaining cells would land in another row.
    for (int r = 0; r < tab.shown.rows.size(); ++r)
        for (int c = 0; c < tab.shown.rows[r].size(); ++c)
            t->setItem(r, c, new SortedItem(tab.shown.rows[r][c].text, tab.shown.rows[r][c].key));
    // Switching sorting on sorts right away by the column and direction the header still holds
    // from before.
    t->setSortingEnabled(true);
}

void FrmStatistics::Draw(ChartTab &tab)
{
    tab.stale = false;
    // The new chart may have other bars or points, so the position of the keys is forgotten.
    tab.current = -1;
    // The view hands back its chart (at first the empty one it made itself) without deleting it.
    QChart *old = tab.view->chart();
    tab.built = BuildChart(tab.kind, m_stats, m_state, m_units, Look(ChartUse::Window));
    // The plot's height changes only with the window's; a title's font changes only its width.
    QChart *chart = tab.built.chart;
    // The chart is also the connection's context, so the connection ends when the chart is
    // deleted.
    connect(chart, &QChart::plotAreaChanged, chart, [chart] { fitAxisTitles(chart); });
    tab.view->setChart(tab.built.chart);
    tab.view->setVisible(!tab.built.empty);
    tab.lblEmpty->setVisible(tab.built.empty);
    // Deleted after setChart has put the new one in its place, so the view is not left holding a
    // deleted chart. The old series and their connections go with it.
    delete old;
    tab.view->setAccessibleDescription(tab.built.description);
    tab.lblLeftOut->setText(tab.built.leftOut);

    // The previous ring belonged to the old chart and was deleted with it. A bar chart leaves this
    // null, since its highlight is a selected bar.
    tab.highlight = nullptr;

    if (QXYSeries *series = tab.built.points) {
        // The key highlight: a ring around the point, on the point's axes.
        tab.highlight = new QScatterSeries;
        tab.highlight->setMarkerSize(HighlightSize);
        tab.highlight->setColor(Qt::transparent);
        tab.highlight->setBorderColor(Look(ChartUse::Window).colours.highlight);
        QPen pen(Look(ChartUse::Window).colours.highlight, 3);
        tab.highlight->setPen(pen);
        // The ring must be in the chart before it can be attached to that chart's axes. Sharing
        // the points' axes lets Highlight place it in data values. It starts with no point, so
        // nothing shows until a key is pressed.
        tab.built.chart->addSeries(tab.highlight);
        for (QAbstractAxis *axis : series->attachedAxes())
            tab.highlight->attachAxis(axis);
    }
    if (QAbstractBarSeries *bars = tab.built.bars) {
        // Connected anew at each drawing, because the series is new each time. The captured tab
        // stays valid as its vector no longer grows.
        connect(bars, &QAbstractBarSeries::hovered, this,
                [this, &tab](bool entered, int index, QBarSet *) { OnBarHovered(tab, entered, index); });
        connect(bars, &QAbstractBarSeries::clicked, this,
                [this, &tab](int index, QBarSet *) { OnBarClicked(tab, index); });
    }
}

FrmStatistics::ChartTab *FrmStatistics::ChartOfView(QObject *object)
{
    for (ChartTab &tab : m_charts)
        if (object == tab.view || object == tab.view->viewport())
            return &tab;
    return nullptr;
}

bool FrmStatistics::eventFilter(QObject *watched, QEvent *event)
{
    ChartTab *tab = ChartOfView(watched);
    // Until its first drawing a tab has no built chart, and its events pass through untouched.
    if (!tab || !tab->built.chart)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ToolTip:
        // The view would answer the resting pointer with its own (empty) tip, hiding ours.
        return true;
    case QEvent::MouseMove:
        if (watched == tab->view->viewport() && tab->built.points)
            OnPointerMoved(*tab, static_cast<QMouseEvent *>(event)->position().toPoint());
        // The move still goes on to the view: the hovered signal of a bar series depends on it.
        break;
    case QEvent::Leave:
        QToolTip::hideText();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == tab->view->viewport() && tab->built.points
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            OnPointerClicked(*tab, static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    case QEvent::KeyPress:
        // A key that OnChartKey turns down goes on to the view as usual.
        if (watched == tab->view && OnChartKey(*tab, static_cast<QKeyEvent *>(event)->key()))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QList<int> FrmStatistics::PointsAt(const ChartTab &tab, const QPoint &at) const
{
    QChart *chart = tab.built.chart;
    // The pointer goes from viewport to scene to chart coordinates, and each point is brought to
    // the same system below. Distances are thus in pixels, which the two axes' own units could not
    // give.
    const QPointF pointer = chart->mapFromScene(tab.view->mapToScene(at));
    QList<std::pair<double, int>> near;
    for (int i = 0; i < tab.built.shown.size(); ++i) {
        const ShownPoint &s = tab.built.shown[i];
        const QPointF d = chart->mapToPosition(QPointF(s.x, s.y), tab.built.points) - pointer;
        // Squared distances are compared, which spares a root. With a radius of 5 the limit is 25:
        // a point 3 across and 4 down gives 25 and counts, one 4 across and 4 down gives 32 and
        // does not.
        const double distance = QPointF::dotProduct(d, d);
        if (distance <= MarkerRadius * MarkerRadius)
            near.append({distance, i});
    }
    // Points equally near keep their order in the chart, so a click on a tie picks the same one
    // each time.
    std::stable_sort(near.begin(), near.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<int> points;
    for (const auto &n : near)
        points.append(n.second);
    return points;
}

QString FrmStatistics::PointText(const ChartTab &tab, const QList<int> &points) const
{
    // One shown point can stand for several dives, and several points can lie under the pointer,
    // so the lists are joined before counting.
    QList<int> dives;
    for (const int i : points)
        dives += tab.built.shown[i].dives;
    QStringList lines;
    if (dives.size() > 1)
        lines << tr("%1 dives here").arg(dives.size());
    for (int i = 0; i < dives.size() && i < ListedDives; ++i) {
        const int dive = dives[i];
        if (dive > m_state.TotalDives())
            continue; // deleted; the refresh is on its way
        QString line = DiveCaption(m_state, m_state.NumberOffset, dive);
        if (tab.built.valueText)
            line += QStringLiteral(": ") + tab.built.valueText(dive);
        lines << line;
    }
    // With 13 dives the text has the heading "13 dives here", ten lines and "... and 3 more". A
    // deleted dive among the first ten uses up its place without giving a line.
    if (dives.size() > ListedDives)
        lines << tr("... and %1 more").arg(dives.size() - ListedDives);
    return lines.join(u'\n');
}

// The place comes from the cursor because the hovered signal of a bar carries none.
void FrmStatistics::ShowTip(ChartTab &tab, const QString &text)
{
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), text, tab.view, {}, TipShown);
}

void FrmStatistics::OnPointerMoved(ChartTab &tab, const QPoint &at)
{
    const QList<int> points = PointsAt(tab, at);
    ShowTip(tab, points.isEmpty() ? QString() : PointText(tab, points));
}

void FrmStatistics::OnPointerClicked(ChartTab &tab, const QPoint &at)
{
    const QList<int> points = PointsAt(tab, at);
    if (points.isEmpty())
        return;
    // The nearest point wins, and its own dive is opened even when the hover text listed several.
    const int dive = tab.built.shown[points.first()].dive;
    // The chart may still show a dive deleted since it was drawn, so the index is checked against
    // the log as it is now.
    if (dive >= 1 && dive <= m_state.TotalDives() && m_hooks.goToDive)
        m_hooks.goToDive(dive);
}

// Takes the bar's index in the series, not the index in key order, and expects it to be in range;
// its callers see to that.
QString FrmStatistics::BarText(const ChartTab &tab, int bar) const
{
    const qsizetype n = tab.built.barDives[bar].size();
    return tab.built.barNames[bar] + QStringLiteral(": ") + (n == 1 ? tr("1 dive") : tr("%1 dives").arg(n));
}

void FrmStatistics::OnBarHovered(ChartTab &tab, bool entered, int index)
{
    if (!entered || index < 0 || index >= tab.built.barDives.size()) {
        QToolTip::hideText();
        return;
    }
    QString text = BarText(tab, index);
    // An empty bar has nothing to list, so its text leaves out the invitation to click.
    if (!tab.built.barDives[index].isEmpty())
        text += tr("\nClick to list them in the results window");
    ShowTip(tab, text);
}

void FrmStatistics::OnBarClicked(ChartTab &tab, int index)
{
    if (index >= 0 && index < tab.built.barDives.size())
        HandToResults(tab.built.barDives[index]);
}

int FrmStatistics::ItemCount(const ChartTab &tab) const
{
    // Counts what the arrow keys can step through: points in a point chart, otherwise bars.
    return int(tab.built.points ? tab.built.shown.size() : tab.built.barDives.size());
}

// With five bars on their side, key index 0 becomes bar 5 - 1 - 0 = 4 and key index 4 becomes bar
// 0. Upright bars keep their index.
int FrmStatistics::BarOf(const ChartTab &tab, int index) const
{
    // A chart on its side lists its first group at the top, the last bar of the series.
    return tab.built.horizontal ? ItemCount(tab) - 1 - index : index;
}

// Given in key order; in a chart on its side this is not the bar's index in the series. The kind
// serves as the vector index because the constructor adds the charts in that order.
int FrmStatistics::highlighted(ChartKind kind) const { return m_charts[size_t(kind)].current; }

bool FrmStatistics::OnChartKey(ChartTab &tab, int key)
{
    const int count = ItemCount(tab);
    // Without items the key is left to the view, and the clamping below can rely on count - 1
    // being at least 0.
    if (count == 0)
        return false;
    switch (key) {
    case Qt::Key_Left:
        // With nothing highlighted, Left starts at the first item, and so does Right, since -1 + 1
        // is 0. At either end the highlight stays put and does not wrap around.
        Highlight(tab, tab.current < 0 ? 0 : std::max(tab.current - 1, 0));
        return true;
    case Qt::Key_Right:
        Highlight(tab, std::min(tab.current + 1, count - 1));
        return true;
    case Qt::Key_Home:
        Highlight(tab, 0);
        return true;
    case Qt::Key_End:
        Highlight(tab, count - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with nothing highlighted is not ours and goes on to the view.
        if (tab.current < 0)
            return false;
        if (tab.built.points) {
            const int dive = tab.built.shown[tab.current].dive;
            if (dive >= 1 && dive <= m_state.TotalDives() && m_hooks.goToDive)
                m_hooks.goToDive(dive);
        } else {
            // From here on Enter acts as a click on the bar, so the key order is turned into the
            // series index first.
            OnBarClicked(tab, BarOf(tab, tab.current));
        }
        return true;
    default:
        return false;
    }
}

void FrmStatistics::Highlight(ChartTab &tab, int index)
{
    // The index is in key order and must be within ItemCount; OnChartKey clamps it.
    tab.current = index;
    QString text;
    if (tab.built.points) {
        const ShownPoint &p = tab.built.shown[index];
        // Replacing the series' whole content with one point moves the ring.
        tab.highlight->replace({QPointF(p.x, p.y)});
        text = PointText(tab, {index});
    } else if (QAbstractBarSeries *bars = tab.built.bars) {
        QBarSet *set = bars->barSets().constFirst();
        // selectBar adds to the selection, so the bar the keys were on before has to be let go
        // first.
        set->deselectAllBars();
        set->selectBar(BarOf(tab, index));
        text = BarText(tab, BarOf(tab, index));
    }
    // What a screen reader says of the chart now: the dive or bar the keys are on.
    tab.view->setAccessibleDescription(text);
}

void FrmStatistics::HandToResults(const QList<int> &dives)
{
    // The list opens with a 0, which is no dive's index, and the dives follow from position 1. In
    // a log of 5 dives, {3, 7} becomes {0, 3}.
    QList<qint16> matches{0};
    for (const int dive : dives)
        if (dive >= 1 && dive <= m_state.TotalDives())
            matches.append(qint16(dive));
    // Just the leading 0 is left, so no dive qualified. The results of an earlier search stay as
    // they were.
    if (matches.size() == 1)
        return;
    // Stored before the hook runs, because the results window is shown from SearchMatches.
    m_state.SearchMatches = matches;
    if (m_hooks.showResults)
        m_hooks.showResults();
    RequestRefresh(); // "Search results" may now be chosen
}

FrmStatistics::ChartTab *FrmStatistics::CurrentChart()
{
    // The summary gives -1 and the two tables give indices past the last chart, so neither has a
    // current chart.
    const int index = m_tabs->currentIndex() - chartTab(ChartKind(0));
    if (index < 0 || index >= int(m_charts.size()))
        return nullptr;
    return &m_charts[size_t(index)];
}

void FrmStatistics::SaveChart()
{
    ChartTab *tab = CurrentChart();
    if (!tab)
        return;
    const QString path = m_services.files.saveFile(
        this, tr("Save Chart"), {tr("PNG Image (*.png)"), tr("SVG Image (*.svg)")}, QStringLiteral("png"));
    // An empty path means that no file was chosen, and nothing is drawn or reported.
    if (path.isEmpty())
        return;
    const QSize size = m_chkShownSize->isChecked() ? tab->view->size()
                                                   : QSize(m_txtWidth->value(), m_txtHeight->value());
    // A chart of its own, so that the one on view keeps its size and its pointer wiring.
    BuiltChart picture = BuildChart(tab->kind, m_stats, m_state, m_units, Look(ChartUse::Picture));
    const QByteArray bytes = ChartPicture(*picture.chart, size, PictureFormatFor(path));
    // This chart was not given to a view that would own it, so it is deleted here once its picture
    // is made.
    delete picture.chart;
    // An empty picture counts as a failure and no file is written. Otherwise the error, if there
    // is one, comes from writing the file, and both kinds share the message below.
    const std::optional<QString> error = bytes.isEmpty() ? std::optional<QString>(tr("the chart could not be drawn"))
                                                         : WriteExportFile(path, bytes);
    if (error)
        m_services.messages.show(this, tr("The chart could not be saved as %1: %2.").arg(path, *error), tr("Error"),
                                 MessageStyle::Exclamation);
}

void FrmStatistics::CopySummary()
{
    // The rows are built afresh from the figures and not read from the table's cells.
    QGuiApplication::clipboard()->setText(SummaryText(SummaryRows(m_stats, m_state, m_state.NumberOffset, m_units)));
}

void FrmStatistics::CopyChartData(const ChartTab &tab)
{
    // Works from the figures and the chart's kind, without needing the chart to have been drawn.
    QGuiApplication::clipboard()->setText(ChartDataText(tab.kind, m_stats, m_units, m_state.NumberOffset));
}

// The view exists from construction on, even while its chart is not yet drawn.
QChartView *FrmStatistics::chartView(ChartKind kind) const { return m_charts[size_t(kind)].view; }

// The next drawing of this tab overwrites the referenced record and deletes the chart it points
// to, so callers should not keep either across a refresh.
const BuiltChart &FrmStatistics::builtChart(ChartKind kind) const { return m_charts[size_t(kind)].built; }

} // namespace pelorin
