#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelorin {

struct AppState;
class SettingsStore;

// Lets the diver replace the name "Default" with his own. Modal, no Cancel: every way out
// (Okay, Enter, Esc, the window manager's close) stores the name, an empty box as "Default".
class FrmNewName : public QDialog {
    Q_OBJECT
public:
    FrmNewName(AppState &state, SettingsStore &settings, QWidget *parent = nullptr);

    void reject() override; // Esc and the window manager's close: the same as Okay

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Okay();

    AppState &m_state;
    SettingsStore &m_settings;
    QLabel *lblText;
    QLineEdit *txtName;
    QPushButton *cmdOkay;
};

} // namespace pelorin
