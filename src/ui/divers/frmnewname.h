#pragma once

#include <QDialog>

namespace pelorin {

struct AppState;
class SettingsStore;

// Placeholder: the window arrives with its own change.
class FrmNewName : public QDialog {
    Q_OBJECT
public:
    FrmNewName(AppState &state, SettingsStore &settings, QWidget *parent = nullptr);
};

} // namespace pelorin
