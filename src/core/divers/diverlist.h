#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/records.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pelorin {

struct AppState;
class SettingsStore;

// The mark after the default diver's name in the list of divers.
inline constexpr const char *DefaultMark = QT_TRANSLATE_NOOP("DiverList", " - Default");

// One text per diver, in list order; the default diver's name carries DefaultMark.
QStringList DiverListTexts(const QList<DiverRecord> &divers, int defaultDiver);

// Makes the current diver the only record of state.Divers; DefaultDiver stays as it is.
void InitDiversFromCurrent(AppState &state);

// A default diver number outside 1..DiverCount (a "DefNumber" that outlived its divers file)
// becomes 1. Only the state changes; the settings are left as they are.
void NormaliseDefaultDiver(AppState &state);

// True when the data folder holds a normal file of that name: not a folder, not hidden, not a
// link, and only for a plain name. A file that cannot be looked at counts as missing.
bool FileExists(const DataFolder &folder, const QString &name);

// True when the two names are the same file name; letter case is ignored, so that a data folder
// shared with a case-blind file system never gets two names for one file.
bool SameFileName(const QString &a, const QString &b);

// True when `name` is one of the six files of `files`.
bool NamesFile(const DiverFiles &files, const QString &name);

// Makes diver `selected` (1-based; 0 when nothing is selected) the default and writes his eight
// "Multi" settings. Returns false, changing nothing, when `selected` is not a diver's number.
bool SetDefault(AppState &state, int selected, SettingsStore &settings);

enum class DeleteCheck {
    Nothing,      // no diver selected
    DefaultDiver, // refused: the default diver stays
    CurrentDiver, // refused: his files are the ones the log window works on
    Ask,          // may go ahead once the user confirms
};

// What Delete does with diver `selected` (1-based; 0 when nothing is selected).
DeleteCheck CheckDelete(const AppState &state, int selected);

// The files that deleting diver `n` removes, in the order dive, location, type, buddy, gear,
// profile file. None when his dive file is missing (a diver who was never loaded). A file that
// another diver's record or the current diver still names is kept, and so is every file that is
// not a normal file of the data folder.
QStringList FilesToDelete(const AppState &state, int n, const DataFolder &folder);

struct DeleteResult {
    QStringList deleted;
    QStringList failed;        // "name: reason" for each file that could not be removed
    bool defaultMoved = false; // DefaultDiver went down by one and "DefNumber" was written
};

// Deletes diver `n` (after CheckDelete said Ask and the user agreed): his files as FilesToDelete
// lists them, then his record. A default diver after him moves down one place, and "DefNumber"
// follows him. An `n` outside the list changes nothing.
DeleteResult DeleteDiver(AppState &state, int n, const DataFolder &folder, SettingsStore &settings);

} // namespace pelorin
