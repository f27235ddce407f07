#pragma once

#include "core/logbook/totals.h"
#include "core/storage/records.h"
#include "ui/help/helpmodule.h"
#include "ui/logwindow/logpage.h"

#include <QList>
#include <QMainWindow>

namespace pelorin {

struct AppState;
class DataFolder;
class ImportReport;
class ListCompletion;
class LogDocument;
class LogHistory;
struct LoadReport;
struct SaveGuard;
class SearchWindows;
class SettingsStore;
struct UiServices;

// The log window: one page of the log book showing the current dive, the program's main window.
// Every control writes straight into the shown dive; closing the window saves the log.
class FormLog : public QMainWindow {
    Q_OBJECT
public:
    FormLog(AppState &state, SettingsStore &settings, const DataFolder &folder, UiServices &services,
            QWidget *parent = nullptr);
    ~FormLog() override;

    // The start-up sequence: placement, splash, help, diver choice, offset, loading, display, title.
    void Load();

    // After the state's tables were replaced as a whole: forgets what was shown, makes the last
    // dive current and sets the navigation controls (the scroll bar's handler shows the dive).
    void TakeLoadedLog();
    // Reads the current diver's units into the state and labels the window for them.
    void ShowUnits();
    void UnitsChanged();
    // File > Import UDDF and Export UDDF (formloguddf.cpp), Import CSV (formlogcsv.cpp).
    void ImportUddf();
    void ExportUddf();
    void ImportCsv();
    // Before an import adds its dives: names the texts the log files cannot hold and lets the diver
    // stop (`cancelled`). Always true when there are none.
    bool AcceptImport(const ImportReport &report, const QString &title, bool &cancelled);
    // After an import: the lists and figures afresh, the log saved and the first new dive shown when
    // dives from `firstAdded` on were added, then the report.
    void ShowImportReport(const ImportReport &report, int firstAdded, const QString &title);
    void FillCombos();
    void ShowDive();
    void CommitDiveNumber();
    // Shows AppState::CurrentDive afresh, as GoToDive(CurrentDive) does.
    void Reset();

    // Stores the box being typed into (a date, time or list box, the bottom time or the depth)
    // exactly as leaving it would, into the dive it was typed for, with the message leaving would
    // give: the profile question, a full list. Every path that shows another dive or hands the log
    // to another window or to the files calls it first (never a focus handler: the focus has moved
    // on by then). Returns false only when the program began to end while a message was up: the
    // caller must then not go on.
    bool StorePendingEdit();
    // StorePendingEdit, then shows dive `index` (1..TotalDives) with the keyboard focus in the
    // dive-number box, bringing the log window to the front unless a modal window is up. An index
    // outside the log changes nothing.
    void GoToDive(int index);
    // Shows dive `index` (clamped to the log) as the dive scroll bar would, the focus staying put.
    void ScrollTo(int index);
    void SyncVisibility();
    // Appends the text of list box `slot` to its list; the new index, or -1 when the list is full.
    int AddListItem(int slot);
    void DeleteData();
    void ShowTimeTotals();
    void ShowAverageDepth();
    void DrawThumbnail();

    // Location (slot 0), Type, Buddies, Gear: opens the list editor, then shows the lists afresh.
    void OpenListEditor(int slot);
    // "Print": the print window for the log (not for a search's selection).
    void Print();
    // The print window as it stands: for a selection, PrintSelection and PrintSelectionReady are set.
    void RunPrintWindow();
    // File > Options: the options window, then what follows it.
    void Options();
    // What follows the options window: the dive number with the new offset, and the diver mode.
    void OptionsClosed();
    // SIGTERM or SIGINT: the open windows write back, the log is saved, the program ends.
    void Terminate();
    void NewEntry();
    // Entry > Duplicate: a new entry that keeps the shown dive's date, lists and conditions.
    void DuplicateEntry();
    void ClearEntry();
    void DeleteEntry();
    void DiveProfile();
    void Exit();
    // Saves this diver's log and runs the start-up sequence again, without the splash.
    void ChangeDiver();
    // Writes the six files; on failure the user may retry. False when the log is left unsaved.
    bool SaveLog(bool warnUnstorable = false); // true: name the texts that lose characters, before writing

    // How long the splash stays up at the first start; tests set 0.
    void setSplashWait(int milliseconds) { m_splashWaitMs = milliseconds; }
    int splashWait() const { return m_splashWaitMs; }

    const LogPage &page() const { return m_ui; }
    HelpModule &help() { return m_help; }
    SearchWindows &search() { return *m_search; }
    // The loaded log: every change of it goes through here.
    LogDocument &document() { return *m_document; }
    LogHistory &history() { return *m_history; }

