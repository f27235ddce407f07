#include "core/storage/filesetsave.h"

#include "core/storage/diskaccess.h"
#include "core/storage/diskstate.h"
#include "core/storage/settingsstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace pelorin {

namespace {

const QString TempPrefix = QStringLiteral(".pelorin-");
const QString TempSuffix = QStringLiteral(".tmp");
const QString JournalTemp = QStringLiteral(".pelorin-journal.tmp");

QString journalName() { return QString::fromLatin1(SaveJournalName); }

// Runs each disk step after telling the hook, and keeps the reason of the first failure.
class Steps {
public:
    Steps(DiskAccess &disk, SaveStepHook hook) : m_disk(disk), m_hook(std::move(hook)) {}

    // `like`: the file this one replaces, whose permissions, owner and group it takes before
    // any byte goes in.
    std::unique_ptr<OutputFile> create(const QString &path, const QString &like = {})
    {
        tell(SaveStep::Create, path);
        std::unique_ptr<OutputFile> file = m_disk.create(path, &m_reason);
        if (file && !like.isEmpty() && !file->takeModeOf(like)) {
            fail(*file, QCoreApplication::translate(
                            "Storage", "The permissions of the old file could not be given to the new one"));
            return nullptr;
        }
        return file;
    }
    bool write(OutputFile &file, const QString &path, QByteArrayView bytes)
    {
        tell(SaveStep::Write, path);
        return file.write(bytes) == bytes.size()
               || fail(file, QCoreApplication::translate("Storage", "Not every byte could be written"));
    }
    // Flush, check, sync and close: the bytes are on the disk when this returns true.
    bool finish(OutputFile &file, const QString &path)
    {
        // A full disk often shows only here, when the last buffered bytes go out.
        tell(SaveStep::Flush, path);
        if (!file.flush())
            return fail(file, QCoreApplication::translate("Storage", "The file could not be flushed"));
        tell(SaveStep::Sync, path);
        if (!file.sync())
            return fail(file, QCoreApplication::translate("Storage", "The file could not be synced to the disk"));
        tell(SaveStep::Close, path);
        if (!file.close())
            return fail(file, QCoreApplication::translate("Storage", "The file could not be closed"));
        return true;
    }

    // Writes `bytes` whole to a new file at `path`.
    bool writeFile(const QString &path, QByteArrayView bytes, const QString &like = {})
    {
        const std::unique_ptr<OutputFile> file = create(path, like);
        return file && write(*file, path, bytes) && finish(*file, path);
    }

    bool rename(const QString &from, const QString &to)
    {
        tell(SaveStep::Rename, to);
        return m_disk.rename(from, to, &m_reason);
    }
    bool remove(const QString &path)
    {
        tell(SaveStep::Remove, path);
        return m_disk.remove(path, &m_reason);
    }
    bool syncFolder(const QString &path)
    {
        tell(SaveStep::SyncFolder, path);
        return m_disk.syncFolder(path, &m_reason);
    }

    QString reason() const
    {
        return m_reason.isEmpty() ? QCoreApplication::translate("Storage", "Unknown reason") : m_reason;
    }
    void setReason(const QString &reason) { m_reason = reason; }

    void tell(SaveStep step, const QString &path)
    {
        if (m_hook)
            m_hook(step, path);
    }

private:
    bool fail(const OutputFile &file, const QString &fallback)
    {
        m_reason = file.errorString();
        // Qt says "Unknown error" when it lost the system's reason; our own words say more.
        if (m_reason.isEmpty() || m_reason == QLatin1String("Unknown error"))
            m_reason = fallback;
        return false;
    }

