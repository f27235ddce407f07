#include "ui/help/frmabout.h"

namespace pelorin {

FrmAbout::FrmAbout(AppState &, UiServices &, QWidget *parent) : QDialog(parent) {}

} // namespace pelorin
