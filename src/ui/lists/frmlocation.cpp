#include "ui/lists/frmlocation.h"

namespace pelorin {

FrmLocation::FrmLocation(AppState &, UiServices &, QWidget *parent) : QDialog(parent) {}

} // namespace pelorin