    DiskAccess &m_disk;
    SaveStepHook m_hook;
    QString m_reason;
};

// Where a save's bytes go for one final name: the file itself, or the target of a link.
struct SaveTarget {
    QString path;       // the file that is replaced
    bool link = false;  // the final name is a link to `path`
    quint64 device = 0; // the target's device and inode, for a link
    quint64 inode = 0;
};

// The target of `path`, or the reason it cannot be saved. A link is followed only to a regular
// file owned by the user running Pelorin: a link planted in a shared folder must not turn a save
// into an overwrite of some other file.
std::optional<QString> resolveTarget(const QString &path, SaveTarget &out)
{
    out = SaveTarget{path};
    struct stat st {};
    const QByteArray encoded = QFile::encodeName(path);
    if (::lstat(encoded.constData(), &st) != 0)
        return std::nullopt; // a new file
    if (S_ISDIR(st.st_mode))
        return QCoreApplication::translate("Storage", "It is a folder, not a file.");
    if (!S_ISLNK(st.st_mode))
        return std::nullopt;
    char resolved[PATH_MAX];
    struct stat target {};
    if (!::realpath(encoded.constData(), resolved) || ::stat(resolved, &target) != 0 || !S_ISREG(target.st_mode)
        || target.st_uid != ::geteuid())
        return QCoreApplication::translate(
            "Storage", "It is a link to something other than a file of your own, so Pelorin does not save "
                       "through it.");
    out.path = QFile::decodeName(resolved);
    out.link = true;
    out.device = quint64(target.st_dev);
    out.inode = quint64(target.st_ino);
    return std::nullopt;
}

// True when `path` still resolves to the file of `device` and `inode`.
bool resolvesTo(const QString &path, quint64 device, quint64 inode, QString *resolvedPath)
{
    char resolved[PATH_MAX];
    struct stat st {};
    if (!::realpath(QFile::encodeName(path).constData(), resolved) || ::stat(resolved, &st) != 0
        || quint64(st.st_dev) != device || quint64(st.st_ino) != inode)
        return false;
    *resolvedPath = QFile::decodeName(resolved);
    return true;
}

bool isFolder(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString checksum(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// One rename of a journal: a temporary file of ours (a plain name, in the folder or beside a
// link's target) and the final plain name in the folder.
struct JournalEntry {
    QString temp;
    QString final;
    qint64 size = -1; // -1: an older journal without sizes and checksums
    QString sha256;
    bool link = false;
    quint64 device = 0;
    quint64 inode = 0;
};

struct Journal {
    QList<JournalEntry> entries;
    QList<SettingInSave> settings;
};

QByteArray journalBytes(const Journal &journal)
{
    QJsonArray files;
    for (const JournalEntry &e : journal.entries) {
        QJsonObject o{{QStringLiteral("temp"), e.temp},
                      {QStringLiteral("final"), e.final},
                      {QStringLiteral("size"), double(e.size)},
                      {QStringLiteral("sha256"), e.sha256}};
        if (e.link) {
            // Decimal text: a JSON number cannot hold every 64-bit inode exactly.
            o.insert(QStringLiteral("device"), QString::number(e.device));
            o.insert(QStringLiteral("inode"), QString::number(e.inode));
        }
        files.append(o);
    }
    QJsonArray settings;
    for (const SettingInSave &k : journal.settings)
        settings.append(QJsonArray{k.section, k.key, k.value, k.oldValue});
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 2},
                                     {QStringLiteral("files"), files},
                                     {QStringLiteral("settings"), settings}})
        .toJson(QJsonDocument::Compact);
}

bool acceptableNames(const QString &temp, const QString &final)
{
    return IsSaveTemporaryName(temp) && IsPlainFileName(final) && !IsSaveTemporaryName(final) && final != journalName();
}

// The journal at `path`, or nullopt when it cannot be read. Only plain names of our own
// temporary files are taken; a link's target is found again through the link and its inode, so
// a damaged journal can never name a file outside the folder by path.
std::optional<Journal> readJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    Journal journal;
    const int version = root.value(QStringLiteral("version")).toInt();
    if (version == 1) {
        // Written by earlier versions: renames without sizes or checksums.
        const QJsonArray renames = root.value(QStringLiteral("renames")).toArray();
        for (const auto &entry : renames) {
            const QJsonArray pair = entry.toArray();
            JournalEntry e;
            e.temp = pair.at(0).toString();
            e.final = pair.at(1).toString();
            if (pair.size() != 2 || !acceptableNames(e.temp, e.final))
                return std::nullopt;
            journal.entries.append(e);
        }
        return journal;
    }
    if (version != 2)
        return std::nullopt;
    const QJsonArray files = root.value(QStringLiteral("files")).toArray();
    for (const auto &entry : files) {
        const QJsonObject o = entry.toObject();
        JournalEntry e;
        e.temp = o.value(QStringLiteral("temp")).toString();
        e.final = o.value(QStringLiteral("final")).toString();
        e.size = qint64(o.value(QStringLiteral("size")).toDouble(-1));
        e.sha256 = o.value(QStringLiteral("sha256")).toString();
        e.link = o.contains(QStringLiteral("inode"));
        bool deviceOk = true, inodeOk = true;
        if (e.link) {
            e.device = o.value(QStringLiteral("device")).toString().toULongLong(&deviceOk);
            e.inode = o.value(QStringLiteral("inode")).toString().toULongLong(&inodeOk);
        }
        if (!acceptableNames(e.temp, e.final) || e.size < 0 || e.sha256.size() != 64 || !deviceOk || !inodeOk)
            return std::nullopt;
        journal.entries.append(e);
    }
    const QJsonArray settings = root.value(QStringLiteral("settings")).toArray();
    for (const auto &entry : settings) {
        const QJsonArray k = entry.toArray();
        if (k.size() != 4)
            return std::nullopt;
        journal.settings.append({k.at(0).toString(), k.at(1).toString(), k.at(2).toString(), k.at(3).toString()});
    }
    return journal;
}

