/*
 * Collects a name and four file choices for a new diver and hands them to AddNewDiver. The
 * constructor fills each combo box from m_state.Divers behind one extra first entry, so a box's
 * index can be passed on as it is: 0 for a new file, otherwise the number of the diver whose file
 * is shared. AppState stays unchanged until comOkayClick has had the name accepted by
 * CheckNewName; a refused name leaves the dialog open with everything as typed.
 */
#include "ui/divers/frmnewdiver.h"

#include "core/divers/newdiver.h"
#include "core/logbook/appstate.h"
#include "ui/app/accessiblecombo.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"
#include "ui/divers/buttons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelorin {

namespace {

QString SorryTitle() { return QCoreApplication::translate("pelorin::FrmNewDiver", "Sorry!"); }

// Builds one of the four file lists, still empty; the constructor adds the entries later. It is
// not editable, because comOkayClick reads only the index and typed text would have no diver
// behind it.
QComboBox *makeList(QWidget *parent, const char *objectName, const QString &accessibleName)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setEditable(false);
    NameCombo(box, accessibleName);
    return box;
}

} // namespace

FrmNewDiver::FrmNewDiver(AppState &state, UiServices &services, QWidget *parent, const DataFolder *folder)
    : QDialog(parent, FixedDialogFlags), m_state(state), m_services(services), m_folder(folder)
{
    setObjectName(QStringLiteral("frmNewDiver"));
    setWindowTitle(tr("New Diver"));
    setModal(true);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(tr("Name"));
    txtName->setMinimumWidth(TwipsToPixelsX(this, 3000));
    cboLoc = makeList(this, "cboLoc", tr("Location File"));
    cboType = makeList(this, "cboType", tr("Type File"));
    cboBud = makeList(this, "cboBud", tr("Buddy File"));
    cboGear = makeList(this, "cboGear", tr("Gear File"));
    comOkay = MakeDiverButton(this, "comOkay", tr("Okay"));
    comOkay->setDefault(true);
    comCxl = MakeDiverButton(this, "comCxl", tr("Cancel"));

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // QT_TR_NOOP only marks the captions for the translation tools; the translation itself happens
    // in tr(caption) inside the loop.
    const std::pair<const char *, QWidget *> rows[] = {{QT_TR_NOOP("Name:"), txtName},
                                                       {QT_TR_NOOP("Location File:"), cboLoc},
                                                       {QT_TR_NOOP("Type File:"), cboType},
                                                       {QT_TR_NOOP("Buddy File:"), cboBud},
                                                       {QT_TR_NOOP("Gear File:"), cboGear}};
    for (const auto &[caption, field] : rows) {
        auto *label = new QLabel(tr(caption), this);
        // Swaps the three-letter prefix of the field's name for "lbl": "txtName" gives "lblName"
        // and "cboLoc" gives "lblLoc". The fields must have their object names before this loop
        // runs.
        label->setObjectName(QStringLiteral("lbl") + field->objectName().mid(3));
        label->setBuddy(field);
        form->addRow(label, field);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(comOkay);
    buttons->addWidget(comCxl);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(TwipsToPixelsY(this, 120));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtName, cboLoc);
    setTabOrder(cboLoc, cboType);
    setTabOrder(cboType, cboBud);
    setTabOrder(cboBud, cboGear);
    setTabOrder(cboGear, comOkay);
    setTabOrder(comOkay, comCxl);

    // Entry i of every list stands for diver i; entry 0 is a file of the diver's own.
    for (QComboBox *box : {cboLoc, cboType, cboBud, cboGear}) {
        box->clear();
        box->addItem(QCoreApplication::translate("pelorin::FrmNewDiver", NewListEntry));
        // Divers must be added in list order and none left out, or the indexes would point at the
        // wrong diver. With two divers a box has three entries, and the second diver is index 2.
        for (const DiverRecord &diver : m_state.Divers)
            box->addItem(diver.DiverName);
        // Unless the user chooses otherwise, the new diver shares no file.
        box->setCurrentIndex(0);
    }

    connect(comOkay, &QPushButton::clicked, this, &FrmNewDiver::comOkayClick);
    connect(comCxl, &QPushButton::clicked, this, &QDialog::reject);
    txtName->setFocus();
}

void FrmNewDiver::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void FrmNewDiver::comOkayClick()
{
    const QString name = txtName->text();
    // The name is checked and later stored exactly as typed. An empty name just keeps the dialog
    // open without a message; the other refusals say why.
    switch (CheckNewName(m_state.Divers, name)) {
    case NameCheck::Empty:
        return;
    case NameCheck::Duplicate:
        m_services.messages.show(this, tr("This name has already been used.  Enter a new name or change this one."),
                                 SorryTitle(), MessageStyle::Exclamation);
        return;
    case NameCheck::Unstorable:
        m_services.messages.show(this,
                                 tr("This name holds characters that the data files can not store.  "
                                    "Enter a new name or change this one."),
                                 SorryTitle(), MessageStyle::Exclamation);
        return;
    case NameCheck::ListFull:
        m_services.messages.show(this, tr("The list of divers is full: it can hold at most %1 divers.").arg(MaxDivers),
                                 SorryTitle(), MessageStyle::Exclamation);
        return;
    case NameCheck::Accepted:
        break;
    }
    // The values are matched by position: location, type, buddy, gear. All are plain indexes, so
    // swapping two would still compile and share the wrong file. For example, {0, 2, 0, 0} takes
    // the type file of diver 2 and new files for the rest.
    const ListShares shares{cboLoc->currentIndex(), cboType->currentIndex(), cboBud->currentIndex(),
                            cboGear->currentIndex()};
    // Done before accept(), so the diver is already in the state when exec() returns and FrmMulti
    // refills its list. m_folder may be null here.
    AddNewDiver(m_state, name, shares, m_folder);
    accept();
}

} // namespace pelorin
