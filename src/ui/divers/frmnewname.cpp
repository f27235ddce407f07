#include "ui/divers/frmnewname.h"

namespace pelorin {

FrmNewName::FrmNewName(AppState &, SettingsStore &, QWidget *parent) : QDialog(parent) {}

} // namespace pelorin
