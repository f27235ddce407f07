#pragma once

#include <QString>

class QComboBox;

namespace pelorin {

// Gives a combo box a spoken name that says what it is ("Location"), its current text being its
// value. Qt's own interface on Linux speaks the current text as the name, so a reader would say
// "Shark Point" and never what the box is for. The box's line edit speaks the same name.
void NameCombo(QComboBox *combo, const QString &name);

} // namespace pelorin