    // Entry > Undo and Redo: the box being typed is stored first (so an Undo takes back that
    // store), then the step is undone or made again and its dive shown.
    void UndoStep();
    void RedoStep();

signals:
    // The six files were written.
    void LogSaved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Multiple-divers mode: lets the user pick the diver whose log is loaded.
    void runDiverWindow();

private:
    // What storing the pending edit came to: whether the move may go on, and whether a message
    // was shown on the way (the gesture that asked for the move was then interrupted).
    struct PendingStore {
        bool moveOn = true;
        bool asked = false;
    };
    PendingStore storePending();
    // A box that keeps the focus while another dive is shown starts afresh from that dive's value.
    void rebaseFocusedBox();
    bool filterDiveBar(QEvent *event);
    void onBoxEntered(QWidget *box);
    void onBoxLeft(QWidget *box);

    void connectControls();
    // The buttons and menu entries (formlogmenus.cpp).
    void connectCommands();
    void followDocument();
    // After an undo or redo changed the units: the captions, and the log saved with its units key.
    void saveReplayedUnits();
    void addHistoryMenu();
    // The step a StorePendingEdit would make now ("Dive 3: Date"), or empty.
    QString pendingStepName() const;
    // After an undo or redo: shows `dive` (0: the dive shown, or the last one if it is gone).
    void showReplayed(int dive);
    // Ctrl+Z and the redo keys belong to a box only while it holds typing it can take back.
    bool filterHistoryKeys(QObject *watched, QEvent *event);
    void placeWindow();
    void fitToPage();
    QSize m_pageSize; // the window's size with its whole page, as last fitted
    void ShowSplashOnce();
    void ChooseSingleDiver();
    void ChooseMultiDiver();
    void AskDefaultName();
    void readDefaultDiver();
    void loadDiverLog();
    // Defined in formlogstorage.cpp: what the window tells and refuses about its files.
    void recoverDataFolder();
    bool diverFilesUsable();
    void tellDamagedFiles(const LoadReport &report);
    // Asks before a save over files changed on disk (without asking while the program is told to
    // end); the copies Keep Both made go to `kept`.
    SaveGuard changedOnDiskGuard(QStringList *kept);
    // The same, with the units key in the save's own journal whenever it is to change: every save
    // of the whole log uses it, so the numbers and the key never part.
    SaveGuard logSaveGuard(QStringList *kept);
    void tellConflictCopies(const QStringList &kept);
    void setDiveCount();
    void tellLogFull();
    // After a dive was appended and made current: the scroll bar, number and count follow.
    void showAppendedDive();
    void showAt(int index);
    void refreshFigures();
    void refillCombos();
    void selectListPositions();
    void openUrl(const QString &url);
    // Before a save the user asked for: which texts the files cannot hold as typed.
    void warnUnstorableTexts();

    void onDiveBarChanged(int value);
    void onMeasurementChanged(int i);
    void onVisibilityBarChanged(int value);
    void onCommentsChanged();
    void onConditionToggled(int i, bool checked);
    void onRatingToggled(int i, bool checked);
    void onDateTimeLeft(int i);
    void onMeasurementEntered(int i);
    void onMeasurementLeft(int i);
    void showStoredMeasurement(int i);
    void onListLeft(int slot);

    AppState &m_state;
    SettingsStore &m_settings;
    const DataFolder &m_folder;
    UiServices &m_services;
    HelpModule m_help;
    LogPage m_ui;
    RunningTotals m_totals;
    SearchWindows *m_search = nullptr; // a child of the window
    LogDocument *m_document = nullptr; // a child of the window
    LogHistory *m_history = nullptr;   // a child of the window

    // The box the diver is in, as far as its focus events told: the one a leave would store.
    QWidget *m_enteredBox = nullptr;
    qint16 m_savedBottomTime = 0;
    qint16 m_savedMaxDepth = 0;
    // The dive the controls were last filled for: a pending edit belongs to it.
    int m_shownDive = 0;
    bool m_storingPending = false;
    int m_messagesAsked = 0; // messages shown by the storing rules, to tell whether one came up
    int m_splashWaitMs = 2000;
    // While ShowDive fills the controls, their handlers refresh the display but store nothing,
    // so that showing a dive never changes what is stored for it.
    bool m_showing = false;
    bool m_leaveUnsaved = false;  // the user chose to quit without saving
    bool m_saveCancelled = false; // the last save was cancelled over files changed on disk
    bool m_closeSequenceRun = false;
    bool m_logInMemory = false; // the tables hold the log of the diver the state's file names name
    bool m_terminating = false;
    bool m_folderRecovered = false; // the data folder was checked for a save cut off

    // The lists the combo boxes show, sharing data with the state's lists until those change.
    QList<LocationRecord> m_shownLocations;
    QList<ListRecord> m_shownTypes;
    QList<ListRecord> m_shownBuddies;
    QList<ListRecord> m_shownGear;
    bool m_combosFilled = false;
    std::array<ListCompletion *, CDataCount> m_completions{}; // children of the list boxes
    static constexpr int RefusalShownMs = 10000;
};

} // namespace pelorin
