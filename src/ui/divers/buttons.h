#pragma once

#include <QPushButton>

namespace pelorin {

// A button of the diver windows: captioned, named, and spoken by its caption.
inline QPushButton *MakeDiverButton(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(caption);
    return button;
}

} // namespace pelorin
