#pragma once

#include <QDialog>

namespace pelorin {

struct AppState;
struct UiServices;

// Placeholder: the window arrives with its own change.
class FrmProfile : public QDialog {
    Q_OBJECT
public:
    FrmProfile(AppState &state, UiServices &services, QWidget *parent = nullptr);
};

} // namespace pelorin
