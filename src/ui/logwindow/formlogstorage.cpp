// The log window's side of its files: a save cut off at the last run, damaged files, and file
// names that cannot be kept in the data folder.

#include "ui/logwindow/formlog.h"

#include "core/logbook/appstate.h"
#include "core/storage/conflictcopies.h"
#include "core/storage/datafolder.h"
#include "core/storage/fileio.h"
#include "core/storage/filesetsave.h"
#include "core/storage/logfiles.h"
#include "core/units/unitschange.h"
#include "ui/app/storagemessages.h"
#include "ui/app/uiservices.h"

#include <QCoreApplication>

namespace pelorin {

void FormLog::recoverDataFolder()
{
    // Once per run, before anything of the folder is read (the divers file and the logs alike).
    if (m_folderRecovered)
        return;
    m_folderRecovered = true;
    // The settings keys a save carried (the units) are set to match the files the recovery keeps.
    const QString text = RecoveryText(RecoverInterruptedSave(m_folder, &m_settings));
    if (!text.isEmpty())
        m_services.messages.show(this, text, tr("Saving the log"), MessageStyle::Exclamation);
    const QStringList copies = TakeConflictNote(m_folder);
    if (!copies.isEmpty())
        m_services.messages.show(this, ConflictCopiesText(copies, true), tr("Saving the log"),
                                 MessageStyle::Information);
}

SaveGuard FormLog::changedOnDiskGuard(QStringList *kept)
{
    SaveGuard guard;
    guard.keptCopies = kept;
    guard.keepBoth = [this](const QStringList &changed) {
        // Nobody is there to answer when the program is told to end from outside: keep both.
        if (m_terminating)
            return true;
        const MessageAnswer answer = m_services.messages.show(this, ChangedOnDiskQuestion(changed),
                                                              tr("Saving the log"), MessageStyle::KeepBothOrCancel);
        // A hang-up while the question was open closed it unanswered: both are kept then too.
        return answer == MessageAnswer::KeepBoth || m_terminating;
    };
    return guard;
}

SaveGuard FormLog::logSaveGuard(QStringList *kept)
{
    SaveGuard guard = changedOnDiskGuard(kept);
    guard.settings = UnitsKeyIfChanged(m_settings, m_state.Files.LogFile, m_state.Units);
    return guard;
}

void FormLog::tellConflictCopies(const QStringList &kept)
{
    if (kept.isEmpty())
        return;
    if (m_terminating) {
        // Told at the next start instead; a note that cannot be written leaves the copies unnamed.
        (void)NoteConflictCopies(m_folder, kept);
        return;
    }
    m_services.messages.show(this, ConflictCopiesText(kept), tr("Saving the log"), MessageStyle::Information);
}

bool FormLog::diverFilesUsable()
{
    const std::optional<StorageError> refused = CheckFilesCreatable(m_folder, m_state.Files);
    if (!refused)
        return true;
    // Only the settings can name such a file here (the diver window refuses its own): nothing
    // is loaded, so nothing is saved, and the program ends instead of failing at its exit.
    m_services.messages.show(this,
                             UncreatableFilesText(m_state.DiverName, *refused)
                                 + tr("\n\nThe file names come from the settings (section Multi). "
                                      "Pelorin ends now, without changing any file."),
                             tr("Error"), MessageStyle::Exclamation);
    m_terminating = true;
    QCoreApplication::exit(1);
    return false;
}

void FormLog::tellDamagedFiles(const LoadReport &report)
{
    const QString text = DamagedFilesText(report);
    if (!text.isEmpty())
        m_services.messages.show(this, text, tr("Damaged files"), MessageStyle::Exclamation);
}

} // namespace pelorin
