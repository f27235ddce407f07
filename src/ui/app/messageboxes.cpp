#include "ui/app/messageboxes.h"

#include <QMessageBox>

namespace pelorin {

MessageAnswer QtMessageBoxes::show(QWidget *parent, const QString &text, const QString &title, MessageStyle style)
{
    switch (style) {
    case MessageStyle::YesNoStop:
        return QMessageBox::critical(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                       == QMessageBox::Yes
                   ? MessageAnswer::Yes
                   : MessageAnswer::No;
    case MessageStyle::Exclamation:
        break;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
    return MessageAnswer::Ok;
}

} // namespace pelorin
