#include "core/storage/filesetsave.h"

#include "core/storage/diskaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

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

    std::unique_ptr<OutputFile> create(const QString &path)
    {
        tell(SaveStep::Create, path);
        return m_disk.create(path, &m_reason);
    }
    bool write(OutputFile &file, const QString &path, QByteArrayView bytes)
    {
        tell(SaveStep::Write, path);
        return file.write(bytes) == bytes.size() || fail(file, QStringLiteral("Not every byte could be written"));
    }
    // Flush, check, sync and close: the bytes are on the disk when this returns true.
    bool finish(OutputFile &file, const QString &path)
    {
        // A full disk often shows only here, when the last buffered bytes go out.
        tell(SaveStep::Flush, path);
        if (!file.flush())
            return fail(file, QStringLiteral("The file could not be flushed"));
        tell(SaveStep::Sync, path);
        if (!file.sync())
            return fail(file, QStringLiteral("The file could not be synced to the disk"));
        tell(SaveStep::Close, path);
        if (!file.close())
            return fail(file, QStringLiteral("The file could not be closed"));
        return true;
    }

    // Writes `bytes` whole to a new file at `path`.
    bool writeFile(const QString &path, QByteArrayView bytes)
    {
        const std::unique_ptr<OutputFile> file = create(path);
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

    QString reason() const { return m_reason.isEmpty() ? QStringLiteral("Unknown reason") : m_reason; }

private:
    void tell(SaveStep step, const QString &path)
    {
        if (m_hook)
            m_hook(step, path);
    }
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

QByteArray journalBytes(const QList<std::pair<QString, QString>> &renames)
{
    QJsonArray list;
    for (const auto &[temp, final] : renames)
        list.append(QJsonArray{temp, final});
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("renames"), list}})
        .toJson(QJsonDocument::Compact);
}

// The renames a journal names, or nullopt when it cannot be read. Only plain names of our own
// temporary files are taken, so a damaged journal can never touch a file outside the folder.
std::optional<QList<std::pair<QString, QString>>> readJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject() || doc.object().value(QStringLiteral("version")).toInt() != 1)
        return std::nullopt;
    QList<std::pair<QString, QString>> renames;
    const QJsonArray entries = doc.object().value(QStringLiteral("renames")).toArray();
    for (const auto &entry : entries) {
        const QJsonArray pair = entry.toArray();
        const QString temp = pair.at(0).toString();
        const QString final = pair.at(1).toString();
        if (pair.size() != 2 || !IsSaveTemporaryName(temp) || !IsPlainFileName(final) || IsSaveTemporaryName(final)
            || final == journalName())
            return std::nullopt;
        renames.append({temp, final});
    }
    return renames;
}

} // namespace

std::optional<QList<std::pair<QString, QString>>> ReadSaveJournal(const DataFolder &folder)
{
    return readJournal(folder.filePath(journalName()));
}

QString SaveStepName(SaveStep step)
{
    switch (step) {
    case SaveStep::Create: return QStringLiteral("create");
    case SaveStep::Write: return QStringLiteral("write");
    case SaveStep::Flush: return QStringLiteral("flush");
    case SaveStep::Sync: return QStringLiteral("sync");
    case SaveStep::Close: return QStringLiteral("close");
    case SaveStep::Rename: return QStringLiteral("rename");
    case SaveStep::SyncFolder: return QStringLiteral("sync-folder");
    case SaveStep::Remove: return QStringLiteral("remove");
    }
    return {};
}

bool IsSaveTemporaryName(const QString &name)
{
    return name.startsWith(TempPrefix) && name.endsWith(TempSuffix) && IsPlainFileName(name);
}

