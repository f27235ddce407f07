#include "ui/lists/listeditorwindow.h"

#include "core/document/logdocument.h"
#include "core/lists/deletequestion.h"
#include "core/lists/sharedlists.h"
#include "core/logbook/appstate.h"
#include "core/storage/diversfile.h"
#include "ui/app/accessiblecombo.h"
#include "ui/app/combochoice.h"
#include "ui/app/dialogstyle.h"
#include "ui/app/storagemessages.h"
#include "ui/app/uiservices.h"
#include "ui/lists/renamedialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace pelorin {

namespace {

QString ErrorTitle() { return QCoreApplication::translate("pelorin::ListEditorWindow", "Error!"); }
QString LastEntryText()
{
    return QCoreApplication::translate("pelorin::ListEditorWindow", "You must have at least one entry in this list");
}
QString ListFullText()
{
    return QCoreApplication::translate("pelorin::ListEditorWindow",
                                       "This list is full: it can hold at most %1 entries.");
}

// The window's caption and what a screen reader calls its name box, for each list.
struct ListNames {
    QString caption;
    QString entry;
};

ListNames NamesOf(int slot)
{
    switch (slot) {
    case LocationSlot:
        return {QCoreApplication::translate("pelorin::ListEditorWindow", "Dive Locations"),
                QCoreApplication::translate("pelorin::ListEditorWindow", "Location")};
    case BuddySlot:
        return {QCoreApplication::translate("pelorin::ListEditorWindow", "Dive Buddies"),
                QCoreApplication::translate("pelorin::ListEditorWindow", "Buddy")};
    case GearSlot:
        return {QCoreApplication::translate("pelorin::ListEditorWindow", "Gear Records"),
                QCoreApplication::translate("pelorin::ListEditorWindow", "Gear record")};
    default:
        return {QCoreApplication::translate("pelorin::ListEditorWindow", "Dive Types"),
                QCoreApplication::translate("pelorin::ListEditorWindow", "Dive type")};
    }
}

// Selects the whole note once the focus has arrived; deferred so that the mouse press which
// brought the focus does not put a bare cursor in its place.
class SelectAllOnFocus final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *box = static_cast<QPlainTextEdit *>(watched);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
};

} // namespace