// Writes the settings keys (new values, or old ones) and makes them durable.
bool writeSettings(SettingsStore *store, const QList<SettingInSave> &keys, bool newValues, QString *reason)
{
    if (!store || keys.isEmpty())
        return true;
    for (const SettingInSave &k : keys)
        store->write(k.section, k.key, newValues ? k.value : k.oldValue);
    return store->sync(reason);
}

// The exact names our saves give their temporary files; only these are removed as strays.
bool isOurTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A\.pelorin-(?:save-[0-9]{1,4}|journal|check|(?:one|link)-[0-9a-f]{8})\.tmp\z)"));
    return pattern.match(name).hasMatch();
}

QString randomTemporaryName(const char *kind)
{
    const quint32 random = QRandomGenerator::global()->generate();
    return TempPrefix + QStringLiteral("%1-%2").arg(QLatin1String(kind)).arg(random, 8, 16, QLatin1Char('0'))
           + TempSuffix;
}

} // namespace

std::optional<QList<std::pair<QString, QString>>> ReadSaveJournal(const DataFolder &folder)
{
    const std::optional<Journal> journal = readJournal(folder.filePath(journalName()));
    if (!journal)
        return std::nullopt;
    QList<std::pair<QString, QString>> renames;
    for (const JournalEntry &e : journal->entries) {
        if (!e.link)
            renames.append({e.temp, e.final});
    }
    return renames;
}

QString SaveStepName(SaveStep step)
{
    switch (step) {
    case SaveStep::Create:
        return QStringLiteral("create");
    case SaveStep::Write:
        return QStringLiteral("write");
    case SaveStep::Flush:
        return QStringLiteral("flush");
    case SaveStep::Sync:
        return QStringLiteral("sync");
    case SaveStep::Close:
        return QStringLiteral("close");
    case SaveStep::Rename:
        return QStringLiteral("rename");
    case SaveStep::SyncFolder:
        return QStringLiteral("sync-folder");
    case SaveStep::Remove:
        return QStringLiteral("remove");
    case SaveStep::Settings:
        return QStringLiteral("settings");
    }
    return {};
}

QString BlockingFolderReason(const QString &path)
{
    return QCoreApplication::translate(
               "Storage", "A folder stands where Pelorin writes a file of its saves: %1. Move it away and save again.")
        .arg(path);
}

bool IsSaveTemporaryName(const QString &name)
{
    return name.startsWith(TempPrefix) && name.endsWith(TempSuffix) && IsPlainFileName(name);
}

