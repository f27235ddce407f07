// The head of the page: the dive number and the dive bar that move through the log.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/fieldrules.h"

#include <QLineEdit>
#include <QScrollBar>

namespace pelorin {

void FormLog::onDiveBarChanged(int value)
{
    m_state.CurrentDive = qint16(value);
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(value)));
    showAt(value);
}

void FormLog::showAt(int index)
{
    m_state.CurrentDive = qint16(index);
    FillCombos();
    ShowDive();
    refreshFigures();
}

void FormLog::CommitDiveNumber()
{
    // Nothing to store first: the box being typed into was left when the focus came here.
    const int n = DiveIndexForText(m_ui.txtDNum->text(), m_state.NumberOffset, m_ui.vsbDNum->value(),
                                   m_state.TotalDives());
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(n)));
    m_ui.vsbDNum->setValue(n);
    showAt(n);
}

void FormLog::showReplayed(int dive)
{
    if (dive < 1 || dive > m_state.TotalDives())
        dive = qBound(1, int(m_state.CurrentDive), m_state.TotalDives());
    m_state.CurrentDive = qint16(dive);
    setDiveCount();
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(dive)));
    m_ui.vsbDNum->setValue(dive);
    showAt(dive);
    // The boxes show the step's values afresh: further typing is a new visit.
    m_document->EndVisit();
}

} // namespace pelorin
