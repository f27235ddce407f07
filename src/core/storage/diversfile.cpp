/*
 * Reads and writes the list of divers, and keeps file names that would lead outside the data
 * folder from getting in or out. LoadDivers fetches the bytes and DecodeDivers turns them into
 * records plus a line of text for each problem. SaveDivers checks the whole list before
 * EncodeDivers builds the bytes for one write. UnstorableTexts changes nothing and only names the
 * texts that would not store as typed.
 */
#include "core/storage/diversfile.h"

#include "core/storage/fileio.h"
#include "core/storage/recordcodec.h"
#include <QCoreApplication>

namespace pelorin {

namespace {

const QString diversFile() { return QString::fromLatin1(DiversFileName); }

// The first file name of `diver` that is not plain, or nullptr.
const QString *unsafeName(const DiverRecord &diver)
{
    // The pointer returned leads into `diver` itself, so it is valid only as long as that record
    // is.
    for (const QString *name : FileNames(diver.Files)) {
        if (!IsPlainFileName(*name))
            return name;
    }
    return nullptr;
}

QString refusalLine(int number, const DiverRecord &diver, const QString &name)
{
    return QCoreApplication::translate(
               "Storage", "Diver %1 (%2) names the file \"%3\", which is not a plain name inside the data folder.")
        .arg(number)
        .arg(diver.DiverName, name);
}

} // namespace

QStringList DecodeDivers(const QByteArray &bytes, QList<DiverRecord> &divers)
{
    divers.clear();
    ByteReader in(bytes);
    const qint16 count = in.readInt16();
    QStringList refused;
    // The count is signed: the bytes FF FF read as -1, the loop below does not run, and this line
    // is the only sign of it.
    if (count < 0)
        refused.append(
            QCoreApplication::translate("Storage", "Its count of divers is negative, so no diver could be read."));
    for (int i = 1; i <= count; ++i) {
        // Tested before reading, since a read past the end gives zeros and empty strings instead
        // of an error. With a count of 3 and two records, i is 3 here and the text says "only 2".
        if (in.atEnd()) {
            refused.append(
                QCoreApplication::translate("Storage", "It counts %1 divers but holds only %2.").arg(count).arg(i - 1));
            break;
        }
        DiverRecord diver;
        ReadDiver(in, diver);
        // The record is dropped, because its missing fields were filled with zeros or empty
        // strings. Nothing can follow it, so the loop ends.
        if (in.ranShort()) {
            refused.append(QCoreApplication::translate("Storage", "Diver %1 (%2) is cut off at the end of the file.")
                               .arg(i)
                               .arg(diver.DiverName));
            break;
        }
        if (const QString *bad = unsafeName(diver)) {
            refused.append(refusalLine(i, diver, *bad));
            // This record was read in full, so the reader already stands at the next one and the
            // rest can still be loaded. Numbers in the messages therefore count places in the
            // file, not in `divers`.
            continue;
        }
        divers.append(std::move(diver));
    }
    return refused;
}

QByteArray EncodeDivers(const QList<DiverRecord> &divers)
{
    // The count is narrowed to 16 bits, so the size has to be checked first, as SaveDivers does.
    ByteWriter out;
    out.writeInt16(qint16(divers.size()));
    for (const DiverRecord &diver : divers)
        WriteDiver(out, diver);
    return out.data();
}

std::optional<StorageError> LoadDivers(const DataFolder &folder, QList<DiverRecord> &divers)
{
    divers.clear();
    FileBytes file;
    if (auto failed = ReadDataFile(folder, diversFile(), file))
        return failed;
    const QStringList refused = DecodeDivers(file.bytes, divers);
    if (refused.isEmpty())
        return std::nullopt;
    // An error here does not mean an empty list: `divers` still holds every record that was
    // accepted.
    return StorageError{diversFile(), refused.join(u'\n')};
}

std::optional<StorageError> SaveDivers(const DataFolder &folder, const QList<DiverRecord> &divers)
{
    if (divers.size() > MaxStoredDives)
        return StorageError{
            diversFile(),
            QCoreApplication::translate("Storage", "The list holds more than %1 divers.").arg(MaxStoredDives)};
    // One bad name refuses the whole save before the folder or the file is touched.
    for (int i = 0; i < divers.size(); ++i) {
        if (const QString *bad = unsafeName(divers[i]))
            return StorageError{diversFile(), refusalLine(i + 1, divers[i], *bad)};
    }
    QString folderError;
    if (!folder.ensureExists(&folderError))
        return StorageError{diversFile(), folderError};
    return WriteDataFile(folder, diversFile(), EncodeDivers(divers));
}

QStringList UnstorableTexts(const QList<DiverRecord> &divers)
{
    // The order must match that of FileNames, because the same index picks the name and its label.
    // The macro only marks the texts for translation; translate() looks them up at use.
    static const char *const fileLabels[] = {
        QT_TRANSLATE_NOOP("Storage", "dive file"), QT_TRANSLATE_NOOP("Storage", "location file"),
        QT_TRANSLATE_NOOP("Storage", "type file"), QT_TRANSLATE_NOOP("Storage", "buddy file"),
        QT_TRANSLATE_NOOP("Storage", "gear file"), QT_TRANSLATE_NOOP("Storage", "profile file")};
    QStringList found;
    for (int i = 0; i < divers.size(); ++i) {
        if (!IsStorableText(divers[i].DiverName))
            found.append(QCoreApplication::translate("Storage", "diver %1: name").arg(i + 1));
        const auto names = FileNames(divers[i].Files);
        for (int f = 0; f < int(names.size()); ++f) {
            if (!IsStorableText(*names[f]))
                found.append(QCoreApplication::translate("Storage", "diver %1: %2")
                                 .arg(i + 1)
                                 .arg(QCoreApplication::translate("Storage", fileLabels[f])));
        }
    }
    return found;
}

} // namespace pelorin
