#pragma once

#include <QDialog>

namespace pelorin {

struct AppState;
struct UiServices;

// Placeholder: the window arrives with its own change.
class FrmData : public QDialog {
    Q_OBJECT
public:
    FrmData(AppState &state, UiServices &services, QWidget *parent = nullptr);
};

} // namespace pelorin