std::optional<StorageError> SaveFilesTogether(const DataFolder &folder, const QList<FileToSave> &files,
                                              const SaveStepHook &hook, const SaveSettings &settings,
                                              DiskStates *remembered)
{
    Steps steps(folder.disk(), hook);
    if (files.isEmpty()) {
        // Only settings: nothing on disk needs them to agree with it.
        steps.tell(SaveStep::Settings, folder.path());
        QString reason;
        if (!writeSettings(settings.store, settings.keys, true, &reason))
            return StorageError{QCoreApplication::translate("Storage", "the settings"), reason};
        return std::nullopt;
    }
    QList<SaveTarget> targets;
    for (const FileToSave &f : files) {
        if (!IsPlainFileName(f.name) || IsSaveTemporaryName(f.name) || f.name == journalName())
            return StorageError{f.name, QCoreApplication::translate(
                                            "Storage", "The name is not a plain file name inside the data folder.")};
        SaveTarget target;
        if (const std::optional<QString> refused = resolveTarget(folder.filePath(f.name), target))
            return StorageError{f.name, *refused};
        targets.append(target);
    }
    for (const QString &ours : {journalName(), JournalTemp}) {
        if (isFolder(folder.filePath(ours)))
            return StorageError{ours, BlockingFolderReason(folder.filePath(ours))};
    }
    // A journal left by an earlier save of this run (a rename failed) is finished first, so that
    // its temporary names are free and its files are not undone by this save.
    if (QFileInfo::exists(folder.filePath(journalName()))) {
        if (const RecoveryReport earlier = RecoverInterruptedSave(folder, settings.store, remembered); earlier.error)
            return earlier.error;
    }

    Journal journal;
    journal.settings = settings.keys;
    QList<QString> tempPaths;
    auto undo = [&](const QString &failedFile) {
        // The journal goes first: temporary files without one are what a restart undoes.
        const QString reason = steps.reason();
        folder.disk().remove(folder.filePath(journalName()), nullptr);
        folder.disk().remove(folder.filePath(JournalTemp), nullptr);
        for (const QString &temp : tempPaths)
            folder.disk().remove(temp, nullptr);
        return StorageError{failedFile, reason};
    };

    for (int i = 0; i < files.size(); ++i) {
        const SaveTarget &target = targets[i];
        // A link's new file is made beside its target, so that the rename stays on one file system.
        const QString temp = target.link ? randomTemporaryName("link")
                                         : TempPrefix + QStringLiteral("save-%1").arg(i + 1) + TempSuffix;
        const QString tempPath = target.link ? QFileInfo(target.path).dir().filePath(temp) : folder.filePath(temp);
        if (isFolder(tempPath)) {
            steps.setReason(BlockingFolderReason(tempPath));
            return undo(files[i].name);
        }
        tempPaths.append(tempPath);
        journal.entries.append({temp, files[i].name, files[i].bytes.size(), checksum(files[i].bytes), target.link,
                                target.device, target.inode});
        if (!steps.writeFile(tempPath, files[i].bytes, target.path))
            return undo(files[i].name);
    }
    // Once the journal stands under its own name, the new set is what a restart finishes.
    if (!steps.writeFile(folder.filePath(JournalTemp), journalBytes(journal))
        || !steps.rename(folder.filePath(JournalTemp), folder.filePath(journalName()))
        || !steps.syncFolder(folder.path()))
        return undo(files.first().name);
    QStringList otherFolders;
    for (int i = 0; i < files.size(); ++i) {
        if (!steps.rename(tempPaths[i], targets[i].path))
            return StorageError{files[i].name, steps.reason()};
        // Our own bytes from here on, whatever fails later: a retry must not take them for a change.
        if (remembered)
            remembered->remember(folder.filePath(files[i].name), true, files[i].bytes);
        const QString dir = QFileInfo(targets[i].path).dir().path();
        if (targets[i].link && !otherFolders.contains(dir))
            otherFolders.append(dir);
    }
    if (!steps.syncFolder(folder.path()))
        return StorageError{files.first().name, steps.reason()};
    for (const QString &dir : otherFolders) {
        if (!steps.syncFolder(dir))
            return StorageError{files.first().name, steps.reason()};
    }
    // The keys go in before the journal leaves: a kill in between sets them again at the next start.
    steps.tell(SaveStep::Settings, folder.path());
    QString reason;
    if (!writeSettings(settings.store, settings.keys, true, &reason))
        return StorageError{QCoreApplication::translate("Storage", "the settings"), reason};
    if (!steps.remove(folder.filePath(journalName())))
        return StorageError{journalName(), steps.reason()};
    return std::nullopt;
}

struct FileReplacement::Work {
    Work(DiskAccess &disk, SaveStepHook hook) : disk(disk), steps(disk, std::move(hook)) {}
    DiskAccess &disk;
    Steps steps;
    QString path;
    QString temp;
    std::unique_ptr<OutputFile> file;
    std::optional<QString> failure;
    bool placed = false;
};

FileReplacement::FileReplacement(DiskAccess &disk, const QString &path, SaveStepHook hook, const QString &modeOf)
    : m(std::make_unique<Work>(disk, std::move(hook)))
{
    SaveTarget target;
    if (const std::optional<QString> refused = resolveTarget(path, target)) {
        m->failure = refused;
        return;
    }
    m->path = target.path;
    // A short name of our own: the target's name plus a suffix could pass the system's limit.
    m->temp = QFileInfo(target.path).dir().filePath(randomTemporaryName("one"));
    m->file = m->steps.create(m->temp, modeOf.isEmpty() ? target.path : modeOf);
    if (!m->file)
        m->failure = m->steps.reason();
}

FileReplacement::~FileReplacement()
{
    m->file.reset();
    if (!m->placed && !m->temp.isEmpty())
        m->disk.remove(m->temp, nullptr);
}

bool FileReplacement::write(QByteArrayView bytes)
{
    if (m->failure)
        return false;
    if (!m->steps.write(*m->file, m->temp, bytes))
        m->failure = m->steps.reason();
    return !m->failure;
}

std::optional<QString> FileReplacement::commit()
{
    if (!m->failure && m->file) {
        if (m->steps.finish(*m->file, m->temp) && m->steps.rename(m->temp, m->path)) {
            m->placed = true;
            if (!m->steps.syncFolder(QFileInfo(m->path).dir().path()))
                m->failure = m->steps.reason();
        } else {
            m->failure = m->steps.reason();
        }
    }
    return m->failure;
}