QPushButton *MakeListButton(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

ListEditorWindow::ListEditorWindow(LogDocument &document, UiServices &services, int slot, QWidget *parent,
                                   const DataFolder *folder)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_document(document), m_state(document.state()), m_services(services), m_slot(slot), m_folder(folder),
      m_cboData(new QComboBox(this)), m_cmdAdd(MakeListButton(this, "cmdAdd", tr("Add"))),
      m_cmdDelete(MakeListButton(this, "cmdDelete", tr("Delete"))),
      m_cmdRename(MakeListButton(this, "cmdRename", tr("&Rename"))),
      m_cmdClose(MakeListButton(this, "cmdClose", tr("Close"))), m_txtInfo(new QPlainTextEdit(this)),
      m_documentAlive(&document)
{
    setModal(true);
    const ListNames names = NamesOf(slot);
    setWindowTitle(names.caption);

    m_cboData->setObjectName(QStringLiteral("cboData"));
    m_cboData->setEditable(true);
    // Only a pick from the list selects an entry: a typed name that equals one is no choice.
    auto *choice = new ComboChoice(m_cboData);
    NameCombo(m_cboData, names.entry); // after ComboChoice, which gives the box its own line edit
    // The list holds the names as they were added: Enter never inserts, typing never completes.
    m_cboData->setInsertPolicy(QComboBox::NoInsert);
    m_cboData->setCompleter(nullptr);

    m_txtInfo->setObjectName(QStringLiteral("txtInfo"));
    m_txtInfo->setAccessibleName(tr("Notes"));
    m_txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // A chosen entry counts as selected only until its name is edited; a name that merely equals
    // an existing one is a new entry (duplicates are allowed).
    connect(choice, &ComboChoice::chosen, this, &ListEditorWindow::select);
    connect(m_cboData->lineEdit(), &QLineEdit::textEdited, this, [this] { m_selected = NoSelection; });
    connect(m_txtInfo, &QPlainTextEdit::textChanged, this, &ListEditorWindow::storeNote);
    connect(m_cmdAdd, &QPushButton::clicked, this, &ListEditorWindow::addEntry);
    connect(m_cmdDelete, &QPushButton::clicked, this, &ListEditorWindow::deleteEntry);
    connect(m_cmdRename, &QPushButton::clicked, this, &ListEditorWindow::renameEntry);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void ListEditorWindow::loadEntries()
{
    m_copy = m_slot == LocationSlot ? ListWorkingCopy(m_state.Locations) : ListWorkingCopy(SimpleList(m_state, m_slot));
    m_document.BeginListEdit(m_slot, m_copy);
    m_cboData->clear();
    for (int i = 0; i < m_copy.count(); ++i)
        m_cboData->addItem(m_copy.row(i).Name);

    int position = 0;
    if (m_state.CurrentDive >= 0 && m_state.CurrentDive < m_state.Dives.size())
        position = m_state.Dives[m_state.CurrentDive].CData[m_slot];
    // A position outside the list (only from a damaged file) shows the first entry.
    if (!m_copy.contains(position))
        position = m_copy.count() > 0 ? 0 : NoSelection;
    select(position);
}

void ListEditorWindow::showEntry(int) {}

void ListEditorWindow::selectNoteOnFocus() { m_txtInfo->installEventFilter(new SelectAllOnFocus(m_txtInfo)); }

void ListEditorWindow::select(int position)
{
    m_selected = m_copy.contains(position) ? position : NoSelection;
    m_cboData->setCurrentIndex(m_selected);
    if (m_selected != NoSelection)
        m_cboData->setEditText(m_copy.row(m_selected).Name);

    // Showing a note never stores it: the box would turn its line breaks into bare "\n".
    m_settingNote = true;
    m_txtInfo->setPlainText(m_selected != NoSelection ? m_copy.row(m_selected).Notes : QString());
    m_settingNote = false;
    showEntry(m_selected);
}

void ListEditorWindow::storeNote()
{
    if (!m_settingNote)
        m_copy.setNote(m_selected, NoteFromEditor(m_txtInfo->toPlainText()));
}

void ListEditorWindow::addEntry()
{
    const QString name = m_cboData->currentText();
    switch (m_document.AddListEntry(m_copy, m_selected, name)) {
    case AddOutcome::Added:
        m_cboData->addItem(name);
        select(m_copy.count() - 1);
        break;
    case AddOutcome::ListFull:
        m_services.messages.show(this, ListFullText().arg(MaxListEntries), ErrorTitle(), MessageStyle::Exclamation);
        break;
    case AddOutcome::Ignored:
        break;
    }
}

QList<DiverRecord> ListEditorWindow::knownDivers() const
{
    QList<DiverRecord> divers = m_state.Divers;
    // In single-diver mode the divers are on disk only; lists shared from earlier use still count.
    if (divers.isEmpty() && m_folder)
        LoadDivers(*m_folder, divers);
    return divers;
}

QList<PartnerLog> ListEditorWindow::partnerLogs() const
{
    if (!m_folder)
        return {};
    return PartnerLogs(*m_folder, knownDivers(), m_state.Files, m_slot, m_state);
}

bool ListEditorWindow::confirmDelete(int position)
{
    // Only a Delete that would go ahead asks: the last entry and no selection change nothing.
    if (m_copy.count() < 2 || !m_copy.contains(position))
        return true;
    const NamingDives naming = DivesNaming(m_state.Dives, partnerLogs(), m_slot, position);
    const QString question = DeleteQuestion(naming, m_copy.row(position).Name,
                                            m_copy.row(EntryNamedInstead(position)).Name);
    if (question.isEmpty())
        return true;
    return m_services.messages.show(this, question, tr("Delete Confirmation"), MessageStyle::YesNoStop)
           == MessageAnswer::Yes;
}

void ListEditorWindow::renameEntry()
{
    const int position = m_selected;
    if (!m_copy.contains(position))
        return;
    RenameDialog rename(
        m_copy.row(position).Name,
        [this, position](const QString &name) {
            switch (m_document.RenameListEntry(m_copy, position, name)) {
            case RenameOutcome::Taken:
                m_services.messages.show(this, tr("%1 is already in this list.").arg(name), tr("Rename"),
                                         MessageStyle::Exclamation);
                return false;
            case RenameOutcome::Renamed:
                m_cboData->setItemText(position, name);
                select(position);
                return true;
            case RenameOutcome::Unchanged:
                return true;
            }
            return true;
        },
        this);
    rename.exec();
}

bool ListEditorWindow::removeEntry(int position)
{
    const bool shared = m_folder && m_copy.count() >= 2 && m_copy.contains(position);
    const QList<DiverRecord> divers = shared ? knownDivers() : m_state.Divers;
    std::optional<StorageError> refused;
    m_outcome = m_document.DeleteListEntry(m_copy, position, shared ? m_folder : nullptr, divers, &refused);
    if (!refused)
        return true;
    m_services.messages.show(this,
                             tr("Nothing was deleted: this list is shared with another diver, whose dive "
                                "file %1 cannot follow the change (%2)")
                                 .arg(ShownFileName(refused->file), refused->reason),
                             ErrorTitle(), MessageStyle::Exclamation);
    return false;
}

void ListEditorWindow::deleteEntry()
{
    const int position = m_selected;
    if (!confirmDelete(position) || !removeEntry(position))
        return;
    switch (m_outcome) {
    case DeleteOutcome::Deleted:
        m_cboData->removeItem(position);
        // Nothing is selected afterwards; the deleted entry's name, note and picture go too.
        select(NoSelection);
        break;
    case DeleteOutcome::LastEntry:
        m_services.messages.show(this, LastEntryText(), ErrorTitle(), MessageStyle::Exclamation);
        break;
    case DeleteOutcome::Ignored:
        break;
    }
}

ListEditorWindow::~ListEditorWindow()
{
    // A window that never closed (it was only built) writes nothing back.
    if (!m_written && m_documentAlive)
        m_document.AbandonListEdit();
}

void ListEditorWindow::writeBack()
{
    m_written = true;
    m_document.EndListEdit(m_copy);
}

void ListEditorWindow::done(int result)
{
    // Close, Esc and the window manager's close all end here, and none of them discards.
    writeBack();
    QDialog::done(result);
}

void ListEditorWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

} // namespace pelorin
