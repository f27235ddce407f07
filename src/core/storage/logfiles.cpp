#include "core/storage/logfiles.h"

#include "core/storage/fileio.h"
#include "core/storage/recordcodec.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <utility>

namespace pelorin {

namespace {

// Files read as damaged (or not readable at all) whose old bytes are still to be kept as a .bak
// before the first save overwrites them. Keyed by full path; load and save run on one thread.
QSet<QString> &pendingBackups()
{
    static QSet<QString> paths;
    return paths;
}

// The fewest bytes each record takes in its file: all numbers, empty strings.
constexpr qsizetype MinDiveBytes = 64;
constexpr qsizetype MinLocationBytes = 6;
constexpr qsizetype MinListBytes = 6;
constexpr qsizetype MinProfileBytes = 618;

QString fullPath(const DataFolder &folder, const QString &name) { return QDir::cleanPath(folder.filePath(name)); }

// Room for the records a file can still hold, at least `minBytes` each (plus one cut short), so
// that a header claiming 32767 records in a two-byte file does not reserve them all.
qsizetype roomFor(qsizetype claimed, const QByteArray &bytes, const ByteReader &in, qsizetype minBytes)
{
    return std::min(claimed, 1 + (bytes.size() - in.position()) / minBytes + 1);
}

// Reads a file that starts with the highest index n and holds entries 0..n. Entry 0 always exists,
// so a missing file gives one empty entry; a negative n reads the same way.
template <typename Record, typename ReadFn>
QList<Record> readIndexedTable(const QByteArray &bytes, ReadFn read, qsizetype minBytes, bool &damaged)
{
    ByteReader in(bytes);
    const qint16 highest = in.readInt16();
    if (highest < 0) {
        damaged = true;
        return QList<Record>(1);
    }
    QList<Record> table;
    table.reserve(roomFor(qsizetype(highest) + 1, bytes, in, minBytes));
    read(in, table.emplace_back());
    for (int i = 1; i <= highest; ++i) {
        // A count larger than the file keeps only the records that are there.
        if (in.atEnd()) {
            damaged = true;
            break;
        }
        read(in, table.emplace_back());
    }
    if (in.ranShort() && !bytes.isEmpty())
        damaged = true;
    return table;
}

template <typename Record, typename WriteFn>
QByteArray writeIndexedTable(const QList<Record> &table, WriteFn write, qsizetype reserveBytes)
{
    ByteWriter out;
    out.reserve(reserveBytes);
    // A file cannot hold an empty table: one empty entry stands in for it.
    const QList<Record> one{Record{}};
    const QList<Record> &records = table.isEmpty() ? one : table;
    out.writeInt16(qint16(records.size() - 1));
    for (const Record &r : records)
        write(out, r);
    return out.data();
}

// The dives of the dive file; only the empty record 0 when it holds none (or a negative count).
QList<DiveRecord> readDives(const QByteArray &bytes, bool &damaged)
{
    ByteReader in(bytes);
    const qint16 count = in.readInt16();
    if (count <= 0) {
        damaged = count < 0;
        return QList<DiveRecord>(1);
    }
    QList<DiveRecord> dives;
    dives.reserve(1 + roomFor(count, bytes, in, MinDiveBytes));
    dives.emplace_back();
    for (int i = 1; i <= count; ++i) {
        if (in.atEnd()) {
            damaged = true;
            break;
        }
        ReadDive(in, dives.emplace_back());
    }
    if (in.ranShort())
        damaged = true;
    return dives;
}

// Positions outside their table read as 0; true when a dive had to be mended.
bool clampReferences(DiverLog &log)
{
    bool mended = false;
    const int sizes[CDataCount] = {int(log.Locations.size()), int(log.DiveTypes.size()), int(log.Buddies.size()),
                                   int(log.GearList.size())};
    for (int i = 1; i < log.Dives.size(); ++i) {
        DiveRecord &dive = log.Dives[i];
        for (int slot = 0; slot < CDataCount; ++slot) {
            if (dive.CData[slot] < 0 || dive.CData[slot] >= sizes[slot]) {
                dive.CData[slot] = 0;
                mended = true;
            }
        }
        if (dive.ProfileIndex < 0 || dive.ProfileIndex >= log.Profiles.size()) {
            dive.ProfileIndex = 0;
            mended = true;
        }
    }
    return mended;
}

std::optional<StorageError> refuseNames(const DiverFiles &files)
{
    for (const QString *name : FileNames(files)) {
        if (auto refused = RefusePlainName(*name))
            return refused;
    }
    return std::nullopt;
}

} // namespace

void CreateDefaultLog(DiverLog &log)
{
    log = DiverLog{};
    log.Dives = {DiveRecord{}, DiveRecord{}};
    log.Buddies = {ListRecord{QStringLiteral("None"), {}}};
    log.GearList = {ListRecord{QStringLiteral("Standard"), {}}};
    log.DiveTypes = {ListRecord{QStringLiteral("Pleasure"), {}}};
    log.Locations = {LocationRecord{QStringLiteral("Pool"), {}, {}}};
    log.Profiles = {ProfileRecord{}};
}

LoadReport LoadLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log)
{
    LoadReport report;
    auto startDefault = [&] {
        CreateDefaultLog(log);
        report.createdDefault = true;
        return report;
    };
    if ((report.error = refuseNames(files)))
        return startDefault();
    // What this load finds decides which of the files still want a copy before the next save.
    for (const QString *name : FileNames(files))
        pendingBackups().remove(fullPath(folder, *name));

    // Reads one file whole; a file that cannot be read counts as missing and is kept from being
    // overwritten without a copy.
    auto readFile = [&](const QString &name) {
        FileBytes file;
        if (auto failed = ReadDataFile(folder, name, file)) {
            if (!report.error)
                report.error = failed;
            pendingBackups().insert(fullPath(folder, name));
        }
        return file.bytes;
    };
    auto noteDamage = [&](const QString &name, bool damaged) {
        if (!damaged)
            return;
        report.damagedFiles.append(name);
        pendingBackups().insert(fullPath(folder, name));
    };

    bool divesDamaged = false;
    QList<DiveRecord> dives = readDives(readFile(files.LogFile), divesDamaged);
    if (dives.size() == 1) {
        noteDamage(files.LogFile, divesDamaged);
        return startDefault();
    }

    DiverLog loaded;
    loaded.Dives = std::move(dives);
    bool damaged = false;
    loaded.Locations = readIndexedTable<LocationRecord>(readFile(files.LocationFile), ReadLocation, MinLocationBytes, damaged);
    noteDamage(files.LocationFile, std::exchange(damaged, false));
    loaded.DiveTypes = readIndexedTable<ListRecord>(readFile(files.TypeFile), ReadListEntry, MinListBytes, damaged);
    noteDamage(files.TypeFile, std::exchange(damaged, false));
    loaded.Buddies = readIndexedTable<ListRecord>(readFile(files.BuddyFile), ReadListEntry, MinListBytes, damaged);
    noteDamage(files.BuddyFile, std::exchange(damaged, false));
    loaded.GearList = readIndexedTable<ListRecord>(readFile(files.GearFile), ReadListEntry, MinListBytes, damaged);
    noteDamage(files.GearFile, std::exchange(damaged, false));
    loaded.Profiles = readIndexedTable<ProfileRecord>(readFile(files.ProfileFile), ReadProfile, MinProfileBytes, damaged);
    noteDamage(files.ProfileFile, damaged);

    // The dive file is listed first, as it is read first.
    if (clampReferences(loaded) || divesDamaged) {
        report.damagedFiles.prepend(files.LogFile);
        pendingBackups().insert(fullPath(folder, files.LogFile));
    }
    log = std::move(loaded);
    return report;
}

