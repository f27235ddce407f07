#include "ui/search/searchwindows.h"

#include "core/logbook/appstate.h"
#include "ui/search/frmchart.h"
#include "ui/search/frmresults.h"

namespace pelorin {

SearchWindows::SearchWindows(AppState &state, UiServices &services, QWidget *logWindow,
                             std::function<void(int)> goToDive, std::function<void()> openPrint,
                             std::function<bool()> storePendingEdit)
    : QObject(logWindow),
      m_state(state),
      m_services(services),
      m_logWindow(logWindow),
      m_goToDive(std::move(goToDive)),
      m_openPrint(std::move(openPrint)),
      m_storePendingEdit(std::move(storePendingEdit))
{
}

void SearchWindows::OpenSearch()
{
    if (m_storePendingEdit && !m_storePendingEdit())
        return;
    CloseResults();
    FrmChart chart(m_state, m_services, m_logWindow);
    if (chart.exec() != QDialog::Accepted)
        return;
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
    auto *results = new FrmResults(m_state, m_services, {m_goToDive, m_openPrint, [this] { OpenSearch(); }},
                                   m_logWindow);
    results->setAttribute(Qt::WA_DeleteOnClose);
    m_results = results;
    connect(results, &QObject::destroyed, this, &SearchWindows::resultsChanged);
    results->show();
    emit resultsChanged();
}

void SearchWindows::CloseResults()
{
    if (m_results)
        m_results->close();
    m_results = nullptr;
}

FrmResults *SearchWindows::Results() const { return m_results; }

} // namespace pelorin
