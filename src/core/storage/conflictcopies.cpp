/*
 * Preserves files that another program changed, before they are overwritten. KeepConflictCopies
 * picks one free suffix for the whole set, then reads each file and writes its bytes under the new
 * name. The names it collects can go to NoteConflictCopies, which adds them to a note in the same
 * folder, one per line, and TakeConflictNote later turns that note back into a list.
 */
#include "core/storage/conflictcopies.h"

#include "core/storage/diskaccess.h"
#include "core/storage/fileio.h"

#include <QFileInfo>

#include <algorithm>

namespace pelorin {

namespace {
const QString NoteName = QStringLiteral(".pelorin-conflicts");
}

std::optional<StorageError> KeepConflictCopies(const DataFolder &folder, const QStringList &names, QStringList &kept,
                                               const QDateTime &when)
{
    // One suffix for all, so that the copies of one version are found together.
    QString suffix = QStringLiteral(".conflict-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Each retry starts from the bare stamp, so a second clash gives "-2" and not "-1-2".
    const QString stamped = suffix;
    for (int n = 1; std::any_of(names.cbegin(), names.cend(),
                                [&](const QString &name) { return QFileInfo::exists(folder.filePath(name + suffix)); });
         ++n)
        suffix = stamped + QStringLiteral("-%1").arg(n);
    for (const QString &name : names) {
        FileBytes now;
        if (auto failed = ReadDataFile(folder, name, now))
            return failed;
        // The file may have been deleted by the other program, which leaves nothing to copy.
        if (!now.exists)
            continue;
        const QString copy = name + suffix;
        // The copy may be read by no one the original may not be read by.
        if (auto failed = WriteDataFile(folder, copy, now.bytes, name))
            return failed;
        // Added only after its write succeeded, so on a later failure `kept` still names the
        // copies that were made.
        kept.append(copy);
    }
    return std::nullopt;
}

std::optional<StorageError> NoteConflictCopies(const DataFolder &folder, const QStringList &copies)
{
    if (copies.isEmpty())
        return std::nullopt;
    FileBytes note;
    ReadDataFile(folder, NoteName, note);
    QByteArray bytes = note.bytes;
    for (const QString &copy : copies)
        bytes += copy.toUtf8() + '\n';
    return WriteDataFile(folder, NoteName, bytes);
}

QStringList TakeConflictNote(const DataFolder &folder)
{
    FileBytes note;
    if (ReadDataFile(folder, NoteName, note) || !note.exists)
        return {};
    folder.disk().remove(folder.filePath(NoteName), nullptr);
    QStringList copies;
    // Each name was written with a newline after it, so "a\nb\n" splits into "a", "b" and an empty
    // piece that is skipped.
    for (const QByteArray &line : note.bytes.split('\n')) {
        if (!line.isEmpty())
            copies.append(QString::fromUtf8(line));
    }
    return copies;
}

} // namespace pelorin
