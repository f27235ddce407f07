/*
 * Runs the choice of a diver on the shared AppState: the constructor reads the divers file into
 * m_state.Divers and shows it, the buttons change that list, and leaving copies the chosen diver's
 * name and files into the state. The list widget holds only texts made from m_state.Divers and is
 * refilled after a change, so row r stands for diver r + 1. Okay, a double-click and reject() all
 * run cmdOkayClick, which saves the list and accepts, or stays open when the chosen diver's files
 * cannot be created.
 */
#include "ui/divers/frmmulti.h"

#include "core/divers/diverlist.h"
#include "core/logbook/appstate.h"
#include "core/storage/diversfile.h"
#include "core/storage/fileio.h"
#include "core/storage/settingsstore.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/storagemessages.h"
#include "ui/app/twips.h"
#include "ui/app/uiservices.h"
#include "ui/divers/buttons.h"
#include "ui/divers/frmnewdiver.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelorin {

namespace {

// A free function has no tr() of its own, so the context is spelled out; it has to match the class
// name for the lookup to find the same translations as the class's tr() calls.
QString ErrorTitle() { return QCoreApplication::translate("pelorin::FrmMulti", "Error"); }

} // namespace

FrmMulti::FrmMulti(AppState &state, SettingsStore &settings, const DataFolder &folder, UiServices &services,
                   QWidget *parent)
    : QDialog(parent, FixedDialogFlags), m_state(state), m_settings(settings), m_folder(folder), m_services(services)
{
    setObjectName(QStringLiteral("frmMulti"));
    setWindowTitle(tr("Select Diver"));
    setModal(true);

    lstDivers = new QListWidget(this);
    lstDivers->setObjectName(QStringLiteral("lstDivers"));
    lstDivers->setAccessibleName(tr("Divers"));
    lstDivers->setSelectionMode(QAbstractItemView::SingleSelection);
    lstDivers->setMinimumSize(TwipsToPixelsX(this, 4800), TwipsToPixelsY(this, 2400));

    cmdDefault = MakeDiverButton(this, "cmdDefault", tr("Set Default"));
    cmdNew = MakeDiverButton(this, "cmdNew", tr("New Diver"));
    cmdDel = MakeDiverButton(this, "cmdDel", tr("Delete"));
    cmdOkay = MakeDiverButton(this, "cmdOkay", tr("Okay"));
    cmdOkay->setDefault(true);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {cmdDefault, cmdNew, cmdDel, cmdOkay})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstDivers, 1);
    layout->addLayout(buttons);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The keyboard order differs from the order on screen: Okay comes before Delete.
    setTabOrder(lstDivers, cmdDefault);
    setTabOrder(cmdDefault, cmdNew);
    setTabOrder(cmdNew, cmdOkay);
    setTabOrder(cmdOkay, cmdDel);

    connect(lstDivers, &QListWidget::itemDoubleClicked, this, &FrmMulti::cmdOkayClick);
    connect(cmdDefault, &QPushButton::clicked, this, &FrmMulti::cmdDefaultClick);
    connect(cmdNew, &QPushButton::clicked, this, &FrmMulti::cmdNewClick);
    connect(cmdDel, &QPushButton::clicked, this, &FrmMulti::cmdDelClick);
    connect(cmdOkay, &QPushButton::clicked, this, &FrmMulti::cmdOkayClick);

    // The order matters: FillDiverList takes its rows from m_state.Divers, which LoadDivers fills.
    // A read problem is reported here, before the dialog itself is shown.
    LoadDivers();
    FillDiverList();
    lstDivers->setFocus();
}

void FrmMulti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

// The pelorin:: prefix is needed here and for LoadDivers and SaveDivers below: without it the name
// lookup stops at the member of the same name.
void FrmMulti::FileExists(const QString &name, bool &found) const { found = pelorin::FileExists(m_folder, name); }

void FrmMulti::LoadDivers()
{
    const std::optional<StorageError> problem = pelorin::LoadDivers(m_folder, m_state.Divers);
    // An empty list is started from the diver in the state, whether or not the read reported a
    // problem, because cmdOkayClick indexes the list and needs an entry there.
    if (m_state.Divers.isEmpty())
        InitDiversFromCurrent(m_state);
    if (!problem)
        return;
    // Stays set until a save succeeds, so that SaveDivers keeps the old file before writing over
    // what could not be read.
    m_readWithProblems = true;
    m_services.messages.show(this,
                             tr("The list of divers in %1 could not be read whole:\n\n%2\n\n"
                                "The file is kept whole as %1.bak (or the next free %1.bak.N) "
                                "before the list is saved again.")
                                 .arg(problem->file, problem->reason),
                             ErrorTitle(), MessageStyle::Exclamation);
}