void CompactProfiles(DiverLog &log)
{
    const int count = int(log.Profiles.size());
    QList<int> newIndex(count, 0);
    for (int i = 1; i < log.Dives.size(); ++i) {
        const int k = log.Dives[i].ProfileIndex;
        if (k > 0 && k < count)
            newIndex[k] = 1; // referenced; numbered below
    }
    if (count > 0 && std::all_of(newIndex.cbegin() + 1, newIndex.cend(), [](int used) { return used != 0; })) {
        // Every record is in use: only indexes outside the table need clearing.
        for (int i = 1; i < log.Dives.size(); ++i) {
            qint16 &k = log.Dives[i].ProfileIndex;
            if (k < 0 || k >= count)
                k = 0;
        }
        return;
    }
    QList<ProfileRecord> kept;
    kept.reserve(count);
    kept.append(count > 0 ? log.Profiles[0] : ProfileRecord{});
    for (int k = 1; k < count; ++k) {
        if (newIndex[k]) {
            newIndex[k] = int(kept.size());
            kept.append(std::move(log.Profiles[k]));
        }
    }
    for (int i = 1; i < log.Dives.size(); ++i) {
        qint16 &k = log.Dives[i].ProfileIndex;
        k = (k > 0 && k < count) ? qint16(newIndex[k]) : qint16(0);
    }
    log.Profiles = std::move(kept);
}

