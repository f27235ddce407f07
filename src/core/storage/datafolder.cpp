/*
 * Decides where the log's files live and turns plain file names into full paths there. A
 * DataFolder holds the cleaned path and the disk object that writers fetch through disk(). Names
 * pass IsPlainFileName before they are joined to the path, and ensureExists leaves the making of
 * the folder to MakePrivateFolder.
 */
#include "core/storage/datafolder.h"

#include "core/storage/diskaccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelorin {

bool IsPlainFileName(const QString &name)
{
    // A backslash is refused even where the system allows it in names, and a NUL because a C path
    // would end there.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
           && !name.contains(QChar(0)) && !QDir::isAbsolutePath(name);
}

bool MakePrivateFolder(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    // From the nearest existing parent down, so that every new level is made 0700 from the start.
    QStringList missing;
    // With only /home/a present, /home/a/x/y walks up and leaves `missing` as /home/a/x,
    // /home/a/x/y: parents come first, as mkdir needs them.
    QString at = clean;
    while (!QFileInfo::exists(at)) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        // The root is its own parent, so without this stop the walk could loop forever.
        if (parent == at)
            break;
        at = parent;
    }
    // A failed mkdir is accepted when the folder is there after all, for example because another
    // process made it in between.
    for (const QString &folder : std::as_const(missing))
        if (!QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && !QFileInfo(folder).isDir())
            return false;
    // Also catches a plain file at `path`: it exists, so `missing` stays empty and only this test
    // gives false.
    return QFileInfo(clean).isDir();
}

// The disk object is not owned and must outlive this folder; m_disk is never null, so disk() can
// dereference it.
DataFolder::DataFolder(const QString &path, DiskAccess *disk)
    : m_path(QDir::cleanPath(path)), m_disk(disk ? disk : &RealDisk())
{}

DiskAccess &DataFolder::disk() const { return *m_disk; }

QString DataFolder::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pelorin");
}

QString DataFolder::OldDefaultPath() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString DataFolder::filePath(const QString &plainName) const
{
    if (!IsPlainFileName(plainName))
        return {};
    return QDir(m_path).filePath(plainName);
}

bool DataFolder::ensureExists(QString *error) const
{
    if (MakePrivateFolder(m_path))
        return true;
    if (error)
        *error = QCoreApplication::translate("Storage", "The folder %1 could not be created.").arg(m_path);
    return false;
}

} // namespace pelorin
