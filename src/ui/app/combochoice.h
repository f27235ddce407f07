#pragma once

#include <QObject>

class QComboBox;

namespace pelorin {

// The choices a user really makes in an editable combo box: a pick from its popup list, the arrow
// and page keys, the wheel. Qt 6.4 also emits QComboBox::activated when the box loses the focus, or
// Enter is pressed, while the typed text equals an item: a typed name must never count as a choice.
// The box gets a fresh line edit, so attach this before setting its completer or validator.
class ComboChoice : public QObject {
    Q_OBJECT
public:
    explicit ComboChoice(QComboBox *box);

signals:
    void chosen(int index);

private:
    bool m_fromTyping = false; // the line edit's editingFinished is being handled
};

} // namespace pelorin
