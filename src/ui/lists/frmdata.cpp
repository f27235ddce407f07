#include "ui/lists/frmdata.h"

namespace pelorin {

FrmData::FrmData(AppState &, UiServices &, QWidget *parent) : QDialog(parent) {}

} // namespace pelorin
