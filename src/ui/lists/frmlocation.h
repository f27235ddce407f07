#pragma once

#include <QDialog>

namespace pelorin {

struct AppState;
struct UiServices;

// Placeholder: the window arrives with its own change.
class FrmLocation : public QDialog {
    Q_OBJECT
public:
    FrmLocation(AppState &state, UiServices &services, QWidget *parent = nullptr);
};

} // namespace pelorin
