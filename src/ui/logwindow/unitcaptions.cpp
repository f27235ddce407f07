#include "ui/logwindow/unitcaptions.h"

#include "core/units/units.h"
#include "ui/logwindow/logpage.h"

#include <QLabel>
#include <QLineEdit>

namespace pelorin {

void ApplyUnitCaptions(LogPage &page, UnitSystem units)
{
    const QString word = PressureWord(units);
    page.lblData[4]->setText(word + QStringLiteral(" In"));
    page.txtBData[PressureIn]->setAccessibleName(word + QStringLiteral(" In"));
    page.txtBData[PressureOut]->setAccessibleName(word + QStringLiteral(" Out"));
}

} // namespace pelorin
