#include "ui/app/combochoice.h"

#include <QComboBox>
#include <QLineEdit>

namespace pelorin {

ComboChoice::ComboChoice(QComboBox *box) : QObject(box)
{
    // The combo box acts on editingFinished through a connection of its own, made when it takes
    // the line edit: one connection before it and one after it bracket its activated.
    auto *edit = new QLineEdit(box);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_fromTyping = true; });
    box->setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { m_fromTyping = false; });
    connect(box, &QComboBox::activated, this, [this](int index) {
        if (!m_fromTyping)
            emit chosen(index);
    });
}

} // namespace pelorin