std::optional<StorageError> SaveFilesTogether(const DataFolder &folder, const QList<FileToSave> &files,
                                              const SaveStepHook &hook)
{
    if (files.isEmpty())
        return std::nullopt;
    for (const FileToSave &f : files) {
        if (!IsPlainFileName(f.name) || IsSaveTemporaryName(f.name) || f.name == journalName())
            return StorageError{f.name, QStringLiteral("The name is not a plain file name inside the data folder.")};
        if (QFileInfo(folder.filePath(f.name)).isDir())
            return StorageError{f.name, QStringLiteral("It is a folder, not a file.")};
    }
    // A journal left by an earlier save of this run (a rename failed) is finished first, so that
    // its temporary names are free and its files are not undone by this save.
    if (QFileInfo::exists(folder.filePath(journalName()))) {
        if (const RecoveryReport earlier = RecoverInterruptedSave(folder); earlier.error)
            return earlier.error;
    }

    Steps steps(folder.disk(), hook);
    QList<std::pair<QString, QString>> renames;
    auto undo = [&](const QString &failedFile) {
        // The journal goes first: temporary files without one are what a restart undoes.
        const QString reason = steps.reason();
        folder.disk().remove(folder.filePath(journalName()), nullptr);
        folder.disk().remove(folder.filePath(JournalTemp), nullptr);
        for (const auto &pair : renames)
            folder.disk().remove(folder.filePath(pair.first), nullptr);
        return StorageError{failedFile, reason};
    };

    for (int i = 0; i < files.size(); ++i) {
        const QString temp = TempPrefix + QStringLiteral("save-%1").arg(i + 1) + TempSuffix;
        renames.append({temp, files[i].name});
        if (!steps.writeFile(folder.filePath(temp), files[i].bytes))
            return undo(files[i].name);
    }
    // Once the journal stands under its own name, the new set is what a restart finishes.
    if (!steps.writeFile(folder.filePath(JournalTemp), journalBytes(renames))
        || !steps.rename(folder.filePath(JournalTemp), folder.filePath(journalName()))
        || !steps.syncFolder(folder.path()))
        return undo(files.first().name);
    for (const auto &[temp, final] : renames) {
        if (!steps.rename(folder.filePath(temp), folder.filePath(final)))
            return StorageError{final, steps.reason()};
    }
    if (!steps.syncFolder(folder.path()))
        return StorageError{files.first().name, steps.reason()};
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

FileReplacement::FileReplacement(DiskAccess &disk, const QString &path, SaveStepHook hook)
    : m(std::make_unique<Work>(disk, std::move(hook)))
{
    const QFileInfo target(path);
    m->path = path;
    if (target.isDir()) {
        m->failure = QStringLiteral("It is a folder, not a file.");
        return;
    }
    // A short name of our own: the target's name plus a suffix could pass the system's limit.
    m->temp = target.dir().filePath(
        TempPrefix + QStringLiteral("one-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
        + TempSuffix);
    m->file = m->steps.create(m->temp);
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
                                   const SaveStepHook &hook)
{
    FileReplacement file(disk, path, hook);
    file.write(bytes);
    return file.commit();
}

RecoveryReport RecoverInterruptedSave(const DataFolder &folder)
{
    RecoveryReport report;
    DiskAccess &disk = folder.disk();
    const QDir dir(folder.path());
    const QString journal = folder.filePath(journalName());
    if (QFileInfo::exists(journal)) {
        // A journal that cannot be read was never complete (it is renamed into place whole), so
        // no rename had begun: the old files stand.
        if (const auto renames = readJournal(journal)) {
            report.outcome = RecoveryReport::Completed;
            for (const auto &[temp, final] : *renames) {
                report.files.append(final);
                const QString from = folder.filePath(temp);
                QString reason;
                if (QFileInfo::exists(from) && !disk.rename(from, folder.filePath(final), &reason)) {
                    report.error = StorageError{final, reason};
                    return report; // the journal stays, so the next start tries again
                }
            }
            disk.syncFolder(folder.path(), nullptr);
        }
        QString reason;
        if (!disk.remove(journal, &reason)) {
            report.error = StorageError{journalName(), reason};
            return report;
        }
    }
    const QStringList strays = dir.entryList({TempPrefix + QLatin1Char('*') + TempSuffix},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : strays) {
        if (!IsSaveTemporaryName(name))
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
