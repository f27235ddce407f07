// The running totals under the dive: time to date, average time and depth.

#include "ui/logwindow/formlog.h"

#include "core/logbook/appstate.h"

#include <QLabel>

namespace pelorin {

void FormLog::ShowTimeTotals()
{
    m_ui.lblTime->clear();
    const RunningTotals::Sums s = m_totals.sumsUpTo(m_state.Dives, m_state.CurrentDive);
    m_ui.lblTime->setText(TimeToDateText(s.bottomTime));
    m_ui.lblAvgTime->setText(AverageText(s.bottomTime, m_state.CurrentDive));
}

void FormLog::ShowAverageDepth()
{
    const RunningTotals::Sums s = m_totals.sumsUpTo(m_state.Dives, m_state.CurrentDive);
    m_ui.lblAvgDepth->setText(AverageText(s.maxDepth, m_state.CurrentDive));
}

void FormLog::refreshFigures()
{
    ShowTimeTotals();
    ShowAverageDepth();
}

} // namespace pelorin
