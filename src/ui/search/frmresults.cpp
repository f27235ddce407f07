/*
 * Shows the matches held in AppState::SearchMatches and offers what can be done with them. The
 * constructor turns them into texts and rows, while the Go and Print handlers read the shared list
 * again at each click, so a dive count that has changed since is taken into account. Go and Print
 * leave the window open, and Change hands over to the search. What lies outside this window is
 * reached through the hooks, and an empty hook is passed over.
 */
#include "ui/search/frmresults.h"

#include "core/logbook/appstate.h"
#include "core/search/searchresults.h"
#include "ui/app/accessiblefigure.h"
#include "ui/app/besidewindow.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/twips.h"
#include "ui/app/windowcolours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace pelorin {

namespace {

// A figure in a white bordered box, right-aligned like a number.
QLabel *MakeFigure(QWidget *parent, const QString &objectName, const QString &spoken, const QString &text)
{
    auto *box = new QLabel(text, parent);
    box->setObjectName(objectName);
    MarkAsFigure(box, spoken);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PaintAsBox(box, ColoursFor(parent));
    box->setMargin(2);
    // A fixed width keeps the three boxes equal however long their numbers are: 900 twips are 900
    // / 1440 of an inch, 60 pixels at 96 dots per inch.
    box->setFixedWidth(TwipsToPixelsX(parent, 900));
    return box;
}

QPushButton *MakeButton(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(caption);
    // Buttons in a QDialog are auto-default, so the one with the focus would take Enter away from
    // Go, which the constructor makes the default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

FrmResults::FrmResults(AppState &state, UiServices &services, ResultsHooks hooks, QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_state(state), m_services(services), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(tr("Results"));
    setModal(false);

    const ResultsFigures figures = MakeResultsFigures(m_state.SearchMatches, m_state.TotalDives());
    const std::array<QString, 3> captions{tr("Matched"), tr("Total Dives"), tr("% Matched")};
    m_lblMatch = MakeFigure(this, QStringLiteral("lblMatch"), captions[0], figures.Matched);
    m_lblTotal = MakeFigure(this, QStringLiteral("lblTotal"), captions[1], figures.Total);
    m_lblpercent = MakeFigure(this, QStringLiteral("lblpercent"), captions[2], figures.Percent);
    const std::array<QLabel *, 3> boxes{m_lblMatch, m_lblTotal, m_lblpercent};

    // Two columns of dive numbers side by side; more scroll in from the right.
    m_lstFlaggedDives = new QListWidget(this);
    m_lstFlaggedDives->setObjectName(QStringLiteral("lstFlaggedDives"));
    m_lstFlaggedDives->setAccessibleName(tr("Matched dives"));
    m_lstFlaggedDives->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstFlaggedDives->setFlow(QListView::TopToBottom);
    m_lstFlaggedDives->setWrapping(true);
    m_lstFlaggedDives->setUniformItemSizes(true);
    m_lstFlaggedDives->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstFlaggedDives->setFixedSize(TwipsToPixelsX(this, 2100), TwipsToPixelsY(this, 1500));
    // Reads the width just fixed above, so it must follow setFixedSize. With a list 140 pixels
    // wide and a frame of 1, (140 - 2) / 2 gives 69; rounding down keeps two columns within the
    // inner width.
    const int column = (m_lstFlaggedDives->width() - 2 * m_lstFlaggedDives->frameWidth()) / 2;
    m_lstFlaggedDives->setGridSize(QSize(column, m_lstFlaggedDives->fontMetrics().height() + 2));
    // Row k must stay the k-th match, since Go looks the dive up by row and not by the text shown;
    // sorting or filtering the rows would break that.
    m_lstFlaggedDives->addItems(MatchedDiveNumbers(m_state.SearchMatches, m_state.NumberOffset));

    m_cmdGoTo = MakeButton(this, "cmdGoTo", tr("Go"));
    m_cmdChange = MakeButton(this, "cmdChange", tr("Change"));
    m_cmdPrint = MakeButton(this, "cmdPrint", tr("Print"));
    m_cmdClose = MakeButton(this, "cmdClose", tr("Close"));
    m_cmdGoTo->setDefault(true);
    connect(m_cmdGoTo, &QPushButton::clicked, this, &FrmResults::cmdGoToClick);
    connect(m_cmdChange, &QPushButton::clicked, this, &FrmResults::cmdChangeClick);
    connect(m_cmdPrint, &QPushButton::clicked, this, &FrmResults::cmdPrintClick);
    connect(m_cmdClose, &QPushButton::clicked, this, &FrmResults::reject);
    connect(m_lstFlaggedDives, &QListWidget::itemDoubleClicked, m_cmdGoTo, &QPushButton::click);

    auto *layout = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(captions[i], this);
        caption->setObjectName(QStringLiteral("lblData(%1)").arg(i));
        caption->setBuddy(boxes[i]);
        layout->addWidget(caption, i, 0);
        layout->addWidget(boxes[i], i, 1);
    }
    // The list spans rows 0 to 3; the empty row 3 takes the spare height, so the figures stay
    // together at the top.
    layout->addWidget(m_lstFlaggedDives, 0, 2, 4, 1);
    layout->setRowStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_cmdGoTo, m_cmdChange, m_cmdPrint, m_cmdClose})
        buttons->addWidget(b);
    layout->addLayout(buttons, 4, 0, 1, 3);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmResults::reject()
{
    // The list is left with a single zero entry, not without entries. QDialog also comes through
    // here when a visible dialog is closed, so SearchWindows::CloseResults empties the matches
    // too.
    m_state.SearchMatches = {0};
    QDialog::reject();
}

void FrmResults::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first showing places the window, so one that the user has moved stays put when
    // shown again. The layout has set its size by now.
    if (!m_placed)
        PlaceBesideLogWindow();
    m_placed = true;
}

void FrmResults::PlaceBesideLogWindow()
{
    const QWidget *log = parentWidget() ? parentWidget()->window() : nullptr;
    if (!log)
        return;
    move(BesideLogWindow(log, frameGeometry().size()));
}

// Single selection means that one row at most is acted on; with none selected nothing happens.
// Without a hook only CurrentDive is set.
void FrmResults::cmdGoToClick()
{
    for (int k = 0; k < m_lstFlaggedDives->count(); ++k) {
        if (!m_lstFlaggedDives->item(k)->isSelected())
            continue;
        // A dive the log no longer holds (deleted while the results stood open) is skipped.
        const int dive = MatchedDive(m_state.SearchMatches, k, m_state.TotalDives());
        if (dive == 0)
            continue;
        if (m_hooks.goToDive)
            m_hooks.goToDive(dive);
        else
            m_state.CurrentDive = qint16(dive);
    }
}

void FrmResults::cmdChangeClick()
{
    // The search window empties the matches when it opens; closing hides this window at once.
    const std::function<void()> openSearch = m_hooks.openSearch;
    // The base version is called by name to bypass the override, which would empty the matches.
    // The hook was copied first, so the call below needs no member of a closing window.
    QDialog::reject();
    if (openSearch)
        openSearch();
}

void FrmResults::cmdPrintClick()
{
    if (MatchCount(m_state.SearchMatches) == 0)
        return;
    const QList<qint16> selection = MakePrintSelection(m_state.SearchMatches, m_state.TotalDives());
    // One entry or none means nothing to print; an earlier PrintSelection is then left as it was.
    if (selection.size() <= 1)
        return;
    m_state.PrintSelection = selection;
    m_state.PrintSelectionReady = true;
    if (m_hooks.openPrint)
        m_hooks.openPrint();
}

} // namespace pelorin
