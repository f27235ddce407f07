#include "ui/divelist/logdivelist.h"

#include "core/logbook/appstate.h"
#include "ui/divelist/divelistmodel.h"
#include "ui/divelist/frmdivelist.h"
#include "ui/logwindow/formlog.h"
#include "ui/logwindow/profilethumbnail.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace pelorin {

LogDiveList::LogDiveList(FormLog &form, AppState &state, SearchWindows &search)
    : QObject(&form), m_form(form), m_state(state), m_search(search)
{
    connect(form.page().mnuDiveList, &QAction::triggered, this, &LogDiveList::Open);
    Follow();
    form.installEventFilter(this);
}

void LogDiveList::Follow()
{
    const LogPage &ui = m_form.page();
    // The shown dive changed: navigation, New Entry, Delete, Go, a reload.
    connect(ui.vsbDNum, &QScrollBar::valueChanged, this, &LogDiveList::ShownDiveChanged);
    // Boxes that store as they change.
    for (QLineEdit *box : ui.txtBData)
        connect(box, &QLineEdit::textChanged, this, &LogDiveList::Touch);
    connect(ui.txtDData, &QPlainTextEdit::textChanged, this, &LogDiveList::Touch);
    for (QCheckBox *c : ui.chkEData)
        connect(c, &QCheckBox::toggled, this, &LogDiveList::Touch);
    for (QRadioButton *r : ui.optRate)
        connect(r, &QRadioButton::toggled, this, &LogDiveList::Touch);
    // Boxes that store when they are left.
    for (QLineEdit *box : ui.txtAData)
        box->installEventFilter(this);
    for (QComboBox *box : ui.cboCData)
        box->installEventFilter(this);
    for (QPushButton *b : {ui.cmdNew, ui.cmdClear, ui.cmdProfile})
        connect(b, &QPushButton::clicked, this, &LogDiveList::Touch);
    for (QAction *a : {ui.mnuNew, ui.mnuClear, ui.mnuDelete, ui.mnuProfile})
        connect(a, &QAction::triggered, this, &LogDiveList::Touch);
    connect(ui.picProfile, &ProfileThumbnail::clicked, this, &LogDiveList::Touch);
    // Commands that may change the lists, the numbers, the units or the whole log.
    for (QPushButton *b : {ui.cmdLoc, ui.cmdType, ui.cmdBuddy, ui.cmdGear})
        connect(b, &QPushButton::clicked, this, &LogDiveList::TouchAll);
    for (QAction *a : {ui.mnuLoc, ui.mnuType, ui.mnuBud, ui.mnuGear, ui.mnuImportUddf, ui.mnuOptions, ui.mnuChDiver})
        connect(a, &QAction::triggered, this, &LogDiveList::TouchAll);
}

void LogDiveList::Open()
{
    // The list shows what is typed in the log window.
    if (!m_form.StorePendingEdit())
        return;
    if (!m_window) {
        DiveListHooks hooks;
        hooks.goToDive = [this](int dive) { m_form.GoToDive(dive); };
        hooks.printDives = [this](const QList<int> &dives) { PrintDives(dives); };
        m_window = new FrmDiveList(m_state, std::move(hooks), &m_form);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        const FrmResults *results = m_search.Results();
        m_window->SetPlacement(m_geometry, results && results->isVisible());
        m_window->installEventFilter(this);
        m_lastShown = m_state.CurrentDive;
        m_touched.clear();
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

FrmDiveList *LogDiveList::Window() const { return m_window; }

void LogDiveList::ShownDiveChanged()
{
    if (!m_window)
        return;
    // Noted at once, so that a Delete that follows before the list looks takes the right dive;
    // while the count differs, a New Entry or Delete is under way and the list looks first.
    if (m_state.TotalDives() == m_window->model().TotalDives()) {
        m_touched.insert(m_lastShown);
        m_lastShown = m_state.CurrentDive;
    }
    Touch();
}

void LogDiveList::Touch()
{
    if (!m_window || m_syncQueued)
        return;
    m_syncQueued = true;
    QTimer::singleShot(0, this, &LogDiveList::Sync);
}

void LogDiveList::TouchAll()
{
    m_allChanged = true;
    Touch();
}

void LogDiveList::Sync()
{
    m_syncQueued = false;
    const bool all = std::exchange(m_allChanged, false);
    if (!m_window)
        return;
    DiveListModel &model = m_window->model();
    const int total = m_state.TotalDives();
    const int known = model.TotalDives();
    if (all)
        model.ResetAll();
    else if (total > known)
        model.DivesInserted(known + 1, total - known); // New Entry appends
    std::set<int> touched = std::exchange(m_touched, {});
    if (!all && total < known) {
        // Delete takes the shown dive; the dives after it moved down.
        const int removed = std::clamp(m_lastShown, 1, known);
        model.DivesRemoved(removed, known - total);
        std::set<int> moved;
        for (int dive : touched)
            moved.insert(dive > removed ? dive - (known - total) : dive);
        touched = std::move(moved);
    }
    // The dives the log window showed may have been stored into as they were left.
    touched.insert(m_lastShown);
    touched.insert(m_state.CurrentDive);
    for (int dive : touched)
        if (dive >= 1 && dive <= total)
            model.DivesChanged(dive, dive);
    model.SetShownDive(m_state.CurrentDive);
    m_lastShown = m_state.CurrentDive;
}

void LogDiveList::PrintDives(const QList<int> &dives)
{
    QList<qint16> selection{0};
    for (int dive : dives)
        selection.append(qint16(dive));
    m_state.PrintSelection = selection;
    m_state.PrintSelectionReady = true;
    m_form.RunPrintWindow();
}

bool LogDiveList::eventFilter(QObject *watched, QEvent *event)
{
    // Exit, the close button and every other ending close the log window: the list goes with it.
    if (watched == &m_form && event->type() == QEvent::Close && m_window)
        m_window->close();
    else if (watched == m_window && event->type() == QEvent::Close)
        m_geometry = m_window->geometry();
    else if (event->type() == QEvent::FocusOut && watched != &m_form && watched != m_window)
        Touch(); // a date, time or list box, stored by the log window as it was left
    return QObject::eventFilter(watched, event);
}

} // namespace pelorin