std::optional<StorageError> SaveLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log)
{
    if (auto refused = refuseNames(files))
        return refused;
    const int totalDives = std::max(log.TotalDives(), 0);
    if (totalDives > MaxStoredDives)
        return StorageError{files.LogFile, QStringLiteral("The log holds more than %1 dives.").arg(MaxStoredDives)};
    const std::pair<const QString *, qsizetype> lists[] = {{&files.LocationFile, log.Locations.size()},
                                                            {&files.TypeFile, log.DiveTypes.size()},
                                                            {&files.BuddyFile, log.Buddies.size()},
                                                            {&files.GearFile, log.GearList.size()}};
    for (const auto &[name, size] : lists) {
        if (size > MaxStoredEntries)
            return StorageError{*name, QStringLiteral("The list holds more than %1 entries.").arg(MaxStoredEntries)};
    }
    QString folderError;
    if (!folder.ensureExists(&folderError))
        return StorageError{files.LogFile, folderError};

    CompactProfiles(log);

    ByteWriter diveOut;
    qsizetype diveBytes = 2;
    for (int i = 1; i <= totalDives; ++i)
        diveBytes += 64 + log.Dives[i].Comments.size();
    diveOut.reserve(diveBytes);
    diveOut.writeInt16(qint16(totalDives));
    for (int i = 1; i <= totalDives; ++i)
        WriteDive(diveOut, log.Dives[i]);

    const std::pair<const QString *, QByteArray> contents[] = {
        {&files.LogFile, diveOut.data()},
        {&files.LocationFile, writeIndexedTable(log.Locations, WriteLocation, log.Locations.size() * 32)},
        {&files.TypeFile, writeIndexedTable(log.DiveTypes, WriteListEntry, log.DiveTypes.size() * 32)},
        {&files.BuddyFile, writeIndexedTable(log.Buddies, WriteListEntry, log.Buddies.size() * 32)},
        {&files.GearFile, writeIndexedTable(log.GearList, WriteListEntry, log.GearList.size() * 32)},
        {&files.ProfileFile, writeIndexedTable(log.Profiles, WriteProfile, log.Profiles.size() * 640)},
    };
    for (const auto &[name, bytes] : contents) {
        const QString path = fullPath(folder, *name);
        if (pendingBackups().contains(path)) {
            if (auto failed = KeepBackup(folder, *name))
                return failed;
            pendingBackups().remove(path);
        }
        if (auto failed = WriteDataFile(folder, *name, bytes))
            return failed;
    }
    return std::nullopt;
}

QStringList UnstorableTexts(const DiverLog &log, int numberOffset)
{
    QStringList found;
    auto check = [&found](const QString &text, const QString &where) {
        if (!IsStorableText(text))
            found.append(where);
    };
    for (int i = 1; i < log.Dives.size(); ++i)
        check(log.Dives[i].Comments, QStringLiteral("dive %1: comments").arg(i + numberOffset));
    for (int i = 0; i < log.Locations.size(); ++i) {
        const LocationRecord &l = log.Locations[i];
        check(l.Name, QStringLiteral("location %1: name").arg(i + 1));
        check(l.Notes, QStringLiteral("location %1: notes").arg(i + 1));
        check(l.PictureFile, QStringLiteral("location %1: picture file").arg(i + 1));
    }
    const std::pair<const QList<ListRecord> *, QString> lists[] = {{&log.DiveTypes, QStringLiteral("dive type")},
                                                                   {&log.Buddies, QStringLiteral("buddy")},
                                                                   {&log.GearList, QStringLiteral("gear")}};
    for (const auto &[list, label] : lists) {
        for (int i = 0; i < list->size(); ++i) {
            check((*list)[i].Name, QStringLiteral("%1 %2: name").arg(label).arg(i + 1));
            check((*list)[i].Notes, QStringLiteral("%1 %2: notes").arg(label).arg(i + 1));
        }
    }
    // A profile is named by the first dive that shows it; one that no dive shows is not saved.
    QList<bool> checked(log.Profiles.size(), false);
    for (int i = 1; i < log.Dives.size(); ++i) {
        const int k = log.Dives[i].ProfileIndex;
        if (k <= 0 || k >= log.Profiles.size() || checked[k])
            continue;
        checked[k] = true;
        for (int t = 0; t < ProfileTextCount; ++t)
            check(log.Profiles[k].Texts[t], QStringLiteral("profile of dive %1: text %2").arg(i + numberOffset).arg(t + 1));
    }
    return found;
}

} // namespace pelorin
