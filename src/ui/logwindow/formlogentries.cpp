// The Entry menu's and the page's commands on whole dives: New, Duplicate, Clear, Delete, the profile.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/entries.h"
#include "ui/app/uiservices.h"
#include "ui/profile/frmprofile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace pelorin {

void FormLog::NewEntry()
{
    if (!StorePendingEdit())
        return;
    // A full log is refused before a control is touched, so the page still shows the same dive.
    if (!m_document->AppendDive()) {
        tellLogFull();
        return;
    }
    showAppendedDive();
    m_ui.txtDNum->setFocus(Qt::OtherFocusReason);
    m_ui.txtDNum->selectAll(); // also when the box had the focus already
}

void FormLog::DuplicateEntry()
{
    if (!StorePendingEdit())
        return;
    if (!m_document->DuplicateDive(m_state.CurrentDive)) {
        tellLogFull();
        return;
    }
    showAppendedDive();
    // The date and the lists are there already: the diver goes on with the times.
    m_ui.txtAData[EntryHour]->setFocus(Qt::OtherFocusReason);
    m_ui.txtAData[EntryHour]->selectAll();
}

void FormLog::tellLogFull()
{
    m_services.messages.show(this,
                             QStringLiteral("The log is full: it cannot hold more than %1 dives.").arg(MaxTableEntries),
                             QStringLiteral("Error"), MessageStyle::Exclamation);
}

void FormLog::showAppendedDive()
{
    // The maximum is raised first because a scroll bar clamps its value: going from 12 dives to
    // 13, setValue(13) would otherwise stop at 12. The change of value then runs onDiveBarChanged.
    m_ui.vsbDNum->setMaximum(m_state.TotalDives());
    m_ui.vsbDNum->setValue(m_state.CurrentDive);
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    m_ui.lblTotal->setText(QString::number(m_state.TotalDives()));
}

// Empties the dive through its controls rather than in the record: m_showing is false here, so the
// handlers store each change as if the diver had made it. A control that already holds its cleared
// value emits no signal and stores nothing.
void FormLog::ClearEntry()
{
    if (!StorePendingEdit())
        return;
    // What Clear stores is one step; the emptied date is stored when its box is left.
    m_document->BeginStep(QStringLiteral("Clear"));
    for (int i = Month; i <= Year; ++i)
        m_ui.txtAData[i]->clear();
    for (QLineEdit *b : m_ui.txtBData)
        b->setText(QStringLiteral("0"));
    for (QComboBox *c : m_ui.cboCData)
        c->setCurrentIndex(0);
    m_ui.txtDData->clear();
    for (QCheckBox *c : m_ui.chkEData)
        c->setChecked(false);
    m_ui.optRate[RatingAverage]->setChecked(true);
    // Nothing between BeginStep and here may return early, or the step would stay open and take in
    // later changes.
    m_document->EndStep();
}

void FormLog::DeleteEntry()
{
    if (!StorePendingEdit())
        return;
    // Checked before the question, so the diver is not asked to confirm a deletion that would be
    // refused.
    if (m_state.TotalDives() == 1) {
        m_services.messages.show(this, QStringLiteral("There must always be at least one entry in a Log"),
                                 QStringLiteral("Error"), MessageStyle::Exclamation);
        return;
    }
    // Any answer but Yes, closing the message included, keeps the dive.
    if (m_services.messages.show(this, QStringLiteral("Are you sure you want to delete this entry?"),
                                 QStringLiteral("Delete Confirmation"), MessageStyle::YesNoStop)
        != MessageAnswer::Yes)
        return;
    DeleteData();
    m_ui.lblTotal->setText(QString::number(m_state.TotalDives()));
    m_ui.vsbDNum->setValue(m_state.CurrentDive);
    m_ui.vsbDNum->setMaximum(m_state.TotalDives());
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    // Needed although the bar was set: if the current number is the same after the deletion, say 3
    // of 5 and then 3 of 4, the bar's value does not change, no signal comes, and the deleted dive
    // would stay on the page.
    ShowDive();
}

void FormLog::DeleteData() { m_document->DeleteDive(m_state.CurrentDive); }

void FormLog::DiveProfile()
{
    if (!StorePendingEdit())
        return;
    const DiveRecord &d = m_state.Current();
    // Both figures must be above zero: a bottom time of 40 with a depth of 0 gets the message
    // instead of the window.
    if (d.BData[BottomTime] > 0 && d.BData[MaxDepth] > 0) {
        FrmProfile profile(*m_document, m_services, this);
        profile.exec();
        // exec returns once the profile window is closed. It worked on the same document, so the
        // page and its thumbnail are filled again from what is stored now.
        ShowDive();
        return;
    }
    m_services.messages.show(
        this, QStringLiteral("You must enter a bottom time and a maximum depth to view the dive profile"),
        QStringLiteral("Sorry!"), MessageStyle::Exclamation);
}

} // namespace pelorin
