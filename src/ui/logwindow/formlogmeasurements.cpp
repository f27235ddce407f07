// The measurement boxes and the visibility bar beside the visibility box.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/logbook/fieldrules.h"

#include <QLineEdit>
#include <QScrollBar>

namespace pelorin {

void FormLog::onMeasurementChanged(int i)
{
    QLineEdit *box = m_ui.txtBData[i];
    // Typed values beyond the limit give way to the previous dive's; a dive being shown keeps
    // whatever its record holds.
    if (!m_showing && !MeasurementValue(box->text())) {
        box->setText(QString::number(m_state.Dives[m_state.CurrentDive - 1].BData[i]));
        return;
    }
    if (i == Visibility)
        SyncVisibility();
    if (!m_showing) {
        if (const std::optional<qint16> v = MeasurementValue(box->text()))
            m_document->StoreField(m_state.CurrentDive, DiveField::measurement(i), *v);
    }
    if (i == BottomTime)
        ShowTimeTotals();
    if (i == MaxDepth)
        ShowAverageDepth();
}

void FormLog::SyncVisibility()
{
    const VisibilitySync sync = VisibilityFor(m_ui.txtBData[Visibility]->text());
    if (sync.emptyBox)
        m_ui.txtBData[Visibility]->clear();
    m_ui.hsbViz->setValue(sync.barValue);
}

void FormLog::onVisibilityBarChanged(int value) { m_ui.txtBData[Visibility]->setText(QString::number(value)); }

} // namespace pelorin
