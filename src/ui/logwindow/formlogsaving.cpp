// Saving the log: at the close, before another diver's log is loaded, after an undone conversion.

#include "ui/logwindow/formlog.h"

#include "core/document/logdocument.h"
#include "core/interchange/importreport.h"
#include "core/logbook/appstate.h"
#include "core/storage/datafolder.h"
#include "core/storage/logfiles.h"
#include "core/storage/settingsstore.h"
#include "ui/app/uiservices.h"
#include "ui/logwindow/unitcaptions.h"
#include "ui/search/searchwindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>

namespace pelorin {

namespace {

QString saveFailureText(const StorageError &error)
{
    return QCoreApplication::translate("pelorin::FormLog",
                                       "The log could not be saved: the file %1 could not be written (%2).")
        .arg(error.file, error.reason);
}

} // namespace

void FormLog::saveReplayedUnits()
{
    if (!m_document->replaying())
        return;
    ApplyUnitCaptions(m_ui, m_state.Units);
    if (m_state.Files.LogFile.isEmpty() || !m_logInMemory)
        return;
    QStringList kept;
    const SaveGuard guard = logSaveGuard(&kept);
    if (const std::optional<StorageError> error = pelorin::SaveLog(m_folder, m_state.Files, m_state, {}, {}, guard)) {
        if (!error->cancelled)
            m_services.messages.show(this,
                                     saveFailureText(*error) + tr("\n\nThe units are saved with the log's next save."),
                                     tr("Error"), MessageStyle::Exclamation);
        return;
    }
    tellConflictCopies(kept);
    emit LogSaved();
}

bool FormLog::SaveLog(bool warnUnstorable)
{
    if (!m_logInMemory)
        return true; // the log was saved before the diver choice began, and nothing is loaded yet
    // The encoding tells whether any text lost characters; only then are the texts named.
    auto warn = [&] {
        if (warnUnstorable)
            warnUnstorableTexts();
        warnUnstorable = false; // once, not again on a retry
    };
    QStringList kept;
    const SaveGuard guard = logSaveGuard(&kept);
    m_saveCancelled = false;
    for (;;) {
        const std::optional<StorageError> error = pelorin::SaveLog(m_folder, m_state.Files, m_state, {}, warn, guard);
        if (!error) {
            m_leaveUnsaved = false;
            tellConflictCopies(kept);
            emit LogSaved();
            return true;
        }
        if (error->cancelled) {
            m_saveCancelled = true;
            return false;
        }
        if (m_leaveUnsaved)
            return false;
        const MessageAnswer answer = m_services.messages.show(
            this,
            saveFailureText(*error)
                + tr("\n\nRetry, or quit without saving the changes made since the log was opened?"),
            tr("Error"), MessageStyle::RetryOrQuit);
        if (answer != MessageAnswer::Retry) {
            m_leaveUnsaved = true;
            return false;
        }
    }
}

void FormLog::warnUnstorableTexts()
{
    const QStringList texts = UnstorableTexts(m_state, m_state.NumberOffset);
    if (texts.isEmpty())
        return;
    m_services.messages.show(this, UnstorableWarning(texts, tr("typed")), tr("Saving the log"),
                             MessageStyle::Exclamation);
}

void FormLog::Exit()
{
    // The closing saves, once; the results close with it.
    close();
}

void FormLog::closeEvent(QCloseEvent *event)
{
    if (!m_closeSequenceRun) {
        StorePendingEdit();
        m_closeSequenceRun = true;
        m_help.QuitHelp();
        // Nobody is there to read a warning when the program is told to end from outside.
        if (!SaveLog(!m_terminating) && m_saveCancelled) {
            // Cancel over files changed on disk: the window stays open, nothing was written.
            m_closeSequenceRun = false;
            event->ignore();
            return;
        }
        m_search->CloseResults();
    }
    event->accept();
}

void FormLog::Terminate()
{
    if (m_terminating)
        return;
    m_terminating = true;
    // Each open modal window writes back what it holds, as its own closing would, before the log
    // is saved; then every event loop, nested ones included, ends.
    for (int open = 0; open < 16; ++open) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == this)
            break;
        modal->close();
    }
    close();
    QCoreApplication::exit(0);
}

void FormLog::ChangeDiver()
{
    if (!StorePendingEdit())
        return;
    // Another diver's log replaces this one in memory: never without this one on disk.
    QStringList kept;
    if (const std::optional<StorageError> error = pelorin::SaveLog(
            m_folder, m_state.Files, m_state, {}, [this] { warnUnstorableTexts(); }, logSaveGuard(&kept))) {
        if (error->cancelled)
            return;
        m_services.messages.show(this, saveFailureText(*error) + tr("\n\nThe diver was not changed."), tr("Error"),
                                 MessageStyle::Exclamation);
        return;
    }
    tellConflictCopies(kept);
    emit LogSaved();
    Load();
}

} // namespace pelorin
