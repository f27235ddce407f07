#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace pelorin {

// The name a list box offers while a name is typed: the first in list order that starts with the
// typed text, ignoring case, and is longer than it (there is something left to offer). -1: none.
// A name typed in full stands as typed, so a name that differs from an entry only in case can
// still be added.
int OfferedListName(QStringView typed, const QList<QString> &names);

} // namespace pelorin
