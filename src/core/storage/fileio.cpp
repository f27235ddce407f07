/*
 * Reads, replaces and backs up single files of the data folder, and tries out beforehand whether a
 * diver's files can be created there. Names go through RefusePlainName before a path is built from
 * them, and failures come back as a StorageError, with nullopt meaning success. KeepBackup chains
 * the other two operations: it reads the original whole, then writes those bytes under a free name
 * through WriteDataFile, which leaves the atomic replacement to ReplaceFile.
 */
#include "core/storage/fileio.h"

#include "core/storage/filesetsave.h"
#include "core/storage/recordcodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace pelorin {

std::optional<StorageError> RefusePlainName(const QString &name)
{
    if (IsPlainFileName(name))
        return std::nullopt;
    return StorageError{
        name, QCoreApplication::translate("Storage", "The name is not a plain file name inside the data folder.")};
}

std::optional<StorageError> CheckFilesCreatable(const DataFolder &folder, const DiverFiles &files)
{
    const auto names = FileNames(files);
    // All names are checked before ensureExists, so a refused name leaves no new folder behind.
    for (const QString *name : names) {
        if (auto refused = RefusePlainName(*name))
            return refused;
    }
    QString folderError;
    if (!folder.ensureExists(&folderError))
        return StorageError{files.LogFile, folderError};
    for (const QString *name : names) {
        const QFileInfo info(folder.filePath(*name));
        if (info.isDir())
            return StorageError{*name, QCoreApplication::translate("Storage", "It is a folder, not a file.")};
        if (info.exists())
            continue;
        // NewOnly makes the open fail if the file has appeared since the exists() check, so the
        // remove() below deletes only a file created here.
        QFile probe(info.filePath());
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return StorageError{*name, probe.errorString()};
        probe.close();
        probe.remove();
    }
    // Every save writes temporary files beside the six: a folder that takes none takes no save.
    QFile probe(folder.filePath(QStringLiteral(".pelorin-check.tmp")));
    if (QFileInfo(probe.fileName()).isDir())
        return StorageError{QFileInfo(probe.fileName()).fileName(), BlockingFolderReason(probe.fileName())};
    // Without NewOnly, a check file left by an interrupted run is simply reused and then removed.
    if (!probe.open(QIODevice::WriteOnly))
        return StorageError{files.LogFile, probe.errorString()};
    probe.close();
    probe.remove();
    return std::nullopt;
}

std::optional<StorageError> ReadDataFile(const DataFolder &folder, const QString &name, FileBytes &out)
{
    out = FileBytes{};
    if (auto refused = RefusePlainName(name))
        return refused;
    const QString path = folder.filePath(name);
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (info.isDir())
        return StorageError{name, QCoreApplication::translate("Storage", "It is a folder, not a file.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return StorageError{name, file.errorString()};
    out.exists = true;
    out.bytes = file.readAll();
    // readAll() returns whatever it got before a failure, so only error() tells a cut-off read
    // from a whole file. On this path `out` may hold partial bytes.
    if (file.error() != QFileDevice::NoError)
        return StorageError{name, file.errorString()};
    return std::nullopt;
}

std::optional<StorageError> WriteDataFile(const DataFolder &folder, const QString &name, const QByteArray &bytes,
                                          const QString &modeOf)
{
    if (auto refused = RefusePlainName(name))
        return refused;
    // An empty `modeOf` must stay empty: ReplaceFile then takes the permissions from the file
    // being replaced.
    const QString like = modeOf.isEmpty() ? QString() : folder.filePath(modeOf);
    if (auto reason = ReplaceFile(folder.disk(), folder.filePath(name), bytes, {}, like))
        return StorageError{name, *reason};
    return std::nullopt;
}

std::optional<StorageError> KeepBackup(const DataFolder &folder, const QString &name, QString *keptAs)
{
    if (keptAs)
        keptAs->clear();
    if (auto refused = RefusePlainName(name))
        return refused;
    FileBytes old;
    if (auto failed = ReadDataFile(folder, name, old))
        return StorageError{name + QStringLiteral(".bak"), failed->reason};
    // An existing file of zero bytes passes this test and still gets its copy.
    if (!old.exists)
        return std::nullopt;
    QString backup = name + QStringLiteral(".bak");
    // With "a.bak" and "a.bak.1" present, n=1 moves on to "a.bak.1" and n=2 to "a.bak.2", which is
    // free and ends the loop.
    for (int n = 1; QFileInfo::exists(folder.filePath(backup)); ++n)
        backup = name + QStringLiteral(".bak.%1").arg(n);
    // The copy may be read by no one the original may not be read by.
    if (auto failed = WriteDataFile(folder, backup, old.bytes, name))
        return failed;
    // Set only after the write succeeded, so a non-empty name means the copy exists.
    if (keptAs)
        *keptAs = backup;
    return std::nullopt;
}

} // namespace pelorin
