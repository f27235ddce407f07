#include "ui/app/messageboxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace pelorin {

MessageAnswer QtMessageBoxes::show(QWidget *parent, const QString &text, const QString &title, MessageStyle style)
{
    switch (style) {
    case MessageStyle::YesNoStop:
        return QMessageBox::critical(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                       == QMessageBox::Yes
                   ? MessageAnswer::Yes
                   : MessageAnswer::No;
    case MessageStyle::RetryOrQuit: {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        QPushButton *retry = box.addButton(QMessageBox::Retry);
        box.addButton(QMessageBox::tr("Quit without saving"), QMessageBox::DestructiveRole);
        box.setDefaultButton(retry);
        box.exec();
        return box.clickedButton() == retry ? MessageAnswer::Retry : MessageAnswer::Quit;
    }
    case MessageStyle::ConvertOrRelabel: {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        QPushButton *convert = box.addButton(QMessageBox::tr("&Convert"), QMessageBox::AcceptRole);
        QPushButton *relabel = box.addButton(QMessageBox::tr("&Relabel"), QMessageBox::ActionRole);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == convert   ? MessageAnswer::Convert
               : box.clickedButton() == relabel ? MessageAnswer::Relabel
                                                : MessageAnswer::Cancel;
    }
    case MessageStyle::Exclamation:
        break;
    }
    QMessageBox::warning(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
    return MessageAnswer::Ok;
}

} // namespace pelorin
