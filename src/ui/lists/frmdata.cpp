#include "ui/lists/frmdata.h"

#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "ui/app/twips.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelorin {

namespace {

// ListKind as the slot it edits; anything else falls back to the dive types.
int EditedSlot(qint16 listKind)
{
    return listKind == BuddySlot || listKind == GearSlot ? int(listKind) : int(TypeSlot);
}

} // namespace

FrmData::FrmData(LogDocument &document, UiServices &services, QWidget *parent, const DataFolder *folder)
    : ListEditorWindow(document, services, EditedSlot(document.state().ListKind), parent, folder)
{
    setObjectName(QStringLiteral("frmData"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdDelete);
    buttons->addWidget(m_cmdRename);
    buttons->addWidget(m_cmdClose);

    m_txtInfo->setFixedSize(TwipsToPixelsX(this, 4200), TwipsToPixelsY(this, 2400));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_cboData);
    layout->addLayout(buttons);
    layout->addWidget(m_txtInfo);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Esc closes through QDialog::reject, which writes back like Close does.
    selectNoteOnFocus();
    loadEntries();
}

} // namespace pelorin