std::optional<QString> ReplaceFile(DiskAccess &disk, const QString &path, QByteArrayView bytes,
                                   const SaveStepHook &hook, const QString &modeOf)
{
    FileReplacement file(disk, path, hook, modeOf);
    file.write(bytes);
    return file.commit();
}

RecoveryReport RecoverInterruptedSave(const DataFolder &folder, SettingsStore *settings, DiskStates *remembered)
{
    RecoveryReport report;
    DiskAccess &disk = folder.disk();
    const QDir dir(folder.path());
    const QString journalPath = folder.filePath(journalName());
    if (isFolder(journalPath)) {
        report.error = StorageError{journalName(), BlockingFolderReason(journalPath)};
    } else if (QFileInfo::exists(journalPath)) {
        // A journal that cannot be read was never complete (it is renamed into place whole), so
        // no rename had begun: the old files stand.
        if (const std::optional<Journal> journal = readJournal(journalPath)) {
            // Where each temporary file is now; empty when it is gone (renamed already) or when a
            // link no longer leads to the file the save was for.
            QStringList temps, finals;
            for (const JournalEntry &e : journal->entries) {
                QString temp, final = folder.filePath(e.final);
                if (e.link) {
                    QString target;
                    if (resolvesTo(final, e.device, e.inode, &target)) {
                        temp = QFileInfo(target).dir().filePath(e.temp);
                        final = target;
                    }
                } else {
                    temp = folder.filePath(e.temp);
                }
                temps.append(isRegularFile(temp) ? temp : QString());
                finals.append(final);
            }
            // A new file that is not what the journal says (cut short, or lost by the disk) must
            // not take an old file's place: the renames still to come are undone instead.
            for (int i = 0; i < journal->entries.size(); ++i) {
                const JournalEntry &e = journal->entries[i];
                if (temps[i].isEmpty() || e.size < 0)
                    continue;
                QFile file(temps[i]);
                const bool whole = file.open(QIODevice::ReadOnly) && file.size() == e.size
                                   && checksum(file.readAll()) == e.sha256;
                if (!whole)
                    report.files.append(e.final);
            }
            if (!report.files.isEmpty()) {
                report.outcome = RecoveryReport::RolledBack;
                for (const QString &temp : temps) {
                    QString reason;
                    if (!temp.isEmpty() && !disk.remove(temp, &reason) && !report.error)
                        report.error = StorageError{QFileInfo(temp).fileName(), reason};
                }
            } else {
                report.outcome = RecoveryReport::Completed;
                for (int i = 0; i < journal->entries.size(); ++i) {
                    report.files.append(journal->entries[i].final);
                    QString reason;
                    if (temps[i].isEmpty())
                        continue;
                    QByteArray bytes;
                    if (remembered) {
                        QFile placed(temps[i]);
                        if (placed.open(QIODevice::ReadOnly))
                            bytes = placed.readAll();
                    }
                    if (!disk.rename(temps[i], finals[i], &reason)) {
                        report.error = StorageError{journal->entries[i].final, reason};
                        return report; // the journal stays, so the next start tries again
                    }
                    // Finished by us: a later save of this run must not take it for another's change.
                    if (remembered)
                        remembered->remember(folder.filePath(journal->entries[i].final), true, bytes);
                }
                QString reason;
                if (!disk.syncFolder(folder.path(), &reason)) {
                    report.error = StorageError{folder.path(), reason};
                    return report;
                }
            }
            QString reason;
            if (!writeSettings(settings, journal->settings, report.outcome == RecoveryReport::Completed, &reason)) {
                report.error = StorageError{QCoreApplication::translate("Storage", "the settings"), reason};
                return report; // the journal stays, so the next start sets the keys again
            }
        }
        QString reason;
        if (!disk.remove(journalPath, &reason)) {
            report.error = StorageError{journalName(), reason};
            return report;
        }
    }
    // A save cut off before its journal: its temporary files carry our exact names. A diver's own
    // file that only looks like one (or a folder of that name) is left alone.
    const QStringList strays = dir.entryList({TempPrefix + QLatin1Char('*') + TempSuffix},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : strays) {
        if (!isOurTemporaryName(name) || !isRegularFile(dir.filePath(name)))
            continue;
        QString reason;
        if (!disk.remove(dir.filePath(name), &reason) && !report.error)
            report.error = StorageError{name, reason};
        if (report.outcome == RecoveryReport::Nothing)
            report.outcome = RecoveryReport::Undone;
    }
    return report;
}

} // namespace pelorin
