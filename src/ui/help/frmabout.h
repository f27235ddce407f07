#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pelorin {

struct AppState;
struct UiServices;

// The About box: the program's name, its version, the logo and a credit line. Modal, fixed
// size, no close button; "Close" (or Esc) closes it, there is nothing to write back.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(AppState &state, UiServices &services, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Label1;
    QLabel *Label4;
    QLabel *Image1;
    QLabel *Label5;
    QPushButton *Command1;
};

} // namespace pelorin
