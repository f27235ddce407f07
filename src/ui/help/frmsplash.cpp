#include "ui/help/frmsplash.h"

namespace pelorin {

FrmSplash::FrmSplash(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {}

} // namespace pelorin
