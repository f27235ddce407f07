#include "ui/logwindow/logstatistics.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/search/searchresults.h"
#include "core/statistics/statistics.h"
#include "ui/logwindow/formlog.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"
#include "ui/statistics/frmstatistics.h"

#include <QAction>
#include <QEvent>

namespace pelorin {

LogStatistics::LogStatistics(FormLog &form, LogDocument &document, UiServices &services, SearchWindows &search)
    : QObject(&form), m_form(form), m_document(document), m_services(services), m_search(search)
{
    connect(form.page().mnuStatistics, &QAction::triggered, this, &LogStatistics::Open);
    Follow();
    form.installEventFilter(this);
}

void LogStatistics::Follow()
{
    // A box of the log window stores at every keystroke: the window computes once the typing
    // pauses, and only for a field its figures read. An undo or redo shows at once.
    connect(&m_document, &LogDocument::diveChanged, this, [this](int dive, DiveField field) {
        if (!m_window || !FiguresRead(field))
            return;
        if (m_document.replaying())
            Refresh();
        else
            m_window->DivesChanged({dive});
    });
    connect(&m_document, &LogDocument::divesInserted, this, &LogStatistics::Refresh);
    connect(&m_document, &LogDocument::divesRemoved, this, &LogStatistics::Refresh);
    connect(&m_document, &LogDocument::divesChanged, this, &LogStatistics::Refresh);
    connect(&m_document, &LogDocument::logReset, this, &LogStatistics::Refresh);
    connect(&m_document, &LogDocument::unitsChanged, this, &LogStatistics::Refresh);
    // The gear list names nothing the window shows; a profile is no figure.
    connect(&m_document, &LogDocument::listChanged, this, [this](int slot) {
        if (slot != GearSlot)
            Refresh();
    });
    // "Search results" is offered while the results window is open.
    connect(&m_search, &SearchWindows::resultsChanged, this, &LogStatistics::Refresh);
}

void LogStatistics::Open()
{
    if (!m_window) {
        StatisticsHooks hooks;
        hooks.goToDive = [this](int index) { m_form.GoToDive(index); };
        hooks.showResults = [this] { m_search.ShowResults(); };
        hooks.hasResults = [this] { return m_search.Results() && MatchCount(m_document.state().SearchMatches) > 0; };
        m_window = new FrmStatistics(m_document.state(), m_services, std::move(hooks), &m_form);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

FrmStatistics *LogStatistics::Window() const { return m_window; }

void LogStatistics::Refresh()
{
    if (m_window)
        m_window->RequestRefresh();
}

bool LogStatistics::eventFilter(QObject *watched, QEvent *event)
{
    // Exit, the close button and every other ending close the log window: this one goes with it.
    if (watched == &m_form && event->type() == QEvent::Close && m_window)
        m_window->close();
    return QObject::eventFilter(watched, event);
}

} // namespace pelorin
