#pragma once

#include <QDialog>

namespace pelorin {

struct AppState;
struct UiServices;

// Placeholder: the window arrives with its own change.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(AppState &state, UiServices &services, QWidget *parent = nullptr);
};

} // namespace pelorin
