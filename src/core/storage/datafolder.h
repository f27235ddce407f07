#pragma once

#include <QString>

namespace pelorin {

class DiskAccess;

// True for a plain file name that stays inside the data folder: not empty, no separator,
// not "." or "..", not absolute.
bool IsPlainFileName(const QString &name);

// Creates `path` and whatever of its parents is missing, each folder it creates readable by the
// owner only (0700): a log and its settings are nobody else's business. Folders that exist keep
// their mode. False when a folder could not be made.
bool MakePrivateFolder(const QString &path);

// The folder that holds the divers file and every diver's six files.
class DataFolder {
public:
    // Writes go through `disk` (the real disk when null); tests hand in one that fails on cue.
    explicit DataFolder(const QString &path, DiskAccess *disk = nullptr);

    // The per-user data folder: the generic data location + "/Pelorin" (normally ~/.local/share/Pelorin).
    static QString DefaultPath();
    // The folder earlier versions used by mistake, ~/.local/share/Pelorin/Pelorin (organisation and
    // application name both "Pelorin"); a log found only there is moved to DefaultPath() once.
    static QString OldDefaultPath();

    QString path() const { return m_path; }
    DiskAccess &disk() const;
    // The full path of a plain name inside the folder; an empty string when the name is not plain.
    QString filePath(const QString &plainName) const;
    // Creates the folder when it is missing; false (with `error` set) when that fails.
    bool ensureExists(QString *error = nullptr) const;

private:
    QString m_path;
    DiskAccess *m_disk;
};

} // namespace pelorin
