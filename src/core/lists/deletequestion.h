#pragma once

#include "core/lists/sharedlists.h"

#include <QList>
#include <QString>

namespace pelorin {

// How many dives name one entry of a list: the current log's, and those of each diver who
// shares the list.
struct NamingDives {
    int own = 0;
    QList<QPair<QString, int>> partners; // diver name, dives (only divers with some)
    int total() const;
};
NamingDives DivesNaming(const QList<DiveRecord> &dives, const QList<PartnerLog> &partners, int slot, int position);

// The question a list editor asks before deleting an entry that dives name, with `instead` the
// entry those dives will name afterwards. Empty when no dive names it: nothing to ask.
QString DeleteQuestion(const NamingDives &naming, const QString &name, const QString &instead);

// The entry that names a deleted entry's dives afterwards: the first one left in the list.
int EntryNamedInstead(int deleted);

} // namespace pelorin
