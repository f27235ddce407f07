#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/records.h"

#include <QList>
#include <QString>

namespace pelorin {

struct AppState;

// The first entry of each list box of the New Diver window: a file of the diver's own.
inline constexpr const char *NewListEntry = QT_TRANSLATE_NOOP("pelorin::FrmNewDiver", "New");

// The most divers the divers file can count.
inline constexpr int MaxDivers = 32767;

enum class NameCheck {
    Empty,      // nothing typed: ignored
    Duplicate,  // the same characters as an existing diver's name (letter case counts)
    Unstorable, // a character the data files cannot hold, or too long to store
    ListFull,   // MaxDivers divers already
    Accepted,
};

NameCheck CheckNewName(const QList<DiverRecord> &divers, const QString &name);

// Which file each of the four lists uses: 0 for a new file, k for the file of diver k.
struct ListShares {
    int location = 0;
    int type = 0;
    int buddy = 0;
    int gear = 0;
};

// The number in the new diver's file names: the new diver count, or the next number after it
// whose new files (dive, profile and every list chosen as new) no diver's record, no current
// diver and no entry of the data folder (when `folder` is given) names already.
int NewDiverFileNumber(const AppState &state, const ListShares &shares, const DataFolder *folder);

// The record of a new diver whose new files carry `number`; shared lists take diver k's file.
DiverRecord MakeNewDiver(const QList<DiverRecord> &divers, const QString &name, const ListShares &shares, int number);

// Appends the new diver to state.Divers (after CheckNewName accepted the name) and returns him.
const DiverRecord &AddNewDiver(AppState &state, const QString &name, const ListShares &shares,
                               const DataFolder *folder);

} // namespace pelorin
