#include "ui/divelist/logdivelist.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "ui/divelist/divelistmodel.h"
#include "ui/divelist/frmdivelist.h"
#include "ui/logwindow/formlog.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>

namespace pelorin {

LogDiveList::LogDiveList(FormLog &form, LogDocument &document, SearchWindows &search)
    : QObject(&form), m_form(form), m_document(document), m_state(document.state()), m_search(search)
{
    connect(form.page().mnuDiveList, &QAction::triggered, this, &LogDiveList::Open);
    Follow();
    form.installEventFilter(this);
}

void LogDiveList::Follow()
{
    connect(&m_document, &LogDocument::diveChanged, this, [this](int dive) {
        if (m_window)
            m_window->model().DivesChanged(dive, dive);
    });
    connect(&m_document, &LogDocument::divesInserted, this, [this](int first, int count) {
        if (m_window)
            m_window->model().DivesInserted(first, count);
        ShowShownDive();
    });
    connect(&m_document, &LogDocument::divesRemoved, this, [this](int first, int count) {
        if (m_window)
            m_window->model().DivesRemoved(first, count);
        ShowShownDive();
    });
    // Many dives, the names of a list, the units or the whole log: the rows are made afresh.
    connect(&m_document, &LogDocument::divesChanged, this, &LogDiveList::ResetAll);
    connect(&m_document, &LogDocument::logReset, this, &LogDiveList::ResetAll);
    connect(&m_document, &LogDocument::unitsChanged, this, &LogDiveList::ResetAll);
    connect(&m_document, &LogDocument::logLoaded, this, &LogDiveList::ResetAll);
    connect(&m_document, &LogDocument::listChanged, this, &LogDiveList::ResetAll);
    // Not changes of the log: the dive the log window shows, and the dive-number offset.
    connect(m_form.page().vsbDNum, &QScrollBar::valueChanged, this, &LogDiveList::ShowShownDive);
    connect(m_form.page().mnuOptions, &QAction::triggered, this, &LogDiveList::ResetAll);
}

void LogDiveList::ResetAll()
{
    if (!m_window)
        return;
    m_window->model().ResetAll();
    ShowShownDive();
}

void LogDiveList::ShowShownDive()
{
    if (m_window)
        m_window->model().SetShownDive(m_state.CurrentDive);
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
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

FrmDiveList *LogDiveList::Window() const { return m_window; }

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
    // The event's type first: the list's own events reach here while it is being destroyed too, and
    // comparing it with m_window then would cast an object that is no longer a FrmDiveList.
    if (event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    if (watched == &m_form && m_window)
        m_window->close();
    else if (m_window && watched == m_window)
        m_geometry = m_window->geometry();
    return QObject::eventFilter(watched, event);
}

} // namespace pelorin
