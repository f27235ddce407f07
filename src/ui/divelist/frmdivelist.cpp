#include "ui/divelist/frmdivelist.h"

#include "core/logbook/appstate.h"
#include "ui/app/besidewindow.h"
#include "ui/divelist/divelistmodel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace pelorin {

namespace {

QPushButton *MakeButton(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

// The narrowest the list is made to stand left of the log window.
constexpr int MinimumWidth = 420;

// How often the list looks whether its search texts, built by a thread of their own, are done.
constexpr int TextsPollMs = 10;

// What each column must show whole at first.
const char *const ColumnSamples[DiveListColumnCount] = {
    "00000", "0000-00-00", "00:00", "Lighthouse Reef", "Pleasure", "Annabel", "000", "000", "", "A short first line"};

} // namespace

FrmDiveList::FrmDiveList(const AppState &state, DiveListHooks hooks, QWidget *parent)
    : QDialog(parent), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmDiveList"));
    setWindowTitle(tr("Dive List"));
    setModal(false);
    setSizeGripEnabled(true);

    m_model = new DiveListModel(state, this);

    auto *lblFilter = new QLabel(tr("&Filter:"), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFilter"));
    m_filter->setAccessibleName(tr("Filter"));
    m_filter->setAccessibleDescription(
        tr("Lists the dives whose number, date, location, type, buddy, gear or comments hold every word"));
    m_filter->setClearButtonEnabled(true);
    lblFilter->setBuddy(m_filter);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblDives"));
    m_table->setAccessibleName(tr("Dives"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false); // Tab goes on to the buttons
    m_table->setWordWrap(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // One fixed row height: the view then never measures the rows of a large log.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 6, 20));
    QHeaderView *header = m_table->horizontalHeader();
    header->setFocusPolicy(Qt::NoFocus);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    // The shown dive's row is bold: the samples are measured as that row draws them.
    QFont boldFont = m_table->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    for (int c = 0; c < DiveListColumnCount; ++c) {
        const QString caption = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Room for the caption and its sort arrow.
        header->resizeSection(c, std::max(bold.horizontalAdvance(QLatin1String(ColumnSamples[c])),
                                          header->fontMetrics().horizontalAdvance(caption) + 24)
                                     + 12);
    }
    header->setSortIndicator(DiveColumn, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    // A new order keeps the current row in sight.
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this] {
        if (m_table->currentIndex().isValid())
            m_table->scrollTo(m_table->currentIndex(), QAbstractItemView::PositionAtCenter);
    });

    m_lblCount = new QLabel(this);
    m_lblCount->setObjectName(QStringLiteral("lblCount"));

    m_cmdGo = MakeButton(this, "cmdGo", tr("Go"));
    m_cmdPrint = MakeButton(this, "cmdPrint", tr("Print"));
    m_cmdClose = MakeButton(this, "cmdClose", tr("Close"));
    m_cmdGo->setDefault(true);
    m_cmdPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_cmdPrint->setToolTip(tr("Print the selected dives (Ctrl+P)"));
    m_cmdClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    m_cmdClose->setToolTip(tr("Close (Esc, Ctrl+W)"));

    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->SetFilter(text);
        // Enter after typing shows the first dive found when the row that was current went.
        if (!m_table->currentIndex().isValid() && m_model->rowCount() > 0)
            SetCurrentRow(0);
    });
    connect(m_model, &DiveListModel::CountsChanged, this, &FrmDiveList::ShowCounts);
    connect(m_cmdGo, &QPushButton::clicked, this, &FrmDiveList::Go);
    connect(m_cmdPrint, &QPushButton::clicked, this, &FrmDiveList::Print);
    connect(m_cmdClose, &QPushButton::clicked, this, &FrmDiveList::reject);
    // Not `activated`: styles that activate on a single click would move the log window then.
    connect(m_table, &QTableView::doubleClicked, this, &FrmDiveList::Go);

