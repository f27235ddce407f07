#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/storageerror.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace pelorin {

class DiskAccess;
class DiskStates;
class SettingsStore;

// The steps a save takes on the disk, in the order they happen for each file. Settings is the
// write of the settings keys a save carries in its journal.
enum class SaveStep { Create, Write, Flush, Sync, Close, Rename, SyncFolder, Remove, Settings };

// A short word for a step ("create", "write", ...), for reports.
QString SaveStepName(SaveStep step);

// Called just before each step of a save with the step and the full path it acts on, so that a
// watcher (a progress report, a crash test) can follow the save.
using SaveStepHook = std::function<void(SaveStep step, const QString &path)>;

// One file of a save: its plain name in the data folder and its whole new content.
struct FileToSave {
    QString name;
    QByteArray bytes;
};

// A settings key that must agree with the files of a save (the units of a dive file): it is
// written in the same journal, and a recovery sets it to `value` when it keeps the new files and
// to `oldValue` when it keeps the old ones.
struct SettingInSave {
    QString section;
    QString key;
    QString value;
    QString oldValue;
};

// The settings keys of a save and the store they go to.
struct SaveSettings {
    SettingsStore *store = nullptr;
    QList<SettingInSave> keys;
};

// The journal that names a save's temporary files and their final names while they are renamed.
inline constexpr const char *SaveJournalName = ".pelorin-save.journal";

// Why a save cannot go on when a folder stands at `path`, where it writes a file of its own.
QString BlockingFolderReason(const QString &path);

// True for the names the saves give their temporary files (".pelorin-...tmp").
bool IsSaveTemporaryName(const QString &name);

// Replaces the files of `folder` together: each is written whole to a temporary file (flushed,
// checked, synced), a journal naming them (with each one's size and checksum, and `settings`) is
// made durable, then they are renamed over their final names and the settings keys written.
// A failure before the journal leaves every old file as it was; once the journal exists the save
// is complete in effect, and a failed rename is finished by the next save or the next start
// (RecoverInterruptedSave). A new file takes the old one's permissions, owner and group; a file
// that is a link is saved to its target (a regular file of the user's own, else the save stops),
// and the link stays. Returns the first failure, naming the file and the reason.
// `remembered` (the saved log's) learns each file's new bytes as soon as it stands in its place.
std::optional<StorageError> SaveFilesTogether(const DataFolder &folder, const QList<FileToSave> &files,
                                              const SaveStepHook &hook = {}, const SaveSettings &settings = {},
                                              DiskStates *remembered = nullptr);

// Replaces the file at `path` (any folder) by `bytes` in one step: a temporary file beside it,
// flushed, checked and synced, then renamed over it. The new file keeps the old one's permissions,
// and a link is written through as SaveFilesTogether does. A failure leaves the old file whole.
// Returns the reason on failure.
// `modeOf`: another file whose permissions the new one takes (a copy keeps its original's).
std::optional<QString> ReplaceFile(DiskAccess &disk, const QString &path, QByteArrayView bytes,
                                   const SaveStepHook &hook = {}, const QString &modeOf = {});

// A file that takes the place of `path` only once all of it is written, for a file written in
// pieces as they are made: the pieces go to a temporary file beside it, and commit() flushes,
// checks, syncs and renames it over `path`, as ReplaceFile does. After a failure (a full disk
// too) later pieces are dropped and the old file stays whole; the temporary file is removed
// unless the commit put it in place.
class FileReplacement {
public:
    FileReplacement(DiskAccess &disk, const QString &path, SaveStepHook hook = {}, const QString &modeOf = {});
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // False once a piece could not be written.
    bool write(QByteArrayView bytes);
    // The reason of the first failure, or nothing when the new file stands at `path`.
    std::optional<QString> commit();

private:
    struct Work;
    std::unique_ptr<Work> m;
};

// The renames (temporary name, final name) of the save journal in `folder` whose temporary file is
// in the folder (a file saved through a link has its temporary file beside the link's target);
// nullopt when there is no journal or it cannot be read (a journal is put in place whole, so such
// a save never began).
std::optional<QList<std::pair<QString, QString>>> ReadSaveJournal(const DataFolder &folder);

// What the start-up found of a save that was cut off.
struct RecoveryReport {
    enum Outcome {
        Nothing,    // no trace of an interrupted save
        Completed,  // the journal was there: its renames were finished, the new files stand
        Undone,     // temporary files without a journal were removed, the old files stand
        RolledBack, // the journal was there but a new file was not whole: the old files stand
    };
    Outcome outcome = Nothing;
    QStringList files;                 // Completed: the files the journal names; RolledBack: those not whole
    std::optional<StorageError> error; // a rename, removal or sync that failed; tried again next time
};

// Run before anything of `folder` is read: finishes a save that has its journal (each new file
// checked against the size and checksum the journal holds; one that does not match undoes the
// renames still to come), removes the temporary files of one that has none. Only the files the
// journal names, and files with the exact names the saves give their temporary files, are
// removed. The settings keys the journal carries are written to `settings` (when given) to match
// the files kept. `remembered` (a loaded log's, when its own earlier save is finished) learns the
// bytes of each file put in place.
RecoveryReport RecoverInterruptedSave(const DataFolder &folder, SettingsStore *settings = nullptr,
                                      DiskStates *remembered = nullptr);

} // namespace pelorin
