#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pelorin {

struct AppState;
struct UiServices;
class SettingsStore;

// "Options": the dive-number offset and single or multiple divers. The state follows the controls
// while the user edits; every way out (Close, Enter, Esc, the window manager's close) stores both
// options in the settings, "Offset" first.
class FrmOptions : public QDialog {
    Q_OBJECT
public:
    FrmOptions(AppState &state, SettingsStore &settings, UiServices &services, QWidget *parent = nullptr);

public slots:
    void reject() override; // Esc and the window manager's close: the same as Close

protected:
    void showEvent(QShowEvent *event) override;

private:
    void txtOffsetChange(const QString &text);
    void cmdCloseClick();

    AppState &m_state;
    SettingsStore &m_settings;
    UiServices &m_services;

    QLabel *lblOffset;
    QLineEdit *txtOffset;
    QLabel *lblExplain;
    QRadioButton *optSingle;
    QRadioButton *optMulti;
    QPushButton *cmdClose;
};

} // namespace pelorin
