// The menus and the command buttons: what each entry opens, and Undo and Redo in the Entry menu.

#include "ui/logwindow/formlog.h"

#include "core/app/version.h"
#include "core/document/logdocument.h"
#include "core/logbook/appstate.h"
#include "core/units/unitschange.h"
#include "pelorin_build.h"
#include "ui/app/uiservices.h"
#include "ui/divers/frmoptions.h"
#include "ui/help/frmabout.h"
#include "ui/logwindow/loghistory.h"
#include "ui/logwindow/profilethumbnail.h"
#include "ui/print/frmprint.h"
#include "ui/search/searchwindows.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace pelorin {

void FormLog::addHistoryMenu()
{
    // In an empty menu value(0) gives null, and inserting before null appends. Each insertion goes
    // directly before the old first entry, so the order becomes Undo, Redo, separator.
    QAction *first = m_ui.mnuEntry->actions().value(0);
    m_ui.mnuEntry->insertAction(first, m_history->undoAction());
    m_ui.mnuEntry->insertAction(first, m_history->redoAction());
    m_ui.mnuEntry->insertSeparator(first);
    // A box typed into and not yet stored is a step the menu can already take back.
    connect(m_ui.mnuEntry, &QMenu::aboutToShow, this, [this] {
        const QString pending = pendingStepName();
        if (pending.isEmpty())
            return;
        // This overrides what the history last showed, so the entry can be chosen even with no
        // stored step behind it. The override lasts only while the menu is open: ShowStackState
        // puts the history's own state back after it hides.
        m_history->undoAction()->setEnabled(true);
        m_history->undoAction()->setText(QStringLiteral("&Undo ") + pending);
    });
    // After the entry's own triggering, which follows the menu's closing.
    connect(m_ui.mnuEntry, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, m_history, &LogHistory::ShowStackState); });
    // The actions lead to the window's own steps and not straight to the history, because a box
    // still being typed into has to be stored first.
    connect(m_history->undoAction(), &QAction::triggered, this, &FormLog::UndoStep);
    connect(m_history->redoAction(), &QAction::triggered, this, &FormLog::RedoStep);
}

// Storing the pending edit first turns it into a step of its own, so that this Undo takes back the
// typing and not the step before it. If the edit cannot be stored, nothing is undone.
void FormLog::UndoStep()
{
    if (!StorePendingEdit())
        return;
    m_document->EndVisit();
    m_history->Undo();
}

void FormLog::RedoStep()
{
    if (!StorePendingEdit())
        return;
    // The visit ends before the history moves, so that later typing is not counted with what was
    // typed before the step.
    m_document->EndVisit();
    m_history->Redo();
}

