#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace pelorin {

// The small window "Rename": the entry's name, selected, to be typed over. OK (the default
// button) asks `take` whether the new name will do; the window stays open when it will not.
class RenameDialog : public QDialog {
    Q_OBJECT
public:
    RenameDialog(const QString &name, std::function<bool(const QString &)> take, QWidget *parent);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_name;
    std::function<bool(const QString &)> m_take;
};

} // namespace pelorin
