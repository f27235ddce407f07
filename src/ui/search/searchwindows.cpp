/*
 * Leads from the criteria to the results and back again. OpenSearch runs the modal search and
 * passes on to ShowResults, whose window can call OpenSearch again with the criteria kept here.
 * The matches travel between the two windows in AppState::SearchMatches, so the order of closing
 * and filling matters.
 */
#include "ui/search/searchwindows.h"

#include "core/logbook/appstate.h"
#include "ui/app/closekeys.h"
#include "ui/search/frmchart.h"
#include "ui/search/frmresults.h"

#include <optional>

namespace pelorin {

SearchWindows::SearchWindows(AppState &state, UiServices &services, QWidget *logWindow,
                             std::function<void(int)> goToDive, std::function<void()> openPrint,
                             std::function<bool()> storePendingEdit)
    : QObject(logWindow), m_state(state), m_services(services), m_logWindow(logWindow), m_goToDive(std::move(goToDive)),
      m_openPrint(std::move(openPrint)), m_storePendingEdit(std::move(storePendingEdit))
{}

void SearchWindows::OpenSearch(const SearchCriteria *from)
{
    if (m_storePendingEdit && !m_storePendingEdit())
        return;
    // Taken before the results close: the criteria may be those the results came from.
    const std::optional<SearchCriteria> start = from ? std::optional(*from) : std::nullopt;
    // Must come before the search runs: closing the results later would wipe out the matches that
    // Go! had just stored.
    CloseResults();
    FrmChart chart(m_state, m_services, m_logWindow);
    AddCloseKeys(&chart, false);
    if (start)
        chart.SetCriteria(*start);
    if (chart.exec() != QDialog::Accepted)
        return;
    // Reached only after Go!, so a cancelled search keeps the earlier criteria.
    m_lastCriteria = chart.Criteria();
    ShowResults();
}

void SearchWindows::ShowResults()
{
    if (m_results) {
        // Its Close would empty the matches that are to be shown.
        const QList<qint16> matches = m_state.SearchMatches;
        CloseResults();
        m_state.SearchMatches = matches;
    }
    auto *results = new FrmResults(m_state, m_services,
                                   {m_goToDive, m_openPrint, [this] { OpenSearch(&m_lastCriteria); }}, m_logWindow);
    results->setAttribute(Qt::WA_DeleteOnClose);
    AddCloseKeys(results, false);
    m_results = results;
    connect(results, &QObject::destroyed, this, &SearchWindows::resultsChanged);
    results->show();
    emit resultsChanged();
}

void SearchWindows::CloseResults()
{
    if (m_results)
        m_results->close();
    // Deletion waits for the event loop, so the pointer is cleared here for Results() to return
    // null at once.
    m_results = nullptr;
}

FrmResults *SearchWindows::Results() const { return m_results; }

} // namespace pelorin