void FormLog::connectCommands()
{
    connect(m_ui.cmdNew, &QPushButton::clicked, this, &FormLog::NewEntry);
    connect(m_ui.mnuNew, &QAction::triggered, this, &FormLog::NewEntry);
    connect(m_ui.mnuDuplicate, &QAction::triggered, this, &FormLog::DuplicateEntry);
    connect(m_ui.cmdClear, &QPushButton::clicked, this, &FormLog::ClearEntry);
    connect(m_ui.mnuClear, &QAction::triggered, this, &FormLog::ClearEntry);
    connect(m_ui.mnuDelete, &QAction::triggered, this, &FormLog::DeleteEntry);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, &FormLog::Exit);
    connect(m_ui.mnuExit, &QAction::triggered, this, &FormLog::Exit);
    connect(m_ui.mnuChDiver, &QAction::triggered, this, &FormLog::ChangeDiver);
    connect(m_ui.mnuOptions, &QAction::triggered, this, &FormLog::Options);
    connect(m_ui.mnuImportUddf, &QAction::triggered, this, &FormLog::ImportUddf);
    connect(m_ui.mnuExportUddf, &QAction::triggered, this, &FormLog::ExportUddf);
    connect(m_ui.mnuImportCsv, &QAction::triggered, this, &FormLog::ImportCsv);

    // The order of the pairs must follow the slot numbers from LocationSlot to GearSlot, since the
    // loop below uses the slot as the index into this array.
    const std::array<std::pair<QPushButton *, QAction *>, 4> lists{{{m_ui.cmdLoc, m_ui.mnuLoc},
                                                                    {m_ui.cmdType, m_ui.mnuType},
                                                                    {m_ui.cmdBuddy, m_ui.mnuBud},
                                                                    {m_ui.cmdGear, m_ui.mnuGear}}};
    for (int slot = LocationSlot; slot <= GearSlot; ++slot) {
        // The slot is captured by value: the click comes long after the loop variable is gone.
        connect(lists[slot].first, &QPushButton::clicked, this, [this, slot] { OpenListEditor(slot); });
        connect(lists[slot].second, &QAction::triggered, this, [this, slot] { OpenListEditor(slot); });
    }
    // Only the window pointer is captured, so m_search is looked up at the click and not when the
    // connection is made.
    const auto openSearch = [this] { m_search->OpenSearch(); };
    connect(m_ui.cmdChart, &QPushButton::clicked, this, openSearch);
    connect(m_ui.mnuChart, &QAction::triggered, this, openSearch);
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &FormLog::Print);
    connect(m_ui.mnuPrint, &QAction::triggered, this, &FormLog::Print);
    connect(m_ui.cmdProfile, &QPushButton::clicked, this, &FormLog::DiveProfile);
    connect(m_ui.mnuProfile, &QAction::triggered, this, &FormLog::DiveProfile);
    connect(m_ui.picProfile, &ProfileThumbnail::clicked, this, &FormLog::DiveProfile);

    connect(m_ui.mnuCont, &QAction::triggered, this, [this] {
        if (StorePendingEdit())
            m_help.ShowHelpContents();
    });
    connect(m_ui.mnuAbout, &QAction::triggered, this, [this] {
        if (!StorePendingEdit())
            return;
        FrmAbout about(m_state, m_services, this);
        about.exec();
    });
    connect(m_ui.mnuEmail, &QAction::triggered, this,
            [this] { openUrl(QStringLiteral("mailto:") + QLatin1String(build::SupportAddress)); });
    // Decided once, when the commands are connected, while the address itself is asked for again
    // at each click.
    m_ui.mnuWebPage->setEnabled(!ProductWebPage().isEmpty());
    connect(m_ui.mnuWebPage, &QAction::triggered, this, [this] { openUrl(ProductWebPage()); });
}

void FormLog::openUrl(const QString &url)
{
    if (StorePendingEdit())
        m_services.urls.open(QUrl(url));
}

void FormLog::Print()
{
    // Cleared before the window runs, so that printing from here does not start with a selection
    // prepared earlier. RunPrintWindow leaves the flag as it finds it, and a caller going there
    // directly must set it as needed.
    m_state.PrintSelectionReady = false;
    RunPrintWindow();
}

void FormLog::RunPrintWindow()
{
    if (!StorePendingEdit())
        return;
    FrmPrint print(m_state, m_services, this);
    print.exec();
}

void FormLog::Options()
{
    if (!StorePendingEdit())
        return;
    // The search results are closed before the options open, and they stay closed whatever is
    // chosen there.
    m_search->CloseResults();
    FrmOptions options(*m_document, m_settings, m_services, this);
    // The options window calls this while it is still open, so conversion and save happen before
    // exec() returns. The change is handed back in every case, but copies are told and LogSaved is
    // emitted only when there was neither an error nor an unconvertible value.
    options.setConversionSave([this](UnitSystem from, UnitSystem to) {
        QStringList kept;
        // The guard keeps a pointer to the list of kept copies, which therefore has to outlive the
        // save. The units key that logSaveGuard would add is left out here, as ConvertAndSaveLog
        // receives the settings and both unit systems itself.
        UnitsChange change = ConvertAndSaveLog(m_folder, m_state.Files, m_state, m_settings, from, to,
                                               changedOnDiskGuard(&kept));
        if (!change.error && !change.unconvertible) {
            tellConflictCopies(kept);
            emit LogSaved();
        }
        return change;
    });
    // A copy taken before the window runs, because the state may hold other units afterwards.
    // Captions and figures are redone only if the two differ.
    const UnitSystem units = m_state.Units;
    options.exec();
    if (m_state.Units != units)
        UnitsChanged();
    OptionsClosed();
}

// Runs after every closing of the options, changed or not. With several divers it goes through
// ChangeDiver, which saves this log and then loads again, diver choice included; if that save
// fails or is cancelled, the present log stays.
void FormLog::OptionsClosed()
{
    m_ui.txtDNum->setText(QString::number(m_state.DiveNumber(m_state.CurrentDive)));
    if (m_state.MultiDiver == 1) {
        ChangeDiver();
        m_ui.mnuChDiver->setEnabled(true);
    } else {
        m_ui.mnuChDiver->setEnabled(false);
    }
}

} // namespace pelorin
