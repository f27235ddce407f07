#include "ui/help/helpmodule.h"

#include <QWidget>

namespace pelorin {

void HelpModule::InitHelp(QWidget *owner) { m_owner = owner; }
void HelpModule::ShowHelpContents() {}
void HelpModule::QuitHelp() {}

} // namespace pelorin
