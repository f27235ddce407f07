/*
 * Finds the divers whose records name the same list file and keeps their dives in step when an
 * entry is deleted. PartnerDiveFiles picks the dive files, PartnerLogs gathers their dives without
 * changing the log, and RenumberPartners stages the shifted positions in log.PartnerDives. Both
 * look there before the disk, because the files hold the old positions until the next save.
 */
#include "core/lists/sharedlists.h"

#include "core/lists/listworkingcopy.h"
#include "core/storage/fileio.h"
#include "core/storage/logfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pelorin {

// The returned reference points into `files` and is valid only as long as that object. A slot
// other than the three named ones gives TypeFile.
const QString &ListFileOf(const DiverFiles &files, int slot)
{
    switch (slot) {
    case LocationSlot:
        return files.LocationFile;
    case BuddySlot:
        return files.BuddyFile;
    case GearSlot:
        return files.GearFile;
    default:
        return files.TypeFile;
    }
}

QStringList PartnerDiveFiles(const QList<DiverRecord> &divers, const DiverFiles &current, int slot)
{
    QStringList files;
    const QString &list = ListFileOf(current, slot);
    for (const DiverRecord &diver : divers) {
        const QString &dives = diver.Files.LogFile;
        // A file named by two divers must come once, or RenumberPartners would shift its positions
        // twice.
        if (ListFileOf(diver.Files, slot) == list && dives != current.LogFile && !files.contains(dives))
            files.append(dives);
    }
    return files;
}

std::optional<StorageError> RenumberPartners(const DataFolder &folder, const QList<DiverRecord> &divers,
                                             const DiverFiles &current, int slot, int removed, DiverLog &log,
                                             QMap<QString, QList<DiveRecord>> *read)
{
    QMap<QString, QList<DiveRecord>> firstRead;
    QMap<QString, QByteArray> readBytes;
    // Work happens on a copy, so an early return below leaves log as it was. Starting from the
    // pending dives also keeps those of files this call does not touch.
    QMap<QString, QList<DiveRecord>> renumbered = log.PartnerDives;
    for (const QString &name : PartnerDiveFiles(divers, current, slot)) {
        auto pending = renumbered.find(name);
        if (pending == renumbered.end()) {
            FileBytes file;
            if (auto failed = ReadDataFile(folder, name, file))
                return failed;
            if (!file.exists)
                continue; // a diver not yet loaded has no dives to renumber
            QList<DiveRecord> dives;
            // Writing back what was read of a damaged file would drop the rest of it.
            if (!DecodeDives(file.bytes, dives))
                return StorageError{name, QCoreApplication::translate(
                                              "SharedLists", "The file is damaged; open that diver's log first.")};
            if (!QFileInfo(folder.filePath(name)).isWritable())
                return StorageError{name, QCoreApplication::translate("SharedLists", "The file cannot be written.")};
            // Stored before the shift: firstRead stays as read while the copy in renumbered
            // changes.
            firstRead.insert(name, dives);
            readBytes.insert(name, file.bytes);
            pending = renumbered.insert(name, dives);
        }
        RenumberAfterDelete(*pending, slot, removed);
    }
    // The folder matters to all the pending files, so the first name stands for them in the error.
    // With nothing to write it is not tested.
    if (!renumbered.isEmpty() && !QFileInfo(folder.path()).isWritable())
        return StorageError{renumbered.firstKey(),
                            QCoreApplication::translate("SharedLists", "The data folder cannot be written.")};
    log.PartnerDives = std::move(renumbered);
    // The save writes these files too: one that a sync changes meanwhile is asked about first.
    for (auto it = readBytes.cbegin(); it != readBytes.cend(); ++it)
        log.FilesOnDisk.remember(QDir::cleanPath(folder.filePath(it.key())), true, it.value());
    // Set on success only: after a refusal the caller's map is untouched.
    if (read)
        *read = std::move(firstRead);
    return std::nullopt;
}

QList<PartnerLog> PartnerLogs(const DataFolder &folder, const QList<DiverRecord> &divers, const DiverFiles &current,
                              int slot, const DiverLog &log)
{
    QList<PartnerLog> logs;
    const QStringList files = PartnerDiveFiles(divers, current, slot);
    for (const QString &name : files) {
        QString diver = name;
        for (const DiverRecord &d : divers)
            if (d.Files.LogFile == name) {
                diver = d.DiverName;
                break;
            }
        if (const auto pending = log.PartnerDives.constFind(name); pending != log.PartnerDives.cend()) {
            logs.append({diver, *pending});
            continue;
        }
        FileBytes file;
        QList<DiveRecord> dives;
        // A set result from ReadDataFile is an error, so it skips the file just as a missing or
        // damaged one is skipped.
        if (ReadDataFile(folder, name, file) || !file.exists || !DecodeDives(file.bytes, dives))
            continue;
        logs.append({diver, dives});
    }
    return logs;
}

} // namespace pelorin