    auto *find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(find, &QShortcut::activated, this, [this] {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        m_filter->selectAll();
    });
    for (int n = 1; n <= 9; ++n) {
        auto *sortKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n)), this);
        connect(sortKey, &QShortcut::activated, this, [this, n] { SortByKey(n - 1); });
    }

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(lblFilter);
    top->addWidget(m_filter, 1);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_lblCount);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {m_cmdGo, m_cmdPrint, m_cmdClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    setTabOrder(m_filter, m_table);
    setTabOrder(m_table, m_cmdGo);
    setTabOrder(m_cmdGo, m_cmdPrint);
    setTabOrder(m_cmdPrint, m_cmdClose);
    m_filter->setFocus(Qt::OtherFocusReason);

    resize(std::min(header->length() + 40, 900), 440);
    ShowCounts();
    // The list opens on the dive the log window shows.
    if (const int row = m_model->RowOf(state.CurrentDive); row >= 0) {
        m_model->SetShownDive(state.CurrentDive);
        SetCurrentRow(row);
    }
}

void FrmDiveList::SetCurrentRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
}

void FrmDiveList::SetPlacement(std::optional<QRect> remembered, bool lowered)
{
    m_remembered = remembered;
    m_lowered = lowered;
}

void FrmDiveList::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_placed) {
        Place();
        // What the filter reads is being made beside the opening; taken in once it is done.
        QTimer::singleShot(TextsPollMs, this, &FrmDiveList::BuildTextsStep);
    }
    m_placed = true;
}

void FrmDiveList::BuildTextsStep()
{
    if (!m_model->BuildTexts(0))
        QTimer::singleShot(TextsPollMs, this, &FrmDiveList::BuildTextsStep);
}

void FrmDiveList::Place()
{
    if (m_remembered) {
        setGeometry(*m_remembered);
        return;
    }
    const QWidget *log = parentWidget() ? parentWidget()->window() : nullptr;
    if (!log)
        return;
    // Never larger than the screen; narrowed to the room left of the log window when that room
    // still shows most columns.
    const int frame = frameGeometry().width() - width();
    if (const QScreen *screen = log->screen()) {
        const QRect area = screen->availableGeometry();
        const int frameHeight = frameGeometry().height() - height();
        resize(std::min(width(), area.width() - frame), std::min(height(), area.height() - frameHeight));
    }
    const int room = log->frameGeometry().left() - (log->screen() ? log->screen()->availableGeometry().left() : 0);
    if (room < frameGeometry().width() && room - frame >= MinimumWidth)
        resize(room - frame, height());
    const QSize size = frameGeometry().size();
    QPoint at = BesideLogWindow(log, size);
    if (m_lowered) {
        at.ry() += size.height() / 2;
        if (const QScreen *screen = log->screen())
            at.setY(std::max(screen->availableGeometry().top(),
                             std::min(at.y(), screen->availableGeometry().bottom() + 1 - size.height())));
    }
    move(at);
}

void FrmDiveList::keyPressEvent(QKeyEvent *event)
{
    // Esc in the filter box empties it first; the next Esc closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && focusWidget() == m_filter
        && !m_filter->text().isEmpty()) {
        m_filter->clear();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmDiveList::SortByKey(int column)
{
    QHeaderView *header = m_table->horizontalHeader();
    const bool again = header->sortIndicatorSection() == column;
    const Qt::SortOrder order = again && header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                            : Qt::AscendingOrder;
    m_table->sortByColumn(column, order);
}

QList<int> FrmDiveList::SelectedDives() const
{
    QList<int> dives;
    for (const QModelIndex &row : m_table->selectionModel()->selectedRows())
        if (const int dive = m_model->DiveAt(row.row()); dive > 0)
            dives.append(dive);
    // Running totals are reckoned in log order, whatever the list's order.
    std::sort(dives.begin(), dives.end());
    return dives;
}

void FrmDiveList::Go()
{
    const int dive = m_model->DiveAt(m_table->currentIndex().row());
    if (dive > 0 && m_hooks.goToDive)
        m_hooks.goToDive(dive);
}

void FrmDiveList::Print()
{
    const QList<int> dives = SelectedDives();
    if (!dives.isEmpty() && m_hooks.printDives)
        m_hooks.printDives(dives);
}

void FrmDiveList::ShowCounts()
{
    m_lblCount->setText(tr("%1 of %2 dives").arg(m_model->rowCount()).arg(m_model->TotalDives()));
}

} // namespace pelorin
