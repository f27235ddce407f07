/*
 * Gets one consistent set of a diver's files by comparison instead of a lock: each attempt reads
 * the whole set twice and accepts it only when both passes and the journal's bytes agree. The
 * journal is sampled before the first pass and after the second, so a save that starts or ends in
 * between forces another attempt.
 */
#include "core/storage/logsnapshot.h"

#include "core/storage/fileio.h"
#include "core/storage/filesetsave.h"
#include "core/storage/recordcodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace pelorin {

namespace {

// The journal's bytes, empty when there is none.
QByteArray journalBytes(const DataFolder &folder)
{
    QFile file(folder.filePath(QString::fromLatin1(SaveJournalName)));
    // A journal that cannot be opened also gives no bytes and so compares equal to an absent one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<StorageError> readOnce(const DataFolder &folder, const DiverFiles &files, LogFileBytes &out)
{
    QHash<QString, QString> newer; // final name -> temporary file holding its new content
    if (const auto renames = ReadSaveJournal(folder)) {
        for (const auto &[temp, final] : *renames)
            newer.insert(final, temp);
    }
    const auto names = FileNames(files);
    const auto targets = out.all();
    for (size_t i = 0; i < names.size(); ++i) {
        const QString &name = *names[i];
        if (std::optional<StorageError> refused = RefusePlainName(name))
            return refused;
        const QString temp = newer.value(name);
        // A temporary file that is gone may already have been renamed, so the final name is read
        // instead.
        const bool fromTemp = !temp.isEmpty() && QFile::exists(folder.filePath(temp));
        if (std::optional<StorageError> error = ReadDataFile(folder, fromTemp ? temp : name, *targets[i]))
            return StorageError{name, error->reason};
    }
    return std::nullopt;
}

// Presence is compared too, because a missing file and an empty one both have no bytes.
bool sameBytes(const LogFileBytes &a, const LogFileBytes &b)
{
    const auto x = a.all();
    const auto y = b.all();
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i]->exists != y[i]->exists || x[i]->bytes != y[i]->bytes)
            return false;
    }
    return true;
}

} // namespace

std::optional<StorageError> ReadLogSnapshot(const DataFolder &folder, const DiverFiles &files, LogFileBytes &out)
{
    // A save takes moments; a folder that keeps changing for this many reads is given up on.
    constexpr int Attempts = 50;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QByteArray journal = journalBytes(folder);
        LogFileBytes first;
        // A read error ends the call at once, without another attempt, and `out` keeps its old
        // content.
        if (std::optional<StorageError> error = readOnce(folder, files, first))
            return error;
        LogFileBytes second;
        if (std::optional<StorageError> error = readOnce(folder, files, second))
            return error;
        if (journal == journalBytes(folder) && sameBytes(first, second)) {
            out = first;
            return std::nullopt;
        }
    }
    return StorageError{files.LogFile,
                        QCoreApplication::translate("Storage", "the log kept changing while it was read")};
}

} // namespace pelorin
