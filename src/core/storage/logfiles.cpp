#include "core/storage/logfiles.h"

#include "core/storage/conflictcopies.h"
#include "core/storage/fileio.h"
#include "core/storage/recordcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <type_traits>

#include <algorithm>
#include <utility>

namespace pelorin {

namespace {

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

// What a reader found wrong with a file, and what it kept of it.
struct Damage {
    bool damaged = false;
    QString kept; // e.g. "2 of 5 entries could be read"
};

// Reads a file that starts with the highest index n and holds entries 0..n. Entry 0 always exists,
// so a missing file gives one empty entry; a negative n reads the same way.
template <typename Record, typename ReadFn> QList<Record>
readIndexedTable(const QByteArray &bytes, ReadFn read, qsizetype minBytes, const char *what, Damage &damage)
{
    ByteReader in(bytes);
    const qint16 highest = in.readInt16();
    if (highest < 0) {
        damage = {true, QCoreApplication::translate("Storage", "its count is negative, so none of its %1 could be read")
                            .arg(QCoreApplication::translate("Storage", what))};
        return QList<Record>(1);
    }
    QList<Record> table;
    table.reserve(roomFor(qsizetype(highest) + 1, bytes, in, minBytes));
    read(in, table.emplace_back());
    for (int i = 1; i <= highest; ++i) {
        // A count larger than the file keeps only the records that are there.
        if (in.atEnd())
            break;
        read(in, table.emplace_back());
    }
    if ((in.ranShort() && !bytes.isEmpty()) || table.size() < highest + 1)
        damage = {true,
                  QCoreApplication::translate(
                      "Storage", "it is cut short: %1 of its %2 %3 could be read, the last one perhaps incomplete")
                      .arg(table.size())
                      .arg(highest + 1)
                      .arg(QCoreApplication::translate("Storage", what))};
    return table;
}

template <typename Record, typename WriteFn>
QByteArray writeIndexedTable(const QList<Record> &table, WriteFn write, qsizetype reserveBytes, bool &textsStored)
{
    ByteWriter out;
    out.reserve(reserveBytes);
    // A file cannot hold an empty table: one empty entry stands in for it.
    const QList<Record> one{Record{}};
    const QList<Record> &records = table.isEmpty() ? one : table;
    out.writeInt16(qint16(records.size() - 1));
    for (const Record &r : records)
        write(out, r);
    textsStored = textsStored && out.textsStoredAsTyped();
    return out.data();
}

// The dives of the dive file; only the empty record 0 when it holds none (or a negative count).
QList<DiveRecord> readDives(const QByteArray &bytes, Damage &damage)
{
    ByteReader in(bytes);
    const qint16 count = in.readInt16();
    if (count <= 0) {
        if (count < 0)
            damage = {true, QCoreApplication::translate("Storage",
                                                        "its count of dives is negative, so no dive could be read")};
        return QList<DiveRecord>(1);
    }
    QList<DiveRecord> dives;
    dives.reserve(1 + roomFor(count, bytes, in, MinDiveBytes));
    dives.emplace_back();
    for (int i = 1; i <= count; ++i) {
        if (in.atEnd())
            break;
        ReadDive(in, dives.emplace_back());
    }
    if (in.ranShort() || dives.size() < count + 1)
        damage = {true,
                  QCoreApplication::translate(
                      "Storage", "it is cut short: %1 of its %2 dives could be read, the last one perhaps incomplete")
                      .arg(dives.size() - 1)
                      .arg(count)};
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

bool DecodeDives(const QByteArray &bytes, QList<DiveRecord> &dives)
{
    Damage damage;
    dives = readDives(bytes, damage);
    return !damage.damaged;
}

// `log` always holds at least one dive afterwards, so no caller needs the default set again (it
// would forget what LoadLog remembered of the files on disk).
LoadReport DecodeLog(const LogFileBytes &in, const DiverFiles &files, DiverLog &log)
{
    LoadReport report;
    auto note = [&](const QString &name, const Damage &damage) {
        if (!damage.damaged)
            return;
        report.damagedFiles.append(name);
        report.damageNotes.append(name + QStringLiteral(": ") + damage.kept + u'.');
    };

    Damage diveDamage;
    DiverLog loaded;
    CreateDefaultLog(loaded);
    QList<DiveRecord> dives = readDives(in.Log.bytes, diveDamage);
    // No dives: the default set's one empty dive. The other files are still read, as they may be
    // another diver's lists that this one shares; a missing one keeps the default set's entry.
    const bool noDives = dives.size() == 1;
    report.createdDefault = noDives;
    if (!noDives)
        loaded.Dives = std::move(dives);
    auto readList = [&](const FileBytes &file, const QString &name, auto &table, auto readFn, qsizetype minBytes,
                        const char *what) {
        if (noDives && !file.exists)
            return;
        Damage damage;
        table = readIndexedTable<typename std::decay_t<decltype(table)>::value_type>(file.bytes, readFn, minBytes, what,
                                                                                     damage);
        note(name, damage);
    };
    readList(in.Locations, files.LocationFile, loaded.Locations, ReadLocation, MinLocationBytes,
             QT_TRANSLATE_NOOP("Storage", "locations"));
    readList(in.Types, files.TypeFile, loaded.DiveTypes, ReadListEntry, MinListBytes,
             QT_TRANSLATE_NOOP("Storage", "dive types"));
    readList(in.Buddies, files.BuddyFile, loaded.Buddies, ReadListEntry, MinListBytes,
             QT_TRANSLATE_NOOP("Storage", "buddies"));
    readList(in.Gear, files.GearFile, loaded.GearList, ReadListEntry, MinListBytes,
             QT_TRANSLATE_NOOP("Storage", "gear entries"));
    readList(in.Profiles, files.ProfileFile, loaded.Profiles, ReadProfile, MinProfileBytes,
             QT_TRANSLATE_NOOP("Storage", "profiles"));

    // The dive file is listed first, as it is read first.
    const bool mended = !noDives && clampReferences(loaded);
    if (diveDamage.damaged || mended) {
        QStringList what;
        if (diveDamage.damaged)
            what.append(diveDamage.kept);
        if (mended)
            what.append(QCoreApplication::translate(
                "Storage", "dives that named a list entry or profile that is not there now name the "
                           "first entry or no profile"));
        report.damagedFiles.prepend(files.LogFile);
        report.damageNotes.prepend(files.LogFile + QStringLiteral(": ") + what.join(QStringLiteral("; ")) + u'.');
    }
    // A dive file without dives beside the diver's other files is left only by damage or a hand
    // (every save writes at least one dive); a new diver's missing dive file beside the lists he
    // shares is no damage, and only his own profile file would then be out of place.
    if (noDives && !diveDamage.damaged) {
        const auto targets = in.all();
        const bool companions = in.Log.exists ? std::any_of(targets.begin() + 1, targets.end(),
                                                            [](const FileBytes *f) { return f->exists; })
                                              : in.Profiles.exists;
        if (companions) {
            report.damagedFiles.prepend(files.LogFile);
            report.damageNotes.prepend(
                files.LogFile + QStringLiteral(": ")
                + (!in.Log.exists
                       ? QCoreApplication::translate("Storage", "it is missing beside the diver's profile file")
                   : in.Log.bytes.isEmpty() ? QCoreApplication::translate("Storage", "it is empty")
                                            : QCoreApplication::translate("Storage", "it counts no dives"))
                + QCoreApplication::translate("Storage", ", so its dives could not be read; one empty dive is shown."));
        }
    }
    log = std::move(loaded);
    return report;
}

LoadReport LoadLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log)
{
    LoadReport report;
    if ((report.error = refuseNames(files))) {
        CreateDefaultLog(log);
        report.createdDefault = true;
        return report;
    }
    // A file that cannot be read counts as missing and is kept from being overwritten without a copy.
    LogFileBytes in;
    const auto names = FileNames(files);
    const auto targets = in.all();
    bool unreadable = false;
    DiskStates read;
    for (int i = 0; i < 6; ++i) {
        if (auto failed = ReadDataFile(folder, *names[i], *targets[i])) {
            if (!report.error)
                report.error = failed;
            unreadable = true;
        } else {
            read.remember(fullPath(folder, *names[i]), targets[i]->exists, targets[i]->bytes);
        }
    }
    const std::optional<StorageError> readError = report.error;
    report = DecodeLog(in, files, log);
    // What this load read, and finds, is this log's alone: the next save of another log (an
    // earlier load of the same files) still compares with its own reads.
    log.FilesOnDisk = std::move(read);
    log.PendingBackups.clear();
    report.error = readError;
    // One damaged file puts the whole set in doubt: each file the next save changes is copied first.
    if (unreadable || !report.damagedFiles.isEmpty()) {
        for (const QString *name : names)
            log.PendingBackups.insert(fullPath(folder, *name));
    }
    return report;
}

void ClearProfileIndexesOutside(DiverLog &log)
{
    const qsizetype count = log.Profiles.size();
    for (int i = 1; i < log.Dives.size(); ++i) {
        qint16 &k = log.Dives[i].ProfileIndex;
        if (k < 0 || k >= count)
            k = 0;
    }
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
        ClearProfileIndexesOutside(log); // every record is in use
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

QByteArray EncodeDives(const QList<DiveRecord> &dives, bool *textsStored)
{
    const int totalDives = int(std::max<qsizetype>(dives.size() - 1, 0));
    ByteWriter out;
    qsizetype bytes = 2;
    for (int i = 1; i <= totalDives; ++i)
        bytes += 64 + dives[i].Comments.size();
    out.reserve(bytes);
    out.writeInt16(qint16(totalDives));
    for (int i = 1; i <= totalDives; ++i)
        WriteDive(out, dives[i]);
    if (textsStored)
        *textsStored = *textsStored && out.textsStoredAsTyped();
    return out.data();
}

LogFileBytes EncodeLog(DiverLog &log)
{
    // Every profile record stays where it is, as the files a diver brings were written; only a full
    // table is compacted, so that the next new profile finds room.
    if (log.Profiles.size() >= MaxStoredEntries)
        CompactProfiles(log);
    else
        ClearProfileIndexesOutside(log);
    LogFileBytes out;
    auto set = [](FileBytes &file, QByteArray bytes) { file = FileBytes{true, std::move(bytes)}; };
    bool &stored = out.TextsStoredAsTyped;
    set(out.Log, EncodeDives(log.Dives, &stored));
    set(out.Locations, writeIndexedTable(log.Locations, WriteLocation, log.Locations.size() * 32, stored));
    set(out.Types, writeIndexedTable(log.DiveTypes, WriteListEntry, log.DiveTypes.size() * 32, stored));
    set(out.Buddies, writeIndexedTable(log.Buddies, WriteListEntry, log.Buddies.size() * 32, stored));
    set(out.Gear, writeIndexedTable(log.GearList, WriteListEntry, log.GearList.size() * 32, stored));
    set(out.Profiles, writeIndexedTable(log.Profiles, WriteProfile, log.Profiles.size() * 640, stored));
    return out;
}

std::optional<StorageError> SaveLog(const DataFolder &folder, const DiverFiles &files, DiverLog &log,
                                    const SaveStepHook &hook, const std::function<void()> &textsNotStored,
                                    const SaveGuard &guard)
{
    if (auto refused = refuseNames(files))
        return refused;
    if (log.TotalDives() > MaxStoredDives)
        return StorageError{
            files.LogFile,
            QCoreApplication::translate("Storage", "The log holds more than %1 dives.").arg(MaxStoredDives)};
    const std::pair<const QString *, qsizetype> lists[] = {{&files.LocationFile, log.Locations.size()},
                                                           {&files.TypeFile, log.DiveTypes.size()},
                                                           {&files.BuddyFile, log.Buddies.size()},
                                                           {&files.GearFile, log.GearList.size()}};
    for (const auto &[name, size] : lists) {
        if (size > MaxStoredEntries)
            return StorageError{
                *name,
                QCoreApplication::translate("Storage", "The list holds more than %1 entries.").arg(MaxStoredEntries)};
    }
    for (auto it = log.PartnerDives.cbegin(); it != log.PartnerDives.cend(); ++it) {
        if (auto refused = RefusePlainName(it.key()))
            return refused;
    }
    QString folderError;
    if (!folder.ensureExists(&folderError))
        return StorageError{files.LogFile, folderError};

    const LogFileBytes encoded = EncodeLog(log);
    if (!encoded.TextsStoredAsTyped && textsNotStored)
        textsNotStored();
    QList<FileToSave> contents;
    const auto names = FileNames(files);
    const auto bytes = encoded.all();
    for (int i = 0; i < 6; ++i) {
        // Two of a diver's files may share a name only in a hand-made record; the first one wins.
        if (std::any_of(contents.cbegin(), contents.cend(), [&](const FileToSave &f) { return f.name == *names[i]; }))
            continue;
        contents.append({*names[i], bytes[i]->bytes});
    }
    for (auto it = log.PartnerDives.cbegin(); it != log.PartnerDives.cend(); ++it) {
        if (std::none_of(contents.cbegin(), contents.cend(), [&](const FileToSave &f) { return f.name == it.key(); }))
            contents.append({it.key(), EncodeDives(it.value())});
    }

    // Another program (a sync of two machines) may have written a file since it was read: the
    // diver decides, and Keep Both keeps every such file of the set before anything is replaced.
    QStringList changedOnDisk;
    for (const FileToSave &file : contents) {
        if (log.FilesOnDisk.changed(fullPath(folder, file.name)))
            changedOnDisk.append(file.name);
    }
    if (!changedOnDisk.isEmpty()) {
        if (guard.keepBoth && !guard.keepBoth(changedOnDisk))
            return StorageError{changedOnDisk.first(),
                                QCoreApplication::translate("Storage", "It changed on disk since it was read."), true};
        // The other version is kept whole: one changed file's dives name positions in the others.
        QStringList version;
        for (const QString *name : names)
            version.append(*name);
        for (const QString &name : changedOnDisk)
            version.append(name); // a partner's dive file
        version.removeDuplicates();
        QStringList kept;
        if (auto failed = KeepConflictCopies(folder, version, kept))
            return failed;
        if (guard.keptCopies)
            *guard.keptCopies += kept;
    }

    // Only what changes is written, and what is in doubt is copied whole before it changes.
    QList<FileToSave> changed;
    for (const FileToSave &file : contents) {
        const QString path = fullPath(folder, file.name);
        // A file of another size has changed for certain: only one of the same size is read back.
        const QFileInfo info(path);
        if (info.isFile() && info.size() == file.bytes.size()) {
            FileBytes old;
            const bool readable = !ReadDataFile(folder, file.name, old);
            if (readable && old.exists && old.bytes == file.bytes) {
                log.FilesOnDisk.remember(path, true, old.bytes);
                continue;
            }
        }
        if (log.PendingBackups.contains(path)) {
            if (auto failed = KeepBackup(folder, file.name))
                return failed;
            log.PendingBackups.remove(path);
        }
        changed.append(file);
    }
    if (auto failed = SaveFilesTogether(folder, changed, hook, guard.settings, &log.FilesOnDisk))
        return failed;
    log.PartnerDives.clear();
    return std::nullopt;
}

QStringList UnstorableTexts(const DiverLog &log, int numberOffset)
{
    QStringList found;
    // Almost every text passes: its label is made only for one that does not.
    auto check = [&found](const QString &text, const auto &label) {
        if (!IsStorableText(text))
            found.append(label());
    };
    for (int i = 1; i < log.Dives.size(); ++i)
        check(log.Dives[i].Comments,
              [&] { return QCoreApplication::translate("Storage", "dive %1: comments").arg(i + numberOffset); });
    for (int i = 0; i < log.Locations.size(); ++i) {
        const LocationRecord &l = log.Locations[i];
        check(l.Name, [&] { return QCoreApplication::translate("Storage", "location %1: name").arg(i + 1); });
        check(l.Notes, [&] { return QCoreApplication::translate("Storage", "location %1: notes").arg(i + 1); });
        check(l.PictureFile,
              [&] { return QCoreApplication::translate("Storage", "location %1: picture file").arg(i + 1); });
    }
    const std::pair<const QList<ListRecord> *, const char *> lists[] = {
        {&log.DiveTypes, QT_TRANSLATE_NOOP("Storage", "dive type")},
        {&log.Buddies, QT_TRANSLATE_NOOP("Storage", "buddy")},
        {&log.GearList, QT_TRANSLATE_NOOP("Storage", "gear")}};
    for (const auto &entry : lists) {
        // Named, not a structured binding: clang (the fuzz build) cannot capture one in a lambda.
        const QList<ListRecord> *list = entry.first;
        const char *label = entry.second;
        for (int i = 0; i < list->size(); ++i) {
            check((*list)[i].Name, [&] {
                return QCoreApplication::translate("Storage", "%1 %2: name")
                    .arg(QCoreApplication::translate("Storage", label))
                    .arg(i + 1);
            });
            check((*list)[i].Notes, [&] {
                return QCoreApplication::translate("Storage", "%1 %2: notes")
                    .arg(QCoreApplication::translate("Storage", label))
                    .arg(i + 1);
            });
        }
    }
    // The worksheet boxes by the names the profile window gives them.
    static const char *const boxes[ProfileTextCount] = {QT_TRANSLATE_NOOP("Storage", "Surface Interval"),
                                                        QT_TRANSLATE_NOOP("Storage", "Pressure Group before the dive"),
                                                        QT_TRANSLATE_NOOP("Storage", "RNT"),
                                                        QT_TRANSLATE_NOOP("Storage", "TBT"),
                                                        QT_TRANSLATE_NOOP("Storage", "Pressure Group after the dive"),
                                                        QT_TRANSLATE_NOOP("Storage", "text 6"),
                                                        QT_TRANSLATE_NOOP("Storage", "text 7")};
    // A profile is named by the first dive that shows it.
    QList<bool> checked(log.Profiles.size(), false);
    for (int i = 1; i < log.Dives.size(); ++i) {
        const int k = log.Dives[i].ProfileIndex;
        if (k <= 0 || k >= log.Profiles.size() || checked[k])
            continue;
        checked[k] = true;
        for (int t = 0; t < ProfileTextCount; ++t)
            check(log.Profiles[k].Texts[t], [&] {
                return QCoreApplication::translate("Storage", "profile of dive %1: %2")
                    .arg(i + numberOffset)
                    .arg(QCoreApplication::translate("Storage", boxes[t]));
            });
    }
    // A record no dive shows is saved too, unless the table is full and compacted (EncodeLog).
    if (log.Profiles.size() < MaxStoredEntries) {
        for (int k = 1; k < log.Profiles.size(); ++k) {
            if (checked[k])
                continue;
            for (int t = 0; t < ProfileTextCount; ++t)
                check(log.Profiles[k].Texts[t], [&] {
                    return QCoreApplication::translate("Storage", "profile record %1: %2")
                        .arg(k)
                        .arg(QCoreApplication::translate("Storage", boxes[t]));
                });
        }
    }
    return found;
}

} // namespace pelorin