void FrmMulti::FillDiverList()
{
    // DefaultDiver is used as a list position just below and in cmdOkayClick, so it is put in
    // order first, after loading and after each change of the list.
    NormaliseDefaultDiver(m_state);
    lstDivers->clear();
    lstDivers->addItems(DiverListTexts(m_state.Divers, m_state.DefaultDiver));
    // DefaultDiver counts from 1 and rows from 0: default diver 3 selects row 2. Each refill
    // therefore moves the selection back to the default diver, also after a new diver was added.
    lstDivers->setCurrentRow(m_state.DefaultDiver - 1);
}

int FrmMulti::selectedNumber() const
{
    // Asks for the selected items and not the current row, because a row can stay current after
    // Ctrl+click has deselected it.
    const QList<QListWidgetItem *> items = lstDivers->selectedItems();
    return items.isEmpty() ? 0 : lstDivers->row(items.first()) + 1;
}

void FrmMulti::cmdDefaultClick()
{
    if (SetDefault(m_state, selectedNumber(), m_settings))
        FillDiverList();
}

void FrmMulti::cmdNewClick()
{
    FrmNewDiver window(m_state, m_services, this, &m_folder);
    window.exec();
    // The result of exec() is not needed: after Cancel the diver list is unchanged and the refill
    // only selects the default diver again.
    FillDiverList();
}

void FrmMulti::cmdDelClick()
{
    const int n = selectedNumber();
    // Only Ask goes on to the question below; the other results leave the list and the files
    // alone.
    switch (CheckDelete(m_state, n)) {
    case DeleteCheck::Nothing:
        return;
    case DeleteCheck::DefaultDiver:
        m_services.messages.show(this, tr("You can not delete the Default Diver."), ErrorTitle(),
                                 MessageStyle::Exclamation);
        return;
    case DeleteCheck::CurrentDiver:
        m_services.messages.show(this, tr("You can not delete the diver whose log is open."), ErrorTitle(),
                                 MessageStyle::Exclamation);
        return;
    case DeleteCheck::Ask:
        break;
    }
    if (m_services.messages.show(this,
                                 tr("This will permanently delete this divers records.  "
                                    "Are you sure you want to continue?"),
                                 tr("WARNING!"), MessageStyle::YesNoStop)
        != MessageAnswer::Yes)
        return;
    const DeleteResult result = DeleteDiver(m_state, n, m_folder, m_settings);
    // Refilled even when some files could not be deleted, and before that message, so the list
    // behind it already shows the state after the deletion.
    FillDiverList();
    if (!result.failed.isEmpty())
        m_services.messages.show(this,
                                 tr("These files of the diver could not be deleted:\n\n") + result.failed.join(u'\n'),
                                 ErrorTitle(), MessageStyle::Exclamation);
}

void FrmMulti::SaveDivers()
{
    // Only a warning: the save goes on after it.
    const QStringList unstorable = UnstorableTexts(m_state.Divers);
    if (!unstorable.isEmpty())
        m_services.messages.show(this,
                                 tr("These texts hold characters that %1 can not store; they are "
                                    "stored with \"?\" in their place:\n\n%2")
                                     .arg(QLatin1String(DiversFileName), unstorable.join(u'\n')),
                                 tr("Warning"), MessageStyle::Exclamation);

    std::optional<StorageError> failed;
    // A failed backup leaves `failed` set, which skips the save, so a file that was not read whole
    // is not replaced without a copy.
    if (m_readWithProblems)
        failed = KeepBackup(m_folder, QLatin1String(DiversFileName));
    if (!failed)
        failed = pelorin::SaveDivers(m_folder, m_state.Divers);
    // The failure is only reported: cmdOkayClick closes the dialog either way. The flag is cleared
    // on success alone.
    if (failed)
        m_services.messages.show(this,
                                 tr("The list of divers was not saved.\n\n%1: %2").arg(failed->file, failed->reason),
                                 ErrorTitle(), MessageStyle::Exclamation);
    else
        m_readWithProblems = false;
}

void FrmMulti::cmdOkayClick()
{
    // A single-selection list can still be emptied with Ctrl+click; the default diver is then meant.
    int n = selectedNumber();
    if (n == 0)
        n = m_state.DefaultDiver;
    // A reference into m_state.Divers, with n counted from 1; it must not be used after a change
    // of that list.
    const DiverRecord &chosen = m_state.Divers[n - 1];
    // A log whose files cannot be created would be lost at its first save: choose another.
    if (const std::optional<StorageError> refused = CheckFilesCreatable(m_folder, chosen.Files)) {
        // The state has not been touched yet, so the previous diver stays in force while the
        // dialog remains open.
        m_services.messages.show(this, UncreatableFilesText(chosen.DiverName, *refused), ErrorTitle(),
                                 MessageStyle::Exclamation);
        return;
    }
    m_state.DiverName = chosen.DiverName;
    m_state.Files = chosen.Files;
    SaveDivers();
    QDialog::accept();
}

// QDialog sends Esc and the close event here. Since cmdOkayClick ends in QDialog::accept, exec()
// reports Accepted for these too, and a refused diver keeps the dialog open.
void FrmMulti::reject() { cmdOkayClick(); }

} // namespace pelorin
