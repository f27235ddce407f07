/*
 * Offers the current diver name for editing and stores the result in both AppState and the
 * settings. The button and reject() lead to the same Okay(), so there is one place where the name
 * is stored.
 */
#include "ui/divers/frmnewname.h"

#include "core/logbook/appstate.h"
#include "core/storage/settingsstore.h"
#include "ui/app/dialogstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelorin {

FrmNewName::FrmNewName(AppState &state, SettingsStore &settings, QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_state(state), m_settings(settings)
{
    setObjectName(QStringLiteral("frmNewName"));
    setWindowTitle(tr("Change Default Diver Name"));
    setModal(true);

    lblText = new QLabel(tr("The Current diver is named 'Default'.  If you would like to change this to "
                            "your own name, please enter it in the box below."),
                         this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    // A wrapped label has no height of its own until its width is known; the fixed width settles
    // both for the fixed-size layout.
    lblText->setFixedWidth(340);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(tr("Diver name"));
    txtName->setAccessibleDescription(lblText->text());
    lblText->setBuddy(txtName);

    cmdOkay = new QPushButton(tr("Okay"), this);
    cmdOkay->setObjectName(QStringLiteral("cmdOkay"));
    cmdOkay->setDefault(true);
    connect(cmdOkay, &QPushButton::clicked, this, &FrmNewName::Okay);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOkay);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblText);
    layout->addWidget(txtName);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // At the first start no diver is loaded yet and the box is empty.
    txtName->setText(m_state.DiverName);
    // Selected whole, so that typing replaces the old name at once.
    txtName->selectAll();
    txtName->setFocus();
}

void FrmNewName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void FrmNewName::Okay()
{
    // The box is filled in first, so the state and the settings below receive the same name and
    // never an empty one.
    if (txtName->text().isEmpty())
        txtName->setText(QStringLiteral("Default"));
    m_state.DiverName = txtName->text();
    m_settings.WriteDefName(m_state.DiverName);
    QDialog::accept();
}

// Okay() ends in QDialog::accept and not in reject(), so this cannot call itself, and exec()
// returns Accepted after Esc too.
void FrmNewName::reject() { Okay(); }

} // namespace pelorin
