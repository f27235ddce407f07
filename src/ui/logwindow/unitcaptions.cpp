/*
 * Puts the pressure unit's word into one caption and two accessible names, so it has to run again
 * whenever the units change.
 */
#include "ui/logwindow/unitcaptions.h"

#include "core/units/units.h"
#include "ui/logwindow/logpage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace pelorin {

void ApplyUnitCaptions(LogPage &page, UnitSystem units)
{
    const QString word = PressureWord(units);
    // The leading space separates the parts: "PSI" gives "PSI In".
    page.lblData[4]->setText(word + QCoreApplication::translate("LogPage", " In"));
    page.txtBData[PressureIn]->setAccessibleName(word + QCoreApplication::translate("LogPage", " In"));
    page.txtBData[PressureOut]->setAccessibleName(word + QCoreApplication::translate("LogPage", " Out"));
}

} // namespace pelorin
