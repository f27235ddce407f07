#pragma once

#include "core/storage/datafolder.h"
#include "core/storage/diverlog.h"
#include "core/storage/records.h"
#include "core/storage/storageerror.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

// The file that holds the reference list of CData slot `slot` (LocationSlot .. GearSlot).
const QString &ListFileOf(const DiverFiles &files, int slot);

// The dive files of the other divers whose record names the same file for list `slot` as
// `current` does: the divers who share that list. Each file once; the current diver's own not.
QStringList PartnerDiveFiles(const QList<DiverRecord> &divers, const DiverFiles &current, int slot);

// Before entry `removed` of list `slot` is deleted: renumbers the dives of every diver who shares
// the list, as the current diver's are, so that no partner's dive points at another entry. Each
// partner's dive file is read (or taken from log.PartnerDives, when an earlier Delete renumbered
// it) and kept, renumbered, in log.PartnerDives, which the next save writes together with the
// list. A partner's dive file that cannot be read, is damaged, or cannot be written refuses the
// Delete: log is then unchanged and the error names the file and why. `read`, when given, receives
// the dive files this call read from disk, as they were read.
std::optional<StorageError> RenumberPartners(const DataFolder &folder, const QList<DiverRecord> &divers,
                                             const DiverFiles &current, int slot, int removed, DiverLog &log,
                                             QMap<QString, QList<DiveRecord>> *read = nullptr);

// The dives of one diver who shares a list, as they stand: read from the file, or as an earlier
// Delete renumbered them.
struct PartnerLog {
    QString diverName;
    QList<DiveRecord> dives; // index 0 the empty record, as in a loaded log
};
// Every sharing diver whose dives can be read; a file that cannot be read or is damaged is left
// out (a Delete then refuses in RenumberPartners).
QList<PartnerLog> PartnerLogs(const DataFolder &folder, const QList<DiverRecord> &divers, const DiverFiles &current,
                              int slot, const DiverLog &log);

} // namespace pelorin
