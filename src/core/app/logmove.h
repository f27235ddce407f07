#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/records.h"

#include <QString>
#include <QStringList>

namespace pelorin {

// Moving a log from the folder earlier versions used into today's data folder, once, before
// anything is read. The names to move are written down first (MoveListFileName in the new
// folder) and crossed off by being moved, so a move that is interrupted resumes at the next start.
struct LogMove {
    enum class Outcome {
        NothingToMove, // no log in the old folder (or no old folder)
        Moved,         // every name moved; `moved` lists them
        Clash,         // a name exists in both folders: nothing moved, `message` says where each log is
        OldInUse,      // another running copy holds the old folder: nothing moved
        Failed,        // a move failed half-way; the next start resumes it (`message` says why)
    };
    Outcome outcome = Outcome::NothingToMove;
    QStringList moved;
    QString message; // for the user; empty for NothingToMove and Moved
};

inline constexpr const char *MoveListFileName = "pelorin-move.list";

// Moves divers.pel, every file a record of the old divers file or `settingsFiles` (the default
// diver's files from the settings) names, and their .bak copies, from `oldFolder` to `newFolder`.
// The caller holds the lock of `newFolder`; this takes the lock of `oldFolder` for the move, and
// removes the old folder when the move leaves it empty.
LogMove MoveOldLog(const QString &oldFolder, const DataFolder &newFolder, const DiverFiles &settingsFiles);

} // namespace pelorin
