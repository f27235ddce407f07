/*
 * Asks for a new name in a modal window and leaves the verdict on it to the caller. The
 * constructor fills the box and wires OK and Cancel; accept hands the text to the callback and
 * closes the window only when that returns true, so a refused name stays in the box to be
 * corrected.
 */
#include "ui/lists/renamedialog.h"

#include "ui/app/dialogstyle.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelorin {

RenameDialog::RenameDialog(const QString &name, std::function<bool(const QString &)> take, QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_name(new QLineEdit(name, this)), m_take(std::move(take))
{
    setObjectName(QStringLiteral("frmRename"));
    setWindowTitle(tr("Rename"));
    setModal(true);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 32);
    m_name->selectAll();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &RenameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RenameDialog::reject);

    auto *layout = new QFormLayout(this);
    auto *label = new QLabel(tr("New name:"), this);
    label->setBuddy(m_name);
    layout->addRow(label, m_name);
    layout->addRow(buttons);
    // The window's size follows its contents, so a longer translated caption widens it, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RenameDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void RenameDialog::accept()
{
    // The text goes over as typed, untrimmed and possibly empty. The callback must be set: calling
    // an empty std::function throws.
    if (m_take(m_name->text()))
        QDialog::accept();
}

} // namespace pelorin
