#include "ui/logwindow/logstatistics.h"

#include "core/logbook/appstate.h"
#include "core/search/searchresults.h"
#include "ui/logwindow/formlog.h"
#include "ui/logwindow/profilethumbnail.h"
#include "ui/search/frmresults.h"
#include "ui/search/searchwindows.h"
#include "ui/statistics/frmstatistics.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>

namespace pelorin {

LogStatistics::LogStatistics(FormLog &form, AppState &state, UiServices &services, SearchWindows &search)
    : QObject(&form), m_form(form), m_state(state), m_services(services), m_search(search)
{
    connect(form.page().mnuStatistics, &QAction::triggered, this, &LogStatistics::Open);
    Follow();
    form.installEventFilter(this);
}

void LogStatistics::Follow()
{
    const LogPage &ui = m_form.page();
    // The shown dive changed. A step through the log changes no figure and recomputes nothing;
    // a changed count (New Entry, Delete, an import) does.
    connect(ui.vsbDNum, &QScrollBar::valueChanged, this, [this] {
        if (m_state.TotalDives() != m_knownDives)
            Refresh();
    });
    // Commands that change the log without moving, or whose window closes before this runs. The
    // measurement boxes store on every keystroke: those edits show when this window is next active.
    for (QPushButton *b : {ui.cmdNew, ui.cmdClear, ui.cmdLoc, ui.cmdType, ui.cmdBuddy, ui.cmdGear, ui.cmdProfile})
        connect(b, &QPushButton::clicked, this, &LogStatistics::Refresh);
    for (QAction *a : {ui.mnuNew, ui.mnuClear, ui.mnuDelete, ui.mnuLoc, ui.mnuType, ui.mnuBud, ui.mnuGear,
                       ui.mnuProfile, ui.mnuChDiver, ui.mnuOptions})
        connect(a, &QAction::triggered, this, &LogStatistics::Refresh);
    connect(ui.picProfile, &ProfileThumbnail::clicked, this, &LogStatistics::Refresh);
    // Charting ends with a results window open (or none).
    connect(ui.cmdChart, &QPushButton::clicked, this, &LogStatistics::Refresh);
    connect(ui.mnuChart, &QAction::triggered, this, &LogStatistics::Refresh);
}

void LogStatistics::Open()
{
    if (!m_window) {
        StatisticsHooks hooks;
        hooks.goToDive = [this](int index) { m_form.GoToDive(index); };
        hooks.showResults = [this] {
            m_search.ShowResults();
            WatchResults();
        };
        hooks.hasResults = [this] { return m_search.Results() && MatchCount(m_state.SearchMatches) > 0; };
        m_window = new FrmStatistics(m_state, m_services, std::move(hooks), &m_form);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    WatchResults();
    m_knownDives = m_state.TotalDives();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

FrmStatistics *LogStatistics::Window() const { return m_window; }

void LogStatistics::Refresh()
{
    m_knownDives = m_state.TotalDives();
    if (!m_window)
        return;
    WatchResults();
    m_window->RequestRefresh();
}

void LogStatistics::WatchResults()
{
    QObject *results = m_search.Results();
    if (!results || results == m_watchedResults)
        return;
    m_watchedResults = results;
    // Only a request here: the results window is half gone when it says so.
    connect(results, &QObject::destroyed, this, [this] {
        if (m_window)
            m_window->RequestRefresh();
    });
}

bool LogStatistics::eventFilter(QObject *watched, QEvent *event)
{
    // Exit, the close button and every other ending close the log window: this one goes with it.
    if (watched == &m_form && event->type() == QEvent::Close && m_window)
        m_window->close();
    return QObject::eventFilter(watched, event);
}

} // namespace pelorin
