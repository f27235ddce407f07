#include "ui/profile/frmprofile.h"

namespace pelorin {

FrmProfile::FrmProfile(AppState &, UiServices &, QWidget *parent) : QDialog(parent) {}

} // namespace pelorin
