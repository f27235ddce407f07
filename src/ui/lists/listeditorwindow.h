#pragma once

#include "core/lists/listworkingcopy.h"
#include "core/lists/sharedlists.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace pelorin {

struct AppState;
class LogDocument;
class DataFolder;
struct UiServices;

// What the two reference-list editors share: the name box, Add, Delete, Close and the note box
// over a working copy of one list, which goes back into the log on every closing of the window.
class ListEditorWindow : public QDialog {
    Q_OBJECT
public:
    ~ListEditorWindow() override;
    void done(int result) override;

protected:
    // `slot` is the list's CData slot: LocationSlot, TypeSlot, BuddySlot or GearSlot. With a data
    // folder, a Delete also renumbers the dives of the divers who share the list.
    ListEditorWindow(LogDocument &document, UiServices &services, int slot, QWidget *parent,
                     const DataFolder *folder = nullptr);

    // Fills the name box and selects the current dive's entry. The subclass calls it last in its
    // constructor, once its own controls exist.
    void loadEntries();

    // Shows what the subclass adds for the entry at `position` (NoSelection: nothing is selected).
    virtual void showEntry(int position);

    // The whole note is selected whenever the note box gets the focus.
    void selectNoteOnFocus();

    int selected() const { return m_selected; }
    void showEvent(QShowEvent *event) override;

    LogDocument &m_document;
    AppState &m_state;
    UiServices &m_services;
    const int m_slot;
    const DataFolder *m_folder;
    ListWorkingCopy m_copy;

    QComboBox *m_cboData;
    QPushButton *m_cmdAdd;
    QPushButton *m_cmdDelete;
    QPushButton *m_cmdRename;
    QPushButton *m_cmdClose;
    QPlainTextEdit *m_txtInfo;

private:
    void select(int position);
    void addEntry();
    void deleteEntry();
    // Asks before a Delete that moves dives to another entry; true when the Delete may go on.
    bool confirmDelete(int position);
    // Sharing divers' dive files; empty without a data folder.
    QList<PartnerLog> partnerLogs() const;
    QList<DiverRecord> knownDivers() const;
    void renameEntry();
    // Deletes the entry and renumbers the dives, the partners' too; false, with a message, when
    // a diver who shares the list cannot follow the deletion.
    bool removeEntry(int position);
    void storeNote();
    void writeBack();

    int m_selected = NoSelection;
    bool m_settingNote = false;            // the note box is being filled by the program, not typed in
    bool m_written = false;                // the list went back into the log
    QPointer<LogDocument> m_documentAlive; // a window outliving its log window finds it gone
    DeleteOutcome m_outcome = DeleteOutcome::Ignored;
};

// A button as the list editors lay it out: captioned, named, and never pressed by Enter.
QPushButton *MakeListButton(QWidget *parent, const char *objectName, const QString &caption);

} // namespace pelorin
