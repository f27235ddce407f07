#include "core/storage/fileio.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pelorin {

std::optional<StorageError> RefusePlainName(const QString &name)
{
    if (IsPlainFileName(name))
        return std::nullopt;
    return StorageError{name, QStringLiteral("The name is not a plain file name inside the data folder.")};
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
        return StorageError{name, QStringLiteral("It is a folder, not a file.")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return StorageError{name, file.errorString()};
    out.exists = true;
    out.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return StorageError{name, file.errorString()};
    return std::nullopt;
}

std::optional<StorageError> WriteDataFile(const DataFolder &folder, const QString &name, const QByteArray &bytes)
{
    if (auto refused = RefusePlainName(name))
        return refused;
    const QString path = folder.filePath(name);
    if (QFileInfo(path).isDir())
        return StorageError{name, QStringLiteral("It is a folder, not a file.")};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return StorageError{name, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return StorageError{name, reason};
    }
    if (!file.commit())
        return StorageError{name, file.errorString()};
    return std::nullopt;
}

std::optional<StorageError> KeepBackup(const DataFolder &folder, const QString &name)
{
    if (auto refused = RefusePlainName(name))
        return refused;
    const QString path = folder.filePath(name);
    const QString backup = path + QStringLiteral(".bak");
    if (!QFileInfo::exists(path))
        return std::nullopt;
    if (QFileInfo(backup).isDir())
        return StorageError{name + QStringLiteral(".bak"), QStringLiteral("It is a folder, not a file.")};
    QFile::remove(backup);
    QFile file(path);
    if (!file.copy(backup))
        return StorageError{name + QStringLiteral(".bak"), file.errorString()};
    return std::nullopt;
}

} // namespace pelorin
